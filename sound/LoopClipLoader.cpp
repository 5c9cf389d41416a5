#include "sound/LoopClipLoader.h"

#include "platform/services/Debug.h"
#include "platform/time/Time.h"
#include "sound/SoundManager.h"

namespace tf {
namespace {

// A .ogg file is streamed: only its headers are read now. Anything else is read whole as WAV.
std::shared_ptr<const AudioClip> Load(const LoopClipLoader::File& file) {
  if (file.path.extension() == ".ogg") return AudioClip::OpenOggStream(file.path, file.clipName);
  return AudioClip::LoadWav(file.path, file.clipName);
}

}  // namespace

void LoopClipLoader::Begin(SoundManager& manager, std::vector<File> files) {
  manager_ = &manager;
  files_ = std::move(files);
  firstFrame_ = Time::frameCount();  // the frame being built: it runs without waiting
  // The worker touches nothing but the files and its own clips; logging waits for the hand-over.
  reading_ = BackgroundTask<Clips>::Start([files = files_] {
    Clips clips;
    for (const File& file : files) clips.push_back(Load(file));
    return clips;
  });
  reading_.result().Then(this, [this](const Clips& clips) { HandOver(clips); });
}

void LoopClipLoader::Update() {
  // The first frame never waits; from the second on the manager may need the music now.
  if (Time::frameCount() > firstFrame_) reading_.Finish();
}

void LoopClipLoader::HandOver(const Clips& clips) {
  SoundManager* manager = manager_.get();
  for (size_t i = 0; i < clips.size() && i < files_.size(); ++i) {
    if (!clips[i]) Debug::Log("sound: \"" + files_[i].clipName + "\" is silent, cannot read " + files_[i].path.string());
    if (manager != nullptr && i < manager->m_LoopSound.size()) manager->m_LoopSound[i].clip = clips[i];
  }
  SetEnabled(false);
}

}  // namespace tf
