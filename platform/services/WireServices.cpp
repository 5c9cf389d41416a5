/*
 * Builds the engine's services in order of dependence. The log comes first, then the store with
 * its outbox, then the HTTP client; remote configuration and form posts follow, because they
 * choose their route by what exists by then. An empty store, resources or analytics path leaves
 * that service null, and without an outbox or a client no form post sender is made.
 */
#include "platform/services/WireServices.h"

#include <system_error>

#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Outbox.h"
#include "platform/data/Resources.h"
#include "platform/data/Settings.h"
#include "platform/data/SqliteFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/BackgroundWorker.h"
#include "platform/services/Debug.h"
#include "platform/services/DebugLog.h"
#include "platform/services/FileConfigSource.h"
#include "platform/services/HttpConfigSource.h"
#include "platform/services/OutboxSender.h"
#include "platform/services/OutsideEvents.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteConfigSettings.h"
#include "platform/services/Services.h"
#include "platform/services/http/HttpClient.h"
#include "platform/services/stand-ins/FormPostRecorder.h"
#include "platform/services/stand-ins/ScriptedConfigSource.h"
#include "platform/services/stand-ins/StandInAds.h"

namespace tf {
namespace {

// A file address is read from disk; a scripted run, or a run whose settings name no address,
// answers what the runner says.
void WireRemoteConfig(Services& services, const ServicesOptions& options) {
  // Settings may be null, so they are tested before the key is looked up.
  const bool named = options.settings && options.settings->Has("remoteConfigUrl");
  if (!options.scriptRemoteConfig && named) {
    const RemoteConfigSettings remote = RemoteConfigSettings::Read(*options.settings);
    // File gives an empty path for an address that is not a file address, which leads on to the
    // HTTP source below.
    if (const std::filesystem::path file = remote.File(options.assetsFolder); !file.empty()) {
      services.remoteConfig = std::make_unique<RemoteConfigService>(std::make_unique<FileConfigSource>(file, remote.maxBytes));
      return;
    }
    // A named address implies settings, and WireServices makes the client from them before it
    // calls this.
    if (services.http) {
      services.remoteConfig = std::make_unique<RemoteConfigService>(std::make_unique<HttpConfigSource>(*services.http, remote.url));
      return;
    }
  }
  auto script = std::make_unique<ScriptedConfigSource>(services.mainThread);
  // Taken before the move below empties script. The service owns the source; remoteScript only
  // borrows it and is valid as long as the service keeps that source.
  services.remoteScript = script.get();
  services.remoteConfig = std::make_unique<RemoteConfigService>(std::move(script));
}

// The store and the outbox are two tables of one file, so a post commits with what pays for it.
void WireStore(Services& services, const std::filesystem::path& file, bool lastsOneRun) {
  services.database =
      std::make_shared<SqliteFile>(file, "KeyValueStore", [](const std::string& line) { Debug::Log(line); });
  // Durability is chosen before Open, as are the two tables built on the file.
  if (lastsOneRun) services.database->SetDurability(SqliteDurability::ThisRunOnly);
  services.store = std::make_unique<KeyValueStore>(services.database);
  services.outbox = std::make_unique<Outbox>(services.database);
  services.database->Open();
  // The application's data folder is the one that holds the store file, so a run without a store
  // does not set it here.
  services.application.dataFolder = file.parent_path();
}

// Posts go through the real client, or through the recorder of a headless or test run.
void WireFormPosts(Engine& engine, Services& services, const ServicesOptions& options) {
  // Needs both the queue of posts and a client to send them; with either one missing, formPosts
  // stays null.
  if (!services.outbox || !services.http) return;
  // Holds a plain pointer, so the client must outlive the sender. Services declares http before
  // formPosts, which destroys the sender first.
  OutboxSender::Send send = [client = services.http.get()](HttpRequest request) {
    return client->Fetch(std::move(request));
  };
  if (options.recordFormPosts) {
    // Replaces the direct route above. The recorder gets the client as well, for the posts it lets
    // through.
    send = [recorder = FormPostRecorder(services.mainThread, *services.http)](HttpRequest request) {
      return recorder.Post(std::move(request));
    };
  }
  services.formPosts =
      std::make_unique<OutboxSender>(*services.outbox, std::move(send), engine.clock(), services.events, options.seed);
}

}  // namespace

void WireServices(Engine& engine, const ServicesOptions& options) {
  Services& services = engine.services();
  // Set before the log gets its observer, so that lines logged during the wiring already follow
  // this choice.
  services.events.SetRecording(options.recordEvents);
  // Must exist before WireStore, whose database reports its problems through Debug::Log.
  services.log = std::make_unique<DebugLog>(options.logFile, options.echoLogToStderr, options.fileLimitBytes);
  services.log->SetObserver([&services](const std::string& line) { services.events.Record(EventKind::kLog, {{"text", line}}); });
  if (!options.storeFile.empty()) WireStore(services, options.storeFile, options.storeLastsOneRun);
  if (!options.resourcesRoot.empty()) services.resources = std::make_unique<Resources>(options.resourcesRoot);
  if (!options.analyticsFile.empty()) services.analytics = std::make_unique<Analytics>(options.analyticsFile, options.fileLimitBytes);
  services.settings = options.settings;
  // A run without settings has no client, so its remote configuration is scripted and it sends no
  // form posts.
  if (options.settings)
    services.http = std::make_unique<HttpClient>(HttpClientOptions::Read(*options.settings), services.mainThread);
  WireRemoteConfig(services, options);
  WireFormPosts(engine, services, options);
  // Tests whether a seed was given, not its value, so a seed of 0 still makes the run repeatable.
  if (options.seed) {
    services.random.Seed(*options.seed);
  } else {
    services.random.SeedFromEntropy();
  }
  services.ads = std::make_unique<StandInAds>();  // until a real SDK is bound
  services.worker = std::make_unique<BackgroundWorker>();
}

}  // namespace tf
