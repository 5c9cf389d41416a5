#pragma once

namespace tf {

class Settings;

// How frames are drawn, from the build settings ("render", optional).
struct RenderSettings {
  // "render.threads": the most threads that draw a frame's bands, the drawing thread included;
  // fewer on a machine with fewer cores.
  int threads = 8;

  // Throws SettingsError naming a bad setting.
  static RenderSettings Read(const Settings& settings);
};

}  // namespace tf
