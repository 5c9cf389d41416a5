#include "tools/levels/LevelPlan.h"

#include <algorithm>

#include "tools/levels/BoardFamily.h"
#include "tools/levels/SplitMix.h"

namespace tf::levels {
namespace {

constexpr int kFamilies = 10;  // after the lessons
// A new family draws every other level for this many levels after it comes in.
constexpr int kSpotlight = 12;
// Levels per wave of difficulty: it climbs to a hard one, and a breather follows.
constexpr int kWave = 10;

std::uint64_t Mix(std::uint64_t seed, int number) {
  return SplitMix(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(number) * 0xD1B54A32D192ED03ull);
}

// How far along the run a level is, in thousandths: 0 at kFirst, 1000 at kLast.
int Progress(int number) {
  const int clamped = std::clamp(number, LevelPlan::kFirst, LevelPlan::kLast);
  return (clamped - LevelPlan::kFirst) * 1000 / (LevelPlan::kLast - LevelPlan::kFirst);
}

int FamiliesIn(int number) {
  int in = 0;
  while (in < kFamilies && LevelPlan::Introduction(in) <= number) ++in;
  return in;
}

// The family a level would draw, before the newest family's spotlight.
int Drawn(int number, std::uint64_t seed) {
  const int in = FamiliesIn(number);
  return static_cast<int>(Mix(seed, number) % static_cast<std::uint64_t>(in));
}

}  // namespace

// Gaps that widen by five: 11, 31, 56, 86, 121, 161, 206, 256, 311, 371.
int LevelPlan::Introduction(int family) { return kFirst + 20 * family + 5 * family * (family - 1) / 2; }

LevelPlan LevelPlan::For(int number, std::uint64_t seed, int width, int height) {
  LevelPlan plan;
  const int in = FamiliesIn(number);
  const int newest = in - 1;
  const int sinceNewest = number - Introduction(newest);
  int family = Drawn(number, seed);
  if (sinceNewest < kSpotlight && sinceNewest % 2 == 0) {
    family = newest;
  } else if (in > 1 && family == Drawn(number - 1, seed)) {
    family = (family + 1) % in;  // rarely the same family twice in a row
  }
  plan.family = BoardFamily::All()[static_cast<size_t>(family + 1)].name;
  plan.introduces = sinceNewest == 0;

  // The curve: from a gentle 1.0 to 9.0 along a rising line that eases in, in waves that climb
  // a fifth above it and drop to half of it for the breather after each hard level.
  const int progress = Progress(number);
  const int base = 1000 + 8000 * progress / 1000 * (500 + progress / 2) / 1000;
  const int inWave = (number - kFirst) % kWave;
  plan.breather = inWave == 0 && number > kFirst;
  int target = plan.breather ? base / 2 : base * (80 + 5 * inWave) / 100;
  if (plan.introduces) target = std::min(target, base * 3 / 5);
  plan.target = target;

  // Boards grow with the curve from about 14 tiles to the whole box; breathers are smaller.
  const int box = std::min(width * height, 64);
  const int most = std::min(box, 14 + (box - 14) * progress / 1000 + (plan.breather ? -4 : 4));
  plan.limits = {.width = width, .height = height, .fewest = std::max(6, most * 3 / 5), .most = std::max(8, most)};
  return plan;
}

}  // namespace tf::levels
