#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PlayerMover.h"
#include "monetization/RewardProgramme.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/services/RemoteConfigResponse.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace tf {

// The component on the player's cube (the object named "Player"). Its gameplay side (input,
// gem pickup, level completion) delegates to the puzzle's pieces in core/ (PlayerInput,
// GemPickup, LevelCompletion); everything else is the coin reward programme, one source file
// per area:
//   PlayerManager.cpp               gameplay, enabling
//   PlayerManagerStart.cpp          the game-scene start of the programme
//   PlayerManagerPayout.cpp         the gem bar and the rewarded payout
//   PlayerManagerRemoteConfig.cpp   the remote configuration, language and player identity
//   PlayerManagerPromo.cpp          promo codes and the bonus mode
//   PlayerManagerWithdrawal.cpp     the withdrawal request
//   PlayerManagerTask.cpp           the social task and its phrase
// Fields are in the programme's order; scene fields are set by the "Game" scene's builder,
// the others are working state of one scene. What must outlive the scene is in the store.
class PlayerManager : public Component, public RewardProgramme {
 public:
  struct UserAttributes {};
  struct AppAttributes {};

  Ref<PlayerMover> playerMover;
  Ref<GameManager> _gameManager;
  Ref<Scrollbar> Scrollbars;  // the gem bar, 0 to 1
  int gims = 0;               // gems taken in this level by this cube
  float bargm = 0.0f;         // gem bar fill earned in this level
  Ref<GameObject> butsund1;   // the claim controls of the full bar
  Ref<GameObject> butsund2;
  Ref<Text> Blka;        // the coin balance
  Ref<Text> ProminBlka;  // the pending payout
  int um = 0;            // the pending payout in coins
  std::array<Ref<GameObject>, 5> Blaika;  // 0, 1 before a payout; 2, 3, 4 while one waits
  std::string DatePlay, Email, Num, Raz, Sum, Whe, ColUse, ColSun, Id, TikTokId, DateTok;  // the withdrawal form
  std::string BASE_URL;                // the withdrawal form's address
  std::array<Ref<GameObject>, 5> sti;  // the task instructions, languages 1 to 5
  Ref<GameObject> Tis1, Tis2, Tis3;    // task entry control, task panel, its first-visit overlay
  Ref<GameObject> Tigj1, Tigj2, Tigj3;  // shown once the task has been reported
  std::string TikTokIdo, DateTdo;       // the task form
  Ref<InputField> Toking;               // the task answer
  std::string E_URL;                    // the task form's address
  std::string babka;                    // the word text of the player's language
  std::vector<std::string> Faf;         // its words
  int tte = 0;
  int Smol = 0;
  std::string Yandoms;  // the phrase being built
  std::vector<int> kiolf;
  int Solka = 0;
  int Yaju = 0;
  Ref<Text> xixi;  // shows the phrase
  bool endanim = false;
  Template particleeffect;
  Ref<GameObject> rolo;  // offered once per install when the programme is first switched on
  Ref<InputField> kek;   // the bonus-mode code
  Ref<GameObject> jek;   // the hidden bonus-mode panel
  int vok = 0;
  Ref<GameObject> ShProm, ShProm1, Shploi1;  // the promo panels
  Ref<InputField> ShInp;                     // the promo code
  std::vector<std::string> Spopm;            // the promo table, 208 codes from the settings
  std::string bonusWord;                     // the bonus mode's code word, from the settings
  std::string ggd;                           // the player identifier being generated
  std::vector<std::string> sybmols;          // its alphabet, 143 characters
  int Clk = 0;
  int kosh = 0;   // chosen withdrawal option, 1 to 3
  int whosh = 0;  // chosen payout method
  Ref<GameObject> shapk;               // the withdrawal panel
  Ref<InputField> shopk, shupk;        // e-mail address and number of the request
  std::array<Ref<GameObject>, 3> mem1;  // the markers of the three withdrawal options
  std::array<Ref<GameObject>, 5> mm1;   // 0 to 2 the request form, 3 and 4 the sent notice
  int Enter1 = 0;                       // 1 after a failed fetch, 0 after a successful one
  Ref<GameObject> NoEnth;               // the connection-failure panel
  Ref<GameObject> IpThe;                // the update prompt
  int gimar = 0, gikil = 0, MoodOnr = 0;  // "Update", "UpMik", "Mood2" of the last fetch

  // Gem bar fill added per gem, and the spin of a won level in degrees per second.
  static constexpr float kBarPerGem = 0.02f;
  static constexpr float kSpinDegreesPerSecond = 400.0f;
  static constexpr int kClaimGems = 50;

  PlayerManager();

  // --- Gameplay (PlayerManager.cpp) ---
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(BoxCollider& other) override;
  Routine ShoLevelComplete();

  // --- Game-scene start (PlayerManagerStart.cpp) ---
  void Start() override;

  // --- Gem bar and payout (PlayerManagerPayout.cpp) ---
  void Retwii();
  void OpSun() override;
  void ComeSun();

  // --- Remote configuration, language and identity (PlayerManagerRemoteConfig.cpp) ---
  void SEmen() override;
  void SEyo();
  void OnConfigFetched(RemoteConfigResponse response);
  void EnhtCh();
  void Themkl();
  void ff();
  Routine Tataki();
  void SImKoo();
  void uiUp();
  void uiUpth();

  // --- Promo codes and bonus mode (PlayerManagerPromo.cpp) ---
  void OpenSetPm();
  void SmChe();
  void OpSeng();
  void kisal();

  // --- Withdrawal request (PlayerManagerWithdrawal.cpp) ---
  void Opshak(int d);
  void OpWhak(int s);
  void chelShop();
  void sfotka();
  Routine Post();
  void Send();
  void ClosThem1();
  void ClosThem2();
  void ClosThem3();
  void Closemmh();

  // --- Social task and phrase (PlayerManagerTask.cpp) ---
  void OpSti();
  void Pend();
  Routine Shost();
  void Yheh();
  void Pakij();
  void GoYehs();
  void CopTi();

  // Whether the stored switch turns the programme on: "Moo1", "Moo2" and "Moo3" all 1.
  static bool ProgrammeOn();

 private:
  void CompleteLevel();
  void ShowBalance();
  // Steps 3 to 6 of a successful answer, which reach the store even when the scene that
  // asked is gone by the time the answer comes.
  static void StoreConfiguration(RemoteConfigResponse response);
  void RefuseOption(size_t marker, void (PlayerManager::*restore)());
  void RestoreOption(size_t marker);

  // Store writes that the next Post or Shost commits in one transaction with its request: the
  // coins a withdrawal costs, the task's report.
  std::function<void()> withdrawalPayment_;
  std::function<void()> taskReport_;
  bool requestPrepared_ = false;  // sfotka filled the form in this scene
  std::string phraseToCopy_;      // the finished phrase, for the copy control
};

}  // namespace tf
