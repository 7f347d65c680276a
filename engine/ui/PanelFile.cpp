/*
 * Turns a named JSON resource into objects of a scene. Load and FromJson only store the name and
 * the JSON; the fields are read when Build or BuildTemplate goes through BuildRoot, which makes a
 * new PanelBuilder for each build.
 */
#include "engine/ui/PanelFile.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/PanelBuilder.h"

namespace engine {

PanelFile PanelFile::Load(const std::string& name) {
    try {
        return PanelFile(name, Resources::LoadJson(std::string(FOLDER) + "/" + name));
    } catch (const std::exception& error) {
        // Any standard exception from the read becomes a PanelError, so callers catch one type and
        // see the path first.
        throw PanelError(std::string(FOLDER) + "/" + name + ": " + error.what());
    }
}

PanelFile PanelFile::FromJson(JsonValue json, std::string name) {
    return PanelFile(std::move(name), std::move(json));
}

std::vector<std::string> PanelFile::List() {
    std::vector<std::string> names;
    std::filesystem::path folder = Resources::Root() / FOLDER;
    std::error_code error;
    // With the error code passed, a folder that cannot be opened gives an empty range, so the list
    // is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory iteration has no set order.
    std::sort(names.begin(), names.end());
    return names;
}

GameObject* PanelFile::BuildRoot(Scene& scene, GameObject* parent, bool asTemplate, const PanelContext& context) const {
    PanelBuilder builder(scene, context, asTemplate);
    try {
        return builder.BuildFile(std::string(FOLDER) + "/" + name_, json_, parent);
    } catch (...) {
        // First() is null when the build failed before it had an object to remove.
        if (GameObject* made = builder.First()) scene.Destroy(made);
        throw;
    }
}

GameObject* PanelFile::Build(Scene& scene, GameObject* parent, const PanelContext& context) const {
    return BuildRoot(scene, parent, false, context);
}

GameObject* PanelFile::BuildTemplate(Scene& scene, const PanelContext& context) const {
    return BuildRoot(scene, nullptr, true, context);
}

}  // namespace engine
