/*
 * Runs the Earth location's scenery as the building's height changes: fog, clouds, music, the next
 * planet and the moon button. Init sets the base state and then applies the floors already built.
 * While building, fog follows the landed blocks; when the floor in view moves up or down, it is
 * tweened to the target instead. The flags record which threshold effects have been applied, so
 * each is triggered on a crossing and not again on every floor.
 */
#include "game/core/Earth.h"

#include <glm/common.hpp>

#include "engine/core/Ease.h"
#include "engine/render/RenderSettings.h"
#include "game/construction/MeshController.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/scene/AmbientMusic.h"
#include "game/services/Leaderboards.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
constexpr float FOG_START = 300.0f, FOG_END = 1500.0f;
constexpr engine::Color FOG_COLOUR{0.7122642f, 0.9124619f, 1.0f, 1.0f};
// The fog the clouds leave behind, from which it opens out again.
constexpr float OPEN_FOG_START = 5000.0f, OPEN_FOG_END = 10000.0f;
constexpr float DOWN_TWEEN_SECONDS = 0.5f;

// These are the track indexes passed to TurnLocationMusic. The function Music below hides the
// enum's name, but the enumerators stay usable.
enum Music { GROUND = 0, ABOVE_CLOUDS = 1, MOON_IN_SIGHT = 2 };

engine::Fog& Fog() { return engine::RenderSettings::Main().fog; }

bool MoonUnlocked() { return Controller::game && Controller::game->IsMoonUnlocked(); }

void SetFog(float start, float end) {
    Fog().start = start;
    Fog().end = end;
}

void Music(int index) {
    if (Controller::ambient) Controller::ambient->TurnLocationMusic(index);
}

// The fog of floor n at progress a through the closing (290..299) or opening (300..310) span.
bool FogTarget(int n, float a, int openFrom, float& start, float& end) {
    if (n >= 290 && n <= 299) {
        start = Extensions::Exp(100, 30, a);
        end = Extensions::Exp(1000, 70, a);
        return true;
    }
    // Building passes openFrom 301 and moving the view passes 300, so the ten-floor opening span
    // starts one floor earlier for the latter.
    if (n >= openFrom && n <= openFrom + 9) {
        start = Extensions::Exp2(30, OPEN_FOG_START, a);
        end = Extensions::Exp2(70, OPEN_FOG_END, a);
        return true;
    }
    // Outside both spans the outputs are untouched and the caller must leave the fog as it is.
    return false;
}
}  // namespace

// The tween's setter and the coin listener both capture `this`, so both must be gone before the
// object is.
Earth::~Earth() {
    downTween.Kill();
    StopListening();
}

void Earth::Init() {
    if (Controller::mesh) Controller::mesh->LoadEarth();
    if (Controller::ui) Controller::ui->MarkMapLocation(0);
    engine::Fog& fog = Fog();
    fog.enabled = true;
    fog.colour = FOG_COLOUR;
    // The base fog stays in place unless the floor count below falls within a fog span or reaches
    // the floor that turns fog off.
    SetFog(FOG_START, FOG_END);
    if (Controller::localization) Controller::localization->SetLocation("earth");
    Leaderboards::SwitchLeaderboard(0);
    // The ground track first: the floors already passed then choose the track they call for, so
    // a building loaded above the clouds does not start with the ground music.
    Music(GROUND);
    CalculateFogValue(controller.levelsCount);
    FloorFinished(controller.levelsCount);
}

void Earth::AddBlock(int levelsCount) {
    // Once the far floor has switched the fog off, landing blocks no longer change it.
    if (!farFog) CalculateFogValue(levelsCount);
}

void Earth::CalculateFogValue(int n) {
    // Landed blocks move the fog within a floor: on floor 295 with 5 of 10 landed, progress is
    // (0.5 + 5) * 0.1 = 0.55. A zero count gives no fraction instead of dividing by zero.
    float landed = controller.count > 0 ? static_cast<float>(controller.falledBlocks) / controller.count : 0.0f;
    int span = n >= 290 && n <= 299 ? 290 : 301;
    float start = 0, end = 0;
    if (FogTarget(n, (landed + static_cast<float>(n - span)) * 0.1f, 301, start, end)) SetFog(start, end);
}

// The checks are separate, not chained, because a loaded building can pass several thresholds in
// one call. Their order matters for music: the last track requested wins.
void Earth::FloorFinished(int n) {
    if (n >= CLOUDS_FLOOR && !clouds) {
        clouds = true;
        if (Controller::mesh) Controller::mesh->ShowClouds();
        Music(ABOVE_CLOUDS);
    }
    if (n >= FAR_FOG_FLOOR && !farFog) {
        farFog = true;
        Fog().enabled = false;
    }
    if (n >= NEXT_PLANET_FLOOR && !nextPlanet) {
        nextPlanet = true;
        if (Controller::mesh) Controller::mesh->ShowNextPlanet(0);
        Music(MOON_IN_SIGHT);
    }
    if (n >= MOON_FLOOR && !moonReached) {
        moonReached = true;
        if (Controller::ui) Controller::ui->HideGlobalProgress();
        MoonReached();
    }
}

// Undoes the clouds and the switched-off fog. The next planet and moon flags stay set, so those
// steps do not run again on the way back up.
void Earth::FloorGoesDown(int n) {
    if (n < CLOUDS_FLOOR && clouds) {
        clouds = false;
        if (Controller::mesh) Controller::mesh->HideClouds(n);
        Music(GROUND);
    }
    if (n <= FAR_FOG_FLOOR - 1 && farFog) {
        farFog = false;
        Fog().enabled = true;
        SetFog(OPEN_FOG_START, OPEN_FOG_END);
    }
    // Must follow the reset above, since the tween takes the current fog as its starting point.
    CalculateFogValueDown(n);
}

void Earth::FloorGoesUp(int n) {
    FloorFinished(n);
    CalculateFogValueDown(n);
}

// Shows either the play button or the price, and while the moon is locked keeps the price button
// in step with the coins until it is bought.
void Earth::MoonReached() {
    if (MoonUnlocked()) {
        ShowUnlockedMoon();
        return;
    }
    ShowMoonPrice(controller.Points());
    // Drops an earlier listener first, so its id is not overwritten and lost.
    StopListening();
    coinsListener_ = controller.AddPointsChangedListener([this](double points) {
        if (!MoonUnlocked()) {
            ShowMoonPrice(points);
            return;
        }
        // Bought: the button says "play" from now on, and the coins need no watching.
        StopListening();
        ShowUnlockedMoon();
    });
}

void Earth::ShowMoonPrice(double points) {
    UIController* ui = Controller::ui;
    if (!ui) return;
    bool affordable = points >= LevelsController::MoonPrice;
    ui->ShowMoonButton("<sprite=0>" + Extensions::ToKMB(LevelsController::MoonPrice), affordable,
                       UIController::MapButtonSprite::BLUE);
    affordable ? ui->ShowMapAlert() : ui->HideMapAlert();
}

void Earth::ShowUnlockedMoon() {
    UIController* ui = Controller::ui;
    if (!ui) return;
    ui->ShowMoonButton(Controller::localization ? Controller::localization->PLAY : "play", true,
                       UIController::MapButtonSprite::GREEN);
    ui->HideMapAlert();
}

// A negative id means no listener; resetting it makes repeated calls harmless, as from the
// destructor after a purchase.
void Earth::StopListening() {
    if (coinsListener_ < 0) return;
    controller.RemovePointsChangedListener(coinsListener_);
    coinsListener_ = -1;
}

// Uses whole floors without landed blocks: floor 295 gives 0.5, and so does floor 305. A floor
// outside the spans returns early, leaving a running tween to finish.
void Earth::CalculateFogValueDown(int n) {
    int span = n >= 290 && n <= 299 ? 290 : 300;
    float targetStart = 0, targetEnd = 0;
    if (!FogTarget(n, static_cast<float>(n - span) * 0.1f, 300, targetStart, targetEnd)) return;
    // Stopped before the fog is read, so the new tween starts from the values on screen.
    downTween.Kill();
    lastFogStart = Fog().start;
    lastFogEnd = Fog().end;
    // Shared by both lambdas, because the tween outlives this call.
    auto progress = std::make_shared<float>(0.0f);
    downTween = engine::Tween::To<float>(
                    [progress] { return *progress; },
                    [this, progress, targetStart, targetEnd](const float& t) {
                        *progress = t;
                        // One progress value drives both distances, so they arrive together.
                        SetFog(glm::mix(lastFogStart, targetStart, t), glm::mix(lastFogEnd, targetEnd, t));
                    },
                    1.0f, DOWN_TWEEN_SECONDS)
                    .SetEase(engine::Ease::OUT_CUBIC);
}

}  // namespace game
