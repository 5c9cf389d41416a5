#pragma once

namespace tf {

class Settings;

// How frames are drawn, from the build settings ("render", optional).
struct RenderSettings {
  // "render.threads": the most threads that draw a frame's bands, the drawing thread included;
  // fewer on a machine with fewer cores.
  int threads = 8;
  // "render.smoothEdges": whether the 3D view's edges are anti-aliased (a few milliseconds of
  // drawing threads' time on a phone-sized frame).
  bool smoothEdges = true;

  // Throws SettingsError naming a bad setting.
  static RenderSettings Read(const Settings& settings);
};

}  // namespace tf
