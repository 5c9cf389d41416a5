// A player's game that queues form posts and then goes on until it is killed: the form posts'
// kill test runs it, and kills it at the moment it wants.
//
//   tilefall-form-posts-child <store file> <form address> <posts> frames|still
//
// It queues post n as "n=<n>", each paying 100 of the stored "coins" (from 1000), prints
// "queued" once all are, and then runs frames (`frames`) or no frame at all (`still`, so an
// answer that comes is never taken in).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/Engine.h"
#include "platform/data/Settings.h"
#include "platform/data/Store.h"
#include "platform/services/FormPosts.h"
#include "platform/services/WireServices.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <store file> <form address> <posts> frames|still\n", argv[0]);
    return 2;
  }
  const std::string url = argv[2];
  const int posts = std::stoi(argv[3]);
  const bool frames = std::string(argv[4]) == "frames";

  tf::Engine engine;
  auto settings = std::make_shared<tf::Settings>(
      tf::Settings::Load(std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets" / "settings.json"));
  tf::WireServices(engine, {.storeFile = argv[1], .echoLogToStderr = false, .seed = 1, .settings = settings});
  for (int n = 1; n <= posts; ++n)
    tf::FormPosts::Queue(url, "n=" + std::to_string(n),
                         [] { tf::Store::SetInt("coins", tf::Store::GetInt("coins", 1000) - 100); });
  std::printf("queued\n");
  std::fflush(stdout);
  for (;;) {
    if (frames) engine.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
