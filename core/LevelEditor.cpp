/*
 * Saves the edited level as JSON through a temporary file that is then renamed over the real one.
 */
#include "core/LevelEditor.h"

#include <fstream>

#include "platform/data/Resources.h"
#include "platform/services/Debug.h"

namespace tf {

bool LevelEditor::SaveLevel() {
  const std::filesystem::path folder = Resources::Folder();
  const auto file = folder / ("Level" + std::to_string(Levelno) + ".json");
  // Written beside and renamed over, so an interrupted save never leaves half a level.
  const auto partial = std::filesystem::path(file.string() + ".partial");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  {
    // The inner scope closes the stream before the rename, as Windows can refuse to rename an open
    // file.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << levelDetails.ToJson();
    // The flush also reports an earlier failure to open or write.
    if (!out.flush()) {
      Debug::Log("LevelEditor: cannot write " + partial.string());
      return false;
    }
  }
  std::filesystem::rename(partial, file, error);
  if (error) {
    Debug::Log("LevelEditor: cannot replace " + file.string() + ": " + error.message());
    // The message is logged first because this call overwrites error.
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

}  // namespace tf
