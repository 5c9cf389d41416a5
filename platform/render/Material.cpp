/*
 * Colours live in an ordered map whose transparent comparison takes a string_view, so a lookup
 * builds no string and only a property's first setting copies its name.
 */
#include "platform/render/Material.h"

#include "platform/services/Services.h"

namespace tf {

std::shared_ptr<Material> Material::Shared(std::string_view name) { return Services::Current().materials.Shared(name); }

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

// The test is for the key, not the value: a property set to white counts as set and stays white.
void Material::SetDefaultColor(std::string_view property, Color color) {
  if (!HasColor(property)) SetColor(property, color);
}

}  // namespace tf
