/*
 * Builds the board once in Start: it loads the stored level, checks its size, then places one tile
 * object per start or gem cell. mapData is filled only for a level that fits, so other components
 * can read an empty mapData as "no board". The start tiles are counted along the way, which
 * decides at the end whether the cube must be moved aside.
 */
#include "core/LevelCreator.h"

#include "core/LevelFile.h"
#include "core/LevelRow.h"
#include "core/levelDetails.h"
#include "platform/data/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Debug.h"

namespace tf {

void LevelCreator::Start() {
  m_LevelsData = Resources::Load(LevelFile::ResourceName(LevelFile::StoredLevel()));
  if (!m_LevelsData) return;
  const auto details = levelDetails::FromJson(*m_LevelsData);
  if (!details || !details->level) return;
  if (!LevelFile::Fits(*details->level, largestSide)) {
    Debug::Log("LevelCreator: " + LevelFile::ResourceName(LevelFile::StoredLevel()) + " is larger than " +
               std::to_string(largestSide) + " cells a side; the board is not built");
    return;
  }
  mapData = *details->level;
  if (mapData.empty()) return;

  int starts = 0;
  const int rowCount = static_cast<int>(mapData.size());
  // The first row's width centres every row, so rows of other lengths still share the same left
  // edge. With 4 cells cx is 1.5 and x runs from -1.5 to 1.5.
  const float cx = LevelFile::Centre(LevelRow::Width(mapData.front()));
  const float cz = LevelFile::Centre(rowCount);
  for (int i = 0; i < rowCount; ++i) {
    const std::vector<char32_t> row = LevelRow::Cells(mapData[static_cast<size_t>(i)]);
    for (size_t j = 0; j < row.size(); ++j) {
      const Vector3 position{static_cast<float>(j) - cx, 0.0f, static_cast<float>(i) - cz};
      // Other characters place nothing and leave a gap, but still take up a column.
      if (row[j] == U'1') {
        ++starts;
        Template::Instantiate(m_TileWithPlayer, position, IdentityRotation());
      } else if (row[j] == U'0') {
        ++gg;
        Template::Instantiate(m_TileWithGem, position, IdentityRotation());
      }
    }
  }
  // A board with neither starts nor gems leaves the cube where it is.
  if (starts == 0 && gg > 0) WaitOffTheBoard(cx, cz);
}

void LevelCreator::WaitOffTheBoard(float cx, float cz) {
  GameObject* cube = GameObject::FindWithTag("Player");
  if (cube == nullptr) return;
  // Diagonal to the first cell of the first row: both its neighbours lie outside the board.
  const Vector3 at = cube->transform().position();
  // On a 5 by 5 board the first cell is at (-2, -2), so the cube goes to (-3, -3) and keeps its
  // height.
  cube->transform().SetPosition({-1.0f - cx, at.y, -1.0f - cz});
  Debug::Log("LevelCreator: " + LevelFile::ResourceName(LevelFile::StoredLevel()) +
             " has no start tile; the cube waits beside the board");
}

}  // namespace tf
