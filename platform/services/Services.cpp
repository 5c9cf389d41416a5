/*
 * Finds the services through the current engine, and defines their constructor and destructor
 * here, where the included headers complete the types that the unique_ptr members must delete.
 */
#include "platform/services/Services.h"

#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Outbox.h"
#include "platform/data/Resources.h"
#include "platform/data/Settings.h"
#include "platform/data/SqliteFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/BackgroundWorker.h"
#include "platform/services/DebugLog.h"
#include "platform/services/OutboxSender.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/ads/AdsSdk.h"
#include "platform/services/http/HttpClient.h"

namespace tf {

Services::Services() = default;
// Members are destroyed in reverse order of declaration, so the worker goes first.
Services::~Services() = default;

Services& Services::Current() { return Engine::Current().services(); }

}  // namespace tf
