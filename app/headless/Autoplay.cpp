/*
 * Wins levels in a running game through its input alone: a solver works out the moves, and each is
 * held on the axes while frames run until the cube reacts. PlayLevel takes one level from its
 * stored number through LevelMoves and MakeMoves to AwaitNextLevel, then prints its line. The game
 * itself advances the stored number, so the next pass of the loop in Autoplay just reads it again.
 * A level that cannot go on throws LevelStop, which Autoplay turns into the result 1.
 */
#include "app/headless/Autoplay.h"

#include <iomanip>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "core/LevelFile.h"
#include "core/LevelSolver.h"
#include "core/PlayerMover.h"
#include "core/levelDetails.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/base/MessageLine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Resources.h"
#include "platform/data/Store.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {

// Generous bounds in frames: a step takes about 15, a won level's celebration 150.
constexpr int kFramesToStartAStep = 3;
constexpr int kFramesToFinishAStep = 120;
constexpr int kFramesToNextLevel = 600;

struct AxisValues {
  float horizontal = 0.0f;
  float vertical = 0.0f;
};

AxisValues AxesFor(Move move) {
  switch (move) {
    case Move::Left: return {-1.0f, 0.0f};
    case Move::Right: return {1.0f, 0.0f};
    case Move::Up: return {0.0f, 1.0f};
    case Move::Down: return {0.0f, -1.0f};
  }
  return {};
}

// Writes both axes each time, so a new direction never leaves the other axis pressed, and a
// default AxisValues lets go of both.
void SetAxes(Engine& engine, AxisValues axes) {
  engine.input().SetAxis("Horizontal", axes.horizontal);
  engine.input().SetAxis("Vertical", axes.vertical);
}

PlayerMover* CubeMover(Engine& engine) { return engine.world().FindObjectOfType<PlayerMover>(); }

// Holds the direction until the cube is on its way, lets go, and waits for it to settle.
bool Step(Engine& engine, Move move) {
  SetAxes(engine, AxesFor(move));
  bool started = false;
  // A refused move shows only as a cube still at rest after 3 frames. The mover is looked up anew
  // after each frame, so no pointer is kept across one.
  for (int i = 0; i < kFramesToStartAStep && !started; ++i) {
    engine.RunFrame();
    const PlayerMover* mover = CubeMover(engine);
    started = mover != nullptr && mover->isMoving;
  }
  SetAxes(engine, {});
  if (!started) return false;
  for (int i = 0; i < kFramesToFinishAStep; ++i) {
    const PlayerMover* mover = CubeMover(engine);
    // A mover that has gone counts as settled here, while in the loop above it counts as not
    // started.
    if (mover == nullptr || !mover->isMoving) return true;
    engine.RunFrame();
  }
  return false;
}

// A level autoplay cannot finish: the one line for stderr.
struct LevelStop {
  std::string line;
};

// The solver's moves for the stored level.
std::vector<Move> LevelMoves(const std::string& name) {
  const std::optional<std::string> text = Resources::Load(name);
  // A missing file, text that yields no details and details without a level all end in the same
  // stop.
  const std::optional<levelDetails> details = text ? levelDetails::FromJson(*text) : std::nullopt;
  if (!details || !details->level) throw LevelStop{name + ": no level file to play"};
  std::optional<std::vector<Move>> moves = SolveLevel(*details->level);
  if (!moves) throw LevelStop{name + ": no way to take every gem"};
  return *moves;
}

void MakeMoves(Engine& engine, const std::string& name, const std::vector<Move>& moves) {
  for (size_t i = 0; i < moves.size(); ++i) {
    if (!Step(engine, moves[i]))
      throw LevelStop{name + ": move " + std::to_string(i + 1) + " (" + std::string(MoveName(moves[i])) + ") was refused"};
  }
}

// The last gem starts the celebration; the level is over when the scene comes back with the
// next level stored.
void AwaitNextLevel(Engine& engine, const std::string& name, int stored, unsigned long long sceneBefore) {
  // Both signs are needed, a new scene activation and a changed stored level. After 600 frames
  // without both, the next pass throws.
  for (int frames = 0; engine.scenes().activationCount() == sceneBefore || Store::GetInt("Level") == stored;) {
    if (++frames > kFramesToNextLevel) throw LevelStop{name + ": the level did not end after its last move"};
    engine.RunFrame();
  }
  if (engine.scenes().activeSceneName() != SceneNames::kGame)
    throw LevelStop{name + ": won, but the game went to \"" + engine.scenes().activeSceneName() + "\""};
}

// Plays the stored level to its end and says so in one line.
void PlayLevel(Engine& engine, std::ostream& out) {
  const int stored = Store::GetInt("Level");
  const std::string name = LevelFile::ResourceName(stored);
  const std::vector<Move> moves = LevelMoves(name);
  const double levelStart = engine.clock().time();
  // Taken before the first move, so a scene change while the last step is still settling is
  // noticed too.
  const unsigned long long sceneBefore = engine.scenes().activationCount();
  MakeMoves(engine, name, moves);
  AwaitNextLevel(engine, name, stored, sceneBefore);
  // The stored level counts from 0, so 4 prints as level 5. Widening before adding 1 keeps the
  // largest int from overflowing.
  out << "Level " << static_cast<long long>(stored) + 1 << ": " << moves.size() << " moves, " << engine.clock().time() - levelStart << " s\n";
}

}  // namespace

int Autoplay(GameSession& game, int levels, std::ostream& out, std::ostream& err) {
  Engine& engine = game.engine();
  out << std::fixed << std::setprecision(2);
  const double started = engine.clock().time();
  try {
    for (int played = 0; played < levels; ++played) PlayLevel(engine, out);
  } catch (const LevelStop& stop) {
    err << "autoplay: " << MessageLine(stop.line) << '\n';
    return 1;
  }
  out << "Autoplay won " << levels << (levels == 1 ? " level" : " levels") << " in " << engine.clock().time() - started
      << " s of game time.\n";
  return 0;
}

}  // namespace tf
