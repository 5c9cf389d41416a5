#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/services/BackgroundTask.h"

namespace tf {

class SoundManager;

// Reads the manager's loop clips (the music) on the background worker, so the first frame does
// not wait for them: a .wav file whole, a .ogg file as a streamed clip, whose headers only are
// read here and whose audio is decoded while it plays. The clips are handed to the manager on the main
// thread as soon as they are read, and at the latest in the second frame's Update, before the
// manager's first loop starts playing (a loop request waits until the next frame): only that
// frame waits, and only when the disk is slower than a frame. Destroying the loader never waits.
class LoopClipLoader : public Component {
 public:
  struct File {
    std::string clipName;
    std::filesystem::path path;
  };
  using Clips = std::vector<std::shared_ptr<const AudioClip>>;

  // Starts reading at once; `manager` gets entry i of `files` as m_LoopSound[i].clip.
  void Begin(SoundManager& manager, std::vector<File> files);

  // Before every other Update of its frame.
  int ExecutionOrder() const override { return -1000; }
  void Update() override;

 private:
  void HandOver(const Clips& clips);

  Ref<SoundManager> manager_;
  std::vector<File> files_;
  BackgroundTask<Clips> reading_;
  unsigned long long firstFrame_ = 0;  // the frame that never waits for the worker
};

}  // namespace tf
