/*
 * Hands an opened SDL device to the engine's audio, and later passes removal events to whichever
 * output is then in use, if it is still an SDL one.
 */
#include "app/frontends/SoundDevice.h"

#include <memory>

#include "app/frontends/SdlAudioOutput.h"
#include "app/frontends/SdlLibrary.h"
#include "app/frontends/StderrRedirect.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace tf {

bool OpenSoundDevice(Engine& engine) {
  auto device = std::make_unique<SdlAudioOutput>();
  bool opened = false;
  {
    const StderrRedirect quiet("/dev/null");  // ALSA lists every card it could not find
    opened = device->Open();
  }
  if (opened) engine.audio().SetOutput(std::move(device));
  return opened;
}

void ForwardAudioEvent(Engine& engine, const SDL_Event& event) {
  if (event.type != SDL_AUDIODEVICEREMOVED || event.adevice.iscapture) return;
  if (auto* device = dynamic_cast<SdlAudioOutput*>(&engine.audio().output())) device->OnDeviceRemoved(event.adevice.which);
}

void PumpAudioEvents(Engine& engine) {
  // Loaded is asked first because Sdl() would itself load the library; without the event subsystem
  // there is no queue to poll.
  if (!SdlLibrary::Loaded() || Sdl().WasInit(SDL_INIT_EVENTS) == 0) return;
  for (SDL_Event event; Sdl().PollEvent(&event) != 0;) ForwardAudioEvent(engine, event);
}

}  // namespace tf
