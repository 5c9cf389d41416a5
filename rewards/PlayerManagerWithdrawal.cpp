// The withdrawal request: the panel's checks, the request's form and its post.
#include <array>
#include <string>
#include <utility>

#include "platform/base/Color.h"
#include "platform/data/Store.h"
#include "platform/services/FormPosts.h"
#include "rewards/Coins.h"
#include "rewards/PlayerManager.h"
#include "rewards/WithdrawalForm.h"
#include "screens/ScreenControls.h"

namespace tf {
namespace {

constexpr float kRefusalShown = 1.0f;  // seconds an option's marker stays red
constexpr float kNoticeShown = 3.0f;   // seconds the sent notice stays before the panel closes
constexpr Color kRefused{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};

struct Option {
  int price;
  const char* sum;
};
constexpr std::array<Option, 3> kOptions = {{{1000000, "10"}, {1500000, "15"}, {2000000, "20"}}};

// The chosen option, or null while none of the three is chosen.
const Option* OptionOf(int kosh) { return kosh >= 1 && kosh <= 3 ? &kOptions[static_cast<size_t>(kosh - 1)] : nullptr; }

bool IsEmpty(const Ref<InputField>& field) { return !field || field->text().empty(); }

void MarkEmpty(const Ref<InputField>& field) {
  if (field && field->placeholder) field->placeholder->color = kRefused;
}

// A marker's text label: on the marker itself, or its first child that has one.
Text* LabelOf(const Ref<GameObject>& marker) {
  GameObject* object = marker.get();
  if (!object) return nullptr;
  if (Text* label = object->GetComponent<Text>()) return label;
  for (Transform* child : object->transform().children())
    if (Text* label = child->gameObject().GetComponent<Text>()) return label;
  return nullptr;
}

}  // namespace

void PlayerManager::Opshak(int d) {
  kosh = d;
  if (!OptionOf(d)) return;
  for (size_t i = 0; i < mem1.size(); ++i) screen::Show(mem1[i], static_cast<int>(i) == d - 1);
}

void PlayerManager::OpWhak(int s) { whosh = s; }

void PlayerManager::chelShop() {
  if (IsEmpty(shopk)) {
    MarkEmpty(shopk);
    return;
  }
  if (IsEmpty(shupk)) {
    MarkEmpty(shupk);
    return;
  }
  const Option* option = OptionOf(kosh);
  if (!option) return;
  if (Store::GetInt("Blokin") >= option->price) {
    sfotka();
    return;
  }
  static constexpr std::array<void (PlayerManager::*)(), 3> kRestore = {&PlayerManager::ClosThem1, &PlayerManager::ClosThem2,
                                                                       &PlayerManager::ClosThem3};
  const auto marker = static_cast<size_t>(kosh - 1);
  RefuseOption(marker, kRestore[marker]);
}

void PlayerManager::RefuseOption(size_t marker, void (PlayerManager::*restore)()) {
  if (Text* label = LabelOf(mem1[marker])) label->color = kRefused;
  Invoke("ClosThem" + std::to_string(marker + 1), restore, kRefusalShown);
}

void PlayerManager::sfotka() {
  const Option* option = OptionOf(kosh);
  // Called on its own, past the panel's check: a request the balance cannot pay is no request.
  if (option && Store::GetInt("Blokin") < option->price) return;
  const int requests = Coins::Add(Store::GetInt("ColClick"), 1);
  Raz = std::to_string(requests);
  DatePlay = Store::GetString("Timed");
  Num = shupk ? shupk->text() : std::string();
  Email = shopk ? shopk->text() : std::string();
  ColUse = std::to_string(Store::GetInt("CholPl"));
  ColSun = std::to_string(Store::GetInt("ShoKo")) + " / " + std::to_string(Store::GetInt("ShoDl"));
  Id = Store::GetString("playerNameg");
  Whe = std::to_string(whosh);
  const bool reported = Store::GetInt("Tok") != 0;
  TikTokId = reported ? Store::GetString("SsolTik") : "0";
  DateTok = reported ? Store::GetString("DaTik") : "0";
  const int price = option ? option->price : 0;
  if (option) Sum = option->sum;
  // The count and the coins go in the same commit as the queued request: a crash keeps all
  // three or none.
  withdrawalPayment_ = [requests, price] {
    Store::SetInt("ColClick", requests);
    if (price > 0) Store::SetInt("Blokin", Coins::Add(Store::GetInt("Blokin"), -price));
  };
  requestPrepared_ = true;
  StartCoroutine(Post());
  ShowBalance();
  for (size_t i = 0; i < mm1.size(); ++i) screen::Show(mm1[i], i >= 3);
  Invoke("Closemmh", &PlayerManager::Closemmh, kNoticeShown);
}

Routine PlayerManager::Post() {
  const WithdrawalForm form{DatePlay, Email, Num, Raz, Sum, Whe, ColUse, ColSun, Id, TikTokId, DateTok};
  const std::function<void()> payment = std::exchange(withdrawalPayment_, {});
  const Pending<FormPostOutcome> sent = FormPosts::Queue(BASE_URL, form.Body(), payment);
  co_await sent;
}

void PlayerManager::Send() {
  // Before sfotka ran in this scene the form holds nothing: there is no request to send.
  if (!requestPrepared_) return;
  StartCoroutine(Post());
}

void PlayerManager::RestoreOption(size_t marker) {
  if (Text* label = LabelOf(mem1[marker])) label->color = kPlain;
}

void PlayerManager::ClosThem1() { RestoreOption(0); }
void PlayerManager::ClosThem2() { RestoreOption(1); }
void PlayerManager::ClosThem3() { RestoreOption(2); }

void PlayerManager::Closemmh() {
  for (size_t i = 0; i < mm1.size(); ++i) screen::Show(mm1[i], i < 3);
  screen::Show(shapk, false);
}

}  // namespace tf
