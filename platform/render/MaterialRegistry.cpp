/*
 * Finds or makes a material under its name; the map holds a reference of its own, so a material
 * outlives its last renderer.
 */
#include "platform/render/MaterialRegistry.h"

#include "platform/render/Material.h"

namespace tf {

std::shared_ptr<Material> MaterialRegistry::Shared(std::string_view name) {
  auto found = materials_.find(name);
  if (found != materials_.end()) return found->second;
  auto material = std::make_shared<Material>(std::string(name));
  materials_.emplace(std::string(name), material);
  return material;
}

}  // namespace tf
