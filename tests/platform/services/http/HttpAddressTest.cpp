/*
 * Runs one table of addresses through two checks, whether the game may contact an address and
 * whether it is plain http to this device, so that the two cannot drift apart.
 */
#include "platform/services/http/HttpAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace tf {
namespace {

// `loopbackHttp`: the addresses a form-post recorder still sends for real.
TEST(HttpAddressTest, HttpsGoesAnywhereAndPlainHttpOnlyToThisDevice) {
  struct Case {
    std::string url;
    bool allowed;
    bool loopbackHttp = false;
  };
  const Case cases[] = {
      {"https://tilefall.example/config.json", true},
      {"HTTPS://Tilefall.Example/", true},
      {"https://10.0.0.1:8443/form", true},
      {"http://127.0.0.1:8080/config.json", true, true},
      {"http://127.20.30.40/", true, true},
      {"http://localhost:1234/", true, true},
      {"http://LocalHost/", true, true},
      {"http://[::1]:99/", true, true},
      {"http://tilefall.example/", false},
      {"http://10.0.0.1/", false},
      {"http://128.0.0.1/", false},
      {"http://[::2]/", false},
      {"http://[::ffff:8.8.8.8]/", false},
      {"http://127.0.0.1.tilefall.example/", false},
      {"http://localhost.tilefall.example/", false},
      {"http://127.0.0.1@tilefall.example/", false},  // the part before @ is a user name
      {"ftp://127.0.0.1/", false},
      {"file:///etc/hostname", false},
      {"gopher://localhost/", false},
      {"127.0.0.1:8080/config.json", false},
      {"https://", false},
      {"", false},
      {"https://tilefall example/", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HttpAddress::Allowed(c.url), c.allowed) << c.url;
    EXPECT_EQ(HttpAddress::IsLoopbackHttp(c.url), c.loopbackHttp) << c.url;
  }
}

}  // namespace
}  // namespace tf
