// A glint blinks once a period for a short flash, at a moment of its own for each place, and
// the renderer draws it only while it is lit.
#include "platform/render/Sparkle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {

// The moments of one period at which a glint at `place` is lit, sampled every 10 ms.
std::vector<double> LitMoments(const Sparkle& glint, Vector3 place, double from) {
  std::vector<double> lit;
  // The end is excluded, so a moment and its repeat one period later are not both counted.
  for (double t = from; t < from + glint.period; t += 0.01)
    if (glint.Brightness(t, place) > 0.0f) lit.push_back(t);
  return lit;
}

TEST(SparkleTest, EachPlaceBlinksOnceAPeriodForOneFlashAtItsOwnMoment) {
  Engine engine;
  Sparkle& glint = GameObject::Create("Glint").AddComponent<Sparkle>();
  glint.period = 3.0f;
  glint.flash = 0.3f;
  std::set<long> starts;
  for (const Vector3 place : {Vector3(0, 0.6f, 0), Vector3(1, 0.6f, 0), Vector3(0, 0.6f, 1), Vector3(-1.5f, 0.6f, 2.5f)}) {
    const std::vector<double> lit = LitMoments(glint, place, 10.0);
    ASSERT_FALSE(lit.empty());
    // A flash of 0.3 s covers about 30 samples of 10 ms; the tolerance allows three more or fewer,
    // for rounding and for samples falling at the flash's ends.
    EXPECT_NEAR(static_cast<double>(lit.size()) * 0.01, glint.flash, 0.03) << "one flash a period";
    EXPECT_EQ(LitMoments(glint, place, 10.0 + glint.period).size(), lit.size()) << "and the same the next period";
    EXPECT_EQ(glint.Brightness(lit.front(), place), glint.Brightness(lit.front(), place)) << "the same moment, the same glint";
    float brightest = 0.0f;
    for (double t : lit) brightest = std::max(brightest, glint.Brightness(t, place));
    EXPECT_GT(brightest, 0.95f);
    // The start is reduced to its place within the period, in hundredths of a second: a first lit
    // moment of 10.5 gives 1.5, stored as 150. Places that start together collapse into one entry.
    starts.insert(std::lround(std::fmod(lit.front(), glint.period) * 100.0));
  }
  // Of four places, two may share a start by chance.
  EXPECT_GE(starts.size(), 3u) << "neighbours do not blink together";
}

TEST(SparkleTest, TheRendererDrawsAGlintOnlyWhileItIsLit) {
  Engine engine;
  // With both ends of the background black, any channel above zero must come from the glint.
  Material::Shared(Renderer::kGradientMaterial)->SetColor("_ColorA", Color{0, 0, 0, 1});
  Material::Shared(Renderer::kGradientMaterial)->SetColor("_ColorB", Color{0, 0, 0, 1});
  GameObject& eye = GameObject::Create("Eye");
  eye.transform().SetPosition({0, 0, -3});
  eye.AddComponent<Camera>();
  GameObject& object = GameObject::Create("Glinting");
  Sparkle& glint = object.AddComponent<Sparkle>();
  glint.size = 0.1f;
  auto brightestPixel = [&] {
    // A new frame for each call keeps an earlier flash from being measured again, and the maximum
    // over all channels spares working out where the glint lands.
    Framebuffer frame(32, 32);
    Renderer().Draw(engine.world(), frame);
    return *std::max_element(frame.rgb.begin(), frame.rgb.end());
  };
  const std::vector<double> lit = LitMoments(glint, object.transform().position(), 0.0);
  ASSERT_FALSE(lit.empty());
  // The middle sample is far from the dim ends of the flash, so a frame step that overshoots it a
  // little still finds the glint bright.
  const double middle = lit[lit.size() / 2];
  while (engine.clock().time() < middle) engine.RunFrame();
  EXPECT_GT(brightestPixel(), 150);
  while (engine.clock().time() < lit.back() + 0.1) engine.RunFrame();
  // The clock is now at least a tenth of a second past the last lit sample, so the flash is over.
  EXPECT_EQ(brightestPixel(), 0);
}

}  // namespace
}  // namespace tf
