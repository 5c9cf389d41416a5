#pragma once
#include <functional>
#include <string>

#include "platform/base/Math.h"

namespace tf {

class GameObject;

// A named builder of an object hierarchy, as an editor's prefab. A copy made by Instantiate
// is named after the template with "(Clone)" appended, so name tests such as "contains Tile"
// keep working on copies. Its components wake (Awake, OnEnable) before Instantiate returns,
// after the builder has set every field.
class Template {
 public:
  using Builder = std::function<GameObject&()>;

  Template() = default;
  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(builder_); }

  static GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation);
  static GameObject* Instantiate(const Template& original) {
    return Instantiate(original, Vector3(0.0f), IdentityRotation());
  }

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace tf
