#pragma once
#include "platform/services/ServicesOptions.h"

namespace tf {

class Engine;

// The one place the services of a game are made and connected: the log (its lines become
// `log` events), the store (its problems go to the log), resources, analytics, the settings,
// the application's folders, the random source, the advertising stand-in and the background
// worker. The game session and the test fixtures both call it, once, before the first frame.
void WireServices(Engine& engine, const ServicesOptions& options);

}  // namespace tf
