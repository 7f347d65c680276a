/*
 * Builds the map's markers and path, slides the panel in and out and shows the player's progress
 * on it. Bind comes first, finding the parts and laying the path; Init then makes the markers on
 * the same spots and fills the planet pointers and `milestones`, which the button methods and
 * Unlock work on. Show activates the object, and OnEnable does the rest of the opening: it starts
 * the slide, scrolls to the player's planet and turns the game's global progress into a fill for
 * each path segment. Clicks on the planets are passed on to the game controller.
 */
#include "game/ui/Map.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PanelContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameController.h"
#include "game/core/Milestones.h"
#include "game/core/SettingsV2.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/Darker.h"
#include "game/scene/SoundController.h"
#include "game/ui/CurveMesh.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MapMilestoneItem.h"
#include "game/ui/MapPath.h"
#include "game/ui/MenuParts.h"
#include "game/ui/MilestoneIcons.h"
#include "game/ui/UIController.h"

namespace game {
namespace {

// The values index both PLANET_NAMES and `planetSprites`, so their order has to match the names
// below and the list filled in Bind.
enum Planet { EARTH_PICTURE = 0, MOON_PICTURE = 1, MARS_PICTURE = 2 };
// The planets' markers are named so that scripts and tests find them.
constexpr std::array<const char*, 3> PLANET_NAMES{"Earth", "Moon", "Mars"};

// There is no null check here, so the localization must exist before Init or a button method runs.
const Localization& Words() { return *Controller::localization; }

// The templates give a milestone's name 300 units; where it runs long in the player's language
// its marker grows so that the name has 330 or 370.
float ExtraWidth(int milestoneId) {
    using Lang = Localization::Lang;
    Lang lang = Controller::localization ? Controller::localization->language : Lang::ENGLISH;
    if (milestoneId == Milestones::MOON_ATMOSPHERE) {
        if (lang == Lang::POLISH || lang == Lang::ITALIAN) return 30;
        if (lang == Lang::FRENCH) return 70;
    }
    if (milestoneId == Milestones::SPACE && lang == Lang::INDONESIAN) return 30;
    return 0;
}

// A milestone shows reached when its location holds more floors than the milestone's end.
bool Reached(const SettingsV2& settings, std::size_t location, const Milestones::Milestone& milestone) {
    // The comparison is strict: a milestone ending at 50 shows reached from 51 entries in the
    // history. A location the save does not hold yet counts as not reached.
    return location < settings.locations.size() && int(settings.locations[location].floorsHistory.size()) > milestone.end;
}

}  // namespace

Map& Map::Bind(engine::GameObject& panel) {
    engine::GameObject& screen = MenuPart<engine::RectTransform>(panel, "Map").GetGameObject();
    auto* map = screen.AddComponent<Map>();
    map->darker = panel.Find("Darker")->AddComponent<Darker>();
    map->backField = &MenuPart<engine::Button>(panel, "Map/Scroll");
    map->content = &MenuPart<engine::RectTransform>(panel, "Map/Scroll/Content");
    map->scroll = &MenuPart<engine::ScrollView>(panel, "Map/Scroll");
    map->close = &MenuPart<engine::UiImage>(panel, "Map/Close");
    engine::Scene& scene = panel.GetScene();
    map->mapPlanetPrefab = InterfacePanels::Template(scene, "map_planet");
    map->mapMilestonePrefab = InterfacePanels::Template(scene, "map_milestone");
    map->mapMilestoneLeftPrefab = InterfacePanels::Template(scene, "map_milestone_left");
    const engine::PanelContext art = InterfacePanels::Context();
    map->planetSprites = {MenuSprite(art, "screens/planet_earth"), MenuSprite(art, "screens/planet_moon"),
                          MenuSprite(art, "screens/planet_mars")};
    map->buttonSprites = {MenuSprite(art, "ui/button_blue"), MenuSprite(art, "ui/button_green"),
                          MenuSprite(art, "ui/button_grey")};
    // Place puts the markers on these same spots, margin included, which is why the path runs
    // through them.
    std::array<glm::vec2, 7> spots;
    for (std::size_t i = 0; i < spots.size(); ++i) spots[i] = Spot(i);
    // Lay makes each segment the first sibling, ahead of the sky, so the sky can be sent to the
    // back only after this call.
    map->paths = MapPath::Lay(*map->content, spots, milestonesPaths, MenuSprite(art, "screens/map_path"));
    // The path lies over the sky and under the markers.
    if (engine::GameObject* sky = map->content->GetGameObject().Find("Sky")) sky->SetAsFirstSibling();
    return *map;
}

// The id names the boundary at the end of the stretch being built: id 2 at fraction 0.5 lies
// halfway from 0.37 to 0.723, about 0.547. Id 0 or less is treated as 1, and ids past the table
// give the full path, 2.
float Map::PathFill(int milestoneId, float fraction) {
    if (milestoneId >= int(milestonesPaths.size())) return milestonesPaths.back();
    int id = std::max(milestoneId, 1);
    float from = milestonesPaths[size_t(id - 1)], to = milestonesPaths[size_t(id)];
    return from + (to - from) * fraction;
}

// A fill of 1.357 over two segments gives 1 and 0.357; segments past the fill get 0, so the result
// has one entry for each segment.
std::vector<float> Map::SegmentFills(float fill, std::size_t segments) {
    std::vector<float> fills;
    for (std::size_t i = 0; i < segments; ++i) {
        fills.push_back(std::min(fill, 1.0f));
        fill = std::max(fill - 1.0f, 0.0f);
    }
    return fills;
}

void Map::Awake() {
    rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
    if (backField) backField->onClick.AddListener([this] { Hide(); });
}

// `at` picks the spot on the path, while `picture` picks both the object's name and its sprite.
MapPlanetItem& Map::MakePlanet(int at, const std::string& name, const std::string& floors, int picture) {
    engine::GameObject* marker = GetScene().Instantiate(*mapPlanetPrefab, &content->GetGameObject());
    marker->SetName(PLANET_NAMES[size_t(picture)]);
    MapPlanetItem& item = MapPlanetItem::AddTo(*marker, buttonSprites);
    item.Setup(name, floors);
    item.picture->sprite = planetSprites[size_t(picture)];
    Place(*marker, at);
    return item;
}

// Callers place a marker last, so it is switched on with its texts and pictures already set.
void Map::Place(engine::GameObject& marker, int at) {
    marker.SetActive(true);
    marker.GetComponent<engine::RectTransform>()->SetAnchoredPosition(Spot(size_t(at)));
}

// Earth, then each location's milestones: the last of a location is the next planet, the others
// alternate right and left of the path. A game loaded again (a cloud save) only recolours them.
void Map::Init(const SettingsV2& settings) {
    // Planets are not kept in `milestones`, so the lookup skips their entries. Returning here also
    // keeps a second load from adding markers or click listeners again.
    if (IsInit()) {
        for (std::size_t location = 0; location < Milestones::Table().size(); ++location) {
            for (const Milestones::Milestone& milestone : Milestones::Table()[location]) {
                if (auto found = milestones.find(milestone.id); found != milestones.end())
                    found->second->SetEnabled(Reached(settings, location, milestone));
            }
        }
        return;
    }
    earth = &MakePlanet(0, Words()["earth"], LocalizationHelper::GetFloorsCountText(0), EARTH_PICTURE);
    const auto& table = Milestones::Table();
    const MilestoneIcons::Sprites coloured = MilestoneIcons::Medium(), grey = MilestoneIcons::MediumBw();
    // `k` counts markers across all locations, with 0 taken by the Earth, so the table may hold at
    // most six milestones for the seven positions. `left` flips for planets too, because the
    // loop's step still runs after `continue`: odd `k` uses the right template and even `k` the
    // left.
    int k = 1;
    bool left = false;
    for (std::size_t location = 0; location < table.size(); ++location) {
        for (std::size_t i = 0; i < table[location].size(); ++i, ++k, left = !left) {
            const Milestones::Milestone& milestone = table[location][i];
            const std::string& name = Words().GetMilestoneName(milestone.id);
            // Only the place in the list makes a milestone a planet, so adding one at the end of a
            // location would turn the former planet into an ordinary marker.
            if (i + 1 == table[location].size()) {
                MapPlanetItem& planet = MakePlanet(k, name, LocalizationHelper::GetFloorsCountText(milestone.end),
                                                   location == 0 ? MOON_PICTURE : MARS_PICTURE);
                (location == 0 ? moon : mars) = &planet;
                continue;
            }
            engine::GameObject* marker = GetScene().Instantiate(left ? *mapMilestoneLeftPrefab : *mapMilestonePrefab,
                                                                &content->GetGameObject());
            MapMilestoneItem& item = MapMilestoneItem::AddTo(*marker);
            item.Setup(milestone.end, name, Extensions::GetInBoundaries(coloured, milestone.id),
                       Extensions::GetInBoundaries(grey, milestone.id));
            item.SetEnabled(Reached(settings, location, milestone));
            auto* rect = marker->GetComponent<engine::RectTransform>();
            rect->SetSizeDelta(rect->SizeDelta() + glm::vec2(ExtraWidth(milestone.id), 0));
            milestones[milestone.id] = &item;
            Place(*marker, k);
        }
    }
    // Both planets must have been made by the loop, so the table needs at least two locations with
    // milestones in them.
    moon->AddListener([this] { MoonButtonClicked(); });
    earth->AddListener([this] { EarthButtonClicked(); });
    mars->ShowDisabledText(Words().COMING_SOON);
}

void Map::ShowMoonFloors() { moon->ShowDisabledText(LocalizationHelper::GetFloorsCountText(MOON_FLOORS)); }

void Map::Show() {
    GetGameObject().SetActive(true);
    if (Controller::ui) Controller::ui->HideScreenUI(false);
    if (darker) darker->Show();
    if (Controller::sound) Controller::sound->PlayOpenMenu();
}

// The close picture starts invisible and fades in only when the slide has finished. The previous
// slide is stopped first so that it does not pull the panel against the new one.
void Map::OnEnable() {
    if (close) close->alpha = 0;
    if (rectTransform) {
        Extensions::Stop(&slideTween);
        rectTransform->SetAnchoredPosition({HIDDEN_X, rectTransform->AnchoredPosition().y});
        slideTween = UiShortcuts::DoAnchorOnlyX(*rectTransform, 0, SLIDE_TIME).OnComplete([this] {
            if (close) closeTween = UiShortcuts::DOFade(*close, 1, SLIDE_TIME);
        });
    }
    // Without a game there is no progress to show, so the map only slides in, and its scroll
    // position and path fills stay as they were.
    if (!Controller::game) return;
    ScrollTo(Controller::game->LocationIndex() == GameController::EARTH ? nullptr : moon);
    // With id 5 and fraction 0, PathFill gives 1.357: the segment to the Moon is full and the one
    // to Mars stands at 0.357.
    auto [id, fraction] = Controller::game->GetGlobalProgress();
    std::vector<float> fills = SegmentFills(PathFill(id, fraction), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) paths[i]->targetOffset = fills[i];
}

// The map opens where the player builds: at its foot on the Earth, with `planet` (the Moon) in
// the middle of the screen elsewhere, as far as the map reaches. The content stands on the
// frame's bottom edge: its anchored height is how far its foot is above that edge.
void Map::ScrollTo(const MapPlanetItem* planet) {
    if (!scroll) return;
    // Leftover scrolling speed would carry the content away from the place set below.
    scroll->StopMovement();
    float foot = 0.0f;
    if (planet) {
        const float view = scroll->GetComponent<engine::RectTransform>()->Size().y;
        const float y = planet->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
        // With a view 1600 high, content 4300 high and the planet at 2025, the foot goes to 800 -
        // 2025 = -1225, inside the range -2700 to 0. The inner min keeps the lower bound from
        // rising above 0 when the content is shorter than the view, since std::clamp needs ordered
        // bounds.
        foot = std::clamp(view * 0.5f - y, std::min(0.0f, view - content->Size().y), 0.0f);
    }
    content->SetAnchoredPosition({content->AnchoredPosition().x, foot});
}

// The object stays active until the slide ends and is switched off in the completion callback;
// doing it at once would cut the slide short. The screen's interface and the dimmer do not wait
// for that.
void Map::Hide() {
    if (close) closeTween = UiShortcuts::DOFade(*close, 0, SLIDE_TIME);
    if (rectTransform) {
        Extensions::Stop(&slideTween);
        slideTween = UiShortcuts::DoAnchorOnlyX(*rectTransform, HIDDEN_X, SLIDE_TIME).OnComplete([this] {
            GetGameObject().SetActive(false);
        });
    }
    if (Controller::ui) Controller::ui->ShowScreenUI(false);
    if (darker) darker->Hide();
    if (Controller::sound) Controller::sound->PlayCloseMenu();
}

// The slide is stopped before the object goes off, so that no tween is left moving a closed panel.
// The dimmer's object is switched off directly instead of through its Hide, and no closing sound
// is played.
void Map::HideImmediately() {
    Extensions::Stop(&slideTween);
    GetGameObject().SetActive(false);
    if (darker) darker->GetGameObject().SetActive(false);
    if (Controller::ui) Controller::ui->ShowScreenUI(false);
}

// An id without a marker is ignored, as is any id before Init has filled the map.
void Map::Unlock(int milestoneId) {
    auto found = milestones.find(milestoneId);
    if (found != milestones.end()) found->second->SetEnabled(true);
}

// This and the other planet button methods use the planet pointers unchecked, so they may be
// called only after Init.
void Map::HideEarthButton() { earth->ShowDisabledText(Words().YOU_ARE_HERE); }

void Map::HideMoonButton() { moon->ShowDisabledText(Words().YOU_ARE_HERE); }

void Map::ShowEarthButton() { earth->ShowButton(true, Words().PLAY, MapPlanetItem::ButtonSprite::GREEN); }

void Map::ShowMoonButton(const std::string& text, bool canClick, MapPlanetItem::ButtonSprite sprite) {
    moon->ShowButton(canClick, text, sprite);
}

// The map changes nothing itself on a click; the game decides what follows and calls back to
// update the buttons or close the map.
void Map::EarthButtonClicked() {
    if (Controller::game) Controller::game->EarthClicked();
}

void Map::MoonButtonClicked() {
    if (Controller::game) Controller::game->MoonClicked();
}

}  // namespace game
