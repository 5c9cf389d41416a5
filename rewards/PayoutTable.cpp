#include "rewards/PayoutTable.h"

namespace tf {
namespace {

// One row of the table: from `atLeast` coins of balance on, either a draw from [low, high) or
// the figure stored under `figure`.
struct Row {
  int atLeast;
  int low = 0;
  int high = 0;
  const char* figure = nullptr;
};

constexpr Row kRows[] = {
    {0, 1000, 1500},          {300'000, 1000, 1500},    {400'000, 400, 700},      {500'000, 300, 500},
    {600'000, 0, 0, "ha1"},   {700'000, 0, 0, "ha2"},   {800'000, 0, 0, "ha3"},   {850'000, 0, 0, "ha4"},
    {900'000, 0, 0, "ha5"},   {950'000, 0, 0, "ha6"},   {970'000, 0, 0, "ha7"},
};

}  // namespace

int PayoutTable::Draw(const Sources& sources) {
  int amount = 0;
  for (const Row& row : kRows) {
    if (sources.balance() < row.atLeast) continue;
    amount = row.figure ? sources.figure(row.figure) : sources.random(row.low, row.high);
  }
  if (sources.bonus()) amount = sources.random(1000, 1500);
  return amount;
}

}  // namespace tf
