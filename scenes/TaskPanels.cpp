/*
 * Builds the controls of the social task and hands their addresses to PlayerManager, which works
 * them from then on. The entry button calls OpSti, the copy and send buttons call CopTi and Pend,
 * and the close buttons act on their panels without going through the programme. The entry, the
 * panel, its instructions and the first-visit overlay all start inactive, so nothing of the task
 * shows until something activates it.
 */
#include "scenes/TaskPanels.h"

#include <array>

#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "rewards/PlayerManager.h"
#include "scenes/ui/Layout.h"
#include "scenes/ui/ModalCard.h"
#include "scenes/ui/Palette.h"
#include "scenes/ui/Wiring.h"

namespace tf {
namespace {

using wiring::Calls;
using wiring::Closes;
using wiring::Entry;

// The instructions in the programme's languages: English, Spanish, Portuguese, Ukrainian,
// Russian, in the order of the stored language number.
constexpr std::array<const char*, 5> kInstructions = {
    "Post a short video of your Tilefall game on social media with the phrase below in its description. "
    "Then type the link to your profile here (at least 20 characters).",
    "Publica un vídeo corto de tu partida de Tilefall en redes sociales con la frase de abajo en la descripción. "
    "Luego escribe aquí el enlace a tu perfil (al menos 20 caracteres).",
    "Publique um vídeo curto do seu jogo de Tilefall nas redes sociais com a frase abaixo na descrição. "
    "Depois escreva aqui o link do seu perfil (pelo menos 20 caracteres).",
    "Опублікуйте коротке відео вашої гри в Tilefall у соцмережі з фразою нижче в описі. "
    "Потім введіть тут посилання на ваш профіль (щонайменше 20 символів).",
    "Опубликуйте короткое видео вашей игры в Tilefall в соцсети с фразой ниже в описании. "
    "Затем введите здесь ссылку на ваш профиль (не менее 20 символов).",
};

// Over the panel on the first visit: what the task is for, before the details.
void BuildFirstVisit(const UiKit& kit, GameObject& panel, PlayerManager& programme) {
  // A child of the card, not of the canvas: it fills the card alone and cannot show while the
  // panel is hidden.
  GameObject& overlay = kit.MakeCard(panel, "Tis3", {.title = "Win with a video", .place = Anchor::Fill()});
  overlay.AddComponent<Modal>();
  kit.MakeLabel(overlay, "Text",
                {.text = "Share a video of Tilefall with your own phrase and tell us where it is. "
                         "Your answer goes with every payout request you send.",
                 .place = Anchor::Pin(Anchor::kTop, {860, 420}, {0, 300}), .fontSize = 46, .color = Palette::kInk});
  Closes(kit.MakeButton(overlay, "CloseTis3", {.caption = "Show me", .place = Anchor::Pin(Anchor::kTop, {520, 130}, {0, 800}),
                                           .face = Palette::kAccent, .fontSize = 56}),
         overlay);
  programme.Tis3 = &overlay;
  // Nothing here opens the overlay; that is left to whoever holds Tis3.
  overlay.SetActive(false);
}

}  // namespace

void BuildTaskPanel(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  // As wide as the rows and reaching from above the task row to the bottom row's foot, so it
  // hides both rows whole rather than leaving a sliver of either showing.
  const ModalCard sheet = ModalCard::Make(kit, canvas, "Tis2", {.title = "Social task", .place = Anchor::Centre({1000, 1310}, {0, 105})});
  // Contents go on the card, while opening and closing act on the whole sheet around it.
  GameObject& panel = sheet.card;
  // The texts share one place, so at most one should be active at a time. The index is the stored
  // language number: sti[2] is the Portuguese text. Adding a language needs room for it in sti as
  // well as a new string.
  for (size_t i = 0; i < kInstructions.size(); ++i) {
    GameObject& text = kit.MakeLabel(panel, Entry("sti", static_cast<int>(i)),
                                     {.text = kInstructions[i], .place = Anchor::Pin(Anchor::kTop, {860, 300}, {0, 170}),
                                      .fontSize = 38, .color = Palette::kInk}).gameObject();
    programme.sti[i] = &text;
    text.SetActive(false);
  }
  // Each row starts below the foot of the one above: the instructions take 170 + 300 = 470, the
  // phrase starts at 490 and ends at 640, and the copy button follows at 660. A taller row means
  // moving all those under it.
  programme.xixi = &kit.MakeLabel(panel, "xixi", {.text = "Your phrase comes once the coin programme is connected.",
                                                  .place = Anchor::Pin(Anchor::kTop, {860, 150}, {0, 490}), .fontSize = 38,
                                                  .bold = true, .backdrop = Palette::kInk});
  Calls(kit.MakeButton(panel, "CopTi", {.caption = "Copy the phrase", .place = Anchor::Pin(Anchor::kTop, {520, 110}, {0, 660})}),
        programme, &PlayerManager::CopTi);
  // The programme gets the field itself, so it can read what was typed when Pend runs. The minimum
  // of 20 characters is not set here; it stands in the five instruction texts, which must change
  // together with it.
  programme.Toking = &kit.MakeInputField(panel, "Toking", {.placeholder = "Link to your profile",
                                                           .place = Anchor::Pin(Anchor::kTop, {820, 110}, {0, 810}),
                                                           .face = Palette::kQuiet});
  Calls(kit.MakeButton(panel, "Pend", {.caption = "Send", .place = Anchor::Pin(Anchor::kTop, {520, 130}, {0, 950}),
                                       .face = Palette::kAccent, .fontSize = 56}),
        programme, &PlayerManager::Pend);
  Closes(kit.MakeButton(panel, "CloseTis2", {.caption = "Close", .place = Anchor::Pin(Anchor::kTop, {400, 110}, {0, 1120})}),
         sheet.sheet);
  // Built after the card's other contents because it has to cover them.
  BuildFirstVisit(kit, panel, programme);
  // The same object that the close button acts on, so showing Tis2 undoes what closing did; giving
  // the card instead would leave the two out of step.
  programme.Tis2 = &sheet.sheet;
  sheet.sheet.SetActive(false);
}

void BuildTaskEntry(const UiKit& kit, GameObject& canvas, PlayerManager& programme) {
  Button& entry = kit.MakeButton(canvas, "Tis1", {.caption = "Social task",
                                                  .place = Anchor::Pin(Anchor::kTop, {400, 80}, {0, Layout::kTaskRowTop}),
                                                  .face = Palette::kQuiet, .fontSize = 32});
  Calls(entry, programme, &PlayerManager::OpSti);
  // Tis1 takes the button's object rather than the Button, so the whole control, caption included,
  // is shown or hidden at once.
  programme.Tis1 = &entry.gameObject();
  entry.gameObject().SetActive(false);
}

}  // namespace tf
