// What a stuck player waits for after pressing Hint: the way from a board in the middle of play,
// over every shipped level, the slowest of each kind timed on its own, and the whole press in the
// real game scene on the slowest level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "core/LevelSolver.h"
#include "core/PlayerMover.h"
#include "core/levelDetails.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "screens/InGameUI.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

std::string LevelText(int number) {
  std::ifstream in(fs::path(TILEFALL_ASSETS_DIR) / "Game" / "Resources" / ("Level" + std::to_string(number) + ".json"));
  return in ? std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()} : std::string();
}

// A board in the middle of play: half of a solution walked, and then, for a `wrong` board, one
// step off it where there is one (most such boards are lost, the slow kind to prove).
struct MidPlay {
  int level = 0;
  LevelProblem board;
  int at = LevelProblem::kNone;
  std::uint64_t standing = 0;
  std::vector<Move> walked;
};

std::optional<MidPlay> Walk(int number, bool wrong) {
  const std::optional<levelDetails> details = levelDetails::FromJson(LevelText(number));
  if (!details || !details->level) return std::nullopt;
  MidPlay play{.level = number, .board = LevelProblem::FromRows(*details->level), .walked = {}};
  const std::optional<std::vector<Move>> way = SolveLevel(*details->level);
  if (!play.board.error.empty() || !way || way->size() < 2) return std::nullopt;
  play.at = play.board.start;
  play.standing = play.board.All() & ~(std::uint64_t{1} << play.at);
  auto step = [&play](Move move) {
    play.at = play.board.Step(play.at, move);
    play.standing &= ~(std::uint64_t{1} << play.at);
    play.walked.push_back(move);
  };
  for (size_t i = 0; i < way->size() / 2; ++i) step((*way)[i]);
  if (wrong) {
    for (Move move : {Move::Left, Move::Right, Move::Up, Move::Down}) {
      const int next = play.board.Step(play.at, move);
      if (move != (*way)[way->size() / 2] && next != LevelProblem::kNone && (play.standing >> next & 1)) {
        step(move);
        break;
      }
    }
  }
  return play;
}

double SecondsFor(const MidPlay& play) {
  const auto began = std::chrono::steady_clock::now();
  for (int n = 0; n < 5; ++n) benchmark::DoNotOptimize(SolveFrom(play.board, play.at, play.standing));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 5;
}

MidPlay Slowest(bool wrong) {
  MidPlay slowest;
  double longest = -1;
  for (int number = 1; !LevelText(number).empty(); ++number) {
    const std::optional<MidPlay> play = Walk(number, wrong);
    if (!play) continue;
    if (const double took = SecondsFor(*play); took > longest) longest = took, slowest = *play;
  }
  return slowest;
}

void BM_HintFromTheMiddleOfPlay(benchmark::State& state) {
  const bool wrong = state.range(0) != 0;
  const MidPlay play = Slowest(wrong);
  for (auto _ : state) benchmark::DoNotOptimize(SolveFrom(play.board, play.at, play.standing));
  state.SetLabel(std::string(wrong ? "a step off the way" : "on the way") + ", slowest: Level" + std::to_string(play.level));
}
BENCHMARK(BM_HintFromTheMiddleOfPlay)->Arg(0)->Arg(1)->ArgNames({"wrong"})->Unit(benchmark::kMicrosecond);

// The press itself in the game scene: reading the board off the scene objects, the way, the
// highlight.
void BM_HintButtonInTheGameScene(benchmark::State& state) {
  const MidPlay play = Slowest(/*wrong=*/true);
  SessionOptions options;
  options.assetsFolder = TILEFALL_ASSETS_DIR;
  options.echoLogToStderr = false;
  GameSession session(options);
  Services::Current().resources->Override("Level1", LevelText(play.level));
  Engine& engine = session.engine();
  engine.scenes().RequestLoad(SceneNames::kGame);
  engine.RunFrame();
  // Walk the cube there as the player did.
  PlayerMover& cube = *GameObject::Find("Player")->GetComponent<PlayerMover>();
  for (Move move : play.walked) {
    switch (move) {
      case Move::Left: cube.MoveLeft(); break;
      case Move::Right: cube.MoveRight(); break;
      case Move::Up: cube.MoveUp(); break;
      case Move::Down: cube.MoveDown(); break;
    }
    for (int frame = 0; frame < 60 && (frame == 0 || cube.isMoving); ++frame) engine.RunFrame();
  }
  for (auto _ : state) InGameUI::_instance->Button_Hint();
  state.SetLabel("Level" + std::to_string(play.level) + ", " + std::to_string(play.walked.size()) + " steps in");
}
BENCHMARK(BM_HintButtonInTheGameScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf
