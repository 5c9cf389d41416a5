#pragma once
#include <filesystem>

namespace tf {

class SoundManager;
struct GameConfig;

// The folder the sound files are read from: the "sound.folder" setting when it is set, else
// sounds/ beside the running executable (where the build writes them).
std::filesystem::path SoundsFolder(const GameConfig& config);

// Creates, in the scene being built, the object that carries the game's SoundManager with the
// lists and pool size of the config and the clips read from SoundsFolder. A clip whose file
// cannot be read stays silent, with one log line naming the file; nothing else fails. Only the
// first manager of a run survives (the splash builds it); a later one removes itself.
SoundManager& BuildSoundManager(const GameConfig& config);

}  // namespace tf
