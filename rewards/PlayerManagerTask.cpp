// The social task and the phrase drawn for it.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/base/Utf8.h"
#include "platform/data/Store.h"
#include "platform/services/Application.h"
#include "platform/services/FormPosts.h"
#include "platform/services/Random.h"
#include "rewards/PhrasePieces.h"
#include "rewards/PlayerManager.h"
#include "rewards/TaskForm.h"
#include "screens/ScreenControls.h"

namespace tf {
namespace {

constexpr size_t kShortestAnswer = 20;  // 16-bit units, as a phone counts the typed text
constexpr int kFewestWords = 5;
constexpr int kMostWords = 11;
constexpr float kShowPhraseDelay = 0.5f;

}  // namespace

void PlayerManager::OpSti() {
  screen::Show(Tis2, true);
  if (Store::GetInt("Tokis") == 0) {
    screen::Show(Tis3, true);
    Store::SetInt("Tokis", 1);
  }
  const int language = Store::GetInt("Lanka");
  if (language >= 1 && language <= static_cast<int>(sti.size())) screen::Show(sti[static_cast<size_t>(language - 1)], true);
}

void PlayerManager::Pend() {
  const std::string answer = Toking ? Toking->text() : std::string();
  if (Utf8::Utf16Length(answer) < kShortestAnswer) return;
  const std::string date = Application::DateTimeText();
  DateTdo = date;
  TikTokIdo = answer;
  // The report and its queued form commit together.
  taskReport_ = [date, answer] {
    Store::SetString("DaTik", date);
    Store::SetString("SsolTik", answer);
    Store::SetInt("Tok", 1);
  };
  StartCoroutine(Shost());
  screen::Show(Tis1, false);
  screen::Show(Tis2, false);
}

Routine PlayerManager::Shost() {
  const TaskForm form{DateTdo, TikTokIdo};
  const std::function<void()> report = std::exchange(taskReport_, {});
  const Pending<FormPostOutcome> sent = FormPosts::Queue(E_URL, form.Body(), report);
  co_await sent;
}

void PlayerManager::Yheh() {
  const int language = Store::GetInt("Lanka");
  if (language >= 1 && language <= 5) babka = Store::GetString("B" + std::to_string(language));
  Solka = Random::Range(kFewestWords, kMostWords + 1);
  kiolf.assign(static_cast<size_t>(Solka), 0);
  const std::vector<std::string> pieces = PhrasePieces::Split(babka);
  Smol += static_cast<int>(pieces.size());
  Faf.assign(static_cast<size_t>(Smol), std::string());
  for (const std::string& piece : pieces) {
    if (tte >= 0 && tte < Smol) Faf[static_cast<size_t>(tte)] = piece;
    ++tte;
  }
  Pakij();
}

void PlayerManager::Pakij() {
  // Never more words than there are pieces to draw from: a short text ends the draw early
  // instead of drawing for ever.
  const int words = std::min(Solka, Smol);
  while (Yaju < words) {
    const int position = Random::Range(0, Smol);
    const auto drawn = kiolf.begin() + Yaju;
    if (std::find(kiolf.begin(), drawn, position) != drawn) continue;
    kiolf[static_cast<size_t>(Yaju++)] = position;
    Yandoms += Faf[static_cast<size_t>(position)] + " ";
  }
  Invoke("GoYehs", &PlayerManager::GoYehs, kShowPhraseDelay);
}

void PlayerManager::GoYehs() {
  phraseToCopy_ = Yandoms;
  if (Text* label = xixi.get()) label->text = Yandoms;
}

void PlayerManager::CopTi() {
  // No phrase was drawn in this scene: the clipboard keeps what it holds.
  if (phraseToCopy_.empty()) return;
  Application::SetClipboard(phraseToCopy_);
}

}  // namespace tf
