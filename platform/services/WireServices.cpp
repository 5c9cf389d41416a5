#include "platform/services/WireServices.h"

#include <system_error>

#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Resources.h"
#include "platform/data/Settings.h"
#include "platform/services/Analytics.h"
#include "platform/services/BackgroundWorker.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Debug.h"
#include "platform/services/OutsideEvents.h"
#include "platform/services/Services.h"
#include "platform/services/stand-ins/StandInAds.h"

namespace tf {

void WireServices(Engine& engine, const ServicesOptions& options) {
  Services& services = engine.services();
  services.events.SetRecording(options.recordEvents);
  services.log = std::make_unique<DebugLog>(options.logFile, options.echoLogToStderr);
  services.log->SetObserver([&services](const std::string& line) { services.events.Record(EventKind::kLog, {{"text", line}}); });
  if (!options.storeFile.empty()) {
    services.store = std::make_unique<KeyValueStore>(options.storeFile, [](const std::string& line) { Debug::Log(line); });
    services.application.dataFolder = options.storeFile.parent_path();
  }
  if (!options.resourcesRoot.empty()) services.resources = std::make_unique<Resources>(options.resourcesRoot);
  if (!options.analyticsFile.empty()) services.analytics = std::make_unique<Analytics>(options.analyticsFile);
  services.settings = options.settings;
  services.random.Seed(options.seed);
  services.ads = std::make_unique<StandInAds>();  // until a real SDK is bound
  services.worker = std::make_unique<BackgroundWorker>();
}

}  // namespace tf
