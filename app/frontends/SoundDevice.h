#pragma once

union SDL_Event;

namespace tf {

class Engine;

// The sound device of a window or a terminal.
//
// Opens SDL's default device and hands it to the engine's audio. While SDL probes the devices,
// what the sound libraries print goes nowhere: the game's own log line says when none opens.
// False when none did: the game plays on the null sink.
bool OpenSoundDevice(Engine& engine);

// SDL's word that a sound device went away reaches the device the game plays on, so the game
// switches to the null sink at the next frame (one log line). Other events are left alone.
void ForwardAudioEvent(Engine& engine, const SDL_Event& event);

// For a front-end with no SDL event loop of its own (the terminal), once a frame: SDL's queued
// events, the audio ones forwarded.
void PumpAudioEvents(Engine& engine);

}  // namespace tf
