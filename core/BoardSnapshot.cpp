/*
 * Turns the running game scene into the solver's terms. Read parses the level creator's rows into
 * tiles, finds the tile the cube is on or heading for, then gives each tile whose volume is still
 * enabled one bit. World positions become cells by adding the centring offsets and rounding, and
 * WorldOf subtracts the same offsets to go back, so the offsets must be set before the first
 * lookup.
 */
#include "core/BoardSnapshot.h"

#include <cmath>

#include "core/LevelCreator.h"
#include "core/LevelFile.h"
#include "core/LevelRow.h"
#include "core/PlayerMover.h"
#include "core/WalkingTiles.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

int Nearest(float value) { return static_cast<int>(std::lround(value)); }

// The tile number at a cell, or kNone.
int TileAt(const LevelProblem& problem, int row, int column) {
  // A gap in the board or a cell outside it matches no tile, so callers must handle kNone before
  // they index or shift with the result.
  for (size_t tile = 0; tile < problem.tiles.size(); ++tile)
    if (problem.tiles[tile].row == row && problem.tiles[tile].column == column) return static_cast<int>(tile);
  return LevelProblem::kNone;
}

}  // namespace

Vector3 BoardSnapshot::WorldOf(int tile) const {
  const LevelProblem::Cell cell = problem.tiles[static_cast<size_t>(tile)];
  return {static_cast<float>(cell.column) - centreX_, 0.0f, static_cast<float>(cell.row) - centreZ_};
}

std::optional<BoardSnapshot> BoardSnapshot::Read() {
  const LevelCreator* level = GameObject::FindObjectOfType<LevelCreator>();
  const GameObject* cube = GameObject::Find("Player");
  if (!level || level->mapData.empty() || !cube) return std::nullopt;
  BoardSnapshot board;
  board.problem = LevelProblem::FromRows(level->mapData);
  if (!board.problem.error.empty()) return std::nullopt;
  // The same centring as the board builder.
  board.centreX_ = LevelFile::Centre(LevelRow::Width(level->mapData.front()));
  board.centreZ_ = LevelFile::Centre(static_cast<int>(level->mapData.size()));
  // Height is ignored. On a row of 4 the offset is 1.5, so x = -0.5 gives column 1.
  auto tileOf = [&board](Vector3 world) {
    return TileAt(board.problem, Nearest(world.z + board.centreZ_), Nearest(world.x + board.centreX_));
  };

  Vector3 where = cube->transform().position();
  int leaving = LevelProblem::kNone;
  if (const PlayerMover* mover = cube->GetComponent<PlayerMover>(); mover && mover->isMoving) {
    const Vector3 to = mover->destination;
    const Vector3 way = to - where;
    // A cube already at its destination has no direction left to derive, so no tile is marked as
    // being left.
    if (std::abs(way.x) + std::abs(way.z) > 1e-4f) {
      // One cell back from where it goes, along the axis it travels.
      const Vector3 back = std::abs(way.x) > std::abs(way.z) ? Vector3(way.x > 0 ? 1.0f : -1.0f, 0, 0)
                                                              : Vector3(0, 0, way.z > 0 ? 1.0f : -1.0f);
      // Going to x = 2 from x = 1.3, way.x is 0.7 and back is one unit along x, so the tile at x =
      // 1 is the one being left.
      leaving = tileOf(to - back);
    }
    where = to;
  }
  board.at = tileOf(where);
  if (board.at == LevelProblem::kNone) return std::nullopt;

  GameObject::VisitActive([&](GameObject& object) {
    const WalkingTiles* tile = object.GetComponent<WalkingTiles>();
    const BoxCollider* volume = object.GetComponent<BoxCollider>();
    if (tile && volume && volume->enabled()) {
      const int number = tileOf(object.transform().position());
      if (number != LevelProblem::kNone && number != leaving) board.standing |= std::uint64_t{1} << number;
    }
    return false;
  });
  // The cube's own tile still has its volume on, so the loop may have set its bit.
  board.standing &= ~(std::uint64_t{1} << board.at);
  return board;
}

}  // namespace tf
