/*
 * Dresses the scene for the Moon on load, then changes it as the floor count passes three
 * thresholds. Each has its own flag, and the tests use >= so that a count which jumps past a
 * threshold still triggers it.
 */
#include "game/core/Moon.h"

#include "engine/render/RenderSettings.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/scene/AmbientMusic.h"
#include "game/services/Leaderboards.h"
#include "game/ui/UIController.h"

namespace game {

void Moon::Init() {
    if (Controller::mesh) Controller::mesh->LoadMoon();
    engine::RenderSettings::Main().fog.enabled = false;
    if (Controller::ui) Controller::ui->MarkMapLocation(1);
    if (Controller::localization) Controller::localization->SetLocation("moon");
    Leaderboards::SwitchLeaderboard(1);
    if (Controller::ambient) Controller::ambient->TurnLocationMusic(MUSIC);
}

void Moon::FloorFinished(int n) {
    MeshController* world = Controller::mesh;
    if (n >= GLOW_FLOOR && !glow) {
        glow = true;
        if (world) {
            world->HideGround();
            world->ShowMoonGlow();
        }
    }
    if (n >= NEXT_PLANET_FLOOR && !nextPlanet) {
        nextPlanet = true;
        if (world) world->ShowNextPlanet(1);
        // The belt is shown only below 1000 floors. A load at 700 shows planet and belt and
        // returns; a load at 1200 skips the belt and goes on to the Mars step in the same call.
        if (n < MARS_FLOOR) {
            if (world) world->ShowAsteroids();
            return;
        }
    }
    if (n >= MARS_FLOOR && !marsReached) {
        marsReached = true;
        if (Controller::ui) Controller::ui->HideGlobalProgress();
        if (world) world->HideAsteroids(false);
    }
}

}  // namespace game
