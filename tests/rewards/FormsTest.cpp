// The two forms as their endpoints take them, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewards/PhrasePieces.h"
#include "rewards/TaskForm.h"
#include "rewards/WithdrawalForm.h"

namespace tf {
namespace {

// A blank becomes "+", so a typed plus must become %2B or it would be read back as a blank. In the
// same way "&=" in the player id becomes %26%3D, or it would end the field and start another.
TEST(FormsTest, TheWithdrawalFormHasElevenFieldsInOrderEncodedAsABrowserWould) {
  const WithdrawalForm form{.datePlay = "12/23/26 10:00:00", .email = "анна+1@example.com", .number = "+380 67 123 45 67",
                            .requests = "1", .sum = "10", .method = "2", .loadingStarts = "4", .adCounts = "12 / 3",
                            .playerId = "Ab9&=", .taskAnswer = "0", .taskDate = "0"};
  // Letters outside ASCII are escaped by UTF-8 byte, so each Cyrillic letter takes two escapes:
  // "а" is %D0%B0.
  EXPECT_EQ(form.Body(),
            "entry.638343729=12%2F23%2F26+10%3A00%3A00"
            "&entry.743786286=%D0%B0%D0%BD%D0%BD%D0%B0%2B1%40example.com"
            "&entry.1408147438=%2B380+67+123+45+67"
            "&entry.1902241826=1&entry.1041359143=10&entry.829614077=2&entry.75644652=4"
            "&entry.124698910=12+%2F+3"
            "&entry.1980656888=Ab9%26%3D"
            "&entry.803272795=0&entry.738608106=0");
}

// The emoji is four UTF-8 bytes and so four escapes, while the dot stays as typed.
TEST(FormsTest, TheTaskFormIsTheDateThenTheAnswer) {
  EXPECT_EQ((TaskForm{.date = "1/2/27 9:05:00", .answer = "tiktok.com/@me 🙂"}).Body(),
            "entry.514659584=1%2F2%2F27+9%3A05%3A00&entry.170650505=tiktok.com%2F%40me+%F0%9F%99%82");
}

// Blanks are neither merged nor trimmed: n blanks give n + 1 pieces, so "a  b" with two blanks has
// an empty piece in the middle.
TEST(FormsTest, EveryBlankSplitsTheWordText) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  for (const Case& c : std::vector<Case>{{"a b c", {"a", "b", "c"}},
                                         {"a  b", {"a", "", "b"}},
                                         {" a ", {"", "a", ""}},
                                         {"", {""}},
                                         {"яблуко річка", {"яблуко", "річка"}}}) {
    EXPECT_EQ(PhrasePieces::Split(c.text), c.pieces) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace tf
