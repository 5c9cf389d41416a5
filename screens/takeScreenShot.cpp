#include "screens/takeScreenShot.h"

#include <filesystem>

#include "platform/base/SaturatingAdd.h"
#include "platform/data/Store.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "platform/services/Debug.h"
#include "platform/services/OutsideEvents.h"

namespace tf {

void takeScreenShot::Update() {
  if (!Input::GetKeyDown("G")) return;
  if (!Screen::Available()) return;
  Screen::RequestResolution(kWidth, kHeight, false);
  // The request takes effect at the next drawing, so the name carries the size reported now.
  resolution = std::to_string(Screen::Width()) + "X" + std::to_string(Screen::Height());
  const int number = Store::GetInt("number", 0);
  const std::string name = "ScreenShot-" + resolution + "-" + std::to_string(number) + ".png";
  // Beside the store: a headless run on a temporary store keeps its captures to itself.
  const std::filesystem::path folder = Application::PersistentDataPath() / "captures";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (Screen::CaptureScreenshot(folder / name)) {
    OutsideEvents::Note(EventKind::kCapture, {{"file", name}});
  } else {
    Debug::Log("takeScreenShot: cannot write " + (folder / name).string());
  }
  Store::SetInt("number", SaturatingAdd(number, 1));
}

}  // namespace tf
