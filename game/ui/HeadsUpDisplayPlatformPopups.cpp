// The popups the platform services ask for: the ads' consent question, over everything and
// outside the popup queue, and the rating popup, through the queue.
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/AndroidRateUsPopup.h"
#include "game/ui/ConsentPopup.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/InterfaceSprites.h"

namespace game {
namespace {

// Finds a part by its path below `root`, such as "Close/Label". A missing node and a node without
// a T end in the same throw, naming the panel and the path, so a panel sheet that no longer fits
// stops the build here instead of leaving a null pointer for a later tap.
template <class T>
T& Needed(engine::GameObject& root, const char* panel, const std::string& path) {
    engine::GameObject* found = root.Find(path);
    T* part = found ? found->GetComponent<T>() : nullptr;
    if (!part) throw std::runtime_error(std::string("UI/Panels/") + panel + ": the display needs node '" + path + "'");
    return *part;
}

// Both popups open their links through here; with no current platform the call does nothing.
void OpenInBrowser(const std::string& url) {
    if (engine::Platform* platform = engine::Platform::Current()) platform->OpenUrl(url);
}

}  // namespace

// Fills in `rateUsPopup` and `consentPopup`, which the two show methods below use without a check,
// so this has to run before either of them.
void HeadsUpDisplay::BuildPlatformPopups(engine::GameObject& canvas) {
    engine::Scene& scene = GetScene();
    engine::GameObject* queued = root->Find("Popups");
    if (!queued) throw std::runtime_error("UI/Panels/hud: the heads-up display needs a node 'Popups'");
    // The panels are drawn whole in the panel sheets; here they wait switched off until shown.
    engine::GameObject* rate = InterfacePanels::Build(scene, "rate_us_popup", queued);
    rate->SetActive(false);
    rateUsPopup = rate->AddComponent<AndroidRateUsPopup>();
    rateUsPopup->rateUsSprite = InterfaceSprites::Get("star");
    rateUsPopup->rateUsBlackSprite = InterfaceSprites::Get("star_off");
    // The stars are numbered from 0, so the sheet needs Star0 up to STARS - 1, and a star's number
    // is its place in `buttons`.
    for (int i = 0; i < AndroidRateUsPopup::STARS; ++i) {
        rateUsPopup->buttons[static_cast<size_t>(i)] = &Needed<engine::Button>(*rate, "rate_us_popup", "Stars/Star" + std::to_string(i));
    }
    rateUsPopup->button = &Needed<engine::Button>(*rate, "rate_us_popup", "Close");
    rateUsPopup->buttonText = &Needed<engine::Text>(*rate, "rate_us_popup", "Close/Label");
    rateUsPopup->rateUsTitle = &Needed<engine::Text>(*rate, "rate_us_popup", "Header/Title");
    rateUsPopup->rateUsDescription = &Needed<engine::Text>(*rate, "rate_us_popup", "Description");
    rateUsPopup->openUrl = OpenInBrowser;

    engine::GameObject* layer = InterfacePanels::Build(scene, "consent_popup", &canvas);
    // The background is looked up from the layer and the other parts from the popup node. The
    // layer itself stays on, so the popup and the background are each switched off here.
    engine::GameObject& popup = Needed<engine::UiImage>(*layer, "consent_popup", "Popup").GetGameObject();
    popup.SetActive(false);
    consentPopup = popup.AddComponent<ConsentPopup>();
    consentPopup->background = &Needed<engine::UiImage>(*layer, "consent_popup", "Background");
    consentPopup->background->GetGameObject().SetActive(false);
    consentPopup->acceptButton = &Needed<engine::Button>(popup, "consent_popup", "Accept");
    consentPopup->acceptText = &Needed<engine::Text>(popup, "consent_popup", "Accept/Label");
    consentPopup->updatedText = &Needed<engine::Text>(popup, "consent_popup", "Header/Title");
    consentPopup->continueText = &Needed<engine::Text>(popup, "consent_popup", "Continue");
    consentPopup->linkText = &Needed<engine::Text>(popup, "consent_popup", "Link");
    consentPopup->openUrl = OpenInBrowser;
}

void HeadsUpDisplay::ShowConsentPopup(std::function<void(bool)> accepted) { consentPopup->Show(std::move(accepted)); }

void HeadsUpDisplay::ShowAndroidReviewUsPopup() {
    AndroidRateUsPopup* popup = rateUsPopup;
    // The request may have to wait its turn, so the popup is shown from inside it and is handed
    // `closed` to end that turn.
    popups.Request([popup](PopupQueue::Closed closed) { popup->Show(closed); });
}

}  // namespace game
