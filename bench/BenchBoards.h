#pragma once
// Boards and sessions the game benchmarks share.
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/services/Services.h"

namespace tf::bench {

// A full board of `size` × `size` cells: the start in a corner, a gem on every other cell.
inline std::string FullBoardLevel(int size) {
  std::string json = R"({"level": [)";
  for (int row = 0; row < size; ++row) {
    std::string cells(static_cast<size_t>(size), '0');
    if (row == 0) cells[0] = '1';
    json += (row ? ",\"" : "\"") + cells + "\"";
  }
  return json + "]}";
}

// A quiet session on a temporary store whose first level is that board.
inline std::unique_ptr<GameSession> SessionWithBoard(int size) {
  SessionOptions options;
  options.assetsFolder = TILEFALL_ASSETS_DIR;
  options.echoLogToStderr = false;
  auto session = std::make_unique<GameSession>(options);
  Services::Current().resources->Override("Level1", FullBoardLevel(size));
  return session;
}

}  // namespace tf::bench
