/*
 * The tests build Settings from small JSON texts, read them through typed getters that take a
 * dotted path and often a range or a check, and compare the values or the full error messages.
 * ErrorOf turns a thrown SettingsError into its text, so a table of calls can be matched word for
 * word. Only the loading tests touch the disk, through a fixture that gives each test its own
 * folder; the others start from FromJson or from a default object. The last tests cover how Merge
 * lays one object over another and what it leaves alone on bad input.
 */
#include "platform/data/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace tf {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The emptiness test is needed because find_first_not_of also returns npos for an empty text,
// which would then pass. Only ASCII letters count.
bool Lower(std::string_view text) { return !text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == text.npos; }
bool Capitals(std::string_view text) { return !text.empty() && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == text.npos; }

// Runs call and returns the SettingsError message; fails the test when nothing is thrown.
std::string ErrorOf(const std::function<void()>& call) {
  // Any other exception type passes through and fails the test in GoogleTest itself, so a getter
  // that leaks a parser error is noticed.
  try {
    call();
  } catch (const SettingsError& error) {
    return error.what();
  }
  // ADD_FAILURE does not end the test, so a table goes on with its remaining cases.
  ADD_FAILURE() << "no SettingsError was thrown";
  return {};
}

class SettingsLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for the tests within one process.
    dir_ = fs::temp_directory_path() / ("tf-settings-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Replaces the one settings.json of the test and returns its path, so the call can be passed
  // straight to Load.
  fs::path Write(const std::string& text) {
    const fs::path file = dir_ / "settings.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file;
  }

  fs::path dir_;
};

TEST_F(SettingsLoadTest, ReadsAnObjectFromFile) {
  const Settings settings = Settings::Load(Write(R"({"splash": {"time": 2.5}, "name": "Tilefall"})"));
  EXPECT_EQ(settings.Number("splash.time", 0, 60), 2.5);
  EXPECT_EQ(settings.Text("name"), "Tilefall");
}

TEST_F(SettingsLoadTest, UnusableFilesGiveOneLineNamingTheFile) {
  struct Case {
    const char* label;
    std::function<fs::path()> file;
    const char* says;
  };
  const Case cases[] = {
      {"missing", [&] { return dir_ / "absent.json"; }, "cannot be read"},
      {"a folder", [&] { return dir_; }, "cannot be read"},
      {"empty", [&] { return Write(""); }, "is not valid JSON"},
      {"bad JSON over lines", [&] { return Write("{\n  \"a\": 1,\n  oops\n}"); }, "is not valid JSON (line 3"},
      {"an array", [&] { return Write("[1, 2]"); }, "must hold a JSON object, got [1,2]"},
      {"a string", [&] { return Write("\"text\""); }, "must hold a JSON object, got \"text\""},
  };
  for (const Case& c : cases) {
    const fs::path file = c.file();
    const std::string message = ErrorOf([&] { Settings::Load(file); });
    EXPECT_NE(message.find(file.string()), std::string::npos) << c.label << ": " << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.label << ": " << message;
    // The bad JSON spans several lines, yet its message has to fit on one line of a log.
    EXPECT_EQ(message.find('\n'), std::string::npos) << c.label << ": " << message;
  }
}

TEST(Settings, FromJsonTakesOnlyAnObject) {
  EXPECT_NO_THROW(Settings::FromJson(Json::object()));
  // Null is refused like the number and the array; it is not taken for an empty object.
  for (const Json& root : {Json(nullptr), Json(3), Json::array()}) EXPECT_THROW(Settings::FromJson(root), SettingsError);
}

TEST(Settings, GettersReturnValuesInRange) {
  // The values sit on purpose at the edges of the ranges: 0 is the lower bound of "splash.time"
  // and 60 the upper bound of "big", so both bounds are inclusive.
  const Settings s = Settings::FromJson(Json::parse(R"({
    "splash": {"time": 0}, "pool": 3.0, "low": -5, "big": 60, "word": "gem",
    "sound": true, "list": [1], "ads": {"unit": "x"}, "site": "https://example.org/a?b=c"
  })"));
  EXPECT_EQ(s.Number("splash.time", 0, 60), 0.0);
  // JSON parses 3.0 as a floating-point number, but Integer accepts it because it has no fraction.
  // The 3.5 in the next test is refused.
  EXPECT_EQ(s.Integer("pool", 1, 10), 3);
  EXPECT_EQ(s.Integer("low", -10, -1), -5);
  EXPECT_EQ(s.Integer("big", 0, 60), 60);
  EXPECT_EQ(s.Text("word"), "gem");
  EXPECT_EQ(s.Text("word", Lower, "lower-case letters"), "gem");
  EXPECT_TRUE(s.Flag("sound"));
  EXPECT_EQ(s.Array("list"), Json::array({1}));
  EXPECT_EQ(s.Section("ads").at("unit"), "x");
  EXPECT_EQ(s.Url("site"), "https://example.org/a?b=c");
}

TEST(Settings, BadSettingsGiveOneLineNamingTheDottedPath) {
  // 4294967296 is 2 to the power of 32: cut to 32 bits it would become 0 and pass the range from 0
  // to 2147483647, so the range must be checked on the full value. "lines" holds a real line break
  // once parsed, and "wide" is made of two-byte characters.
  const Settings s = Settings::FromJson(Json::parse(R"({
    "splash": {"time": "abc", "big": 61, "deep": {"leaf": 5}}, "pool": 3.5, "huge": 4294967296,
    "negative": -1, "word": "", "code": "GEM1", "sound": 1, "list": {}, "ads": [1],
    "lines": "one\ntwo", "long": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "wide": "ééééééééééééééééééééééééééééééééééééééééééééééé"
  })"));
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  // Messages quote the value as JSON, so the line break in "lines" shows as \n. Long values are
  // cut and end in dots without a closing quote, and in "wide" the cut falls between whole
  // characters. When "long" breaks both the check and the limit of 20 bytes, the limit is the one
  // reported.
  const Case cases[] = {
      {[&] { s.Number("splash.time", 0, 60); }, R"(settings: "splash.time" must be a number from 0 to 60, got "abc")"},
      {[&] { s.Number("splash.big", 0, 60); }, R"(settings: "splash.big" must be a number from 0 to 60, got 61)"},
      {[&] { s.Number("splash.none", 0.5, 1.5); }, R"(settings: "splash.none" is missing)"},
      {[&] { s.Integer("pool", 0, 10); }, R"(settings: "pool" must be an integer from 0 to 10, got 3.5)"},
      {[&] { s.Integer("huge", 0, 2147483647); },
       R"(settings: "huge" must be an integer from 0 to 2147483647, got 4294967296)"},
      {[&] { s.Integer("negative", 0, 5); }, R"(settings: "negative" must be an integer from 0 to 5, got -1)"},
      {[&] { s.Integer("splash.big", 100, 200); },
       R"(settings: "splash.big" must be an integer from 100 to 200, got 61)"},
      {[&] { s.Text("word"); }, R"(settings: "word" must be a non-empty string, got "")"},
      {[&] { s.Text("pool"); }, R"(settings: "pool" must be a non-empty string, got 3.5)"},
      {[&] { s.Text("code", Capitals, "capital letters"); },
       R"(settings: "code" must be capital letters, got "GEM1")"},
      {[&] { s.Flag("sound"); }, R"(settings: "sound" must be true or false, got 1)"},
      {[&] { s.Array("list"); }, R"(settings: "list" must be an array, got {})"},
      {[&] { s.Section("ads"); }, R"(settings: "ads" must be an object, got [1])"},
      // A part on the way that is not an object is named itself.
      {[&] { s.Number("splash.deep.leaf.x", 0, 1); }, R"(settings: "splash.deep.leaf" must be an object, got 5)"},
      {[&] { s.Text("word.x"); }, R"(settings: "word" must be an object, got "")"},
      {[&] { s.Number("splash..time", 0, 60); }, R"(settings: "splash..time" is missing)"},
      {[&] { s.Text("lines", Capitals, "x"); }, R"(settings: "lines" must be x, got "one\ntwo")"},
      {[&] { s.Text("long", Capitals, "b"); },
       R"(settings: "long" must be b, got "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...)"},
      {[&] { s.Text("long", 20); }, R"(settings: "long" must be a text of at most 20 bytes, got "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...)"},
      {[&] { s.Text("long", Capitals, "b", 20); },
       R"(settings: "long" must be a text of at most 20 bytes, got "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...)"},
      {[&] { s.Text("wide", Capitals, "b"); },
       R"(settings: "wide" must be b, got "ééééééééééééééééééééééééééééééééééééééé...)"},
  };
  for (const Case& c : cases) {
    const std::string message = ErrorOf(c.call);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

TEST(Settings, ArrayEntriesAreReachedAndNamedByIndex) {
  const Settings s = Settings::FromJson(Json::parse(R"({
    "promoCodes": ["a", "b", 7], "themes": [{"fog": "#FFFFFF"}, {"fog": 3}], "word": "x"
  })"));
  // Indexes count from 0, so [1] is the second entry.
  EXPECT_EQ(s.Text("promoCodes[1]"), "b");
  EXPECT_EQ(s.Text("themes[0].fog"), "#FFFFFF");
  EXPECT_TRUE(s.Has("themes[1].fog"));
  // There are two themes, so index 2 is one past the end. That, and an index that is not a number,
  // give false rather than an exception.
  EXPECT_FALSE(s.Has("themes[2]"));
  EXPECT_FALSE(s.Has("themes[x]"));
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  // An entry that exists with the wrong type is told apart from one that does not: [2] holds 7 and
  // is "must be", while [17] and [-1] are "missing". For "word[0]" the message names "word", the
  // part that should have been an array.
  const Case cases[] = {
      {[&] { s.Text("promoCodes[2]"); }, R"(settings: "promoCodes[2]" must be a non-empty string, got 7)"},
      {[&] { s.Text("promoCodes[17]"); }, R"(settings: "promoCodes[17]" is missing)"},
      {[&] { s.Text("themes[1].fog"); }, R"(settings: "themes[1].fog" must be a non-empty string, got 3)"},
      {[&] { s.Text("word[0]"); }, R"(settings: "word" must be an array, got "x")"},
      {[&] { s.Text("themes[1].fog.x"); }, R"(settings: "themes[1].fog" must be an object, got 3)"},
      {[&] { s.Text("themes[-1]"); }, R"(settings: "themes[-1]" is missing)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.message);
}

TEST(Settings, UrlNeedsHttpOrHttpsSomethingAfterAndNoSpace) {
  // The scheme is matched in lower case only, and something must follow the slashes. Spaces, the
  // tab and the DEL character 0x7f are refused anywhere, but letters outside ASCII such as é are
  // accepted.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org", true},  {"http://a", true},           {"https://a/é?q=1", true},
      {"https://", false},            {"http://", false},           {"ftp://example.org", false},
      {"HTTPS://example.org", false}, {" https://a", false},        {"https://a b", false},
      {"https://a\tb", false},        {"https://a\x7f", false},     {"example.org", false},
      {"https:/a", false},            {"", false},
  };
  for (const auto& [url, valid] : cases) {
    const Settings s = Settings::FromJson({{"url", url}});
    if (valid) {
      EXPECT_EQ(s.Url("url"), url);
    } else {
      EXPECT_THROW(s.Url("url"), SettingsError) << url;
    }
  }
  // A value of the wrong type throws the same exception as a malformed address.
  EXPECT_THROW(Settings::FromJson({{"url", 5}}).Url("url"), SettingsError);
}

TEST(Settings, HasFindsValuesIncludingNullAndNeverThrows) {
  const Settings s = Settings::FromJson(Json::parse(R"({"a": {"b": null, "c": 1}, "d.e": 2, "n": 5})"));
  // "a.b" is found although its value is null. "d.e" is not, because the dot in a path always
  // separates parts, so a key that contains one cannot be reached. "n.x" would step into a number
  // and gives false.
  const std::pair<const char*, bool> cases[] = {
      {"a", true},   {"a.b", true},  {"a.c", true},  {"a.x", false}, {"n.x", false},
      {"a..c", false}, {".a", false}, {"a.", false}, {"", false},    {"d.e", false},
  };
  for (const auto& [path, has] : cases) EXPECT_EQ(s.Has(path), has) << path;
}

TEST(Settings, MergeLaysObjectsOverRecursivelyAndReplacesEverythingElse) {
  Settings s = Settings::FromJson(Json::parse(R"({
    "splash": {"time": 2, "colour": {"r": 1, "g": 2}}, "sounds": [1, 2, 3], "keep": "me", "gone": 4, "flat": 1
  })"));
  // Each kind of overlay appears once: "colour" is merged key by key, so g becomes 9 while r stays
  // 1. The array [7] replaces all three sounds, and the object replaces the number in "flat". A
  // null is stored as a value and does not remove "gone", unlike in a JSON merge patch.
  s.Merge(Json::parse(R"({
    "splash": {"colour": {"g": 9}, "new": true}, "sounds": [7], "gone": null, "flat": {"now": "object"}, "extra": 1
  })"));
  EXPECT_EQ(s.json(), Json::parse(R"({
    "splash": {"time": 2, "colour": {"r": 1, "g": 9}, "new": true}, "sounds": [7], "keep": "me", "gone": null,
    "flat": {"now": "object"}, "extra": 1
  })"));
  EXPECT_TRUE(s.Has("gone"));
}

TEST(Settings, MergeOfANonObjectThrowsAndChangesNothing) {
  Settings s = Settings::FromJson({{"a", 1}});
  // A copy, so it cannot change along with s. As s is shared by all the rounds, damage done by any
  // refused merge would show.
  const Json before = s.json();
  for (const Json& overrides : {Json(nullptr), Json::array({1}), Json("a"), Json(2)}) {
    EXPECT_THROW(s.Merge(overrides), SettingsError) << overrides.dump();
    EXPECT_EQ(s.json(), before);
  }
}

TEST(Settings, DefaultIsEmpty) {
  const Settings s;
  // The default holds an empty object, not null, so a getter reports a missing setting and not a
  // wrong type.
  EXPECT_EQ(s.json(), Json::object());
  EXPECT_EQ(ErrorOf([&] { s.Flag("sound"); }), R"(settings: "sound" is missing)");
}

}  // namespace
}  // namespace tf
