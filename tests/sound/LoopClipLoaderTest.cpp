// The music read on the background worker and handed to the manager: Ogg Vorbis as a stream
// (its headers only), WAV whole, a file that cannot be read as silence with one log line.
#include "sound/LoopClipLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/scene/GameObject.h"
#include "sound/SoundManager.h"
#include "tests/support/OggTone.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

TEST(LoopClipLoaderTest, OggIsStreamedWavIsReadWholeAndAMissingFileIsSilentWithOneLine) {
  TempFolder folder;
  const std::filesystem::path ogg = folder.path / "Music.ogg";
  ASSERT_TRUE(testing::WriteOggTone(ogg, {.sampleRate = 32000, .channels = 1, .seconds = 2.0}));
  const std::filesystem::path wav = folder.path / "Short.wav";
  ASSERT_TRUE(WavFile::Write(wav, 22050, 1, std::vector<float>(22050, 0.25f)));
  const std::filesystem::path missing = folder.path / "Gone.ogg";

  TestGame game(folder.path);
  SoundManager* manager = nullptr;
  game.Open("First", [&] {
    manager = &GameObject::Create("Holder").AddComponent<SoundManager>();
    manager->m_LoopSound = {{"BGMUSIC1", nullptr, 0.5f}, {"Short", nullptr, 0.5f}, {"Gone", nullptr, 0.5f}};
    manager->gameObject().AddComponent<LoopClipLoader>().Begin(
        *manager, {{"BGMUSIC1", ogg}, {"Short", wav}, {"Gone", missing}});
  });
  game.RunFrames(2);  // the second frame waits for the worker if it has not finished

  const auto& music = manager->m_LoopSound[0].clip;
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->streamed());
  EXPECT_TRUE(music->samples.empty());
  EXPECT_EQ(music->name, "BGMUSIC1");
  EXPECT_NEAR(music->duration(), 2.0, 1e-3);
  const auto& shortClip = manager->m_LoopSound[1].clip;
  ASSERT_TRUE(shortClip);
  EXPECT_FALSE(shortClip->streamed());
  EXPECT_EQ(shortClip->frameCount(), 22050u);
  EXPECT_EQ(manager->m_LoopSound[2].clip, nullptr);
  int lines = 0;
  for (const std::string& line : game.log) lines += line == "sound: \"Gone\" is silent, cannot read " + missing.string();
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace tf
