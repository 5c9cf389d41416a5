/*
 * Turns a requested step into a ray test and, if the ray hits, a coroutine that carries the object
 * to its target. Start has to run first, since it finds the box without which Move refuses. While
 * a step runs, a steady driver and an eased tween both push the object, and MoveRoutine waits for
 * arrival before it snaps, clears `isMoving` and reports the position to the game manager.
 */
#include "core/Mover.h"

#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"

namespace tf {
namespace {

constexpr float kArrivalDistance = 0.001f;
// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kAtEndSquared = 1e-10f;

bool NamedAsBoardPiece(const std::string& name) {
  return name.find("Tile") != std::string::npos || name.find("Gem") != std::string::npos ||
         name.find("Target") != std::string::npos;
}

void ReportSettled(Vector3 position) {
  if (GameManager* manager = GameManager::_gameManager.get()) manager->Playerpos = position;
}

}  // namespace

void Mover::Start() { StartMover(); }

void Mover::StartMover() {
  boxd = gameObject().GetComponent<BoxCollider>();
  ReportSettled(transform().position());
}

void Mover::MoveLeft() { Move(transform().position() + Vector3(-1, 0, 0), -transform().right(), 0.0f); }
void Mover::MoveRight() { Move(transform().position() + Vector3(1, 0, 0), transform().right(), 0.0f); }
void Mover::MoveUp() { Move(transform().position() + Vector3(0, 0, 1), transform().forward(), 0.0f); }
void Mover::MoveDown() { Move(transform().position() + Vector3(0, 0, -1), -transform().forward(), 0.0f); }

void Mover::Move(Vector3 destinationPos, Vector3 direction, float delayTime) {
  if (isMoving) return;
  BoxCollider* own = boxd.get();
  if (own == nullptr) return;  // a mover without its box never steps

  const Vector3 origin = transform().position();
  // Our own box is off only for the ray, so it can never be the thing we meet.
  own->SetEnabled(false);
  RaycastHit hit;
  const bool found = Physics::Raycast(origin, direction, kStepRayLength, msck, hit);
  own->SetEnabled(true);
  if (!found) return;

  Vector3 target = destinationPos;
  GameObject& other = hit.gameObject();
  if (NamedAsBoardPiece(other.name)) {
    // Takes x and z from the piece but keeps our own height: from y 1, a tile at (3, 0, 2) gives
    // (3, 1, 2).
    const Vector3 at = other.transform().position();
    target = Vector3(at.x, origin.y, at.z);
  }
  // MoveRoutine is virtual, so a subclass can still turn down a step that passed the ray test.
  StartCoroutine(MoveRoutine(target, delayTime));
}

Routine Mover::MoveRoutine(Vector3 destinationPos, float delayTime) {
  isMoving = true;
  destination = destinationPos;
  co_await WaitForSeconds{delayTime};

  StartCoroutine(MoveOverSpeed(Ref<GameObject>(&gameObject()), destinationPos, moveSpeed));
  Tweens::Move(gameObject(), destination, kStepTweenSeconds, moveEase);

  while (glm::distance(destinationPos, transform().position()) > kArrivalDistance) co_await NextFrame{};

  // Removes the last 0.001 or less, so the error cannot add up over many steps.
  transform().SetPosition(destinationPos);
  isMoving = false;
  ReportSettled(destinationPos);
}

Routine Mover::MoveOverSpeed(Ref<GameObject> objectToMove, Vector3 end, float speed) {
  // The Ref is read again each frame, so the loop ends once it yields null.
  while (GameObject* object = objectToMove.get()) {
    const Vector3 position = object->transform().position();
    const Vector3 toEnd = end - position;
    const float remainingSquared = glm::dot(toEnd, toEnd);
    if (remainingSquared < kAtEndSquared) co_return;
    const float remaining = std::sqrt(remainingSquared);
    const float reach = speed * Time::deltaTime();
    // Never overshoots: at speed 2 and a 0.1 s frame the reach is 0.2, so 0.5 remaining covers 0.4
    // of the gap, while 0.15 remaining lands on `end`.
    object->transform().SetPosition(reach >= remaining ? end : position + toEnd * (reach / remaining));
    co_await EndOfFrame{};
  }
}

}  // namespace tf
