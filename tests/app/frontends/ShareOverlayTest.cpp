// The share sheet of the window and the terminal: an overlay that answers once and goes away.
#include "app/frontends/ShareOverlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {

class ShareOverlayTest : public ::testing::Test {
 protected:
  ShareOverlayTest() {
    // An empty scene gives the sheet something to open over. The request is carried out by the
    // frame that follows, so the frame has to come before a test shares.
    engine.scenes().Register("Menu", [] {});
    engine.scenes().RequestLoad("Menu");
    engine.RunFrame();
    engine.services().events.SetRecording(true);
    InstallShareOverlay();
  }
  // The presenter is static and outlives the fixture; cleared here, it cannot reach a later test.
  ~ShareOverlayTest() override { ShareSheet::SetPresenter({}); }

  void Share() {
    ShareSheet()
        .AddFile("/tmp/cache/shared img.png")
        .SetSubject("Subject goes here")
        .SetText("https://store.example/store/apps/details?id=com.tilefall.game")
        .SetCallback([this](const std::string& result, const std::string& target) { answers.push_back(result + "/" + target); })
        .Share();
  }
  // The button is looked up by name and used unchecked, so the sheet must be open when this is
  // called.
  bool Press(const char* name) { return GameObject::Find(name)->GetComponent<Button>()->Click(); }
  std::vector<std::string> Kinds() {
    std::vector<std::string> kinds;
    // Taking the events also empties the record, so each call returns only what happened since the
    // last one. The whole JSON is kept in the string, which lets a test search for a raw piece of
    // it.
    for (const auto& event : engine.services().events.TakeAll()) kinds.push_back(event["kind"].get<std::string>() + " " + event.dump());
    return kinds;
  }

  Engine engine;
  std::vector<std::string> answers;
};

TEST_F(ShareOverlayTest, EachChoiceAnswersOnceAndClosesTheSheet) {
  struct Case {
    const char* button;
    const char* answer;
    const char* outside;  // what reached the outside besides the share itself
  };
  const Case cases[] = {
      {"CopyLink", "Copied/clipboard", R"("kind":"clipboard","text":"https://store.example/store/apps/details?id=com.tilefall.game")"},
      {"OpenImage", "Opened/viewer", R"("url":"file:///tmp/cache/shared%20img.png")"},
      {"Cancel", "Cancelled/", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    answers.clear();
    Share();
    ASSERT_NE(GameObject::Find("ShareSheet"), nullptr);
    EXPECT_TRUE(answers.empty()) << "the player has not chosen yet";
    // Called for its side effect: the share's own event is thrown away, leaving only what the
    // button causes.
    Kinds();
    ASSERT_TRUE(Press(c.button));
    // Comparing the whole list catches a second answer as well as a wrong one.
    EXPECT_EQ(answers, std::vector<std::string>{c.answer});
    const std::vector<std::string> outside = Kinds();
    if (c.outside) {
      ASSERT_EQ(outside.size(), 1u);
      EXPECT_NE(outside[0].find(c.outside), std::string::npos) << outside[0];
    } else {
      EXPECT_TRUE(outside.empty());
    }
    // The sheet is gone only after a frame has run, so looking for it right after the click would
    // be too early.
    engine.RunFrame();
    EXPECT_EQ(GameObject::Find("ShareSheet"), nullptr);
  }
}

// The request's subject line is for a message written elsewhere; the sheet says what goes out
// and shows the link without its scheme, on lines that fit the card.
TEST_F(ShareOverlayTest, TheSheetShowsThePictureAndTheLinkButNotTheSubject) {
  Share();
  std::string shown;  // every text on the sheet
  // A std::function because the walk calls itself for each child, which a plain `auto` lambda
  // cannot do by name.
  std::function<void(const GameObject&)> read = [&](const GameObject& object) {
    if (const Text* text = object.GetComponent<Text>()) shown += text->text + "|";
    for (Transform* child : object.transform().children()) read(child->gameObject());
  };
  read(*GameObject::Find("ShareSheet"));
  EXPECT_EQ(shown.find("Subject goes here"), std::string::npos) << shown;
  EXPECT_NE(shown.find("A picture of this screen"), std::string::npos) << shown;
  // The bar that closes each text is part of the match, so nothing may follow the link. It breaks
  // after "apps/", giving lines of 25 and 28 characters.
  EXPECT_NE(shown.find("store.example/store/apps/\ndetails?id=com.tilefall.game|"), std::string::npos) << shown;
}

TEST_F(ShareOverlayTest, ASceneChangeWhileTheSheetIsOpenKeepsItAndItsAnswer) {
  // The board exists only once this scene has been built, so finding it proves that the change
  // took place.
  engine.scenes().Register("Game", [] { GameObject::Create("Board"); });
  Share();
  engine.scenes().RequestLoad("Game");
  engine.RunFrame();
  ASSERT_NE(GameObject::Find("Board"), nullptr) << "the scene behind the sheet has changed";
  ASSERT_NE(GameObject::Find("ShareSheet"), nullptr) << "the sheet outlives the scene it was opened over";
  EXPECT_TRUE(answers.empty());
  // The callback was given before the scene changed and must still be reached through the
  // surviving sheet.
  ASSERT_TRUE(Press("Cancel"));
  EXPECT_EQ(answers, std::vector<std::string>{"Cancelled/"});
  engine.RunFrame();
  EXPECT_EQ(GameObject::Find("ShareSheet"), nullptr);
}

}  // namespace
}  // namespace tf
