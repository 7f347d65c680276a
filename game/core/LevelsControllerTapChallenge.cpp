// The tap challenge: now and then a new floor stops building by itself and the player finishes it
// by tapping a number of times within 15 seconds. The number of taps adapts to the player: one
// more per second after a win, halfway back to three per second after a loss.
#include <algorithm>

#include "engine/core/Time.h"
#include "game/bonuses/Drone.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/AmbientMusic.h"
#include "game/scene/LightController.h"
#include "game/scene/SoundController.h"
#include "game/services/Ad.h"
#include "game/services/Analytics.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
constexpr float LOSS_PULL_BACK = 0.5f;  // share of the rate above the default a loss keeps
constexpr double VIDEO_WIN_FACTOR = 3;
}  // namespace

// Runs the cheap state checks first and starts a challenge only when each one passes. A missing UI
// does not block the start, but a missing game object does. `current` is tested before its index
// is read, and the floor count must exceed tapChallengeMinLevel, not just equal it.
void LevelsController::CheckForTapChallenge() {
    if (levelsCount <= tapChallengeMinLevel || IsScrollMode() || speedFeature.isEnabled) return;
    if (mode == GameMode::TAP) return;
    if (Controller::ui && Controller::ui->AreUpgradesOrMapOrBuildMenusShown()) return;
    if (!current || current->index < 0 || holdManagerFeature.isEnabled) return;
    if (!Controller::game || !Controller::game->IsAllTutorials()) return;
    if (IsItTimeForTapChallenge()) StartTapChallenge();
}

// Both the start and the end of a challenge stamp lastTapChallengeTime, so after a finished
// challenge the gap runs from its end. One dropped by HideTapChallenge is counted from its start.
bool LevelsController::IsItTimeForTapChallenge() const {
    return engine::Time::GameTime() - lastTapChallengeTime > TAP_TIME_GAP;
}

void LevelsController::StartTapChallenge() {
    if (Controller::mesh && Controller::mesh->isHold && Controller::light) Controller::light->HoldOff();
    // The cast drops the fraction: at 3.5 taps per second over 15 seconds, 52.5 becomes 52 taps.
    challengeTapsNeeds = static_cast<int>(tapClickPerSecond * challengeTime);
    lastTapChallengeTime = engine::Time::GameTime();
    SetGameMode(GameMode::TAP);
    if (drone && drone->GetGameObject().ActiveSelf()) drone->Evacuate();
    challengeTaps = 0;
    // The handle is kept so that LeaveTapMode can stop the announcement while it is still waiting.
    delayedTapChallengeStart = StartRoutine(StartListenToTapsAfterDelay());
    Analytics::SendStartTapChallenge();
}

// Shows the announcement with taps refused, waits it out, then opens the challenge to taps. Tap
// checks isTapAllowed as well as the mode, because the mode is already TAP during the wait.
engine::Routine LevelsController::StartListenToTapsAfterDelay() {
    isTapAllowed = false;
    if (Controller::light) Controller::light->StartTapChallenge();
    if (Controller::sound) Controller::sound->PlayTapChallengeStart();
    if (Controller::ambient) Controller::ambient->SetTap(true);
    if (UIController* ui = Controller::ui) {
        ui->TapChallengeOn();
        ui->ShowTapChallengeAnnounce();
        ui->ShowTapProgress(challengeTime, TAP_ANNOUNCE_TIME);
        ui->SetTapProgress(0);
    }
    co_await engine::WaitForSeconds(TAP_ANNOUNCE_TIME);
    isTapAllowed = true;
    ShowTapHint(TAP_AFK_TIME);
    // The routine is finishing, so its handle is cleared and LeaveTapMode finds nothing to stop.
    delayedTapChallengeStart = {};
}

// The mode is held here and in the mesh controller; changing it through this method keeps the two
// in step.
void LevelsController::SetGameMode(GameMode newMode) {
    mode = newMode;
    if (Controller::mesh) Controller::mesh->mode = newMode;
}

void LevelsController::Tap() {
    if (mode != GameMode::TAP || !isTapAllowed) return;
    // Each tap drops an even share of what is left, so the last needed tap drops all the rest.
    int left = Controller::sequence ? Controller::sequence->GetSequenceLength(true) : 0;
    // The floor of 1 keeps the division below from dividing by zero.
    int tapsLeft = std::max(1, challengeTapsNeeds - challengeTaps);
    // Integer division rounds down and later taps pick up the remainder: 10 left over 3 taps gives
    // 3, then 7 / 2 = 3, then 4 / 1 = 4.
    if (Controller::mesh) Controller::mesh->GenerateBlockPerTap(left / tapsLeft);
    ++challengeTaps;
    UIController* ui = Controller::ui;
    if (ui) ui->SetTapProgress(static_cast<float>(challengeTaps) / static_cast<float>(challengeTapsNeeds));
    if (challengeTaps < challengeTapsNeeds) {
        ShowTapHint(TAP_AFK_TIME);
    } else {
        // The last needed tap wins. The elapsed time is read as an argument, before StopChallenge
        // hides the progress display.
        StopChallenge(false, ui ? ui->GetTapProgressEllapsedTime() : 0.0f);
    }
}

// Ends a challenge once: the mode leaves TAP in LeaveTapMode, so a second call, say from the timer
// just after the winning tap, returns at the guard. `fromTimer` means a loss.
void LevelsController::StopChallenge(bool fromTimer, float time) {
    if (mode != GameMode::TAP) return;
    lastTapChallengeTime = engine::Time::GameTime();
    LeaveTapMode();
    TapChallengeResult result;
    result.win = !fromTimer;
    // Worked out for a loss too, since watching the video pays it even then.
    result.reward = TapChallengeReward();
    result.time = time;
    // Copied before the rate changes below, so analytics gets the rate this challenge was played
    // at.
    result.tapsPerClickCurrent = tapClickPerSecond;
    UIController* ui = Controller::ui;
    if (result.win) {
        if (ui) ui->ShowParticlesPopup();
        tapClickPerSecond += 1;
        if (Controller::sound) Controller::sound->PlayTapChallengeWin();
        result.character = GetNextTapChallengeCharacter();
        // An empty pick can mean that the eligible characters have all had their turn; clearing
        // the set starts a new round.
        if (!result.character) {
            previousTapCharacters.clear();
            result.character = GetNextTapChallengeCharacter();
        }
        // With no eligible character at all the win pays its coins only.
        if (result.character) {
            // The turn is used up here, whichever button the player presses later.
            previousTapCharacters.insert(result.character->name);
            // The level before this win, 0 for a character not owned yet.
            result.level = OwnedLevel(result.character->name);
        }
    } else {
        // With a default of 3, a rate of 5 falls to 3 + 2 * 0.5 = 4, and a rate of 3 stays at 3.
        tapClickPerSecond = TAP_CLICKS_PER_SECOND_DEFAULT + (tapClickPerSecond - TAP_CLICKS_PER_SECOND_DEFAULT) * LOSS_PULL_BACK;
        if (Controller::sound) Controller::sound->PlayTapChallengeFail();
    }
    if (!ui) return;
    // Each popup pays the figures of its own challenge, whenever its buttons are pressed.
    ui->ShowTapChallengeEndPopup(
        result.win, result.reward, result.character, result.level,
        [this, result](glm::vec2 from) { TapChallengeVideoPressed(result, from); },
        [this, result](glm::vec2 from) { TapChallengeCollectPressed(result, from); });
}

// Shared by a finished and a cancelled challenge. Stopping the pending announcement matters:
// otherwise it would wake after the mode had changed, allow taps and show the hint.
void LevelsController::LeaveTapMode() {
    if (delayedTapChallengeStart) StopRoutine(delayedTapChallengeStart);
    delayedTapChallengeStart = {};
    SetGameMode(GameMode::AUTO);
    if (UIController* ui = Controller::ui) {
        ui->HideTapProgress();
        ui->TapChallengeOff();
        ui->HideTapHint();
    }
    if (Controller::ambient) Controller::ambient->SetTap(false);
}

// Cancels without a result: no popup, no reward and no change of the tap rate.
void LevelsController::HideTapChallenge() {
    if (mode == GameMode::TAP) LeaveTapMode();
}

void LevelsController::ShowTapHint(float delay) {
    if (Controller::ui) Controller::ui->ShowTapHint(delay);
}

// Twice the bonus reward once at least one floor type is open, a fixed amount before that.
double LevelsController::TapChallengeReward() const {
    bool anyOpen = std::any_of(types.begin(), types.end(), [](const auto& type) { return type->isOpen; });
    return anyOpen ? 2 * GetBonusReward() : TAP_REWARD_WITHOUT_TYPES;
}

// Returns 0 for a character the player does not own; UpgradeCharacter adds new ones at level 1, so
// 0 marks absence.
int LevelsController::OwnedLevel(const std::string& name) const {
    for (const Character& character : characters) {
        if (character.info && character.info->name == name) return character.level;
    }
    return 0;
}

// Picks the eligible character of the lowest level that has not appeared in this round, so unowned
// ones, at level 0, come first.
std::shared_ptr<const CharacterInfo> LevelsController::GetNextTapChallengeCharacter() const {
    if (!Controller::resources) return nullptr;
    std::shared_ptr<const CharacterInfo> pick;
    int pickLevel = 0;
    for (const auto& info : Controller::resources->tapCharacters) {
        // A character bound to a floor type comes only once that type is open; an index that
        // names no type never opens.
        bool bound = info->floor != -1;
        // The range tests must stand before `types[info->floor]`, which they protect from a bad
        // index.
        if (bound && (info->floor < 0 || info->floor >= TYPES_COUNT || !types[info->floor]->isOpen)) continue;
        if (previousTapCharacters.count(info->name)) continue;
        int level = OwnedLevel(info->name);
        // The strict comparison leaves ties to the earlier entry: levels 2, 0, 0 give the second
        // one.
        if (!pick || level < pickLevel) {
            pick = info;
            pickLevel = level;
        }
    }
    return pick;
}

void LevelsController::UpgradeCharacter(const std::shared_ptr<const CharacterInfo>& info) {
    for (Character& character : characters) {
        if (character.info && character.info->name == info->name) {
            character.level = character.level + 1;
            return;
        }
    }
    characters.push_back(Character{1, info});
}

// A watched video triples a win's coins and raises the character; a loss gets its reward
// unmultiplied. For a reward of 100 that is 300 or 100.
void LevelsController::TapChallengeVideoPressed(const TapChallengeResult& result, glm::vec2 from) {
    Ad::PlayReward(AdPlacement::TAP_CHALLENGE, [this, result, from](bool watched) {
        if (!watched) return;  // the popup stays for another try
        UIController* ui = Controller::ui;
        double reward = result.win ? result.reward * VIDEO_WIN_FACTOR : result.reward;
        // The purse grows in the callback handed to PullCoins, not at this line.
        if (ui) ui->PullCoins(from, nullptr, [this, reward] { AddReward(reward); }, PullCoinType::COIN);
        if (result.win) {
            if (result.character) UpgradeCharacter(result.character);
            if (ui) ui->HideParticlesPopup();
            if (result.character && Controller::tutorial) Controller::tutorial->ShowNewCharacter(result.character, result.level);
        }
        if (ui) ui->HideTapChallengeEndPopup();
        SendEndTapChallenge(result, true);
    });
}

// Collecting without the video pays a win its plain reward and a loss nothing, and leaves the
// character's level alone.
void LevelsController::TapChallengeCollectPressed(const TapChallengeResult& result, glm::vec2 from) {
    UIController* ui = Controller::ui;
    if (ui) ui->HideTapChallengeEndPopup();
    if (result.win && ui) {
        ui->HideParticlesPopup();
        double reward = result.reward;
        ui->PullCoins(from, nullptr, [this, reward] { AddReward(reward); }, PullCoinType::COIN);
    }
    ShowInterstitialAfterTapChallenge(result.win);
    SendEndTapChallenge(result, false);
}

void LevelsController::SendEndTapChallenge(const TapChallengeResult& result, bool accepted) const {
    Analytics::SendEndTapChallenge(result.win, result.time, accepted, result.tapsPerClickCurrent,
                                   result.character ? result.character->name : "none");
}

// Handles only the two settings tied to the challenge's end; EVERYWHERE is served by
// ShowInterstitialEverywhere.
void LevelsController::ShowInterstitialAfterTapChallenge(bool win) {
    bool after = interstitialType == InterstitialType::ALWAYS ||
                 (interstitialType == InterstitialType::ONLY_AFTER_WIN && win);
    if (after) Ad::PlayInterstitial(AdPlacement::TAP_CHALLENGE);
}

void LevelsController::ShowInterstitialEverywhere() {
    if (interstitialType == InterstitialType::EVERYWHERE) Ad::PlayInterstitial(AdPlacement::EVERYWHERE);
}

}  // namespace game
