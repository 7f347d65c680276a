/*
 * Creates named scene objects with empty meshes and stores them in a SceneryObjects, so that code
 * needing scenery can run on known names. Fill does the work, making the visible objects through
 * Shown, which draws on Mesh and Material. MeshName and MaterialName go the other way, from an
 * object to the names it currently shows. The scene is held by reference and must outlive this
 * struct.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/construction/MeshController.h"
#include "game/core/PlanetSystem.h"
#include "game/scene/Asteroids.h"

namespace game {

// Plain scenery objects for a block world's SceneryObjects: a ground with two islands (at heights
// -2 and 0, the second on the water line), the water, the planet system with its planet, clouds and
// glow, the next planet, stars, an asteroid belt of three, ten baked levels and the stairs object.
// Every mesh and material is a named stand-in, so tests can tell which one an object shows.
struct TestScenery {
    engine::Scene& scene;
    explicit TestScenery(engine::Scene& scene) : scene(scene) {}

    // Materials made here share the "Unlit" shader, so the name is what tells them apart.
    static std::shared_ptr<engine::Material> Material(const std::string& name) {
        return std::make_shared<engine::Material>(engine::Shader::Find("Unlit"), name);
    }
    // The mesh data is empty; tests can compare the name but will find no geometry.
    static std::shared_ptr<engine::Mesh> Mesh(const std::string& name) {
        return std::make_shared<engine::Mesh>(engine::MeshData{}, name);
    }
    // Shown("Water", nullptr, "water") gives an object whose mesh is named "Water mesh" and whose
    // material is named "water".
    engine::GameObject* Shown(const char* name, engine::GameObject* parent, const std::string& material) {
        engine::GameObject* object = scene.CreateObject(name, parent);
        object->AddComponent<engine::MeshRenderer>(Mesh(std::string(name) + " mesh"), Material(material));
        return object;
    }
    // An object without a renderer, or whose renderer has no mesh, gives "".
    static std::string MeshName(const engine::GameObject* object) {
        auto* renderer = object->GetComponent<engine::MeshRenderer>();
        return renderer && renderer->mesh ? renderer->mesh->Name() : "";
    }
    // Gives "" when the renderer or its material is missing, so a test can compare names without
    // checking for null.
    static std::string MaterialName(const engine::GameObject* object) {
        auto* renderer = object->GetComponent<engine::MeshRenderer>();
        return renderer && renderer->GetMaterial() ? renderer->GetMaterial()->Name() : "";
    }

    // Fills `objects` with the scenery; call before the block world wakes (it copies materials then).
    void Fill(SceneryObjects& objects) {
        // Islands and chunk renderers are appended further down, so a second call on the same
        // objects would leave them with two sets.
        objects.ground = Shown("Ground", nullptr, "ground");
        objects.groundMaterial = objects.ground->GetComponent<engine::MeshRenderer>()->SharedMaterial();
        // Both islands have the same object, mesh and material names; only their order and height
        // tell them apart.
        for (float height : {-2.0f, 0.0f}) {
            engine::GameObject* island = Shown("Island", objects.ground, "island");
            island->GetTransform().SetLocalPosition(glm::vec3(40.0f, height, 0.0f));
            objects.islands.push_back(island->GetComponent<engine::MeshRenderer>());
        }
        objects.water = Shown("Water", nullptr, "water");
        objects.water->GetTransform().SetPosition(glm::vec3(15.0f, 0.875f, 15.0f));
        objects.waterMaterial = objects.water->GetComponent<engine::MeshRenderer>()->SharedMaterial();
        objects.earthGroundMesh = Mesh("earth ground");
        objects.moonGroundMesh = Mesh("moon ground");
        objects.earthWaterMesh = Mesh("earth water");
        objects.islandMesh = Mesh("island");
        objects.craterMesh = Mesh("crater");
        objects.craterMaterial = Material("crater");

        engine::GameObject* system = scene.CreateObject("PlanetSystem");
        planets = system->AddComponent<PlanetSystem>();
        planets->planet = Shown("Planet", system, "planet");
        // The clouds hang below the planet, while the glow is the planet's sibling below the
        // system.
        planets->clouds = Shown("Clouds", planets->planet, "clouds");
        planets->glow = Shown("Glow", system, "glow");
        // The earth's entry comes first and the moon's second, as in mainMaterials below.
        planets->materials = {Material("earth planet"), Material("moon planet")};
        // Switched off only once its parts are attached; the planet, clouds and glow below it are
        // then inactive in the hierarchy too.
        system->SetActive(false);
        objects.planetSystem = planets;

        engine::GameObject* next = Shown("NextPlanet", nullptr, "next");
        nextPlanet = next->AddComponent<NextPlanet>();
        nextPlanet->nextPlanetMaterials = {Material("moon seen from the earth"), Material("mars")};
        next->SetActive(false);
        objects.nextPlanet = nextPlanet;

        objects.stars = Shown("Stars", nullptr, "stars");
        objects.stars->SetActive(false);
        engine::GameObject* belt = scene.CreateObject("Asteroids");
        belt->SetActive(false);
        // The belt is already inactive here, and its three asteroids exist before Asteroids is
        // added to it.
        for (int i = 0; i < 3; ++i) scene.CreateObject("Asteroid", belt)->AddComponent<Asteroid>();
        objects.asteroids = belt->AddComponent<Asteroids>();

        objects.mainMaterials = {Material("earth blocks"), Material("moon blocks")};
        objects.oldLevels = scene.CreateObject("OldLevels");
        // Children are named "Level 0" to "Level 9" and created in that order.
        for (int i = 0; i < 10; ++i) scene.CreateObject("Level " + std::to_string(i), objects.oldLevels);
        objects.stairsMesh = Shown("Stairs", nullptr, "stairs");
        engine::GameObject* chunk = Shown("MeshChunk0", nullptr, "chunk");
        objects.chunkRenderers.push_back(chunk->GetComponent<engine::MeshRenderer>());
    }

    // Both stay null until Fill has run, and then point at components that belong to scene
    // objects; this struct does not delete them.
    PlanetSystem* planets = nullptr;
    NextPlanet* nextPlanet = nullptr;
};

}  // namespace game
