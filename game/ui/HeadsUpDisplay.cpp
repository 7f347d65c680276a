/*
 * Builds the main screen from a panel and wires its nodes to the game components that drive them.
 * Build runs the stages in a fixed order: templates get their components, the Bind methods look up
 * nodes and fill in the components' fields, and then the pieces that need both are made. Start
 * follows with the wiring that depends on Controller, and LateUpdate refreshes the coin counter. A
 * node or part requested through Node or Part that isn't there ends the build with an exception
 * naming its path, so a renamed node shows up at once.
 */
#include "game/ui/HeadsUpDisplay.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "game/construction/Pool.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/scene/Darker.h"
#include "game/ui/Announce.h"
#include "game/ui/BurstCoin.h"
#include "game/ui/ClickAndHold.h"
#include "game/ui/CounterText.h"
#include "game/ui/DoubleMoneyButton.h"
#include "game/ui/DoubleMoneyPopup.h"
#include "game/ui/DoubleSpeedTimer.h"
#include "game/ui/DroneTextPoint.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/FastUpgrade.h"
#include "game/ui/FloorTexts.h"
#include "game/ui/FloorsQueue.h"
#include "game/ui/GlobalProgress.h"
#include "game/ui/Hand.h"
#include "game/ui/HoldManagerButton.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/Loading.h"
#include "game/ui/NewFloorType.h"
#include "game/ui/NewLevel.h"
#include "game/ui/NotEnoughPopup.h"
#include "game/ui/PulseButton.h"
#include "game/ui/ResourceRow.h"
#include "game/ui/RewardBurst.h"
#include "game/ui/Scaler.h"
#include "game/ui/SideButton.h"
#include "game/ui/SideButtons.h"
#include "game/ui/SpeedButton.h"
#include "game/ui/TapProgress.h"
#include "game/ui/TextPoint.h"
#include "game/ui/TextPointIcon.h"

namespace game {

const std::array<const char*, 8> HeadsUpDisplay::colors = {"#C6F3C4", "#FFFFCA", "#C8FCFF", "#FFE3BB",
                                                          "#FAD8FF", "#CCF8EE", "#C3D6FD", "#EFFFD8"};
const std::array<const char*, 8> HeadsUpDisplay::colorsBack = {"#92FF2A", "#FFEB20", "#00AAFF", "#FF9600",
                                                              "#D54EFF", "#21FFCC", "#627BFF", "#AFFF00"};

namespace {

// A node of the panel that the display needs; a panel without it is a data fault naming it.
engine::GameObject& Node(engine::GameObject& root, const std::string& path) {
    engine::GameObject* found = root.Find(path);
    if (!found) throw std::runtime_error("UI/Panels/hud: the heads-up display needs a node '" + path + "'");
    return *found;
}

// Both helpers return references or throw, so the pointers that the Bind methods take from them
// can't be null.
template <class T>
T& Part(engine::GameObject& root, const std::string& path) {
    engine::GameObject& object = Node(root, path);
    T* part = object.GetComponent<T>();
    if (!part) throw std::runtime_error("UI/Panels/hud: node '" + path + "' lacks the part the display needs");
    return *part;
}

// Adds a game component to an object built switched off, so its Awake sees the fields set below.
template <class T>
T* AddOff(engine::GameObject& object) {
    // The earlier state comes back after the add, so an object that was off stays off.
    bool active = object.ActiveSelf();
    object.SetActive(false);
    T* added = object.AddComponent<T>();
    object.SetActive(active);
    return added;
}

engine::GameObject* Template(engine::Scene& scene, const char* name) { return InterfacePanels::Template(scene, name); }

}  // namespace

// The first FastNewFloors has no price text and keeps the pointer valid until SetupFastBuildBar
// replaces it. Registering here makes the newest display the one found through Controller::ui.
HeadsUpDisplay::HeadsUpDisplay() : fastNewFloors(std::make_unique<FastNewFloors>(nullptr)) { Controller::ui = this; }

HeadsUpDisplay::~HeadsUpDisplay() {
    // A newer display may have taken the place in the meantime, and its registration must survive
    // this one's end.
    if (Controller::ui == this) Controller::ui = nullptr;
}

// Gives the panel a quarter of the strip above the safe area. On a screen 2000 high with a safe
// area from 100 to 1900, the top is 1900 + 100 * 0.25 = 1925 and the bottom is SAFE_BOTTOM,
// whatever the size of the real lower inset. The left edge is put at 0, while the right one stays
// where the safe area ends.
engine::PixelRect HeadsUpDisplay::SafeArea(const engine::PixelRect& safe, glm::vec2 screen) {
    float bottom = safe.y > 0 ? SAFE_BOTTOM : 0.0f;
    float safeTop = safe.y + safe.height;
    float top = safeTop + (screen.y - safeTop) * 0.25f;
    return {0.0f, bottom, safe.x + safe.width, top - bottom};
}

void HeadsUpDisplay::Build(engine::GameObject& canvas) {
    // The order matters: BuildTemplates makes rewardBurst, which BindEffects completes, and the
    // text template for the pool. Bind finds gamePoints, under which the pooled texts go, and the
    // bottom bar that SetupFastBuildBar measures.
    root = InterfacePanels::Build(GetScene(), "hud", &canvas);
    BuildTemplates();
    Bind();
    // The pooled texts go under the second child of GamePoints, the same child whose active
    // children FloatingTexts counts.
    textPointPool = std::make_unique<Pool<TextPoint>>(*textPointPrefab, &gamePoints->GetChild(1));
    resources->SetupResourcesCounter();
    SetupFastBuildBar();
    BuildPlatformPopups(canvas);
}

// Components are added to the templates themselves, so what is instantiated from them later comes
// with its component. SetupFastBuildBar relies on this when it asks each new button for its
// FastNewFloor.
void HeadsUpDisplay::BuildTemplates() {
    engine::Scene& scene = GetScene();
    textPointPrefab = Template(scene, "text_point");
    engine::GameObject* icon = Template(scene, "text_point_icon");
    icon->AddComponent<TextPointIcon>();
    textPointPrefab->AddComponent<TextPoint>()->textPointIconPrefab = icon;
    fastNewLevelPrefab = Template(scene, "fast_build_button");
    fastNewLevelPrefab->AddComponent<FastNewFloor>();
    engine::GameObject* coin = Template(scene, "burst_coin");
    coin->AddComponent<BurstCoin>();
    engine::GameObject* counterTemplate = Template(scene, "resource_counter");
    engine::GameObject* iconTemplate = Template(scene, "resource_icon");
    iconTemplate->AddComponent<Scaler>();

    // Sits on the display's own object. Just the coin template is known at this point; the
    // container and the two target lookups follow in BindEffects.
    rewardBurst = GetGameObject().AddComponent<RewardBurst>();
    rewardBurst->coinPrefab = coin;
    engine::GameObject& row = Node(*root, "SafeArea/Top/Resources");
    resources = AddOff<ResourceRow>(row);
    resources->resourceCounterPrefab = counterTemplate;
    resources->resourceIconPrefab = iconTemplate;
}

void HeadsUpDisplay::Bind() {
    engine::GameObject& hud = *root;
    safeArea = &Node(hud, "SafeArea");
    if (auto* fitter = safeArea->GetComponent<engine::SafeAreaFitter>()) {
        // Installed before Fit runs, so this fit already uses the adjusted area. Fitting here also
        // comes before SetupFastBuildBar reads the bottom bar's width.
        fitter->adjust = [](const engine::PixelRect& safe, glm::ivec2 screen) { return SafeArea(safe, glm::vec2(screen)); };
        fitter->Fit();
    }
    bottom = &Part<engine::RectTransform>(hud, "SafeArea/Bottom");
    rightButtons = &Part<engine::RectTransform>(hud, "SafeArea/RightButtons");
    rightButtons->GetGameObject().AddComponent<SideButtons>();
    currentFloorProgress = &Part<engine::UiImage>(hud, "SafeArea/Top/Floor/Progress");
    bonusIcon = &Part<engine::UiImage>(hud, "SafeArea/Top/Floor/Bonus");
    floorsCounter = &Part<engine::Text>(hud, "SafeArea/Top/FloorsCounter");
    pointsCounterIcon = &Part<engine::UiImage>(hud, "SafeArea/Top/Coins/Icon");
    hardCounterIcon = &Part<engine::UiImage>(hud, "SafeArea/Top/Gems/Icon");
    for (const char* path : {"SafeArea/Top/Coins/Amount", "SafeArea/Top/Gems/Amount"}) {
        Node(hud, path).AddComponent<Scaler>();
    }
    counter = Node(hud, "SafeArea/Top/Coins/Amount").AddComponent<CounterText>();
    hardCounter = Node(hud, "SafeArea/Top/Gems/Amount").AddComponent<CounterText>(CounterText::Format::INTEGER);

    floorsQueue = AddOff<FloorsQueue>(Node(hud, "SafeArea/Top/FloorsQueue"));
    floorsQueue->floorPreviewSilhouette = InterfaceSprites::Get("circle_white");
    // Optional in the strip, which checks it before use, but required here: Part throws when the
    // icon is missing.
    floorsQueue->currentFloorIcon = &Part<engine::UiImage>(hud, "SafeArea/Top/Floor/Icon");

    engine::GameObject& upgradeButton = Node(hud, "SafeArea/Bottom/FastUpgradePanel/FastUpgrade");
    AddOff<ClickAndHold>(upgradeButton);
    fastUpgrade = AddOff<FastUpgrade>(Node(hud, "SafeArea/Bottom/FastUpgradePanel"));
    fastUpgrade->fastUpgrade = upgradeButton.GetComponent<engine::UiImage>();
    fastUpgrade->textOnButton = &Part<engine::Text>(upgradeButton, "Text");
    fastUpgrade->fastUpgradeTitle = &Part<engine::Text>(hud, "SafeArea/Bottom/FastUpgradePanel/TitleBox/Title");
    fastUpgrade->fastUpgradeProfits = &Part<engine::Text>(hud, "SafeArea/Bottom/FastUpgradePanel/ProfitsBox/Profits");
    fastUpgrade->profitsIcon = &Part<engine::UiImage>(hud, "SafeArea/Bottom/FastUpgradePanel/ProfitsIcon");
    fastUpgrade->fastUpgradeMoney = &Part<engine::Text>(hud, "SafeArea/Bottom/FastUpgradePanel/MoneyBox/Money");
    fastUpgrade->fastUpgradeIcon = &Part<engine::UiImage>(hud, "SafeArea/Bottom/FastUpgradePanel/Icon");
    fastUpgrade->fastUpgradeLevel = &Part<engine::Text>(hud, "SafeArea/Bottom/FastUpgradePanel/Level");
    fastUpgrade->upgradeButtonSprites = {InterfaceSprites::Get("button_green"), InterfaceSprites::Get("button_purple"),
                                         InterfaceSprites::Get("button_blue"), InterfaceSprites::Get("button_grey")};
    fastBuildLockedPriceText = &Part<engine::Text>(hud, "SafeArea/Bottom/FastBuildLocked/Price");

    queueBack = &Node(hud, "SafeArea/Top/QueueBack");

    BindProgressBar(hud);
    BindControls(hud);
    BindEffects(hud);
    BindMenus(hud);
    BindBoosts(hud);
}

void HeadsUpDisplay::BindProgressBar(engine::GameObject& hud) {
    engine::GameObject& bar = Node(hud, "SafeArea/GlobalProgress");
    globalProgress = AddOff<GlobalProgress>(bar);
    globalProgress->fill = &Part<engine::RectTransform>(bar, "Fill");
    globalProgress->currentImage = &Part<engine::UiImage>(bar, "Current");
    globalProgress->nextImage = &Part<engine::UiImage>(bar, "Next");
    globalProgress->badge = &Part<engine::UiImage>(bar, "Badge");
    globalProgress->text = &Part<engine::Text>(bar, "Badge/Text");
    globalProgress->nearestLandmark = &Part<engine::UiImage>(bar, "Landmark");
    globalProgress->landmark = &Part<engine::UiImage>(bar, "Landmark/Picture");
    globalProgress->landmarkText = &Part<engine::Text>(bar, "Landmark/Text");
    // Has to carry a UiImage: UpdateLandmarks stores that part of each copy and dereferences it.
    globalProgress->dashTemplate = Template(GetScene(), "progress_dash");
    // The milestones' pictures in order: the ground, the clouds, space; then the Moon's.
    for (const char* name : {"disc", "cloud", "star", "disc", "cloud", "star", "star"}) {
        // The list position is the milestone's order. SetNextIcon(1) takes entry 0, the disc, for
        // the reached milestone and entry 1, the cloud, for the next.
        globalProgress->milestonesSmallIcons.push_back(InterfaceSprites::Get(name));
    }
    globalProgress->landmarksSmallIcons.push_back(InterfaceSprites::Get("star"));
}

// The boosts' buttons stand in the side column; the display wires their clicks when it starts.
void HeadsUpDisplay::BindBoosts(engine::GameObject& hud) {
    engine::GameObject& speed = Node(hud, "SafeArea/RightButtons/SpeedButton");
    speedButton = AddOff<SpeedButton>(speed);
    speedButton->button = &Part<engine::Button>(speed, "Background");
    speedButton->buttonBackground = &Part<engine::UiImage>(speed, "Background");
    speedButton->flame = &Node(speed, "Flame");
    speedButton->xx = &Part<engine::Text>(speed, "Xx/Sign");
    speedButton->pulseXx = AddOff<PulseButton>(Node(speed, "Xx"));
    speedButton->timer = &Part<engine::Text>(speed, "Timer");
    AddOff<SideButton>(speed);
    engine::GameObject& hold = Node(hud, "SafeArea/RightButtons/HoldManager");
    holdManager = AddOff<HoldManagerButton>(hold);
    // The button and the image sit on the HoldManager node itself and not on a child, hence the
    // full path from hud.
    holdManager->button = &Part<engine::Button>(hud, "SafeArea/RightButtons/HoldManager");
    holdManager->image = &Part<engine::UiImage>(hud, "SafeArea/RightButtons/HoldManager");
    holdManager->max = &Part<engine::UiImage>(hold, "Max");
    holdManager->timer = &Part<engine::Text>(hold, "Timer");
    AddOff<SideButton>(hold);
    engine::GameObject& doubleSpeed = Node(hud, "SafeArea/RightButtons/DoubleSpeed");
    doubleSpeedTimer = AddOff<DoubleSpeedTimer>(doubleSpeed);
    doubleSpeedTimer->timer = &Part<engine::Text>(doubleSpeed, "Timer");
    droneLightsContainer = &Node(hud, "DroneLights");
    for (int i = 0; i < 4; ++i) droneLights.push_back(&Node(hud, "DroneLights/Light" + std::to_string(i)));
    droneLightsContainer->SetActive(false);
    engine::GameObject& coins = Node(hud, "DroneCoins");
    droneCoins = AddOff<DroneTextPoint>(coins);
    droneCoins->text = coins.GetComponent<engine::Text>();
}

void HeadsUpDisplay::BindEffects(engine::GameObject& hud) {
    engine::GameObject& toast = Node(hud, "Toast");
    notEnoughPopup = toast.AddComponent<NotEnoughPopup>();
    notEnoughPopup->text = &Part<engine::Text>(toast, "Text");
    engine::GameObject& banner = Node(hud, "Announce");
    announce = banner.AddComponent<Announce>();
    announce->topImage = &Part<engine::RectTransform>(banner, "TopStripe");
    announce->bottomImage = &Part<engine::RectTransform>(banner, "BottomStripe");
    announce->topText = &Part<engine::Text>(banner, "TopStripe/TopText");
    announce->bottomText = &Part<engine::Text>(banner, "BottomStripe/BottomText");

    engine::GameObject& newType = Node(hud, "NewFloorType");
    newFloorType = newType.AddComponent<NewFloorType>();
    newFloorType->rays = &Part<engine::UiImage>(newType, "Rays");
    newFloorType->back = &Part<engine::UiImage>(newType, "Back");
    newFloorType->icon = &Part<engine::UiImage>(newType, "Icon");
    newFloorType->text = &Part<engine::Text>(newType, "Heading");
    newFloorType->name = &Part<engine::Text>(newType, "Name");
    newFloorType->gives = &Part<engine::Text>(newType, "Gives");
    newFloorType->coins = &Part<engine::Text>(newType, "Coins");

    floorTexts = GetGameObject().AddComponent<FloorTexts>();
    // The line number is both part of the node's name and the index in floorTexts.
    for (int i = 0; i < 4; ++i) floorTexts->lines[static_cast<size_t>(i)] = Node(hud, "Lines/Line" + std::to_string(i)).AddComponent<NewLevel>();
    gamePoints = &Node(hud, "GamePoints");
    rewardBurst->coinsContainer = &Node(hud, "BurstCoins");
    // Evaluated when called, so the coins head for where the icon is at that moment. HARD goes to
    // the gem icon and other types to the coin icon.
    rewardBurst->counterIcon = [this](PullCoinType type) {
        engine::UiImage* icon = type == PullCoinType::HARD ? hardCounterIcon : pointsCounterIcon;
        return RewardBurst::Target{glm::vec2(icon->GetTransform().Position()),
                                   icon->GetComponent<engine::RectTransform>()->Size().x};
    };
    // The same idea for a resource: the item is looked up by k on each call, so no pointer to an
    // item is held, and k has to be an index that the resource row knows.
    rewardBurst->resourceIcon = [this](int k) {
        ResourceItem& item = resources->Item(k);
        return RewardBurst::Target{item.Position(), item.Size().x};
    };

    engine::GameObject& tap = Node(hud, "SafeArea/TapProgress");
    tapProgress = AddOff<TapProgress>(tap);
    tapProgress->fill = &Part<engine::RectTransform>(tap, "Fill");
    tapProgress->timerFill = &Part<engine::RectTransform>(tap, "TimerFill");
    tapProgress->timer = &Part<engine::Text>(tap, "Timer");
    engine::GameObject& hand = Node(hud, "SafeArea/TapHand");
    tapHand = AddOff<Hand>(hand);
    tapHand->hand = &Node(hand, "Hand");
    tapHand->shadow = &Node(hand, "Shadow");
    tapHand->circle = &Part<engine::UiImage>(hand, "Circle");
    BindPopups(hud);
}

void HeadsUpDisplay::BindPopups(engine::GameObject& hud) {
    engine::GameObject& wait = Node(hud, "Loading");
    loading = AddOff<Loading>(wait);
    loading->text = &Part<engine::Text>(wait, "Text");
    loading->blockImage = &Part<engine::UiImage>(wait, "Block");
    darkerOverUI = &Part<engine::UiImage>(hud, "Popups/Dimmer");
    rays2 = &Part<engine::UiImage>(hud, "Popups/Rays2");
    for (const char* path : {"Popups/Sparks", "Popups/Dots", "Popups/Sparks2"}) {
        particles.push_back(&Part<engine::UiParticles>(hud, path));
    }
    engine::GameObject& popup = Node(hud, "Popups/InfoPopup");
    infoPopup = popup.AddComponent<InfoPopup>();
    infoPopup->header = &Part<engine::UiImage>(popup, "Header");
    infoPopup->title = &Part<engine::Text>(popup, "Header/Title");
    infoPopup->icon = &Part<engine::UiImage>(popup, "Icon");
    infoPopup->body = &Part<engine::Text>(popup, "Body");
    infoPopup->reward = &Part<engine::Text>(popup, "Reward");
    // Button i and label i belong together, the label being the child named Label of that button.
    // The panel needs as many Button nodes as InfoPopup::BUTTONS says, or Part throws.
    for (int i = 0; i < InfoPopup::BUTTONS; ++i) {
        std::string path = "Buttons/Button" + std::to_string(i);
        infoPopup->buttons[static_cast<size_t>(i)] = &Part<engine::Button>(popup, path);
        infoPopup->labels[static_cast<size_t>(i)] = &Part<engine::Text>(popup, path + "/Label");
    }
    infoPopup->looks = {InterfaceSprites::Get("button_green"), InterfaceSprites::Get("button_purple"),
                        InterfaceSprites::Get("button_grey")};
    popups.music = Controller::ambient;
    auto* darker = darkerOverUI->GetGameObject().AddComponent<Darker>();
    // A popup that names no colour gets a black dimmer. The callbacks hold the Darker itself, so
    // popups need to know nothing of this display's nodes.
    popups.showDimmer = [darker](std::optional<engine::Color> color) { darker->Show(color.value_or(engine::Color::Black())); };
    popups.hideDimmer = [darker] { darker->Hide(); };
    BindScreens(Node(hud, "Popups"));
    BindDoubleMoney(hud, Node(hud, "Popups"));
    BindTapChallenge(Node(hud, "Popups"));
}

// The buttons are spread evenly over the bottom bar, 40 units in from each side.
void HeadsUpDisplay::SetupFastBuildBar() {
    // Made anew because the price text wasn't known in the constructor.
    fastNewFloors = std::make_unique<FastNewFloors>(fastBuildLockedPriceText);
    float barWidth = bottom->Size().x;
    float buttonWidth = fastNewLevelPrefab->GetComponent<engine::RectTransform>()->Size().x;
    // For a bar 1000 wide and buttons 200 wide the spread is 1000 - 80 - 200 = 720, so the offsets
    // run from -360 to 360 in equal steps. The first button's left edge is then at -360 - 100 =
    // -460, 40 in from the bar's edge at -500. FAST_COUNT has to be at least 2, since the step
    // divides by FAST_COUNT - 1.
    float spread = barWidth - 80.0f - buttonWidth;
    for (int i = 0; i < FAST_COUNT; ++i) {
        engine::GameObject* made = GetScene().Instantiate(*fastNewLevelPrefab, &bottom->GetGameObject());
        made->SetName("Fast" + std::to_string(i));
        float x = spread / (FAST_COUNT - 1) * static_cast<float>(i) - spread / 2.0f;
        made->GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, 100.0f});
        fastNewFloors->Set(i, made->GetComponent<FastNewFloor>());
        // The buttons are made in advance and wait switched off.
        made->SetActive(false);
    }
}

void HeadsUpDisplay::Start() {
    textPointPool->PrepopulateBlockPool(TEXT_POOL);
    // A snapshot: flights go to this point until SetEndWorldPosition is called again, even if the
    // ring moves.
    floorsQueue->SetEndWorldPosition(currentFloorProgress->GetTransform().Position());
    announce->SetText(Controller::localization->CHALLENGE, Controller::localization->TAP_FASTER);
    tapProgress->GetGameObject().SetActive(false);
    // Controller::levels is looked up on each click, so the button also works when levels is set
    // after Start, and a click before that does nothing.
    speedButton->Init([] {
        if (Controller::levels) Controller::levels->speedFeature.OnClick();
    });
    holdManager->Init([] {
        if (Controller::levels) Controller::levels->holdManagerFeature.OnClick();
    });
    // Both start hidden, after Init has given them their click handlers.
    speedButton->GetGameObject().SetActive(false);
    holdManager->GetGameObject().SetActive(false);
    doubleMoneyButton->Init([this] { ShowDoubleMoneyPopup(); });
    // Unlike the click handlers above, these links are made once, so levels has to exist by now
    // for them to be set here.
    if (Controller::levels) {
        doubleSpeedTimer->feature = &Controller::levels->doubleSpeedFeature;
        doubleMoneyButton->Use(&Controller::levels->doubleMoneyFeature);
        doubleMoneyPopup->Use(&Controller::levels->doubleMoneyFeature);
    }
}

engine::GameObject* HeadsUpDisplay::FastBuildButton(int index) const {
    FastNewFloor* button = fastNewFloors->GetByIndex(index);
    return button ? &button->GetGameObject() : nullptr;
}

int HeadsUpDisplay::FloatingTexts() const {
    int shown = 0;
    // ActiveSelf counts as 0 or 1, so the sum is the number of texts in use; those switched off
    // add nothing.
    for (engine::GameObject* text : gamePoints->GetChild(1).Children()) shown += text->ActiveSelf();
    return shown;
}

// The coin counter is drawn once a frame, after everything the frame changed.
void HeadsUpDisplay::LateUpdate() {
    // Several changes in one frame lead to one counter call, with the value that points has by
    // then; a frame without changes costs just this test.
    if (!pointsNeedToUpdate) return;
    pointsNeedToUpdate = false;
    counter->Add(points);
}

}  // namespace game
