#pragma once
#include <cstddef>
#include <string>

namespace tf {

class AudioMixer;

// Where the mix goes. Two kinds:
// - a device output pulls from the mixer on its own thread, between Start and Stop;
// - an output fed on the game clock (fedByGameClock() true) receives, on the main thread at
//   every frame's audio step, exactly the samples of the frame's game time (48 kHz stereo,
//   the fractions carried from frame to frame), so headless runs sound as they play.
// The audio service owns its output, calls Start once it is set and Stop before it goes.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual bool fedByGameClock() const = 0;
  // Fed outputs: one frame's mix, `frames` interleaved stereo frames. Main thread.
  virtual void Write(const float* stereo, std::size_t frames) = 0;

  // Device outputs: begin and end pulling from `mixer`. After Stop returns the output no
  // longer touches the mixer. Main thread.
  virtual void Start(AudioMixer& mixer) { (void)mixer; }
  virtual void Stop() {}

  // Main thread, once a frame: empty while the output works; otherwise one line on why it
  // stopped (a device unplugged), and the service switches to the null sink.
  virtual std::string failure() { return {}; }
};

}  // namespace tf
