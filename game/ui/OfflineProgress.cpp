/*
 * Runs the offline-earnings popup from its opening to its closing. Show stores the two callbacks,
 * fills in the amounts and activates the object; the button handlers then lead to Report, which
 * passes the choice to the confirmed callback. The flags shown and reported decide whether a
 * choice still counts, and the counter showing ties a video's answer to the offer it was started
 * for. Hide ends the offer and runs the closing callback once the popup has sunk away.
 */
#include "game/ui/OfflineProgress.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/services/Ad.h"
#include "game/services/Analytics.h"
#include "game/ui/MenuParts.h"

namespace game {
namespace {

constexpr float ITALIAN_VIDEO_SIZE = 43.0f;

// The grey second line of the video button: smaller where the words run long.
const char* VideoPrefix(Localization::Lang lang) {
    switch (lang) {
        case Localization::Lang::FRENCH: return "<size=35><color=#fff9>";
        case Localization::Lang::POLISH: return "<size=45><color=#fff9>";
        default: return "<color=#fff9>";
    }
}

// The tags are left open on purpose of layout: the dots that Dots appends after the caption take
// the same grey and size.
const char* LoadingPrefix(Localization::Lang lang) {
    switch (lang) {
        case Localization::Lang::SPANISH:
        case Localization::Lang::PORTUGESE: return "<color=#fff9><size=40>";
        case Localization::Lang::UKRAINIAN:
        case Localization::Lang::FRENCH: return "<color=#fff9><size=35>";
        default: return "<color=#fff9>";
    }
}

glm::vec2 ScreenPoint(const engine::Text& text) { return glm::vec2(text.GetTransform().Position()); }

}  // namespace

OfflineProgress& OfflineProgress::Bind(engine::GameObject& panel) {
    auto* popup = panel.AddComponent<OfflineProgress>();
    popup->earned = &MenuPart<engine::Text>(panel, "Earned");
    popup->earnedMult = &MenuPart<engine::Text>(panel, "EarnedMult");
    popup->collect = &MenuPart<engine::Button>(panel, "Collect");
    popup->collectText = &MenuPart<engine::Text>(panel, "Collect/Label");
    popup->collectMult = &MenuPart<engine::Button>(panel, "CollectMult");
    popup->collectMultText = &MenuPart<engine::Text>(panel, "CollectMult/Label");
    popup->collectGems = &MenuPart<engine::Button>(panel, "CollectGems");
    popup->collectGemsText = &MenuPart<engine::Text>(panel, "CollectGems/Label");
    popup->ribbonText = &MenuPart<engine::Text>(panel, "Ribbon/Title");
    popup->slide.rect = &MenuPart<engine::RectTransform>(panel, "");
    return *popup;
}

// The first resource opens the smaller line and later ones are set off by two spaces. With
// resources 1 and 3 at 5 and 7 and a multiplier of 3, the second line shows icon 1 with 15 and
// icon 3 with 21. With no resource above zero there is no second line and no size tag to close.
std::string OfflineProgress::EarnedText(double money, const Amounts& resources, double multiplier) {
    std::string text = "<sprite=\"coin_icon\" index=0> " + Extensions::ToKMB(money * multiplier);
    bool any = false;
    for (size_t i = 0; i < resources.size(); ++i) {
        // The negated comparison skips NaN as well as zero and negative amounts.
        if (!(resources[i] > 0)) continue;
        text += any ? "  " : "\n<size=50>";
        text += "<sprite=" + std::to_string(i) + "> " + Extensions::ToKMB(resources[i] * multiplier);
        any = true;
    }
    if (any) text += "</size>";
    return text;
}

std::string OfflineProgress::VideoCaption(const Localization& texts) {
    return texts["collect_x3"] + "\n" + VideoPrefix(texts.language) + texts["watch_video"];
}

std::string OfflineProgress::LoadingCaption(const Localization& texts) {
    return texts["collect_x3"] + "\n" + LoadingPrefix(texts.language) + texts.LOADING;
}

void OfflineProgress::Start() {
    // Show also calls Start directly, so this flag keeps the listeners from being added twice,
    // which would run each handler twice per tap.
    if (wired) return;
    wired = true;
    if (collectMult) collectMult->onClick.AddListener([this] { VideoClicked(); });
    if (collectGems) collectGems->onClick.AddListener([this] { GemsClicked(); });
    if (collect) collect->onClick.AddListener([this] { CollectClicked(); });
    Localize();
}

// The video button's caption is not set here, since it changes while a video loads; Show and Dots
// write it.
void OfflineProgress::Localize() {
    const Localization* texts = Controller::localization;
    if (!texts) return;
    if (ribbonText) ribbonText->SetText((*texts)["earned_while"]);
    if (collectText) collectText->SetText((*texts)["collect"]);
    if (collectGemsText) collectGemsText->SetText((*texts)["collect_x5"] + "\n<sprite=2>" + std::to_string(GEMS_PRICE));
    if (collectMultText && texts->language == Localization::Lang::ITALIAN) collectMultText->fontSize = ITALIAN_VIDEO_SIZE;
}

void OfflineProgress::OnEnable() {
    SetButtonsInteractable(true);
    if (!slide.rect) slide.rect = GetGameObject().GetComponent<engine::RectTransform>();
    PopupMotion::RiseIn(slide, LOW_Y, SHOW_TIME);
}

void OfflineProgress::Show(double money, const Amounts& resources, double multiplier, Confirmed onConfirmed,
                           std::function<void()> onClosed) {
    // The callbacks and flags are in place before the object is activated, so code that runs on
    // activation already sees the new offer.
    closed = std::move(onClosed);
    confirmed = std::move(onConfirmed);
    shown = true;
    reported = false;
    // From here on, video callbacks that captured an earlier number are ignored.
    ++showing;
    GetGameObject().SetActive(true);
    Start();
    // Dots left running from an earlier offer would overwrite the video caption set below.
    StopDots();
    if (earned) earned->SetText(EarnedText(money, resources, 1));
    if (earnedMult) earnedMult->SetText(EarnedText(money, resources, multiplier));
    if (collectMultText && Controller::localization) collectMultText->SetText(VideoCaption(*Controller::localization));
    SetButtonsInteractable(true);
}

void OfflineProgress::VideoClicked() {
    if (reported) return;
    // A repeated tap ends the previous dots first, so that one routine at a time writes the
    // caption.
    StopDots();
    ad = StartRoutine(Dots());
    // If the video was started for offer 4 and its answer comes when showing is 5, the numbers
    // differ and nothing is reported.
    uint64_t offer = showing;
    Ad::PlayReward(
        AdPlacement::OFFLINE_PROGRESS,
        [this, offer](bool watched) {
            if (watched && offer == showing && earnedMult) Report(ClickAction::AD, *earnedMult);
        },
        [] {},
        [this, offer] {
            if (offer == showing) StopDots();
        });
    Analytics::SendClickOfflineX3();
}

void OfflineProgress::GemsClicked() {
    StopDots();
    if (earnedMult) Report(ClickAction::GEMS, *earnedMult);
}

void OfflineProgress::CollectClicked() {
    // Choosing the plain amount gives up a video still being fetched, so the request is cancelled
    // before the report.
    Ad::Cancel();
    if (earned) Report(ClickAction::NOTHING, *earned);
}

void OfflineProgress::Report(ClickAction action, const engine::Text& from) {
    if (reported || !shown) return;
    // Set before the callback runs, so that a choice arriving from inside it is turned away by the
    // check above.
    reported = true;
    SetButtonsInteractable(false);
    // Without a confirmed callback the choice counts as taken and the buttons stay off.
    bool taken = !confirmed || confirmed(action, ScreenPoint(from));
    if (taken) return;
    // Refused (too few gems): the offer stays, and so do its buttons.
    reported = false;
    // The callback may have hidden the popup, in which case the buttons must stay off.
    if (shown) SetButtonsInteractable(true);
}

void OfflineProgress::SetButtonsInteractable(bool on) {
    for (engine::Button* button : {collect, collectMult, collectGems}) {
        if (button) button->interactable = on;
    }
}

void OfflineProgress::StopDots() {
    StopRoutine(ad);
    ad = {};
}

// Loops until StopDots ends it. The caption starts bare, gains a dot at 0.5, 1.0 and 1.5 s, and is
// rebuilt without dots at 2.0 s, which also picks up a changed language.
engine::Routine OfflineProgress::Dots() {
    for (;;) {
        std::string caption = Controller::localization ? LoadingCaption(*Controller::localization) : std::string();
        if (collectMultText) collectMultText->SetText(caption);
        for (int dot = 0; dot < 3; ++dot) {
            co_await engine::WaitForSeconds(DOT_TIME);
            caption += ".";
            if (collectMultText) collectMultText->SetText(caption);
        }
        co_await engine::WaitForSeconds(DOT_TIME);
    }
}

void OfflineProgress::Hide() {
    if (!shown) return;
    // Cleared first, so a second Hide returns at once and Report refuses choices while the popup
    // sinks.
    shown = false;
    SetButtonsInteractable(false);
    StopDots();
    PopupMotion::SinkAway(slide, LOW_Y, HIDE_TIME, [this] {
        // The callback is moved out before it runs, so it can call Show and store a new one
        // without replacing the function being executed.
        if (auto done = std::exchange(closed, nullptr)) done();
    });
}

}  // namespace game
