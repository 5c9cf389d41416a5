#include "platform/render/Material.h"

namespace tf {

std::shared_ptr<Material> Material::Shared(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> registry;
  auto found = registry.find(name);
  if (found != registry.end()) return found->second;
  auto material = std::make_shared<Material>(std::string(name));
  registry.emplace(std::string(name), material);
  return material;
}

void Material::SetColor(std::string_view property, Color color) {
  auto found = colors_.find(property);
  if (found != colors_.end()) {
    found->second = color;
  } else {
    colors_.emplace(std::string(property), color);
  }
}

Color Material::GetColor(std::string_view property) const {
  auto found = colors_.find(property);
  return found != colors_.end() ? found->second : Color{};
}

bool Material::HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

void Material::SetDefaultColor(std::string_view property, Color color) {
  if (!HasColor(property)) SetColor(property, color);
}

}  // namespace tf
