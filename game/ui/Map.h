#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/ui/MapPlanetItem.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class CurveMesh;
class Darker;
class MapMilestoneItem;
struct SettingsV2;

// The map of the way up: the Earth, the Moon and Mars with the milestones between them, a path
// that fills with the player's progress over every location, and the planet buttons that move
// the player between the Earth and the Moon (or buy the way to the Moon). It slides in from the
// left over a dimmer; a tap on its background closes it. Built once per run from the save.
class Map : public engine::Component {
public:
    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr float HIDDEN_X = -900.0f;
    static constexpr int MOON_FLOORS = 1000;  // the floor count at which the way to the Moon opens
    // Where the markers stand in the content, in the order they are made.
    static constexpr std::array<glm::vec2, 7> positions{{{726, 116.3f},
                                                         {411, 751},
                                                         {499, 1361},
                                                         {292.8f, 1875.4f},
                                                         {632.1f, 2684.8f},
                                                         {317.7f, 3367},
                                                         {630, 4000}}};
    // The markers stand this much higher in the content than `positions` say, so that the Earth's
    // name and button under its picture are inside the screen when the map rests at its foot.
    static constexpr float BOTTOM_MARGIN = 150.0f;
    // The path's fill at each milestone boundary, over both segments (1 is the Moon, 2 Mars).
    static constexpr std::array<float, 7> milestonesPaths{0, 0.37f, 0.723f, 1, 1.357f, 1.701f, 2};

    // Set by the scene.
    engine::Button* backField = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::GameObject* mapPlanetPrefab = nullptr;
    engine::GameObject* mapMilestonePrefab = nullptr;
    engine::GameObject* mapMilestoneLeftPrefab = nullptr;
    std::vector<CurveMesh*> paths;
    Darker* darker = nullptr;
    engine::Graphic* close = nullptr;
    // The planets' pictures (Earth, Moon, Mars) and the planet buttons' faces (blue, green, cannot press).
    std::array<std::shared_ptr<const engine::Sprite>, 3> planetSprites;
    std::array<std::shared_ptr<const engine::Sprite>, 3> buttonSprites;

    MapPlanetItem* earth = nullptr;
    MapPlanetItem* moon = nullptr;
    MapPlanetItem* mars = nullptr;
    std::map<int, MapMilestoneItem*> milestones;

    // Adds the map to the "Map" node of its panel ("map"), finds its parts and templates and lays
    // its path; throws naming what is missing.
    static Map& Bind(engine::GameObject& panel);
    // The path's fill for the milestone the player works toward and the fraction of it done.
    static float PathFill(int milestoneId, float fraction);
    // Where marker `at` stands in the content: its entry of `positions`, raised by the margin.
    static glm::vec2 Spot(std::size_t at) { return positions[at] + glm::vec2(0, BOTTOM_MARGIN); }
    // That fill shared out over the path segments: each takes up to 1, the rest goes on.
    static std::vector<float> SegmentFills(float fill, std::size_t segments);

    void Awake() override;
    void OnEnable() override;

    // Builds the markers from the save (once a run) and binds the planet buttons.
    void Init(const SettingsV2& settings);
    // The Moon shows the floor count at which it opens.
    void ShowMoonFloors();
    void Show();
    void Hide();
    // Closes at once, without sliding (a location change).
    void HideImmediately();
    // A reached milestone's marker turns coloured; the planets' milestones have none.
    void Unlock(int milestoneId);
    void HideEarthButton();
    void HideMoonButton();
    void ShowEarthButton();
    void ShowMoonButton(const std::string& text, bool canClick, MapPlanetItem::ButtonSprite sprite);
    void EarthButtonClicked();
    void MoonButtonClicked();
    void Localize() {}

    bool IsInit() const { return earth != nullptr; }

private:
    MapPlanetItem& MakePlanet(int at, const std::string& name, const std::string& floors, int picture);
    void Place(engine::GameObject& marker, int at);
    void ScrollTo(const MapPlanetItem* planet);

    engine::RectTransform* rectTransform = nullptr;
    engine::Tween slideTween;
    engine::Tween closeTween;
};

}  // namespace game
