/*
 * Makes the meshes, materials and objects of the Earth, the Moon and the space around them, and
 * stores them in the block world's scenery struct, which later code switches between. Build is the
 * entry and runs the builders in turn, each filling part of that struct or returning a component
 * for it. The Earth's ground and water start visible, the planet system, next planet, stars and
 * asteroids start inactive, and the Moon's ground is prepared as meshes and materials without
 * objects. Small helpers load pictures and meshes, make materials and attach renderers.
 */
#include "app/WorldScenery.h"

#include <cmath>
#include <string>

#include "app/Building.h"
#include "app/PlanetMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFile.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/construction/MeshController.h"
#include "game/core/PlanetSystem.h"
#include "game/scene/Asteroids.h"

namespace app {

namespace {

constexpr float PLANET_RADIUS = 150.0f;  // before the planet system's scale
// The clouds' height over the planet: some ten floors over the building's foot at floor 300.
constexpr float CLOUD_HEIGHT = 2.5f;
constexpr float NEXT_PLANET_RADIUS = 150.0f;
constexpr int ASTEROIDS = 12;
constexpr float ROCK_SIZE = 9.0f;
constexpr int STARS = 2400;
constexpr float STAR_DISTANCE = 9000.0f;

// The height comes third, after both ground coordinates: {70, -30, -2.5f, ...} stands at x 70, z
// -30 and y -2.5. The turn is in degrees about the vertical axis.
struct Island {
    float x, z, y, size, turn;
};
// Off the coast, where the camera sees them from the ground floors; their bases lie under the sea.
constexpr Island ISLANDS[] = {{70, -30, -2.5f, 1.0f, 0}, {-60, 55, -3.0f, 1.3f, 40},  {95, 75, -2.0f, 0.8f, 80},
                              {-85, -70, -3.5f, 1.5f, 120}, {20, 115, -2.8f, 1.1f, 200}, {-120, 10, -2.2f, 0.9f, 300}};

// Reads the file anew on each call, so a caller that needs one picture in several materials keeps
// the returned pointer and shares it, as the grass, dust and detail pictures are.
std::shared_ptr<engine::Texture> Picture(const std::string& name, engine::TextureWrap wrap = engine::TextureWrap::REPEAT) {
    const std::string path = "Textures/Scenery/" + name;
    auto texture = std::make_shared<engine::Texture>(engine::Image::LoadPng(engine::Resources::Resolve(path).string()),
                                                     engine::TextureFilter::LINEAR, wrap);
    texture->SetMipLevels(4);
    return texture;
}

std::shared_ptr<engine::Mesh> MeshOf(const std::string& name) {
    const std::string path = "Models/Scenery/" + name;
    return std::make_shared<engine::Mesh>(engine::MeshFile::Load(path), path);
}

std::shared_ptr<engine::Material> Made(const char* shader, const char* name) {
    return std::make_shared<engine::Material>(engine::Shader::Find(shader), name);
}

// Shadow casting is set explicitly and is off unless asked for. The renderer is returned so that a
// caller can go on to set receiveShadows or keep it in a list.
engine::MeshRenderer* Show(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material, bool shadows = false) {
    auto* renderer = object->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    renderer->castShadows = shadows;
    return renderer;
}

// A flat disc facing up, its texture spanning it.
engine::MeshData Disc(float radius) {
    // The geometry is a square of side 2 * radius, so radius 2600 gives 5200 across; a round
    // outline has to come from the picture drawn on it.
    engine::MeshData mesh;
    engine::Primitives::AppendQuad(mesh, {{{-radius, 0, -radius}, {radius, 0, -radius}, {-radius, 0, radius}, {radius, 0, radius}}},
                                   {0, 0}, {1, 1});
    mesh.RecalculateNormals();
    return mesh;
}

// Small squares scattered over a sphere about the origin, each facing it, of random brightness.
engine::MeshData StarField() {
    // The fixed seed repeats the same sky on each run. Adding, dropping or reordering the random
    // draws below changes the stars that follow.
    engine::Random random(0x57a25u);
    engine::MeshData mesh;
    for (int i = 0; i < STARS; ++i) {
        glm::vec3 at = random.OnUnitSphere() * STAR_DISTANCE;
        // The cross product needs a helper axis that is not parallel to the star's direction. Near
        // the poles, where |y| reaches 0.9 * 9000 = 8100, the vertical axis would give a vector
        // close to zero that cannot be normalized well, so the x axis takes over.
        glm::vec3 side = glm::normalize(glm::cross(at, std::abs(at.y) < 0.9f * STAR_DISTANCE ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
        // With this order of factors, side x up points from the star back to the origin, which is
        // what turns the square inwards.
        glm::vec3 up = glm::normalize(glm::cross(side, at));
        // This is half an edge, as the corners lie at plus and minus s and u: a star is 18 to 52
        // units wide.
        float size = random.Range(9.0f, 26.0f);
        float shade = random.Range(0.35f, 1.0f);
        glm::vec3 s = side * size, u = up * size;
        engine::Primitives::AppendQuad(mesh, {{at - s - u, at + s - u, at - s + u, at + s + u}}, {0, 0}, {1, 1},
                                       {shade, shade, shade, shade});
    }
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

void BuildEarthGround(engine::Scene& scene, game::SceneryObjects& s) {
    s.earthGroundMesh = MeshOf("earth_ground");
    s.islandMesh = MeshOf("island");
    s.earthWaterMesh = std::make_shared<engine::Mesh>(engine::Primitives::Plane(6000.0f, 1.0f), "water");
    auto grass = Picture("grass");
    s.groundMaterial = Made("Terrain", "ground");
    s.groundMaterial->SetTexture("_MainTex", grass);
    s.groundMaterial->SetFloat("_WaterDepth", 0.35f);
    s.ground = scene.CreateObject("Ground");
    Show(s.ground, s.earthGroundMesh, s.groundMaterial)->receiveShadows = true;
    // Copied after the picture and the water depth are set, so the islands start with both; the
    // copy exists to carry its own name and render queue without changing the ground's.
    auto island = s.groundMaterial->Copy();
    island->SetName("island");
    island->SetRenderQueue(engine::RenderQueue::ISLANDS);
    for (const Island& at : ISLANDS) {
        // Children of the ground object, so hiding or moving the ground takes the islands along,
        // and their positions are relative to it.
        engine::GameObject* object = scene.CreateObject("Island", s.ground);
        object->GetTransform().SetLocalPosition({at.x, at.y, at.z});
        // Only the footprint is scaled: size 1.5 makes an island half as wide again but no taller.
        object->GetTransform().SetLocalScale(glm::vec3(at.size, 1.0f, at.size));
        object->GetTransform().SetLocalEulerAngles({0, at.turn, 0});
        s.islands.push_back(Show(object, s.islandMesh, island));
    }
    s.waterMaterial = Made("Water", "water");
    s.water = scene.CreateObject("Water");
    Show(s.water, s.earthWaterMesh, s.waterMaterial)->receiveShadows = true;
}

// Creates no objects, which is why it takes no scene; the ground and crater materials share one
// dust picture and differ in render queue.
void BuildMoonGround(game::SceneryObjects& s) {
    s.moonGroundMesh = MeshOf("moon_ground");
    s.craterMesh = MeshOf("crater");
    auto dust = Picture("moon_dust");
    s.craterMaterial = Made("Lit", "crater");
    s.craterMaterial->SetTexture("_MainTex", dust);
    s.craterMaterial->SetRenderQueue(engine::RenderQueue::ISLANDS);
    s.moonGroundMaterial = Made("Lit", "moon ground");
    s.moonGroundMaterial->SetTexture("_MainTex", dust);
    s.moonGroundMaterial->SetRenderQueue(engine::RenderQueue::GROUND);
}

game::PlanetSystem* BuildPlanetSystem(engine::Scene& scene) {
    engine::GameObject* system = scene.CreateObject("PlanetSystem");
    auto* planets = system->AddComponent<game::PlanetSystem>();
    auto detail = Picture("planet_detail");
    for (const char* name : {"earth", "moon"}) {
        auto material = Made("Planet", name);
        material->SetTexture("_MainTex", Picture(name));
        material->SetTexture("_DetailTex", detail);
        if (std::string(name) == "moon") material->SetColor("_AtmosphereColor", {0.69f, 0.27f, 0.95f, 0.35f});
        // Slot 0 is the Earth and slot 1 the Moon. One side is made a std::string so that the
        // characters are compared and not the pointers.
        planets->materials[name == std::string("earth") ? 0 : 1] = material;
    }
    planets->planet = scene.CreateObject("Planet", system);
    Show(planets->planet, std::make_shared<engine::Mesh>(PlanetMeshes::Planet(PLANET_RADIUS), "planet"), planets->materials[0]);
    // The clouds hang under the planet and follow its transform, while the glow below hangs under
    // the system and does not turn with the planet.
    planets->clouds = scene.CreateObject("Clouds", planets->planet);
    auto clouds = Made("Clouds", "clouds");
    clouds->SetTexture("_MainTex", Picture("earth_clouds"));
    clouds->SetTexture("_DetailTex", detail);
    Show(planets->clouds, std::make_shared<engine::Mesh>(PlanetMeshes::CloudLayer(PLANET_RADIUS, CLOUD_HEIGHT), "clouds"),
         clouds);
    planets->glow = scene.CreateObject("Glow", system);
    auto haze = Made("Haze", "glow");
    // Clamped so that filtering at the picture's border does not blend in the opposite edge.
    haze->SetTexture("_MainTex", Picture("haze", engine::TextureWrap::CLAMP));
    Show(planets->glow, std::make_shared<engine::Mesh>(Disc(2600.0f), "glow"), haze);
    // Switching off the parent hides the planet, clouds and glow together.
    system->SetActive(false);
    return planets;
}

game::NextPlanet* BuildNextPlanet(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateObject("NextPlanet");
    auto* next = object->AddComponent<game::NextPlanet>();
    // Slot 0 is the Moon, slot 1 Mars; the renderer below starts with slot 0.
    for (int i = 0; i < 2; ++i) {
        auto material = Made("PlanetLow", i == 0 ? "next moon" : "next mars");
        material->SetTexture("_MainTex", Picture(i == 0 ? "moon" : "mars"));
        next->nextPlanetMaterials[static_cast<std::size_t>(i)] = material;
    }
    // The sphere mesh has radius 1, so this scale alone sets the planet's radius.
    object->GetTransform().SetLocalScale(glm::vec3(NEXT_PLANET_RADIUS));
    object->GetTransform().SetLocalEulerAngles({23.0f, 0.0f, 0.0f});
    Show(object, std::make_shared<engine::Mesh>(engine::Primitives::Sphere(1.0f, 48, 24), "next planet"),
         next->nextPlanetMaterials[0]);
    object->SetActive(false);
    return next;
}

game::Asteroids* BuildAsteroids(engine::Scene& scene) {
    engine::GameObject* belt = scene.CreateObject("Asteroids");
    // Switched off before it is filled; the Asteroids component is added last, when the rocks
    // already hang under the belt.
    belt->SetActive(false);
    belt->GetTransform().SetPosition({14.0f, 0.0f, 14.0f});
    auto rock = Made("Lit", "asteroid");
    rock->SetTexture("_MainTex", Picture("rock"));
    for (int i = 0; i < ASTEROIDS; ++i) {
        engine::GameObject* asteroid = scene.CreateObject("Asteroid", belt);
        asteroid->AddComponent<game::Asteroid>();
        // The meshes are a cell across; the asteroid's own scale (0.2 to 1) sizes a rock of some ten.
        engine::GameObject* body = scene.CreateObject("Rock", asteroid);
        // Set on a child so that it multiplies with the asteroid's own scale instead of being
        // overwritten by it: 0.2 gives 1.8 and 1 gives 9.
        body->GetTransform().SetLocalScale(glm::vec3(ROCK_SIZE));
        // The three rock meshes take turns: i = 0, 1, 2 use asteroid1 to asteroid3 and i = 3
        // starts over, so twelve asteroids hold four of each.
        Show(body, MeshOf("asteroid" + std::to_string(i % 3 + 1)), rock);
    }
    return belt->AddComponent<game::Asteroids>();
}

}  // namespace

void WorldScenery::Build(engine::Scene& scene, game::MeshController& world, Building& building,
                         const std::shared_ptr<engine::Material>& earthBlocks) {
    // A reference, so the builders write straight into the block world's own struct.
    game::SceneryObjects& s = world.scenery;
    BuildEarthGround(scene, s);
    BuildMoonGround(s);
    s.planetSystem = BuildPlanetSystem(scene);
    s.nextPlanet = BuildNextPlanet(scene);
    s.starsMaterial = Made("Stars", "stars");
    s.stars = scene.CreateObject("Stars");
    Show(s.stars, std::make_shared<engine::Mesh>(StarField(), "stars"), s.starsMaterial);
    s.stars->SetActive(false);
    s.asteroids = BuildAsteroids(scene);
    // The Moon's blocks lie in a cold grey light.
    auto moonBlocks = earthBlocks->Copy();
    moonBlocks->SetName("main moon");
    moonBlocks->SetColor("_Color", {0.86f, 0.88f, 0.96f, 1.0f});
    // Same order as the planet materials: Earth first, Moon second. The Earth's entry is the
    // caller's material itself, not a copy.
    s.mainMaterials = {earthBlocks, moonBlocks};
    s.translucentShaders = {engine::Shader::Find("Translucent"), engine::Shader::Find("Translucent")};
    s.oldLevels = building.OldLevels();
    s.chunkRenderers = building.ChunkRenderers();
}

// Levels of 1 and above give the same set, anything lower the low one. Only the water and planet
// shaders differ: quality 0 yields WaterLow and PlanetLow. The list is matched by position to the
// fields of QualityShaders, so its order matters.
game::QualityShaders WorldScenery::ShadersForQuality(int quality) {
    bool high = quality >= 1;
    return {engine::Shader::Find("Lit"), engine::Shader::Find("Lit"), engine::Shader::Find(high ? "Water" : "WaterLow"),
            engine::Shader::Find("Terrain"), engine::Shader::Find("Terrain"),
            engine::Shader::Find(high ? "Planet" : "PlanetLow")};
}

}  // namespace app
