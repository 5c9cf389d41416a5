#pragma once
#include <memory>

#include "platform/base/RandomSource.h"
#include "platform/render/MaterialRegistry.h"
#include "platform/services/Application.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/OutsideEvents.h"
#include "platform/services/ShareSheet.h"

namespace tf {

class AdsSdk;
class Analytics;
class RemoteConfigService;
class ScriptedConfigSource;
class BackgroundWorker;
class DebugLog;
class HttpClient;
class KeyValueStore;
class Outbox;
class OutboxSender;
class Resources;
class Screen;
class Settings;
class SqliteFile;

// The device services of one running game. The engine owns them; WireServices fills them, for
// play and for tests alike, and game code reaches each one through its own static facade
// (Store, Resources::Load, Debug::Log, Application, Analytics::CustomEvent, Random, Screen,
// Material::Shared, ShareSheet, HttpClient::Send, FormPosts), never through this struct. A
// service that is missing (a test that needs no store) is null, and its facade says so with an
// assert.
//
// Destroyed after the engine's world, so OnDestroy hooks may still store and log.
struct Services {
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  std::unique_ptr<DebugLog> log;
  std::shared_ptr<SqliteFile> database;  // the store's file, whose tables commit together
  std::unique_ptr<KeyValueStore> store;  // a table of database
  std::unique_ptr<Outbox> outbox;        // a table of database: the form posts
  std::unique_ptr<Resources> resources;
  std::unique_ptr<Analytics> analytics;
  std::shared_ptr<const Settings> settings;  // the validated build settings of this run
  Application application;
  OutsideEvents events;
  RandomSource random;
  MaterialRegistry materials;
  ShareSheet::Presenter sharePresenter;  // empty: shares are recorded and answered at once
  std::unique_ptr<AdsSdk> ads;           // reached through Ads
  Screen* screen = nullptr;              // the app's view owns it; null when nothing draws
  std::unique_ptr<RemoteConfigService> remoteConfig;
  ScriptedConfigSource* remoteScript = nullptr;  // the headless runner's answers, when it scripts them
  MainThreadQueue mainThread;
  std::unique_ptr<HttpClient> http;          // after mainThread, which its thread posts to
  std::unique_ptr<OutboxSender> formPosts;   // after the outbox and the client it sends through
  std::unique_ptr<BackgroundWorker> worker;  // last: its thread may still post to mainThread

  // The services of the running engine.
  static Services& Current();
};

}  // namespace tf
