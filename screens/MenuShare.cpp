// The menu's share: a picture of the screen and the store page, through the share sheet.
#include "platform/services/Application.h"
#include "platform/services/Debug.h"
#include "platform/services/SharePicture.h"
#include "platform/services/ShareSheet.h"
#include "screens/Menu.h"

namespace tf {

Routine Menu::TakeScreenshotAndShare() {
  co_await EndOfFrame{};  // the frame is completely drawn
  const std::optional<std::filesystem::path> file = SaveSharePicture();
  if (!file) co_return;
  ShareSheet()
      .AddFile(file->string())
      .SetSubject("Subject goes here")
      .SetText(links.storePageBase + Application::PackageId())
      .SetCallback([](const std::string&, const std::string&) { Debug::Log("Share"); })
      .Share();
}

}  // namespace tf
