// The SDL device output on SDL's own "disk" and "dummy" drivers (no sound card needed), and
// the front-ends passing SDL's word of a removed device on to it.
#include "app/frontends/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/frontends/SoundDevice.h"
#include "app/frontends/WindowInput.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/data/DataPaths.h"
#include "platform/scene/GameObject.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Services.h"

namespace tf {
namespace {

// SDL reads its driver from the environment when the audio subsystem starts.
class SdlAudioOutputTest : public ::testing::Test {
 protected:
  SdlAudioOutputTest() {
    // The observer must be set on the log the engine ends up with, so the engine's log is replaced
    // first and then observed. From here on a test can count what was logged by looking at
    // `lines`.
    engine.services().log = std::make_unique<DebugLog>(std::filesystem::path(), false);
    engine.services().log.get()->SetObserver([this](const std::string& line) { lines.push_back(line); });
  }
  ~SdlAudioOutputTest() override {
    // The environment belongs to the whole process, so a driver or file name left set here would
    // also steer the tests that run later.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove_all(folder);
  }
  void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

  std::filesystem::path folder = DataPaths::MakeTempFolder("tilefall-sdl-audio-");
  std::vector<std::string> lines;
  // Declared last so that it is destroyed first: its log's observer writes into `lines`, which
  // must still exist while the engine shuts down.
  Engine engine;
};

TEST_F(SdlAudioOutputTest, NoDeviceMeansFalseAndOneLogLine) {
  // SDL knows no driver of this name, so the open fails on every machine, with or without a sound
  // card.
  UseDriver("no-such-driver");
  SdlAudioOutput output;
  EXPECT_FALSE(output.Open());
  EXPECT_FALSE(output.isOpen());
  ASSERT_EQ(lines.size(), 1u);
  // `rfind` from position 0 can match only at the start, so this is a prefix test; the rest of the
  // line is left open.
  EXPECT_EQ(lines[0].rfind("audio: no sound device", 0), 0u) << lines[0];
}

// The disk driver writes what the callback produced to a file, at the device's pace.
TEST_F(SdlAudioOutputTest, DeviceThreadPlaysTheMixInEitherFormat) {
  for (auto format : {SdlAudioOutput::SampleFormat::Float, SdlAudioOutput::SampleFormat::S16}) {
    const bool isFloat = format == SdlAudioOutput::SampleFormat::Float;
    SCOPED_TRACE(isFloat ? "float" : "s16");
    const std::filesystem::path raw = folder / (isFloat ? "out.f32" : "out.s16");
    UseDriver("disk");
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    auto output = std::make_unique<SdlAudioOutput>(format);
    ASSERT_TRUE(output->Open());
    EXPECT_EQ(output->format(), format);
    // Read now because `output` is moved into the engine below and is null afterwards.
    const long bufferFrames = output->bufferFrames();

    auto clip = std::make_shared<AudioClip>();
    // A constant level makes the expected sample independent of where in the clip a callback
    // starts, and looping keeps the source from running out during the wait. The mix should be 0.5
    // * 0.5 = 0.25.
    clip->samples.assign(2 * 48000, 0.5f);
    AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.volume = 0.5f;
    source.Play();
    engine.RunFrame();  // the snapshot with the source is published before the device starts
    engine.audio().SetOutput(std::move(output));
    // The device pulls its sound on its own thread, so the test only has to let real time pass;
    // the frame loop does not run meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    engine.audio().SetOutput(nullptr);  // closes the device: the file is complete
    // Removed at once, so that this source cannot sound in the next format's pass.
    GameObject::DestroyImmediate(&source.gameObject());

    // The driver writes silence while the device is still paused; after that, the mix.
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples;
    if (isFloat) {
      samples.resize(bytes.size() / 4);
      std::memcpy(samples.data(), bytes.data(), samples.size() * 4);
    } else {
      std::vector<std::int16_t> levels(bytes.size() / 2);
      std::memcpy(levels.data(), bytes.data(), levels.size() * 2);
      // A level of 0.25 is 8191.75 in 16 bits and is stored as 8191 or 8192. Either is less than
      // one step away, which is why the comparison below allows 1/32767.
      for (std::int16_t level : levels) samples.push_back(static_cast<float>(level) / 32767.0f);
    }
    const auto first = std::find_if(samples.begin(), samples.end(), [](float sample) { return sample != 0.0f; });
    // Two samples make a frame, so this is one whole buffer. It also has to stop the test here,
    // because the loop below would otherwise read past the end of `samples`.
    ASSERT_GE(samples.end() - first, 2 * bufferFrames) << "less than one device buffer of sound";
    for (auto it = first; it != first + 2 * bufferFrames; ++it) ASSERT_NEAR(*it, 0.25f, 1.0f / 32767);
  }
  EXPECT_TRUE(lines.empty());
}

TEST_F(SdlAudioOutputTest, DeviceLostOrBadCallbackSwitchesToTheNullSinkWithOneLogLine) {
  struct Case {
    const char* what;
    void (*breakIt)(SdlAudioOutput&);
    const char* line;
  };
  const std::vector<Case> cases = {
      {"removed", [](SdlAudioOutput& o) { o.OnDeviceRemoved(o.deviceId()); },
       "audio: the sound device went away; the game goes on without sound"},
      {"callback", [](SdlAudioOutput& o) {
         // Three bytes cannot be the buffer that was opened. Fill is called directly, standing in
         // for the device's callback.
         unsigned char odd[3];
         o.Fill(odd, sizeof odd);
       },
       "audio: the sound device asked for a buffer it did not open; the game goes on without sound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    UseDriver("dummy");
    auto output = std::make_unique<SdlAudioOutput>();
    ASSERT_TRUE(output->Open());
    engine.audio().SetOutput(std::move(output));
    // The engine owns the output now; this plain pointer is good only until the engine replaces
    // it. After the break the output is fetched from the engine again.
    auto* device = dynamic_cast<SdlAudioOutput*>(&engine.audio().output());
    ASSERT_NE(device, nullptr);
    device->OnDeviceRemoved(device->deviceId() + 1);  // another device: nothing
    engine.RunFrame();
    ASSERT_EQ(&engine.audio().output(), device);

    c.breakIt(*device);
    // One frame would do for the switch to show; the further ones prove that the loss is logged
    // once and not again on each frame.
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(&engine.audio().output()), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
  }
}

TEST_F(SdlAudioOutputTest, TheWindowAndTheTerminalPassARemovedDeviceOnToTheGame) {
  struct Case {
    const char* frontend;
    std::function<void(Engine&, const SDL_Event&)> deliver;
  };
  const std::vector<Case> cases = {
      {"window", [](Engine& engine, const SDL_Event& event) {
         // Empty hooks are enough, since a device event needs none of the front-end's callbacks.
         const WindowFrontend::Hooks hooks;
         WindowInput(engine, hooks).Handle(event);
       }},
      // The terminal has no event loop of its own: SDL's queue is read once a frame.
      {"terminal", [](Engine& engine, const SDL_Event& event) {
         // SDL_PushEvent takes a pointer to a non-const event, hence the copy. It returns 1 only
         // when the event was really queued; 0 means it was filtered out, and the pump would then
         // find nothing.
         SDL_Event queued = event;
         ASSERT_EQ(SDL_PushEvent(&queued), 1) << SDL_GetError();
         PumpAudioEvents(engine);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frontend);
    lines.clear();
    UseDriver("dummy");
    // Opens the device and hands it to the engine in one call, as the cast below relies on.
    ASSERT_TRUE(OpenSoundDevice(engine));
    auto* device = dynamic_cast<SdlAudioOutput*>(&engine.audio().output());
    ASSERT_NE(device, nullptr);
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.which = device->deviceId();
    removed.adevice.iscapture = 1;  // a microphone of the same number: not ours
    c.deliver(engine, removed);
    engine.RunFrame();
    ASSERT_EQ(&engine.audio().output(), device);

    // The same event goes out again with only this flag changed, so the flag alone decides whether
    // the game's device is dropped.
    removed.adevice.iscapture = 0;
    c.deliver(engine, removed);
    engine.RunFrame();
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(&engine.audio().output()), nullptr);
    // A single line for both deliveries also shows that the microphone's removal logged nothing.
    EXPECT_EQ(lines, std::vector<std::string>{"audio: the sound device went away; the game goes on without sound"});
  }
}

}  // namespace
}  // namespace tf
