#pragma once
#include "platform/services/ServicesOptions.h"

namespace tf {

class Engine;

// The one place the services of a game are made and connected: the log (its lines become
// `log` events), the store and the form posts' outbox (two tables of one file; its problems go to
// the log), resources, analytics, the settings, the application's folders, the random source,
// the advertising stand-in, the background worker and, when there are settings, the HTTP client
// (from their section "http"; a bad one throws SettingsError) and, with a store too, the form
// posts' sender, which starts at once on what an earlier run left queued. The game session and
// the test fixtures both call it, once, before the first frame.
void WireServices(Engine& engine, const ServicesOptions& options);

}  // namespace tf
