#include "platform/services/Application.h"

#include "platform/Engine.h"

namespace tf {

void Application::OpenURL(const std::string& url) {
  Engine& engine = Engine::Current();
  engine.events().Record("open_url", {{"url", url}});
  if (engine.application().urlOpener) engine.application().urlOpener(url);
}

void Application::SetClipboard(const std::string& text) {
  Engine& engine = Engine::Current();
  engine.application().clipboard = text;
  engine.events().Record("clipboard", {{"text", text}});
  if (engine.application().clipboardWriter) engine.application().clipboardWriter(text);
}

}  // namespace tf
