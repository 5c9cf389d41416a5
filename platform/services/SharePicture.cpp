/*
 * Copies the screen into a buffer of the same size and writes that as a PNG, logging the reason
 * when it returns nothing.
 */
#include "platform/services/SharePicture.h"

#include "platform/render/Png.h"
#include "platform/render/Screen.h"
#include "platform/services/Debug.h"
#include "platform/services/Services.h"

namespace tf {

std::optional<std::filesystem::path> SaveSharePicture() {
  Screen* screen = Services::Current().screen;
  // Checked first, because the buffer's size and its pixels both come from the screen.
  if (screen == nullptr) {
    Debug::Log("Share: this run draws no screen");
    return std::nullopt;
  }
  const std::filesystem::path file = Screen::TemporaryCachePath() / "shared img.png";
  Framebuffer buffer(screen->width(), screen->height());
  screen->ReadPixels(0, 0, screen->width(), screen->height(), buffer, 0, 0);
  if (!Png::Write(buffer, file)) {
    Debug::Log("Share: cannot write " + file.string());
    return std::nullopt;
  }
  return file;
}

}  // namespace tf
