#include "screens/takeScreenShot.h"

#include <filesystem>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/data/KeyValueStore.h"
#include "platform/render/Screen.h"

namespace tf {

void takeScreenShot::Update() {
  if (!Input::GetKeyDown("G")) return;
  Screen* screen = Engine::Current().application().screen;
  if (screen == nullptr) return;
  screen->SetResolution(kWidth, kHeight, false);
  // The request takes effect at the next drawing, so the name carries the size reported now.
  resolution = std::to_string(screen->width()) + "X" + std::to_string(screen->height());
  KeyValueStore& store = Engine::Store();
  const int number = store.GetInt("number", 0);
  const std::string name = "ScreenShot-" + resolution + "-" + std::to_string(number) + ".png";
  // Beside the store: a headless run on a temporary store keeps its captures to itself.
  const std::filesystem::path folder = store.path().parent_path() / "captures";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (screen->Capture(folder / name)) {
    Engine::Current().events().Record("capture", {{"file", name}});
  } else {
    Engine::Log("takeScreenShot: cannot write " + (folder / name).string());
  }
  store.SetInt("number", number + 1);
}

}  // namespace tf
