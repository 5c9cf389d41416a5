/*
 * Checks the Ease curves mostly by properties that hold for whole families, not by listing
 * results. The curves are taken from the enum, and their names decide which rule applies: which
 * side a curve is on, whether it may leave [0, 1] and whether it may turn back. The sweeps
 * evaluate 1001 evenly spaced points. Since symmetry alone would accept a swapped family, a table
 * of known values pins the formulas at the end.
 */
#include "platform/time/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tf {
namespace {

// Relies on the enum running from 0 without gaps and ending with InOutBounce. A curve added after
// that one would be left out of every sweep until the bound is moved.
std::vector<Ease> AllEases() {
  std::vector<Ease> all;
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) all.push_back(static_cast<Ease>(i));
  return all;
}

bool IsInOut(Ease ease) { return EaseName(ease).starts_with("InOut"); }

// The kind of the same family on the other side: In <-> Out.
Ease Mirror(Ease ease) {
  // "OutQuad" loses three letters and becomes "InQuad"; "InQuad" loses two and becomes "OutQuad".
  // Only for plain In and Out curves: Linear and the InOut kinds have no such partner, and the
  // lookup's empty result would be dereferenced.
  const std::string_view name = EaseName(ease);
  if (name.starts_with("In")) return *EaseFromName("Out" + std::string(name.substr(2)));
  return *EaseFromName("In" + std::string(name.substr(3)));
}

constexpr int kSamples = 1000;
// Samples 0 and 1000 give exactly 0 and 1, so the sweeps include both ends.
float Sample(int i) { return static_cast<float>(i) / kSamples; }

TEST(EaseTest, EveryCurveHasExactEndsClampsAndRoundTripsItsName) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Ease ease : AllEases()) {
    const std::string_view name = EaseName(ease);
    SCOPED_TRACE(std::string(name));
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(EaseFromName(name), ease);
    // The ends are compared exactly, not nearly, so an animation lands on its target. Input
    // outside [0, 1] takes the value of the nearer end, and NaN counts as 0.
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 7.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, nan), 0.0f);
  }
}

TEST(EaseTest, UnknownNamesAndValuesAreRefused) {
  // Names must match whole and in case; a trailing space or a missing side is enough to refuse
  // them.
  for (const char* name : {"", "inoutquad", "InOutQuad ", "Quad", "OutInQuad"}) {
    EXPECT_EQ(EaseFromName(name), std::nullopt) << '"' << name << '"';
  }
  const auto outside = static_cast<Ease>(99);
  EXPECT_TRUE(EaseName(outside).empty());
  // A value outside the enum has no name but still evaluates, as a straight line.
  EXPECT_FLOAT_EQ(Evaluate(outside, 0.3f), 0.3f);
}

TEST(EaseTest, OutMirrorsInAndInOutIsPointSymmetricThroughTheMiddle) {
  for (Ease ease : AllEases()) {
    if (ease == Ease::Linear) continue;
    SCOPED_TRACE(std::string(EaseName(ease)));
    for (int i = 0; i <= kSamples; ++i) {
      const float t = Sample(i);
      if (IsInOut(ease)) {
        // For InOutQuad, 0.25 gives 0.125 and 0.75 must then give 0.875. The curve is its own
        // mirror image.
        ASSERT_NEAR(Evaluate(ease, t), 1.0f - Evaluate(ease, 1.0f - t), 1e-6f) << "t=" << t;
      } else {
        // For the Quad pair, In gives 0.25 at the middle and Out gives 0.75, which add up to 1.
        ASSERT_NEAR(Evaluate(ease, t), 1.0f - Evaluate(Mirror(ease), 1.0f - t), 1e-6f) << "t=" << t;
      }
    }
    if (IsInOut(ease)) {
      EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f);
    }
  }
}

// Only Back and Elastic leave [0, 1]; the plain power-like curves also never go back.
TEST(EaseTest, OnlyBackAndElasticOvershoot) {
  for (Ease ease : AllEases()) {
    const std::string_view name = EaseName(ease);
    SCOPED_TRACE(std::string(name));
    const bool back = name.ends_with("Back");
    const bool elastic = name.ends_with("Elastic");
    const bool bounce = name.ends_with("Bounce");
    const bool in = name.starts_with("In");
    // The InOut names also start with "In", so they count on both sides and may go below 0 as well
    // as above 1. Linear falls under out, which changes nothing because it is neither Back nor
    // Elastic.
    const bool out = !in || IsInOut(ease);
    // Starting at the ends of the allowed range means that low and high move only when a sample
    // really leaves it.
    float low = 0.0f, high = 1.0f, previous = 0.0f;
    bool monotonic = true;
    for (int i = 0; i <= kSamples; ++i) {
      const float v = Evaluate(ease, Sample(i));
      low = std::min(low, v);
      high = std::max(high, v);
      // Equal neighbours are allowed, since a steep curve can be flat to float precision near one
      // end.
      monotonic = monotonic && v >= previous;
      previous = v;
    }
    // Going below 0 belongs to the start of a curve and going above 1 to its end. The comparison
    // is for equality, so a Back or Elastic curve that stays inside fails too.
    const bool mayUndershoot = (back || elastic) && in;
    const bool mayOvershoot = (back || elastic) && out;
    EXPECT_EQ(low < 0.0f, mayUndershoot) << "lowest " << low;
    EXPECT_EQ(high > 1.0f, mayOvershoot) << "highest " << high;
    EXPECT_EQ(monotonic, !back && !elastic && !bounce);
  }
}

// Values the usual curves are known by; the symmetry checks above cannot tell the families apart.
TEST(EaseTest, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // The points are chosen to tell formulas apart. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125. The two
  // OutBounce points lie on different arcs: at 0.5 it is 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 =
  // 0.765625.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.29289322f},  // 1 - cos(pi/4)
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InExpo, 0.5f, 0.03125f},     // 2^(10t - 10)
      {Ease::InCirc, 0.5f, 0.13397460f},  // 1 - sqrt(0.75)
      {Ease::InBack, 0.5f, -0.08769750f},
      {Ease::OutElastic, 0.1f, 1.25f},  // first crest of the 0.3 period
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.9f, 0.988125f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-6f) << EaseName(c.ease) << " at " << c.t;
  }
  float peak = 0.0f;
  for (int i = 0; i <= kSamples; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, Sample(i)));
  // The peak is the best of the samples and can fall just short of the true crest, hence the wider
  // tolerance.
  EXPECT_NEAR(peak, 1.1f, 1e-3f) << "back overshoots by a tenth";
  float dip = 0.0f;
  for (int i = 0; i <= kSamples; ++i) dip = std::min(dip, Evaluate(Ease::InOutBack, Sample(i)));
  EXPECT_NEAR(dip, -0.1f, 1e-3f) << "in-out back dips by a tenth too";
}

}  // namespace
}  // namespace tf
