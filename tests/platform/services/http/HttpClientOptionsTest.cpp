/*
 * Checks how HttpClientOptions::Read turns the "http" section of the settings into limits and a
 * certificate file, and that a bad value ends in a SettingsError naming its key. The changed
 * values are merged over the shipped settings, so a different result can come only from that one
 * change.
 */
#include "platform/services/http/HttpClientOptions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data/Settings.h"

namespace tf {
namespace {

Settings Shipped() { return Settings::Load(std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets" / "settings.json"); }

TEST(HttpClientOptionsTest, TheShippedSettingsGiveExplicitLimitsAndTheSystemsCertificates) {
  const HttpClientOptions options = HttpClientOptions::Read(Shipped());
  EXPECT_EQ(options.connectTimeoutSeconds, 10.0);
  EXPECT_EQ(options.totalTimeoutSeconds, 30.0);
  EXPECT_EQ(options.maxResponseBytes, 1048576u);
  EXPECT_TRUE(options.caFile.empty());

  Settings withCa = Shipped();
  withCa.Merge({{"http", {{"caFile", "/tmp/test-ca.pem"}}}});
  EXPECT_EQ(HttpClientOptions::Read(withCa).caFile, "/tmp/test-ca.pem");
}

TEST(HttpClientOptionsTest, ABadSettingIsNamedInTheError) {
  struct Case {
    nlohmann::json http;
    const char* named;
  };
  // One broken rule per row: a time of zero, a number given as text, a fraction of a byte, a limit
  // of zero bytes and an empty path.
  const Case cases[] = {
      {{{"connectTimeoutSeconds", 0}}, "http.connectTimeoutSeconds"},
      {{{"totalTimeoutSeconds", "30"}}, "http.totalTimeoutSeconds"},
      {{{"maxResponseBytes", 1.5}}, "http.maxResponseBytes"},
      {{{"maxResponseBytes", 0}}, "http.maxResponseBytes"},
      {{{"caFile", ""}}, "http.caFile"},
  };
  for (const Case& c : cases) {
    Settings settings = Shipped();
    // The merge replaces just the keys it names; the rest of the section stays valid and cannot
    // cause the error first.
    settings.Merge({{"http", c.http}});
    try {
      HttpClientOptions::Read(settings);
      ADD_FAILURE() << c.http.dump() << " was taken";
    } catch (const SettingsError& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(HttpClientOptions::Read(Settings()), SettingsError) << "the section is required";
}

}  // namespace
}  // namespace tf
