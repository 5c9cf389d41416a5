// The window's input from synthetic SDL events: no display, no window, a bare engine.
#include "app/frontends/WindowInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace tf {
namespace {

// Feeds hand-built SDL events straight into a WindowInput and checks the results in three places:
// the hooks it calls, the keys and axes of the engine's input, and the input kind. The helpers
// zero an event and fill in only what a test needs. The fixture's hooks append to typed and calls,
// and read typing and modal at the moment they are called, so a test may flip those flags between
// two sends. Hook results can be checked right after Send, but keys and axes need a Frame first.
SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  event.key.repeat = repeat;
  return event;
}
SDL_Event Press(SDL_Keycode key, SDL_Scancode scancode) { return Key(SDL_KEYDOWN, key, scancode); }
SDL_Event Release(SDL_Keycode key, SDL_Scancode scancode) { return Key(SDL_KEYUP, key, scancode); }

// The text is copied into the event's own fixed array; snprintf cuts a longer string short and
// still ends it with a zero.
SDL_Event Text(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
  return event;
}

// Motion and button data share one union, so the coordinates go into the member that matches the
// type. The motion's button state stays 0, so in these tests a drag can be known only from the
// button event before it. The which field also stays 0, which marks an ordinary mouse.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

class WindowInputTest : public ::testing::Test {
 protected:
  WindowInputTest() {
    // The constructor body runs after input was built from the still empty hooks, so these
    // functions reach it only as long as it refers to this same object and not to an earlier copy.
    hooks.typing = [this] { return typing; };
    hooks.modal = [this] { return modal; };
    hooks.type = [this](const std::string& text) { typed += text; };
    hooks.activate = [this] { calls.push_back("activate"); };
    hooks.pointer = [this](int x, int y, int width, int height, PointerPhase phase) {
      // Indexed by the phase's numeric value, so the names must stay in the order of PointerPhase:
      // down, move, up.
      const char* names[] = {"down", "move", "up"};
      calls.push_back(std::string(names[static_cast<int>(phase)]) + " " + std::to_string(x) + "," + std::to_string(y) +
                      " of " + std::to_string(width) + "x" + std::to_string(height));
    };
    // This size comes back in each pointer record as "of 540x960".
    input.SetFrameSize(540, 960);
  }
  // The axes the next frame sees, and the keys pressed during it.
  std::pair<float, float> Frame() {
    // The window's input begins its frame before the engine's does, and the axes are read after
    // both, so a press sent before this call is expected in the pair returned here.
    input.BeginFrame();
    engine.input().BeginFrame();
    return {engine.input().Axis("Horizontal"), engine.input().Axis("Vertical")};
  }
  void Send(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& event : events) input.Handle(event);
  }

  Engine engine;
  WindowFrontend::Hooks hooks;
  // Must stay declared after engine and hooks: members are built in this order, and input takes
  // both.
  WindowInput input{engine, hooks};
  bool typing = false;
  bool modal = false;
  std::string typed;
  std::vector<std::string> calls;
};

TEST_F(WindowInputTest, EveryKeyPressReachesTheGameByNameUnlessAFieldTakesTheTyping) {
  struct Case {
    const char* what;
    bool typing;
    bool modal;
    std::vector<SDL_Event> events;
    std::vector<std::string> down;  // keys the game sees pressed
    std::vector<std::string> up;    // and does not
    std::string typed;
  };
  // The repeat case sends a KEYDOWN with repeat 1 and no first press, so G must not count as
  // pressed. The capture key case also asks for "g" and expects nothing, which pins the key's name
  // to the capital letter.
  const std::vector<Case> cases = {
      {"the capture key", false, false, {Press(SDLK_g, SDL_SCANCODE_G), Text("g"), Release(SDLK_g, SDL_SCANCODE_G)}, {"G"}, {"g"}, ""},
      {"arrows and Enter", false, false, {Press(SDLK_UP, SDL_SCANCODE_UP), Press(SDLK_RETURN, SDL_SCANCODE_RETURN)}, {"Up", "Return"}, {}, ""},
      {"a held key repeats, but is pressed once", false, false,
       {Key(SDL_KEYDOWN, SDLK_g, SDL_SCANCODE_G, 1)}, {}, {"G"}, ""},
      {"typing into a field", true, false, {Press(SDLK_g, SDL_SCANCODE_G), Text("g"), Press(SDLK_w, SDL_SCANCODE_W), Text("w")}, {}, {"G", "W"}, "gw"},
      {"under an ad or a card: keys by name, but no move", false, true, {Press(SDLK_g, SDL_SCANCODE_G), Press(SDLK_UP, SDL_SCANCODE_UP)},
       {"G", "Up"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    typing = c.typing;
    modal = c.modal;
    typed.clear();
    Send(c.events);
    // The frame has to start before the KeyDown checks, since they ask about the frame that
    // follows the events.
    const float vertical = Frame().second;
    for (const std::string& key : c.down) EXPECT_TRUE(engine.input().KeyDown(key)) << key;
    for (const std::string& key : c.up) EXPECT_FALSE(engine.input().KeyDown(key)) << key;
    EXPECT_EQ(typed, c.typed);
    // The typing case presses W and the modal case presses Up; both would otherwise push the
    // vertical axis, so zero shows that the movement was held back.
    if (c.typing || c.modal) {
      EXPECT_EQ(vertical, 0.0f) << "the cube does not move";
    }
    // All cases share one input. Letting go of the two direction keys and running one more frame
    // keeps a held axis or a fresh press from leaking into the next case.
    Send({Release(SDLK_UP, SDL_SCANCODE_UP), Release(SDLK_w, SDL_SCANCODE_W)});
    Frame();
  }
}

TEST_F(WindowInputTest, SpaceWorksTheFocusedControlLikeEnterButIsASpaceInAField) {
  // Space arrives as a key press and then as text, as a real keyboard sends it. With no field
  // focused the press activates and the text must be dropped; Return gives the second "activate".
  Send({Press(SDLK_SPACE, SDL_SCANCODE_SPACE), Text(" "), Press(SDLK_RETURN, SDL_SCANCODE_RETURN)});
  EXPECT_EQ(calls, (std::vector<std::string>{"activate", "activate"}));
  EXPECT_EQ(typed, "");
  calls.clear();
  typing = true;
  Send({Press(SDLK_SPACE, SDL_SCANCODE_SPACE), Text(" ")});
  EXPECT_EQ(calls, std::vector<std::string>{});
  EXPECT_EQ(typed, " ");
}

TEST_F(WindowInputTest, APressCountsForTheNextFrameEvenWhenReleasedBeforeIt) {
  // Both events arrive before any frame, so the press has to be remembered although the key is
  // already up: the axis reads 1 once, then 0.
  Send({Press(SDLK_RIGHT, SDL_SCANCODE_RIGHT), Release(SDLK_RIGHT, SDL_SCANCODE_RIGHT)});
  EXPECT_EQ(Frame(), std::make_pair(1.0f, 0.0f)) << "a tap between two frames";
  EXPECT_EQ(Frame(), std::make_pair(0.0f, 0.0f)) << "and only for that frame";

  Send({Press(SDLK_a, SDL_SCANCODE_A)});
  EXPECT_EQ(Frame(), std::make_pair(-1.0f, 0.0f));
  EXPECT_EQ(Frame(), std::make_pair(-1.0f, 0.0f)) << "a held key holds the axis";
  // A is still held here, so -1 and +1 add up to 0.
  Send({Press(SDLK_d, SDL_SCANCODE_D)});
  EXPECT_EQ(Frame(), std::make_pair(0.0f, 0.0f)) << "opposite keys cancel out, as on a stick";
  Send({Release(SDLK_a, SDL_SCANCODE_A), Release(SDLK_d, SDL_SCANCODE_D)});
  EXPECT_EQ(Frame(), std::make_pair(0.0f, 0.0f));
}

TEST_F(WindowInputTest, ThePointerPressesDragsAndReleasesAndALongDragIsASwipe) {
  // The motions at 5,5 and 7,7 lie before the press and after the release, so neither may show up
  // in calls.
  Send({Mouse(SDL_MOUSEMOTION, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 100, 500), Mouse(SDL_MOUSEMOTION, 100, 520),
        Mouse(SDL_MOUSEBUTTONUP, 100, 560), Mouse(SDL_MOUSEMOTION, 7, 7)});
  EXPECT_EQ(calls, (std::vector<std::string>{"down 100,500 of 540x960", "move 100,520 of 540x960", "up 100,560 of 540x960"}))
      << "motion reaches the UI only while the button is down";
  // Screen y grows downwards while the vertical axis falls: from 500 to 560 is a drag of 60 pixels
  // and gives -1.
  EXPECT_EQ(Frame(), std::make_pair(0.0f, -1.0f)) << "a drag down the screen moves the cube down the board";
}

// A desktop's window starts on its keys; a finger, or the mouse SDL makes of one, turns the
// game to touch, and a direction key turns it back. A mouse click or a key that moves nothing
// changes nothing.
TEST_F(WindowInputTest, TheGameIsToldWhetherKeysOrTouchDriveIt) {
  EXPECT_EQ(engine.input().kind(), InputKind::Keyboard);
  Send({Mouse(SDL_MOUSEBUTTONDOWN, 100, 500), Mouse(SDL_MOUSEBUTTONUP, 100, 500)});
  EXPECT_EQ(engine.input().kind(), InputKind::Keyboard);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  Send({finger});
  EXPECT_EQ(engine.input().kind(), InputKind::Touch);
  Send({Press(SDLK_g, SDL_SCANCODE_G)});
  EXPECT_EQ(engine.input().kind(), InputKind::Touch);
  Send({Press(SDLK_a, SDL_SCANCODE_A)});
  EXPECT_EQ(engine.input().kind(), InputKind::Keyboard);
  // SDL marks the mouse events it makes from a finger with this id; nothing else sets this press
  // apart from the click above that left the kind at Keyboard.
  SDL_Event touchMouse = Mouse(SDL_MOUSEBUTTONDOWN, 100, 500);
  touchMouse.button.which = SDL_TOUCH_MOUSEID;
  Send({touchMouse});
  EXPECT_EQ(engine.input().kind(), InputKind::Touch);
}

}  // namespace
}  // namespace tf
