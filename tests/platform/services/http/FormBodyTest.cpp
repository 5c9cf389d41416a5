// Form bodies as a browser writes an HTML form: the bytes a form endpoint expects, field by field.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/http/FormBody.h"

namespace tf {
namespace {

TEST(FormBodyTest, EachValueIsEncodedAsABrowserEncodesAForm) {
  struct Case {
    std::string value;
    std::string encoded;
  };
  // Letters, digits and *-._ stay as they are, and a space becomes a plus. Every other byte of the
  // UTF-8 text becomes % and two capital hex digits, so "П", stored as D0 9F, gives %D0%9F.
  const Case cases[] = {
      {"a b", "a+b"},
      {"a+b", "a%2Bb"},
      {"a&b=c", "a%26b%3Dc"},
      {"*-._", "*-._"},
      {"~!'()", "%7E%21%27%28%29"},
      {"ada@example.com", "ada%40example.com"},
      {"100%", "100%25"},
      {"line\r\nnext", "line%0D%0Anext"},
      {"Привіт", "%D0%9F%D1%80%D0%B8%D0%B2%D1%96%D1%82"},
      {"🙂", "%F0%9F%99%82"},
      {"AZaz09", "AZaz09"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormBody().Add("entry.1", c.value).text(), "entry.1=" + c.encoded) << c.value;
}

TEST(FormBodyTest, FieldsKeepTheirOrderAndNamesAreEncodedToo) {
  EXPECT_EQ(FormBody().Add("entry.1", "a b").Add("entry.2", "Привіт 🙂").Add("name with space", "").text(),
            "entry.1=a+b&entry.2=%D0%9F%D1%80%D0%B8%D0%B2%D1%96%D1%82+%F0%9F%99%82&name+with+space=");
  // A repeated name is kept as a second field rather than replacing the first, and nothing is
  // sorted.
  EXPECT_EQ(FormBody().Add("b", "2").Add("a", "1").Add("b", "3").text(), "b=2&a=1&b=3");
  EXPECT_EQ(FormBody().text(), "");
}

}  // namespace
}  // namespace tf
