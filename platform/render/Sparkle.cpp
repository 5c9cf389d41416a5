/*
 * Works out a glint's brightness from game time and place, remembering nothing between calls: the
 * position is hashed to a fraction of the period, and that fraction shifts when the blink falls.
 */
#include "platform/render/Sparkle.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {

// A fraction in [0, 1) that tells places a quarter of a unit apart from each other.
double PlaceFraction(Vector3 position) {
  const auto cell = [](float v) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 4.0f))); };
  std::uint32_t h = cell(position.x) * 0x9E3779B1u ^ cell(position.y) * 0x85EBCA77u ^ cell(position.z) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<double>(h % 10007u) / 10007.0;
}

}  // namespace

float Sparkle::Brightness(double time, Vector3 position) const {
  if (period <= 0.0f || flash <= 0.0f) return 0.0f;
  // With period 3, flash 0.3 and a fraction of 0.5, time 1.65 gives 3.15 mod 3 = 0.15, half way
  // through the flash, where the half sine peaks at 1.
  const double at = std::fmod(time + PlaceFraction(position) * period, static_cast<double>(period));
  if (at >= flash) return 0.0f;
  return static_cast<float>(std::sin(glm::pi<double>() * at / flash));
}

float Sparkle::Brightness() const { return Brightness(Engine::Current().clock().time(), transform().position()); }

}  // namespace tf
