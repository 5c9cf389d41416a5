#pragma once
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/base/Ref.h"

namespace tf {

class SoundManager;

// Reads the manager's loop clips (the music: megabytes of samples) on a worker thread, so the
// first frame does not wait for them. The clips are handed to the manager on the main thread,
// at the latest in the second frame's Update, before the manager's first loop starts playing
// (a loop request waits until the next frame).
class LoopClipLoader : public Component {
 public:
  struct File {
    std::string clipName;
    std::filesystem::path path;
  };

  // Starts reading at once; `manager` gets entry i of `files` as m_LoopSound[i].clip.
  void Begin(SoundManager& manager, std::vector<File> files);

  // Before every other Update of its frame.
  int ExecutionOrder() const override { return -1000; }
  void Update() override;

 private:
  void HandOver();

  Ref<SoundManager> manager_;
  std::vector<File> files_;
  std::future<std::vector<std::shared_ptr<const AudioClip>>> pending_;
  unsigned long long firstFrame_ = 0;  // the frame that never waits for the worker
};

}  // namespace tf
