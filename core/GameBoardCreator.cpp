/*
 * Loads the stored level in Awake, turns its dash-separated rows into one character per cell and
 * centres the camera on the result. A missing, malformed or oversized level returns early, leaving
 * mapData, the default columns and rows, and the camera as they were.
 */
#include "core/GameBoardCreator.h"

#include "core/LevelFile.h"
#include "core/levelDetails.h"
#include "platform/data/Resources.h"
#include "platform/services/Debug.h"

namespace tf {

void GameBoardCreator::Awake() {
  const std::string name = LevelFile::ResourceName(LevelFile::StoredLevel());
  Debug::Log(name);
  m_LevelsData = Resources::Load(name);
  if (!m_LevelsData) return;
  const auto details = levelDetails::FromJson(*m_LevelsData);
  if (!details || !details->level) return;  // not a level file: the board stays empty
  if (!LevelFile::Fits(*details->level, largestSide)) return;
  mapData = *details->level;
  m_Levels = CreateLevelDataToGenerate(mapData);
  if (m_Levels.empty()) return;  // an empty board has no first row to measure
  columns = static_cast<int>(m_Levels.front().size());
  rows = static_cast<int>(m_Levels.size());
  // The columns come from the first row alone. A board of 5 by 4 puts the camera at (2, 1.5, -10).
  if (GameObject* camera = m_Camera.get())
    camera->transform().SetPosition({LevelFile::Centre(columns), LevelFile::Centre(rows), -10.0f});
}

std::vector<std::string> GameBoardCreator::CreateLevelDataToGenerate(const std::vector<std::string>& mpData) {
  std::vector<std::string> board(mpData.size());
  for (size_t j = 0; j < mpData.size(); ++j) {
    const std::string& row = mpData[j];
    size_t start = 0;
    while (true) {
      const size_t dash = row.find('-', start);
      const std::string_view token(row.data() + start, (dash == std::string::npos ? row.size() : dash) - start);
      // The row "1-0-2" becomes "P01". An empty token, from an empty row or a trailing dash,
      // becomes '1'.
      board[j] += token == "1" ? 'P' : token == "0" ? '0' : '1';
      if (dash == std::string::npos) break;
      start = dash + 1;
    }
  }
  return board;
}

}  // namespace tf
