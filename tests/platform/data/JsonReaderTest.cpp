/*
 * Checks that the reader turns down text nested too deep or holding a number no double can hold,
 * with a message naming the path to the spot. LimitOf turns that exception into its message, which
 * the tests compare with the expected text. Text that is not JSON at all must keep failing in its
 * own way.
 */
#include "platform/data/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace tf {
namespace {

std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// Returns an empty string when no JsonLimitError came; an exception of an unrelated type passes
// through and fails the test.
std::string LimitOf(const std::string& text) {
  try {
    (void)JsonReader::Parse(text);
  } catch (const JsonLimitError& error) {
    return error.what();
  }
  return "";
}

TEST(JsonReaderTest, RefusesNestingPastTheLimitAndNamesThePlace) {
  EXPECT_EQ(JsonReader::Parse(Nested(JsonReader::kDeepest)).size(), 1u) << "the limit itself is fine";
  EXPECT_EQ(LimitOf(Nested(JsonReader::kDeepest + 1)), "nested deeper than 64 levels at \"" + [] {
    std::string path;
    for (int i = 0; i < JsonReader::kDeepest; ++i) path += "[0]";
    return path + "\"";
  }());
  // The lead-in up to and including the quote is 33 characters and a[2].b[0][0] is 12, so 45 keeps
  // the path's start and drops the remaining levels.
  EXPECT_EQ(LimitOf(R"({"a": [1, 2, {"b": )" + Nested(100) + "}]}").substr(0, 45), R"(nested deeper than 64 levels at "a[2].b[0][0])");
  EXPECT_FALSE(JsonReader::TryParse(Nested(100000)));
}

TEST(JsonReaderTest, ANumberPastADoubleIsNamedByItsPath) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"1e400", "a number past the range of a double"},
      {R"({"steps": [{"wait": 1}, {"wait": -1e999}]})", R"(a number past the range of a double at "steps[1].wait")"},
      {R"({"a": {"b": [0, 1, 2e308]}})", R"(a number past the range of a double at "a.b[2]")"},
      {R"([[1], [2, 3e400]])", R"(a number past the range of a double at "[1][1]")"},
  };
  for (const Case& test : cases) EXPECT_EQ(LimitOf(test.text), test.message) << test.text;
  EXPECT_EQ(JsonReader::Parse(R"({"big": 1.7e308, "tiny": 1e-400})")["big"], 1.7e308) << "within range, and underflow is 0";
}

TEST(JsonReaderTest, TextThatIsNotJsonIsAParseErrorAsBefore) {
  EXPECT_THROW((void)JsonReader::Parse("{\"a\": "), nlohmann::json::parse_error);
  EXPECT_FALSE(JsonReader::TryParse("{"));
  EXPECT_EQ(JsonReader::TryParse(R"({"a": [1, {"b": null}]})"), nlohmann::json::parse(R"({"a": [1, {"b": null}]})"));
}

}  // namespace
}  // namespace tf
