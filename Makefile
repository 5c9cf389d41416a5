# The two commands a player or a maintainer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja
FUZZ_SECONDS ?= 300
FUZZ_TARGETS ?=

.PHONY: play test build debug sanitize bench fuzz setup clean

setup:
	@./scripts/setup

build: setup
	@cmake -S . -B build $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS)

debug: setup
	@cmake -S . -B build-debug $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build-debug -j $(JOBS)

sanitize: setup
	@cmake -S . -B build-asan $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DTILEFALL_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

play: build
	@./build/tilefall

test: build sanitize
	@ctest --test-dir build --output-on-failure -j $(JOBS)
	@ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# Speed figures of the release build; not part of `make test`.
bench: build
	@for b in build/bench/bench_*; do $$b; done

# libFuzzer on every reader of outside input (clang 14, build-fuzz/), FUZZ_SECONDS each, all
# targets at once unless FUZZ_TARGETS names some; not part of `make test`, which replays the
# kept inputs instead.
fuzz:
	@./scripts/setup --fuzz
	@cmake -S . -B build-fuzz $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 -DTILEFALL_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target tilefall_fuzzers
	@./scripts/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf build build-debug build-asan build-fuzz
