/*
 * Starts from the struct's defaults and overwrites just the settings that are present, so an
 * absent key leaves 8 threads or smoothing on.
 */
#include "platform/render/RenderSettings.h"

#include "platform/data/Settings.h"

namespace tf {

RenderSettings RenderSettings::Read(const Settings& settings) {
  RenderSettings render;
  if (settings.Has("render.threads")) render.threads = settings.Integer("render.threads", 1, 64);
  if (settings.Has("render.smoothEdges")) render.smoothEdges = settings.Flag("render.smoothEdges");
  return render;
}

}  // namespace tf
