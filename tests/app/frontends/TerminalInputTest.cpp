// The terminal's input from parsed terminal events: no terminal, a bare engine.
#include "app/frontends/TerminalInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace tf {
namespace {

using Kind = TerminalEvent::Kind;

TerminalEvent K(Kind kind) { return {kind, {}, 0, 0}; }
TerminalEvent T(const char* text) { return {Kind::Text, text, 0, 0}; }
TerminalEvent M(Kind kind, int column, int row) { return {kind, {}, column, row}; }

class TerminalInputTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so input already exists when the hooks are
  // filled in. The tests therefore rely on it reading this same hooks object at call time. The
  // lambdas capture this, so changing typing or modal takes effect at the next event.
  TerminalInputTest() {
    hooks.typing = [this] { return typing; };
    hooks.modal = [this] { return modal; };
    hooks.type = [this](const std::string& text) { typed += text; };
    // The phase is used as an index, so the names must stay in the order of PointerPhase's values.
    hooks.pointer = [this](int column, int row, int columns, int rows, PointerPhase phase) {
      const char* names[] = {"down", "move", "up"};
      calls.push_back(std::string(names[static_cast<int>(phase)]) + " " + std::to_string(column) + "," +
                      std::to_string(row) + " of " + std::to_string(columns) + "x" + std::to_string(rows));
    };
  }
  // Plays one frame: every event first, then BeginFrame on the terminal's input and after it on
  // the engine's, so checks made afterwards see the state both have settled. An empty list is a
  // frame without input.
  void Send(const std::vector<TerminalEvent>& events) {
    for (const TerminalEvent& event : events) input.Handle(event, 80, 24);
    input.BeginFrame();
    engine.input().BeginFrame();
  }

  // The engine and the hooks stay declared above input, whose initializer uses them.
  Engine engine;
  TerminalFrontend::Hooks hooks;
  TerminalInput input{engine, hooks};
  bool typing = false;
  bool modal = false;
  std::string typed;
  std::vector<std::string> calls;
};

// Letters are held under their capital names whatever case was typed. The type hook also gets
// letters outside a field, except those that move: "g" then "d" leaves "g" in typed, but "gd"
// while a field takes the typing.
TEST_F(TerminalInputTest, EveryKeyPressReachesTheGameByTheWindowsNamesUnlessAFieldTakesTheTyping) {
  struct Case {
    const char* what;
    bool typing;
    bool modal;
    std::vector<TerminalEvent> events;
    std::vector<std::string> down;
    std::vector<std::string> up;
    std::string typed;
    float horizontal;
  };
  const std::vector<Case> cases = {
      {"the capture key, either case", false, false, {T("g")}, {"G"}, {"g"}, "g", 0.0f},
      {"WASD are their letters and a move", false, false, {T("D")}, {"D"}, {"Right"}, "", 1.0f},
      {"named keys", false, false, {K(Kind::Left), K(Kind::Enter), K(Kind::BackTab), T(" ")}, {"Left", "Return", "Tab", "Space"}, {}, "", -1.0f},
      {"typing into a field", true, false, {T("g"), T("d"), K(Kind::Right), K(Kind::Backspace)}, {}, {"G", "D", "Right", "Backspace"}, "gd", 0.0f},
      {"under an ad or a card: keys by name, but no move", false, true, {T("g"), T("d"), K(Kind::Right)}, {"G", "D", "Right"}, {}, "g", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    typing = c.typing;
    modal = c.modal;
    typed.clear();
    Send(c.events);
    for (const std::string& key : c.down) EXPECT_TRUE(engine.input().KeyDown(key)) << key;
    for (const std::string& key : c.up) EXPECT_FALSE(engine.input().KeyDown(key)) << key;
    EXPECT_EQ(typed, c.typed);
    EXPECT_EQ(engine.input().Axis("Horizontal"), c.horizontal);
    // The cases share one engine, so empty frames let the last move pulse run out; otherwise the
    // 1.0 from "D" could still be on the axis in the next case.
    for (int i = 0; i < MovePulse::kFrames; ++i) Send({});
  }
}

TEST_F(TerminalInputTest, SpaceWorksTheFocusedControlLikeEnterButIsASpaceInAField) {
  int activated = 0;
  // Set after input was built, which works for the same reason as the hooks in the constructor.
  hooks.activate = [&activated] { ++activated; };
  Send({T(" "), K(Kind::Enter)});
  EXPECT_EQ(activated, 2);
  EXPECT_EQ(typed, "");
  typing = true;
  Send({T(" ")});
  EXPECT_EQ(activated, 2);
  EXPECT_EQ(typed, " ");
}

TEST_F(TerminalInputTest, TheMouseDragsTheUiAndEscapeOrCtrlCAsksToLeave) {
  Send({M(Kind::MouseDown, 10, 5), M(Kind::MouseMove, 12, 5), M(Kind::MouseUp, 12, 6)});
  EXPECT_EQ(calls, (std::vector<std::string>{"down 10,5 of 80x24", "move 12,5 of 80x24", "up 12,6 of 80x24"}));
  EXPECT_FALSE(input.quit());
  // Each key gets its own TerminalInput, because a quit left by Escape would make the check for
  // Interrupt pass by itself. No back hook is set here, so Escape has nothing to close first.
  for (Kind leave : {Kind::Escape, Kind::Interrupt}) {
    TerminalInput fresh(engine, hooks);
    fresh.Handle(K(leave), 80, 24);
    EXPECT_TRUE(fresh.quit());
  }
}

TEST_F(TerminalInputTest, EscapeClosesWhatIsOpenFirstAndCtrlCLeavesAnyway) {
  bool open = true;
  int closed = 0;
  // The return value says whether something was closed. True uses up the Escape, so the first
  // press leaves quit false; the second finds open false and quits.
  hooks.back = [&] {
    closed += open ? 1 : 0;
    const bool was = open;
    open = false;
    return was;
  };
  input.Handle(K(Kind::Escape), 80, 24);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(input.quit()) << "a panel was open";
  input.Handle(K(Kind::Escape), 80, 24);
  EXPECT_TRUE(input.quit()) << "nothing was open";

  open = true;
  TerminalInput fresh(engine, hooks);
  fresh.Handle(K(Kind::Interrupt), 80, 24);
  EXPECT_TRUE(fresh.quit());
  // The back hook would have cleared open, so its staying true shows that Interrupt never called
  // it.
  EXPECT_TRUE(open) << "Ctrl-C closes nothing on its way out";
}

}  // namespace
}  // namespace tf
