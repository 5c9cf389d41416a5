#include "app/frontends/TerminalInput.h"

#include <cctype>

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace tf {
namespace {

using Kind = TerminalEvent::Kind;

// SDL's names for the same keys, so the game sees one name whichever front-end it runs in.
const char* ControlName(Kind kind) {
  switch (kind) {
    case Kind::Up: return "Up";
    case Kind::Down: return "Down";
    case Kind::Left: return "Left";
    case Kind::Right: return "Right";
    case Kind::Enter: return "Return";
    case Kind::Tab:
    case Kind::BackTab: return "Tab";
    case Kind::Backspace: return "Backspace";
    default: return "";
  }
}

std::string TextName(const std::string& text) {
  if (text == " ") return "Space";
  if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])))
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
  return text;
}

// WASD as arrows, in either case.
Kind MoveOfLetter(const std::string& text) {
  const std::string name = TextName(text);
  if (name == "A") return Kind::Left;
  if (name == "D") return Kind::Right;
  if (name == "W") return Kind::Up;
  if (name == "S") return Kind::Down;
  return Kind::Text;
}

PointerPhase PhaseOf(Kind kind) {
  if (kind == Kind::MouseDown) return PointerPhase::Down;
  if (kind == Kind::MouseMove) return PointerPhase::Move;
  return PointerPhase::Up;
}

}  // namespace

TerminalInput::TerminalInput(Engine& engine, const TerminalFrontend::Hooks& hooks) : engine_(engine), hooks_(hooks) {}

bool TerminalInput::Typing() const { return hooks_.typing && hooks_.typing(); }

void TerminalInput::Handle(const TerminalEvent& event, int columns, int rows) {
  switch (event.kind) {
    case Kind::Interrupt: quit_ = true; break;
    case Kind::Escape: quit_ = !(hooks_.back && hooks_.back()); break;
    case Kind::MouseDown:
    case Kind::MouseMove:
    case Kind::MouseUp:
      if (hooks_.pointer) hooks_.pointer(event.column, event.row, columns, rows, PhaseOf(event.kind));
      break;
    case Kind::Text: Text(event.text); break;
    default: Control(event.kind); break;
  }
}

void TerminalInput::Control(Kind kind) {
  // Asked before the key acts: Enter on a control may itself move the focus into a field.
  if (!Typing()) Key(ControlName(kind));
  switch (kind) {
    case Kind::Left:
    case Kind::Right:
    case Kind::Up:
    case Kind::Down:
      Move(kind);
      break;
    case Kind::Tab: if (hooks_.moveFocus) hooks_.moveFocus(1); break;
    case Kind::BackTab: if (hooks_.moveFocus) hooks_.moveFocus(-1); break;
    case Kind::Enter: if (hooks_.activate) hooks_.activate(); break;
    case Kind::Backspace: if (hooks_.backspace) hooks_.backspace(); break;
    default: break;
  }
}

void TerminalInput::Text(const std::string& text) {
  if (Typing()) {
    if (hooks_.type) hooks_.type(text);
    return;
  }
  Key(TextName(text));
  if (const Kind move = MoveOfLetter(text); move != Kind::Text) {
    Move(move);
  } else if (text == " ") {
    if (hooks_.activate) hooks_.activate();  // works the focused control, as Enter does
  } else if (hooks_.type) {
    hooks_.type(text);  // no field has the focus: the UI drops it
  }
}

void TerminalInput::Move(Kind arrow) {
  if (Typing() || (hooks_.modal && hooks_.modal())) return;  // under a field or an ad the cube stays put
  switch (arrow) {
    case Kind::Left: pulse_.Press(-1.0f, 0.0f); break;
    case Kind::Right: pulse_.Press(1.0f, 0.0f); break;
    case Kind::Up: pulse_.Press(0.0f, 1.0f); break;
    case Kind::Down: pulse_.Press(0.0f, -1.0f); break;
    default: break;
  }
}

void TerminalInput::Key(const std::string& name) {
  if (!name.empty()) engine_.input().QueueKey(name);
}

void TerminalInput::BeginFrame() { pulse_.Apply(engine_.input()); }

}  // namespace tf
