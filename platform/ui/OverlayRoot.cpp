/*
 * Finds the overlay root by its component rather than by its name, and builds it when no root
 * carries one, so later calls get the same object.
 */
#include "platform/ui/OverlayRoot.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace tf {

GameObject& OverlayRoot::Get() {
  for (GameObject* root : Engine::Current().world().Roots())
    if (root->GetComponent<OverlayRoot>()) return *root;
  GameObject& root = GameObject::Create("Overlays");
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  root.AddComponent<OverlayRoot>();
  GameObject::DontDestroyOnLoad(&root);
  return root;
}

}  // namespace tf
