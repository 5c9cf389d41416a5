#include "core/LevelCreator.h"

#include "core/LevelFile.h"
#include "core/LevelRow.h"
#include "core/levelDetails.h"
#include "platform/data/Resources.h"

namespace tf {

void LevelCreator::Start() {
  m_LevelsData = Resources::Load(LevelFile::ResourceName(LevelFile::StoredLevel()));
  if (!m_LevelsData) return;
  const auto details = levelDetails::FromJson(*m_LevelsData);
  if (!details || !details->level) return;
  mapData = *details->level;
  if (mapData.empty()) return;

  const int rowCount = static_cast<int>(mapData.size());
  const float cx = LevelFile::Centre(LevelRow::Width(mapData.front()));
  const float cz = LevelFile::Centre(rowCount);
  for (int i = 0; i < rowCount; ++i) {
    const std::vector<char32_t> row = LevelRow::Cells(mapData[static_cast<size_t>(i)]);
    for (size_t j = 0; j < row.size(); ++j) {
      const Vector3 position{static_cast<float>(j) - cx, 0.0f, static_cast<float>(i) - cz};
      if (row[j] == U'1') {
        Template::Instantiate(m_TileWithPlayer, position, IdentityRotation());
      } else if (row[j] == U'0') {
        ++gg;
        Template::Instantiate(m_TileWithGem, position, IdentityRotation());
      }
    }
  }
}

}  // namespace tf
