/*
 * Works out where each active UI object lies on the reference screen, afresh on every call.
 * Collect picks and sorts the root canvases, then CollectChildren walks each tree while Resolve
 * places a child inside its parent's finished rect. A parent must therefore be in the list before
 * its children, which refer to it by index.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tf {
namespace {

void CollectChildren(const GameObject& object, int index, std::vector<UiElement>& out) {
  for (Transform* child : object.transform().children()) {
    GameObject& childObject = child->gameObject();
    // Skipping a child drops its whole subtree, so activeSelf is enough here: its ancestors have
    // already passed.
    if (!childObject.IsAlive() || !childObject.activeSelf()) continue;
    // The parent is looked up by index each time, as push_back may move the elements and leave a
    // reference dangling.
    const UiRect rect = UiLayout::Resolve(childObject.GetComponent<RectTransform>(), out[static_cast<size_t>(index)].rect);
    const int childIndex = static_cast<int>(out.size());
    out.push_back({&childObject, rect, index});
    CollectChildren(childObject, childIndex, out);
  }
}

}  // namespace

UiRect UiLayout::Resolve(const RectTransform* placement, const UiRect& parent) {
  if (!placement) return parent;
  const Vector2 size{parent.width, parent.height};
  const Vector2 origin{parent.x, parent.y};
  // In a parent 1000 wide at x 0, anchors 0 and 1 with offsets 20 and -20 give 20 to 980, a width
  // of 960.
  const Vector2 min = origin + placement->anchorMin * size + placement->offsetMin();
  const Vector2 max = origin + placement->anchorMax * size + placement->offsetMax();
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

std::vector<UiElement> UiLayout::Collect(const World& world) {
  std::vector<GameObject*> canvases;
  for (GameObject* root : world.Roots()) {
    const Canvas* canvas = root->GetComponent<Canvas>();
    if (canvas && canvas->isActiveAndEnabled()) canvases.push_back(root);
  }
  // Stable, so canvases with equal sortingOrder keep the order of the world's roots.
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });
  std::vector<UiElement> elements;
  for (GameObject* canvas : canvases) {
    // A canvas always covers the reference screen, whatever RectTransform it carries.
    const int index = static_cast<int>(elements.size());
    elements.push_back({canvas, {0.0f, 0.0f, Canvas::kReferenceWidth, Canvas::kReferenceHeight}, -1});
    CollectChildren(*canvas, index, elements);
  }
  return elements;
}

}  // namespace tf
