/*
 * Fills, opens and closes the panel that ends a tap challenge. Bind looks up the parts and wires
 * both buttons; Show stores the callbacks, writes the texts and layout, and only then activates
 * the object, because OnEnable starts the lower button's wait with the delay that FillTexts chose.
 * A press goes through Press, which checks `shown` and `resting` before it runs the stored action.
 * Hide plays the way out and switches the object off when its scale tween ends, after which the
 * `closed` callback runs.
 */
#include "game/ui/TapChallengePopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/foundation/UiShortcuts.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MenuParts.h"

namespace game {
namespace {

// The card's camera stands apart from the world and from the characters menu's.
constexpr glm::vec3 RIG_PLACE{0, -6000, 0};
// Indonesian words run long: the reward's two lines stand closer.
constexpr float INDONESIAN_LINE_SPACING = 0.7f;

// Dereferences the shared localization without a check, so it must be set before Show fills the
// texts.
const std::string& Words(const char* key) { return (*Controller::localization)[key]; }

void SetShown(engine::GameObject* object, bool on) {
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}

}  // namespace

TapChallengePopup& TapChallengePopup::Bind(engine::GameObject& panel) {
    auto* popup = panel.AddComponent<TapChallengePopup>();
    popup->rect = &MenuPart<engine::RectTransform>(panel, "");
    popup->title = &MenuPart<engine::RectTransform>(panel, "Title");
    popup->topText = &MenuPart<engine::Text>(panel, "Title/Text");
    popup->text = &MenuPart<engine::Text>(panel, "Reward");
    popup->topButton = &MenuPart<engine::Button>(panel, "Top");
    popup->topButtonText = &MenuPart<engine::Text>(panel, "Top/Label");
    popup->bottomButton = &MenuPart<engine::Button>(panel, "Bottom");
    popup->bottomButtonText = &MenuPart<engine::Text>(panel, "Bottom/Label");
    popup->characterContainer = &MenuPart<engine::RectTransform>(panel, "Card").GetGameObject();
    popup->bonusText = &MenuPart<engine::Text>(panel, "Card/Heading");
    popup->nameText = &MenuPart<engine::Text>(panel, "Card/Name");
    popup->rank = &MenuPart<engine::UiImage>(panel, "Card/Rank");
    popup->descriptionText = &MenuPart<engine::Text>(panel, "Card/Description");
    popup->preview = &MenuPart<engine::UiImage>(panel, "Card/Preview");
    popup->topTextColors = {engine::Color::Parse("#FFE14D"), engine::Color::Parse("#FF7A7A")};
    const engine::PanelContext art = InterfacePanels::Context();
    for (int i = 0; i < 4; ++i) popup->rankSprites.push_back(MenuSprite(art, "characters/rank_" + std::to_string(i)));
    // Both listeners hold a plain pointer to the popup, so the buttons must not fire after it is
    // destroyed.
    popup->topButton->onClick.AddListener([popup] { popup->PressTop(); });
    popup->bottomButton->onClick.AddListener([popup] { popup->PressBottom(); });
    // Here the localization may still be null; the spacing then keeps its default. It is chosen
    // once, so a later change of language does not alter it.
    const Localization* texts = Controller::localization;
    if (texts && texts->language == Localization::Lang::INDONESIAN) popup->text->lineSpacing = INDONESIAN_LINE_SPACING;
    popup->figures.Make(panel.GetScene(), "ChallengeCharacterPreview", RIG_PLACE, *popup->preview);
    return *popup;
}

void TapChallengePopup::SetFigures(engine::GameObject* human, engine::GameObject* cat) {
    figures.SetFigures(human, cat);
}

void TapChallengePopup::Show(bool win, double reward, std::shared_ptr<const CharacterInfo> character, int level,
                             Pressed top, Pressed bottom, std::function<void()> onClosed) {
    topAction = std::move(top);
    bottomAction = std::move(bottom);
    closed = std::move(onClosed);
    FillTexts(win, reward, level);
    // The card needs both a win and a character: a lost challenge takes the plain layout even when
    // a character is passed, and FillCard is reached only with a valid pointer.
    const bool card = character && win;
    SetShown(characterContainer, card);
    const glm::vec2 sizeAndY = card ? CARD_SIZE_AND_Y : PLAIN_SIZE_AND_Y;
    rect->SetSizeDelta({rect->SizeDelta().x, sizeAndY.x});
    rect->SetAnchoredPosition({0, sizeAndY.y});
    Extensions::Stop(&moveTween);
    // The tween starts from the y set just above: with the card the panel goes from -200 to -180,
    // without it from -140 to -120.
    moveTween = UiShortcuts::DoAnchorOnlyY(*rect, sizeAndY.y + RISE, MOVE_TIME);
    SetShown(&bottomButton->GetGameObject(), false);
    topText->SetText(Words(win ? "challenge_completed" : "challenge_failed"));
    topText->color = topTextColors[win ? 0 : 1];
    // Hide fades this text to 0, so a reused popup has to make it opaque again.
    topText->alpha = 1;
    title->SetAnchoredPosition({0, card ? TITLE_CARD_Y : TITLE_PLAIN_Y});
    if (card) FillCard(*character, level);
    shown = true;
    resting = false;
    GetGameObject().SetActive(true);
}

// Besides the texts this picks the lower button's delay, so it has to run before the panel is
// activated. Level 0 offers the character as a bonus, another level as an upgrade; FillCard's
// heading follows the same split.
void TapChallengePopup::FillTexts(bool win, double reward, int level) {
    const std::string amount = Extensions::ToKMB(reward) + "<sprite=0>";
    if (win) {
        text->SetText(Words("your_reward") + "\n" + amount);
        topButtonText->SetText(Words(level != 0 ? "claim_x3_and_upgrade" : "claim_x3_and_bonus"));
        bottomButtonText->SetText(Words("claim"));
        timeForNextButton = 1;
    } else {
        text->SetText(Words("missed_reward") + Localization::SPACE + amount);
        topButtonText->SetText(Words("claim"));
        bottomButtonText->SetText(Controller::localization->NO_THANKS);
        timeForNextButton = 2;
    }
}

void TapChallengePopup::FillCard(const CharacterInfo& character, int level) {
    bonusText->SetText(Words(level != 0 ? "upgrade_title" : "bonus_title"));
    nameText->SetText(character.displayedName.empty() ? character.name : character.displayedName);
    rank->sprite = rankSprites.empty() ? nullptr : Extensions::GetInBoundaries(rankSprites, character.rank);
    auto* rankRect = rank->GetComponent<engine::RectTransform>();
    // Shifts the picture left by one step for each rank below the highest: with four pictures,
    // rank 3 stays at 0 and rank 0 goes to 3 × -26 = -78.
    const float x = static_cast<float>(static_cast<int>(rankSprites.size()) - 1 - character.rank) * -RANK_STEP;
    rankRect->SetAnchoredPosition({x, rankRect->AnchoredPosition().y});
    descriptionText->SetText(LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(character, level + 1));
    figures.Show(character, false);
}

// The container is checked first, since a figure's own active flag does not tell whether the card
// is on show.
engine::GameObject* TapChallengePopup::ShownFigure() const {
    if (!characterContainer || !characterContainer->ActiveSelf()) return nullptr;
    for (engine::GameObject* figure : {figures.Human(), figures.Cat()}) {
        if (figure && figure->ActiveSelf()) return figure;
    }
    return nullptr;
}

// Pops the panel and its title in from half size, with a slight overshoot from the easing. The
// previous tweens and wait are stopped before their handles are replaced, so an older one does not
// compete with the new.
void TapChallengePopup::OnEnable() {
    Extensions::Stop(&scaleTween);
    GetTransform().SetLocalScale(glm::vec3(0.5f));
    scaleTween = engine::Tween::Scale(GetTransform(), 1.0f, SHOW_TIME).SetEase(engine::Ease::OUT_BACK);
    Extensions::Stop(&titleTween);
    title->GetGameObject().SetActive(true);
    title->GetTransform().SetLocalScale(glm::vec3(0.5f));
    titleTween = engine::Tween::Scale(title->GetTransform(), 1.0f, SHOW_TIME).SetEase(engine::Ease::OUT_BACK);
    StopRoutine(bottomRoutine);
    bottomRoutine = StartRoutine(ShowBottomButton(timeForNextButton));
    figures.SetActive(true);
}

void TapChallengePopup::OnDisable() { figures.SetActive(false); }

engine::Routine TapChallengePopup::ShowBottomButton(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The wait is over, so the handle is dropped before the button appears; its label then fades
    // in from 0 to 0.75.
    bottomRoutine = {};
    bottomButton->GetGameObject().SetActive(true);
    bottomButtonText->alpha = 0;
    Extensions::Stop(&labelFade);
    labelFade = UiShortcuts::DOFade(*bottomButtonText, BOTTOM_ALPHA, 0.3f);
}

void TapChallengePopup::Hide() {
    if (!shown) return;
    // Cleared before the animation starts, so a repeated Hide returns early and presses are
    // refused while the popup shrinks.
    shown = false;
    // Without this the lower button could still appear during the closing animation.
    StopRoutine(bottomRoutine);
    bottomRoutine = {};
    Extensions::Stop(&titleFade);
    titleFade = UiShortcuts::DOFade(*topText, 0, HIDE_TIME);
    Extensions::Stop(&moveTween);
    moveTween = UiShortcuts::DoAnchorOnlyY(*rect, HIDE_Y, HIDE_TIME);
    Extensions::Stop(&scaleTween);
    engine::GameObject* popup = &GetGameObject();
    scaleTween = engine::Tween::Scale(GetTransform(), 0.0f, HIDE_TIME)
                     .SetEase(engine::Ease::IN_BACK)
                     .OnComplete([this, popup] {
                         popup->SetActive(false);
                         // The callback is taken out of the field before it runs: it may call Show
                         // again, and the new callback stored by that call must survive.
                         if (auto done = std::exchange(closed, nullptr)) done();
                     });
}

void TapChallengePopup::PressTop() { Press(topAction); }

void TapChallengePopup::PressBottom() { Press(bottomAction); }

void TapChallengePopup::Press(const Pressed& action) {
    if (!shown || resting || !action) return;
    // The rest begins before the action runs. Set afterwards, it would also block a popup that the
    // action had just filled anew, because Show clears `resting`.
    resting = true;
    // A timer left from an earlier press would otherwise end the new rest too soon.
    StopRoutine(reopenRoutine);
    reopenRoutine = StartRoutine(Reopen());
    // A copy runs: the caller may hide this popup and the queue fill it anew while it acts.
    Pressed run = action;
    run(glm::vec2(text->GetTransform().Position()));
}

engine::Routine TapChallengePopup::Reopen() {
    co_await engine::WaitForSeconds(REOPEN_DELAY);
    reopenRoutine = {};
    resting = false;
}

}  // namespace game
