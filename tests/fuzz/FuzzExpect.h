#pragma once
#include <cstdio>
#include <cstdlib>

namespace tf {

// A broken promise of the code under test: one line, then abort, so that the fuzzer keeps the
// input as a crash and the replay test fails on it.
inline void FuzzExpect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
  std::abort();
}

}  // namespace tf
