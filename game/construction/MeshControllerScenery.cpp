// The Earth's and the Moon's scenery as the block world owns it: the location's block materials,
// the ground with its water and islands or craters, the planet below and the next one in the sky,
// the stars and asteroids, and the planes and baked levels that follow the building down.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "game/construction/ChunkMeshHost.h"
#include "game/construction/MeshController.h"
#include "game/core/PlanetSystem.h"
#include "game/scene/Asteroids.h"
#include "game/scene/Bounce.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/NpcController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
// Starting positions in the world. Later moves change only y, so x and z here stay valid and
// HideClouds can work out a lowered place by subtracting from y.
const glm::vec3 GROUND_PLACE{13.5f, 0.0f, 13.5f};
const glm::vec3 WATER_PLACE{15.0f, 0.875f, 15.0f};
const glm::vec3 MOON_PLANET_PLACE{13.5f, 1.0f, 13.5f};
constexpr int FIRST_MILESTONE_END = 300;
// The building's shadow on the sea: it falls from at most the window's top, with the sun 50 degrees
// up (a shadow 0.84 times the height long), beyond the corner of the building's 30 x 30 footprint.
constexpr float BUILDING_TOP = 40.0f;
// Half the diagonal of the footprint is 15 * sqrt(2), about 21.2, rounded up so that the corner
// itself lies within the reach.
constexpr float FOOTPRINT_CORNER = 22.0f;
// Kept a little above the true 0.84, so the reach comes out too long rather than cutting the
// shadow short.
constexpr float SHADOW_PER_HEIGHT = 0.9f;
// Islands closer to the water line than this would tint without end (one over their height).
constexpr float FLATTEST_ISLAND = 0.05f;
// Where the next planet hangs: along the camera's view, raised toward the top of the picture.
constexpr float NEXT_PLANET_RISE = 0.19f;
constexpr float NEXT_PLANET_SIDE = 0.07f;
constexpr float NEXT_PLANET_DISTANCE = 2200.0f;
// Heights above the ground over which the sky deepens, then gives way to space.
constexpr float HIGH_SKY_FROM = 600.0f, HIGH_SKY_TO = 1400.0f;
// Space begins 200 above the point where the deepened sky is complete, so the two blends in
// SkyColor never overlap.
constexpr float SPACE_FROM = 1600.0f, SPACE_TO = 3200.0f;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Lowers by a positive offset and raises by a negative one; TranslateOldLevels relies on the
// negative case.
void MoveDown(engine::GameObject* object, float offset) {
    if (!object) return;
    engine::Transform& transform = object->GetTransform();
    transform.SetPosition(transform.Position() - glm::vec3(0.0f, offset, 0.0f));
}

// A null mesh or material leaves the renderer's current one in place, so callers can swap just one
// of the two.
void ShowMesh(engine::GameObject* object, const std::shared_ptr<engine::Mesh>& mesh,
              const std::shared_ptr<engine::Material>& material = nullptr) {
    if (!object) return;
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    if (mesh) renderer->mesh = mesh;
    if (material) renderer->SetMaterial(material);
}

// Works on a copy because the render queue belongs to the material: changing it on the original
// would move everything else drawn with that material. Null gives null, which the users of the
// copies check for.
std::shared_ptr<engine::Material> QueuedCopy(const std::shared_ptr<engine::Material>& material, int queue) {
    if (!material) return nullptr;
    auto copy = material->Copy();
    copy->SetRenderQueue(queue);
    return copy;
}
}  // namespace

// Needs mainMaterials filled in first, since a null entry gives null copies and
// UseLocationMaterials then keeps whatever material was current.
void MeshController::MakeSceneryMaterials() {
    for (int i = 0; i < 2; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        scenery.customBlocksMaterials[at] = QueuedCopy(scenery.mainMaterials[at], engine::RenderQueue::CUSTOM_BLOCKS);
        scenery.chunksMaterials[at] = QueuedCopy(scenery.mainMaterials[at], engine::RenderQueue::CHUNKS);
    }
    UpdateWaterLevel();
}

// Gives each island a material of its own, because the depth tint differs per island. The list
// stays parallel to scenery.islands: an island without a material still adds a null entry, so
// index i means the same island in both.
void MeshController::MakeIslandMaterials() {
    scenery.islandsMaterials.clear();
    for (engine::MeshRenderer* island : scenery.islands) {
        auto own = island->GetMaterial() ? island->GetMaterial()->Copy() : nullptr;
        if (own) {
            // Height is the distance from world y = 0 at the time of the call. An island at y = -4
            // gets 1 / 4 = 0.25; one at y = 0 is clamped to 0.05 and gets 20.
            float height = std::abs(island->GetTransform().Position().y);
            // An island standing on the water line would divide by zero: it counts as barely under.
            own->SetFloat("_WaterDepth", 1.0f / std::max(height, FLATTEST_ISLAND));
            island->SetMaterial(own);
        }
        scenery.islandsMaterials.push_back(own);
    }
}

// Makes one location's materials current. The location indexes two-element arrays without a check,
// so it must be EARTH or MOON. An empty slot keeps the previous material instead of clearing it.
void MeshController::UseLocationMaterials(int location) {
    std::size_t at = static_cast<std::size_t>(location);
    scenery.location = location;
    if (scenery.mainMaterials[at]) main = scenery.mainMaterials[at];
    if (scenery.customBlocksMaterials[at]) customBlocksMain = scenery.customBlocksMaterials[at];
    if (scenery.chunksMaterials[at]) scenery.chunksMain = scenery.chunksMaterials[at];
    // The shader is changed inside the one translucent material, so renderers that already hold it
    // follow without being assigned again.
    if (translucent && scenery.translucentShaders[at]) translucent->SetShader(scenery.translucentShaders[at]);
    if (scenery.chunksMain) {
        for (engine::MeshRenderer* chunk : scenery.chunkRenderers) chunk->SetMaterial(scenery.chunksMain);
    }
    // The baker has to get the same material as the chunk renderers above, or newly baked floors
    // would look different from the live ones; main is the fallback when there is no chunk copy.
    if (chunkMeshes) chunkMeshes->baker.SetMaterials(scenery.chunksMain ? scenery.chunksMain : main, translucent);
    if (ui && main) ui->UpdateBlocksMaterial(main);
    // The null mesh keeps the stairs' shape and changes just their material.
    ShowMesh(StairsObject(), nullptr, main);
}

// Resets the scenery to the start of an Earth building, undoing both the Moon's meshes and any
// lowering by TranslatePlanes. Every object is optional and is skipped when absent.
void MeshController::LoadEarth() {
    UseLocationMaterials(SceneryObjects::EARTH);
    if (scenery.planetSystem) scenery.planetSystem->Hide();
    if (scenery.ground) {
        scenery.ground->SetActive(true);
        scenery.ground->GetTransform().SetPosition(GROUND_PLACE);
        ShowMesh(scenery.ground, scenery.earthGroundMesh, scenery.groundMaterial);
        // Bounded by both lists, because the materials list can be shorter, for instance empty
        // before MakeIslandMaterials has run.
        for (std::size_t i = 0; i < scenery.islands.size() && i < scenery.islandsMaterials.size(); ++i) {
            ShowMesh(&scenery.islands[i]->GetGameObject(), scenery.islandMesh, scenery.islandsMaterials[i]);
        }
    }
    if (scenery.water) {
        scenery.water->SetActive(true);
        scenery.water->GetTransform().SetPosition(WATER_PLACE);
        ShowMesh(scenery.water, scenery.earthWaterMesh);
    }
    SetActive(scenery.stars, false);
    // Must come after the water is put back, since the level is read from the water's position.
    UpdateWaterLevel();
    HideAsteroids(true);
}

// The Moon reuses the Earth's ground object and islands with other meshes and one shared crater
// material. Ground and planet are both visible here, so TranslatePlanes moves the two together.
void MeshController::LoadMoon() {
    UseLocationMaterials(SceneryObjects::MOON);
    if (PlanetSystem* planets = scenery.planetSystem) {
        planets->SwitchMaterial(SceneryObjects::MOON);
        planets->Show(false, false);
        planets->GetTransform().SetPosition(MOON_PLANET_PLACE);
    }
    if (scenery.ground) {
        scenery.ground->SetActive(true);
        scenery.ground->GetTransform().SetPosition(GROUND_PLACE);
        ShowMesh(scenery.ground, scenery.moonGroundMesh, scenery.moonGroundMaterial);
        for (engine::MeshRenderer* island : scenery.islands) {
            ShowMesh(&island->GetGameObject(), scenery.craterMesh, scenery.craterMaterial);
        }
    }
    SetActive(scenery.water, false);
    SetActive(scenery.stars, false);
    if (scenery.nextPlanet) scenery.nextPlanet->Hide();
    HideAsteroids(true);
}

// Swaps ground and water for the planet seen from above. The early return keeps a repeated call
// from putting the planet back at the ground's position after TranslatePlanes has lowered it.
void MeshController::ShowClouds() {
    PlanetSystem* planets = scenery.planetSystem;
    if (!planets || planets->IsShowing) return;
    planets->SwitchMaterial(SceneryObjects::EARTH);
    planets->Show(true, true);
    SetActive(scenery.water, false);
    SetActive(scenery.ground, false);
    // The hidden ground keeps its position, so the planet takes over exactly where the ground was
    // and Altitude does not jump at the switch.
    glm::vec3 place = scenery.ground ? scenery.ground->GetTransform().Position() : GROUND_PLACE;
    // Lowered by the floors between 300 and the end of the Earth's first milestone, which is 300.
    place.y -= avgFloorHeight * static_cast<float>(300 - FIRST_MILESTONE_END);
    planets->GetTransform().SetPosition(place);
    SetActive(scenery.stars, true);
}

// Reverses ShowClouds, and does nothing unless the planet is showing.
void MeshController::HideClouds(int levels) {
    PlanetSystem* planets = scenery.planetSystem;
    if (!planets || !planets->IsShowing) return;
    planets->Hide();
    // The ground did not move while it was hidden, so its place is computed afresh from the start.
    // With an average floor height of 3 and 100 levels, the ground goes to y = -300 and the water
    // to 0.875 - 300 = -299.125.
    float down = avgFloorHeight * static_cast<float>(levels);
    if (scenery.ground) {
        scenery.ground->SetActive(true);
        scenery.ground->GetTransform().SetPosition(GROUND_PLACE - glm::vec3(0.0f, down, 0.0f));
    }
    if (scenery.water) {
        scenery.water->SetActive(true);
        scenery.water->GetTransform().SetPosition(WATER_PLACE - glm::vec3(0.0f, down, 0.0f));
    }
    UpdateWaterLevel();
    SetActive(scenery.stars, false);
}

void MeshController::ShowNextPlanet(int index) {
    if (scenery.nextPlanet) scenery.nextPlanet->Show(index);
}

void MeshController::HideNextPlanet() {
    if (scenery.nextPlanet) scenery.nextPlanet->Hide();
}

void MeshController::ShowMoonGlow() {
    if (scenery.planetSystem) scenery.planetSystem->ShowMoonGlow();
    SetActive(scenery.stars, true);
}

void MeshController::HideGround() { SetActive(scenery.ground, false); }

void MeshController::ShowAsteroids() {
    if (scenery.asteroids) scenery.asteroids->Show();
}

// The location loaders ask for the immediate way, which switches the object off at once; otherwise
// the field's own Hide decides how it goes.
void MeshController::HideAsteroids(bool immediately) {
    Asteroids* field = scenery.asteroids;
    if (!field || !field->IsShowing) return;
    if (immediately) {
        field->GetGameObject().SetActive(false);
    } else {
        field->Hide();
    }
}

void MeshController::SetQualityShaders(const QualityShaders& quality) {
    // Skips the pair when either the material or the shader is missing, so a quality set may leave
    // shaders out. A queue of -1 means the material keeps the queue it has.
    auto set = [](const std::shared_ptr<engine::Material>& material, const std::shared_ptr<const engine::Shader>& shader,
                  int queue) {
        if (!material || !shader) return;
        material->SetShader(shader);
        if (queue >= 0) material->SetRenderQueue(queue);
    };
    for (int i = 0; i < 2; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        // Main, custom-block and chunk materials are separate objects, so each needs the shader;
        // setting it on the main one alone would not reach the copies.
        const auto& shader = i == SceneryObjects::EARTH ? quality.earth : quality.moon;
        set(scenery.mainMaterials[at], shader, -1);
        set(scenery.customBlocksMaterials[at], shader, engine::RenderQueue::CUSTOM_BLOCKS);
        set(scenery.chunksMaterials[at], shader, engine::RenderQueue::CHUNKS);
    }
    set(scenery.waterMaterial, quality.water, -1);
    if (scenery.planetSystem) {
        for (const auto& planet : scenery.planetSystem->materials) set(planet, quality.planet, -1);
    }
    set(scenery.groundMaterial, quality.ground, engine::RenderQueue::GROUND);
    for (const auto& island : scenery.islandsMaterials) set(island, quality.island, engine::RenderQueue::ISLANDS);
}

// Copies the water's height into the materials that depend on it. It has to run after every move
// of the water, or the ground and islands would be tinted for the old level.
void MeshController::UpdateWaterLevel() {
    if (!scenery.water) return;
    float level = scenery.water->GetTransform().Position().y;
    if (scenery.groundMaterial) scenery.groundMaterial->SetFloat("_WaterLevel", level);
    // The reach grows as the water sinks: at level 0.875 it is 22 + 0.9 * 39.125, about 57.2, and
    // at level -30 it is 22 + 0.9 * 70 = 85. Water at 40 or higher leaves just the 22 of the
    // footprint.
    if (scenery.waterMaterial) {
        // The water reads the shadow map only where the building's shadow can reach it.
        float reach = FOOTPRINT_CORNER + SHADOW_PER_HEIGHT * std::max(0.0f, BUILDING_TOP - level);
        scenery.waterMaterial->SetVector("_ShadowReach", glm::vec4(WATER_PLACE.x, WATER_PLACE.z, reach, 0.0f));
    }
    for (const auto& island : scenery.islandsMaterials) {
        if (island) island->SetFloat("_WaterLevel", level);
    }
}

// Lowers whatever stands below the building. An active ground selects the near view, where ground
// and water move and the planet joins them if showing; otherwise the planet moves alone. The
// running total counts each call, even when there was nothing to move.
void MeshController::TranslatePlanes(float offset, bool withStairs) {
    planesTranslation_ += offset;
    if (scenery.ground && scenery.ground->ActiveSelf()) {
        MoveDown(scenery.water, offset);
        MoveDown(scenery.ground, offset);
        UpdateWaterLevel();
        if (scenery.planetSystem && scenery.planetSystem->IsShowing) MoveDown(&scenery.planetSystem->GetGameObject(), offset);
    } else if (scenery.planetSystem) {
        MoveDown(&scenery.planetSystem->GetGameObject(), offset);
    }
    if (withStairs) MoveDown(StairsObject(), offset);
}

void MeshController::TranslatePlanesByFloors(int floors) {
    TranslatePlanes(avgFloorHeight * static_cast<float>(floors), true);
}

// Lowers the planes by the height the old levels have been scrolled up, which cancels the rise
// TranslateOldLevels gives them when called with the camera. Call it before ResetScrollings, which
// sets that height to zero.
void MeshController::TranslatePlanesAsOldLevels() {
    if (scenery.oldLevels) TranslatePlanes(scenery.oldLevels->GetTransform().LocalPosition().y, true);
}

// Scrolls the baked levels by height, upward when positive, and hides or shows one child per call
// however large the height is. A height of 0 counts as a step up.
void MeshController::TranslateOldLevels(int height, bool withCamera) {
    engine::GameObject* levels = scenery.oldLevels;
    if (!levels) return;
    engine::Transform& transform = levels->GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.0f, static_cast<float>(height), 0.0f));
    if (withCamera) {
        if (cameraSmooth) cameraSmooth->ChangeY(static_cast<float>(-height));
        // The minus sign turns lowering into raising, so the planes travel in the same direction
        // as the levels.
        TranslatePlanes(static_cast<float>(-height), true);
    }
    // Each step up hides the highest baked level still shown; each step down shows the lowest
    // hidden one again.
    scenery.lastChild += height >= 0 ? -1 : 1;
    int count = levels->ChildCount();
    // With 10 children and lastChild at 0, a step up makes lastChild -1 and hides child 9, and the
    // next hides child 8. A step down then brings lastChild back to -1 and shows child 10 - 1 - 1
    // = 8 again.
    int index = count + scenery.lastChild - (height < 0 ? 1 : 0);
    // Scrolling past either end still changes lastChild but touches no child, so equal steps back
    // stay in balance.
    if (index >= 0 && index < count) levels->GetChild(index).SetActive(height < 0);
}

// Resets the position and the counter but leaves hidden children hidden; ShowOldLevels brings
// those back.
void MeshController::ResetScrollings() {
    if (engine::GameObject* levels = scenery.oldLevels) {
        glm::vec3 position = levels->GetTransform().LocalPosition();
        if (position.y != 0.0f) levels->GetTransform().SetLocalPosition({position.x, 0.0f, position.z});
    }
    scenery.lastChild = 0;
}

// Relies on the hidden levels forming one run at the end of the child list, as TranslateOldLevels
// leaves them, so the first active level ends the search.
void MeshController::ShowOldLevels() {
    engine::GameObject* levels = scenery.oldLevels;
    if (!levels) return;
    for (int i = levels->ChildCount() - 1; i >= 0; --i) {
        engine::GameObject& level = levels->GetChild(i);
        if (level.ActiveSelf()) break;
        level.SetActive(true);
    }
}

// Paired with TurnOffFast, which switches both calls back and then redraws the eight chunks.
void MeshController::HideCustomBlocks() {
    customPool_->TurnFast(true);
    if (npcs) npcs->TurnFast(true);
    ReleaseDoors();
}

void MeshController::TurnOffFast() {
    customPool_->TurnFast(false);
    if (npcs) npcs->TurnFast(false);
    for (int chunk = 0; chunk < 8; ++chunk) RedrawChunk(chunk);
}

// Switches off just the drops still in motion; blocks that have landed stay visible.
void MeshController::HideFallingBlocks() {
    for (Pool<Bounce>* pool : {pool_.get(), customPool_.get()}) {
        for (Bounce* drop : *pool) {
            if (drop->GetGameObject().ActiveSelf() && drop->IsRunning()) drop->GetGameObject().SetActive(false);
        }
    }
}

void MeshController::DrawTwoHistoryFloors(int height, int level) {
    if (chunkMeshes) chunkMeshes->DrawTwoHistoryFloors(height, level);
}

void MeshController::ClearBottomFloors() {
    if (chunkMeshes) chunkMeshes->baker.ClearBottomFloors();
}

void MeshController::ShowStairs(bool show) { SetActive(StairsObject(), show); }

// Prefers the scenery's own stairs over the chunk meshes' ones. The result may be null, which
// SetActive, MoveDown and ShowMesh accept.
engine::GameObject* MeshController::StairsObject() const {
    if (scenery.stairsMesh) return scenery.stairsMesh;
    return chunkMeshes ? chunkMeshes->stairs : nullptr;
}

// The tween reports the total so far while TranslatePlanes wants a step, so the last total is
// remembered. For deltaY = 2, reports of 0.5, 1.2 and 2 give steps of 0.5, 0.7 and 0.8.
void MeshController::FixPlanes(float deltaY) {
    // Held by shared pointer because both lambdas outlive this call and must see the same value.
    auto moved = std::make_shared<float>(0.0f);
    engine::Tween::To<float>([moved] { return *moved; },
                             [this, moved](const float& value) {
                                 TranslatePlanes(value - *moved, false);
                                 *moved = value;
                             },
                             deltaY, 0.4f)
        .SetTarget(&GetGameObject());
}

void MeshController::MoveAsteroidsDown(int rows) {
    Asteroids* field = scenery.asteroids;
    if (!field || !field->IsShowing) return;
    // Moves the asteroids one by one, one unit per row, and leaves the field's own position alone.
    for (engine::GameObject* asteroid : field->GetGameObject().Children()) MoveDown(asteroid, static_cast<float>(rows));
}

void MeshController::UpdateSky() {
    if (!cameraSmooth) return;
    engine::Transform& eye = cameraSmooth->GetTransform();
    const glm::vec3 at = eye.Position();
    if (PlanetSystem* planets = scenery.planetSystem; planets && planets->IsShowing) {
        planets->UpdateAll(at.y - planets->GetTransform().Position().y);
    }
    // Placed anew from the camera on each call, so the planet keeps its spot in the picture
    // however the camera moves. The offsets put it about 11 degrees up and 4 degrees to the right
    // of the view direction.
    if (NextPlanet* next = scenery.nextPlanet; next && next->IsNextPlanetShow) {
        // High in the picture and a little to the right, far beyond the building.
        glm::vec3 toward = glm::normalize(eye.Forward() + eye.Up() * NEXT_PLANET_RISE + eye.Right() * NEXT_PLANET_SIDE);
        next->GetTransform().SetPosition(at + toward * NEXT_PLANET_DISTANCE);
    }
    // Centred on the eye, so the stars never come nearer as the camera climbs.
    if (scenery.stars) scenery.stars->GetTransform().SetPosition(at);
    float darkness = scenery.location == SceneryObjects::MOON ? 1.0f : SpaceShare(Altitude(at.y));
    if (scenery.starsMaterial) scenery.starsMaterial->SetFloat("_Alpha", darkness);
    if (engine::Camera* lens = cameraSmooth->GetGameObject().GetComponent<engine::Camera>()) {
        lens->backgroundColor = SkyColor(Altitude(at.y));
    }
    if (scenery.waterMaterial && scenery.water && scenery.water->ActiveSelf()) {
        scenery.waterMaterial->SetFloat("_Time", static_cast<float>(engine::Time::GameTime()));
    }
}

// Measured from the scenery, not from y = 0, because the planes sink as the building grows: with
// the eye at 20 and the ground at -300 the altitude is 320. The planet is the reference once the
// ground is hidden.
float MeshController::Altitude(float eyeY) const {
    if (scenery.ground && scenery.ground->ActiveSelf()) return eyeY - scenery.ground->GetTransform().Position().y;
    if (scenery.planetSystem) return eyeY - scenery.planetSystem->GetTransform().Position().y;
    return eyeY;
}

// 0 up to 1600 and 1 from 3200 on, with a smooth curve between: an altitude of 2000 is a quarter
// of the way and gives about 0.16.
float MeshController::SpaceShare(float altitude) const {
    return engine::Mathf::SmoothStep(0.0f, 1.0f, (altitude - SPACE_FROM) / (SPACE_TO - SPACE_FROM));
}

// Blends twice: first from the low to the high sky colour, then from that to space. At 1000 the
// first blend is half done and the second has not begun; between 1400 and 1600 the plain high
// colour shows.
engine::Color MeshController::SkyColor(float altitude) const {
    if (scenery.location == SceneryObjects::MOON) return scenery.spaceColor;
    float high = engine::Mathf::SmoothStep(0.0f, 1.0f, (altitude - HIGH_SKY_FROM) / (HIGH_SKY_TO - HIGH_SKY_FROM));
    engine::Color sky = engine::Color::Lerp(scenery.skyColor, scenery.highSkyColor, high);
    return engine::Color::Lerp(sky, scenery.spaceColor, SpaceShare(altitude));
}

}  // namespace game
