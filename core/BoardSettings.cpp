#include "core/BoardSettings.h"

#include "platform/data/Settings.h"

namespace tf {

BoardSettings BoardSettings::Read(const Settings& settings) {
  BoardSettings board;
  // At least the 8 x 8 that shipped levels use; at most what still builds in a blink.
  if (settings.Has("board.largestSide")) board.largestSide = settings.Integer("board.largestSide", 8, 256);
  return board;
}

}  // namespace tf
