/*
 * Reads and writes the listener volume through the current engine, keeping no copy here.
 */
#include "platform/audio/AudioListener.h"

#include "platform/Engine.h"

namespace tf {

float AudioListener::volume() { return Engine::Current().listenerVolume(); }
void AudioListener::SetVolume(float volume) { Engine::Current().SetListenerVolume(volume); }

}  // namespace tf
