#pragma once
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace tf {

// A short burst of particles (a gem taken, a level won). It plays once from its Start and
// removes its object when done. The renderer draws `count` particles spreading at `speed`
// units per second and fading over `lifetime` seconds; headless it is only its lifetime.
class ParticleEffect : public Component {
 public:
  float lifetime = 1.0f;
  int count = 24;
  float speed = 2.0f;
  float size = 0.07f;  // units: a particle's half width when it sets off; it shrinks as it fades
  Color color;

  void Start() override;
  // From its Start on; before that there is nothing to draw.
  bool playing() const { return playing_; }
  float age() const;  // seconds since it started playing

 private:
  double startTime_ = 0.0;
  bool playing_ = false;
};

}  // namespace tf
