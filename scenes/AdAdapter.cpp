#include "scenes/AdAdapter.h"

#include "monetization/MonetizationExample.h"
#include "monetization/MushIka.h"
#include "platform/scene/GameObject.h"

namespace tf {

GameObject& BuildAdAdapter() {
  GameObject& object = GameObject::Create("ShMaha");
  object.AddComponent<MushIka>();
  // Scene values of an editor's adapter object, doing nothing.
  object.AddComponent<MonetizationInstance>();
  object.AddComponent<MonetizationScript>();
  return object;
}

}  // namespace tf
