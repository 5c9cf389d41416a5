#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Color.h"

namespace tf {

// A named set of colour properties ("_Color", "_ColorA", "_ColorB") that renderers read each
// time they draw. Materials are shared: every renderer holding the same material shows a change
// at the next frame, whether it was created before or after the change.
//
// Shared(name) gives the running game's material of that name (MaterialRegistry): its colours
// outlive scenes, so a theme written in one scene still shows in the next.
class Material {
 public:
  explicit Material(std::string name) : name_(std::move(name)) {}

  // The running game's material of this name, made without colours on first use.
  static std::shared_ptr<Material> Shared(std::string_view name);

  const std::string& name() const { return name_; }

  void SetColor(std::string_view property, Color color);
  // White when the property was never set (what an untinted shader shows).
  Color GetColor(std::string_view property) const;
  bool HasColor(std::string_view property) const;
  // Sets the colour only when the property was never set: scene defaults that must not
  // overwrite a theme already written.
  void SetDefaultColor(std::string_view property, Color color);

 private:
  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace tf
