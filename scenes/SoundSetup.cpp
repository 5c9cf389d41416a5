/*
 * Turns the config's sound lists into one SoundManager. The folder is settled first and serves
 * both lists: single-shot clips are loaded on the spot, while loop sounds are listed without clips
 * and handed to a LoopClipLoader on the same object.
 */
#include "scenes/SoundSetup.h"

#include <string>
#include <system_error>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Debug.h"
#include "scenes/GameConfig.h"
#include "sound/LoopClipLoader.h"
#include "sound/SoundManager.h"

namespace tf {
namespace {

std::vector<SoundManager::SoundClips> LoadClips(const std::vector<SoundSettings::SoundFile>& files,
                                                const std::filesystem::path& folder) {
  std::vector<SoundManager::SoundClips> clips;
  for (const SoundSettings::SoundFile& file : files) {
    // An absolute file name replaces the folder, as joining paths does in the standard library.
    const std::filesystem::path path = folder / file.file;
    std::shared_ptr<const AudioClip> clip = AudioClip::LoadWav(path, file.clipName);
    if (!clip) Debug::Log("sound: \"" + file.clipName + "\" is silent, cannot read " + path.string());
    // A failed read is still listed, with a null clip, so the list keeps the config's order and
    // length.
    clips.push_back({file.clipName, std::move(clip), file.volume});
  }
  return clips;
}

}  // namespace

std::filesystem::path SoundsFolder(const GameConfig& config) {
  if (!config.sound.folder.empty()) return config.sound.folder;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "sounds";  // no such link on this system: the working folder's
  // For /opt/game/tilefall this gives /opt/game/sounds, whatever the working folder is.
  return executable.parent_path() / "sounds";
}

SoundManager& BuildSoundManager(const GameConfig& config) {
  SoundManager& manager = GameObject::Create("SoundManager").AddComponent<SoundManager>();
  const std::filesystem::path folder = SoundsFolder(config);
  manager.m_PoolCount = config.sound.poolCount;
  manager.m_SingleShotSound = LoadClips(config.sound.singleShotSounds, folder);
  // The music is read in the background; its entries get their clips before it first plays.
  std::vector<LoopClipLoader::File> music;
  for (const SoundSettings::SoundFile& file : config.sound.loopSounds) {
    manager.m_LoopSound.push_back({file.clipName, nullptr, file.volume});
    music.push_back({file.clipName, folder / file.file});
  }
  // Begun last, when m_LoopSound already has an entry for each file, in the same order as music.
  manager.gameObject().AddComponent<LoopClipLoader>().Begin(manager, std::move(music));
  return manager;
}

}  // namespace tf
