#pragma once
#include <functional>
#include <string_view>

namespace tf {

// The coins a paid rewarded video is worth, by the balance: the rows are tested from the top,
// each with a fresh read of the balance, and every row that holds draws or reads its amount
// anew, so the last one that holds decides. A random row draws from [low, high), the random
// source's exclusive upper bound; the figure rows read "ha1" to "ha7" as the remote
// configuration stored them (0 when it never did).
struct PayoutTable {
  struct Sources {
    std::function<int()> balance;                  // the stored "Blokin", read once per row
    std::function<int(std::string_view key)> figure;  // "ha1" .. "ha7"
    std::function<bool()> bonus;                   // bonus mode on ("OpGG" = 1)
    std::function<int(int low, int high)> random;  // uniform in [low, high)
  };

  static int Draw(const Sources& sources);
};

}  // namespace tf
