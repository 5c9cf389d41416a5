// The remote configuration's answer as the game takes it: the service reads the body that a
// server or the file gave, then the game reads its switches, phrases and payout figures from it
// (PlayerManager's StoreConfiguration and OnConfigFetched) and pays coins by those figures.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteConfigSource.h"
#include "rewards/Coins.h"
#include "rewards/PayoutTable.h"
#include "tests/fuzz/FuzzExpect.h"

namespace {

using namespace tf;
using Status = RemoteConfigResponse::Status;

// A source whose one answer is the input, already there when the fetch asks.
class InputAnswer final : public RemoteConfigSource {
 public:
  explicit InputAnswer(std::string body) : body_(std::move(body)) {}
  Pending<RemoteConfigAnswer> Request() override {
    Pending<RemoteConfigAnswer> answer;
    answer.Deliver({Status::Success, body_, {}});
    return answer;
  }

 private:
  std::string body_;
};

int g_answers = 0;
RemoteConfigResponse g_last;
void Heard(RemoteConfigResponse response) {
  ++g_answers;
  g_last = std::move(response);
}

void ReadAsTheGame(const RemoteConfigService& config) {
  for (const char* key : {"Mood", "UpMik", "Mood2", "Update"}) (void)config.GetInt(key, 0);
  for (const char* key : {"Smeh1", "Smeh2", "Smeh3", "Smeh4", "Smeh5", "UpdateTo"}) (void)config.GetString(key, "");
  // "ha1" to "ha7" hold these keys' figures, as StoreConfiguration stores them.
  const auto figure = [&config](std::string_view key) {
    static const char* const kFigures[] = {"x1", "x2", "x3", "x4", "x5", "x3", "x4"};
    return config.GetInt(kFigures[key.back() - '1'], 0);
  };
  for (int balance : {0, 600'000, 970'000, 2'147'483'647}) {
    const int amount = PayoutTable::Draw({.balance = [balance] { return balance; },
                                          .figure = figure,
                                          .bonus = [] { return false; },
                                          .random = [](int low, int) { return low; }});
    (void)Coins::Add(balance, amount);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Engine engine;  // the fetch notes an outside event on the running engine
  RemoteConfigService service(std::make_unique<InputAnswer>(std::string(reinterpret_cast<const char*>(data), size)));
  service.fetchCompleted.Add(&Heard);
  const int answers = g_answers;
  service.Fetch({}, {});
  FuzzExpect(g_answers == answers + 1, "every fetch is answered once");
  FuzzExpect(g_last.success() || g_last.status == Status::BadAnswer, "an answer that came is taken or refused as bad");
  ReadAsTheGame(service);
  return 0;
}
