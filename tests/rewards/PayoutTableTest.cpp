/*
 * Runs the payout draw on made-up balances, figures and bonus flags, and checks both the amount
 * and how often the balance and the random source were asked. The draw gets its inputs through
 * four callbacks, which lets the tests count calls without a store or a configuration. The cases
 * hold the amount to half-open ranges or fixed figures, with bonus mode overriding what the
 * balance would give. The counts matter too: a change that stops at the first matching row fails
 * even if it pays the same.
 */
#include "rewards/PayoutTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/base/RandomSource.h"

namespace tf {
namespace {

struct Outcome {
  int amount;
  int balanceReads;
  int draws;
};

// The callbacks write to the local outcome by reference, so they may run only while Draw does. A
// new RandomSource per call makes a seed repeat its result. The std::less<> comparator lets find
// take the string_view key directly.
Outcome Pay(int balance, bool bonus, std::map<std::string, int, std::less<>> figures = {}, std::uint32_t seed = 1) {
  RandomSource random(seed);
  Outcome outcome{0, 0, 0};
  outcome.amount = PayoutTable::Draw({.balance = [&] { ++outcome.balanceReads; return balance; },
                                      .figure = [&](std::string_view key) {
                                        auto it = figures.find(key);
                                        // A missing figure reads as 0.
                                        return it == figures.end() ? 0 : it->second;
                                      },
                                      .bonus = [&] { return bonus; },
                                      .random = [&](int low, int high) { ++outcome.draws; return random.Range(low, high); }});
  return outcome;
}

TEST(PayoutTableTest, EachTierPaysInItsRangeOrItsFigure) {
  const std::map<std::string, int, std::less<>> figures = {{"ha1", 250}, {"ha2", 200}, {"ha3", 150}, {"ha4", 100},
                                                           {"ha5", 50},  {"ha6", 20},  {"ha7", 5}};
  struct Case {
    int balance;
    int low;
    int high;  // exclusive
  };
  // Balances come in pairs on both sides of a threshold, such as 399,999 and 400,000. A fixed
  // figure is a range of one: {250, 251} admits just 250. The last balance is close to the largest
  // 32-bit int.
  for (const Case& c : {Case{0, 1000, 1500}, Case{299'999, 1000, 1500}, Case{300'000, 1000, 1500},
                        Case{399'999, 1000, 1500}, Case{400'000, 400, 700}, Case{499'999, 400, 700},
                        Case{500'000, 300, 500}, Case{599'999, 300, 500}, Case{600'000, 250, 251},
                        Case{700'000, 200, 201}, Case{800'000, 150, 151}, Case{850'000, 100, 101},
                        Case{900'000, 50, 51},   Case{950'000, 20, 21},   Case{970'000, 5, 6},
                        Case{2'000'000'000, 5, 6}}) {
    // One seed could land in the right range by chance, so 40 are tried.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      const int amount = Pay(c.balance, false, figures, seed).amount;
      ASSERT_GE(amount, c.low) << c.balance;
      ASSERT_LT(amount, c.high) << c.balance;
    }
  }
}

TEST(PayoutTableTest, EveryRowReadsTheBalanceAfreshAndDrawsOnlyWhenItHolds) {
  // The balance is read eleven times even at 0.
  EXPECT_EQ(Pay(0, false).balanceReads, 11);
  EXPECT_EQ(Pay(0, false).draws, 1);
  EXPECT_EQ(Pay(450'000, false).draws, 3) << "the rows from 0, 300,000 and 400,000 each draw";
  EXPECT_EQ(Pay(600'000, true, {{"ha1", 250}}).draws, 5);
}

// The supplied "ha7" would pay 5 at 999,999 and 2,000,000, so an amount from 1000 shows that the
// bonus won.
TEST(PayoutTableTest, BonusModePaysTheFirstTierWhateverTheBalance) {
  for (int balance : {0, 450'000, 999'999, 2'000'000}) {
    const int amount = Pay(balance, true, {{"ha7", 5}}).amount;
    EXPECT_GE(amount, 1000) << balance;
    EXPECT_LT(amount, 1500) << balance;
  }
}

// Lower rows have already drawn an amount at 600,000, so 0 shows that the missing figure replaces
// it instead of leaving it.
TEST(PayoutTableTest, AFigureTheConfigurationNeverSuppliedPaysNothing) {
  EXPECT_EQ(Pay(600'000, false).amount, 0);
}

}  // namespace
}  // namespace tf
