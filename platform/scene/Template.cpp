/*
 * Runs a template's builder inside a construction scope, so that the copy's name and world
 * placement are set before its components wake; an empty template gives null.
 */
#include "platform/scene/Template.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace tf {

GameObject* Template::Instantiate(const Template& original, Vector3 position, Quaternion rotation) {
  if (!original) return nullptr;
  World& world = Engine::Current().world();
  world.BeginConstruction();
  GameObject& copy = original.builder_();
  copy.name = original.name_ + "(Clone)";
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  world.EndConstruction();
  return &copy;
}

}  // namespace tf
