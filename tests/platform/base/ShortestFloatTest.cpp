#include "platform/base/ShortestFloat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace tf {
namespace {

// Written out as JSON, a float reads as its own shortest text, at both ends of its range too;
// what JSON has no number for comes out as null.
TEST(ShortestFloatTest, AFloatWritesAsItsShortestText) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.6f, "0.6"},
      {-4.6002064f, "-4.6002064"},
      {1.0f, "1.0"},
      {-0.0f, "-0.0"},
      {1e-45f, "1e-45"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::infinity(), "null"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(nlohmann::json(ShortestFloat(c.value)).dump(), c.text) << c.text;
}

}  // namespace
}  // namespace tf
