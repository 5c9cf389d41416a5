/*
 * Counts each start of the loading screen and leaves it by timer, whatever the bar shows.
 */
#include "rewards/Shpelk.h"

#include "navigation/SceneNames.h"
#include "navigation/ScenemanagerEvent.h"
#include "platform/base/SaturatingAdd.h"
#include "platform/data/Store.h"

namespace tf {

void Shpelk::Start() {
  Store::SetInt("Moo1", 0);
  Store::SetInt("Moo2", 0);
  Invoke("Sjki", &Shpelk::Sjki, kSecondsToGame);
  Store::SetInt("CholPl", SaturatingAdd(Store::GetInt("CholPl"), 1));
}

void Shpelk::Update() {
  // At 60 frames a second the bar gains 0.75 in the 2.5 seconds.
  if (Scrollbar* bar = Scrollbars.get()) bar->SetSize(bar->size() + kFillPerFrame);
}

void Shpelk::Sjki() { ScenemanagerEvent::LoadScene(SceneNames::kGame); }

}  // namespace tf
