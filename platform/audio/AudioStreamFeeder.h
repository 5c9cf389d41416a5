#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tf {

class AudioStream;

// The decoding thread beside a sound device: it refills every stream it was given, at once
// when one is added and then every 10 ms, so the device's mixer always finds decoded frames
// and neither the audio callback nor a frame ever decodes. A thread of its own rather than
// the services' worker, whose jobs (a file read, a request) may take longer than the ring
// lasts. It holds the streams weakly: one that nothing plays any more is dropped, and one it
// was refilling when the game let it go is freed here, off the audio callback.
class AudioStreamFeeder {
 public:
  AudioStreamFeeder();
  ~AudioStreamFeeder();  // stops and joins: a refill under way finishes first
  AudioStreamFeeder(const AudioStreamFeeder&) = delete;
  AudioStreamFeeder& operator=(const AudioStreamFeeder&) = delete;

  // Main thread.
  void Add(const std::shared_ptr<AudioStream>& stream);

 private:
  void Loop();
  // The streams still alive and unfinished; drops the others from the list.
  std::vector<std::shared_ptr<AudioStream>> TakeLive();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::weak_ptr<AudioStream>> streams_;
  bool added_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace tf
