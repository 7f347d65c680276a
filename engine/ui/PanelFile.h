#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/ui/PanelContext.h"
#include "engine/ui/PanelFields.h"

namespace engine {

class GameObject;
class Scene;

// One interface panel or template as data: a tree of named nodes with their rectangles, pictures,
// texts and controls, read from "UI/Panels/<name>" (assets/ui/panels/<name>.json; the format is in
// engine/ui/PANELS.md). Building checks everything the file names: a misspelt field, a missing
// sprite, an unknown localization key or font, a reference to no node, or two siblings of one
// name stop the build with a PanelError naming the file, the node and the field.
class PanelFile {
public:
    static constexpr const char* FOLDER = "UI/Panels";

    // Reads a panel of the resource folder by name ("toast"); throws PanelError naming the file.
    static PanelFile Load(const std::string& name);
    // A panel given as JSON (tests, tools); `name` names it in messages and is how includes find it.
    static PanelFile FromJson(JsonValue json, std::string name);
    // The names of every panel in the resource folder, sorted.
    static std::vector<std::string> List();

    const std::string& Name() const { return name_; }
    const JsonValue& Json() const { return json_; }

    // Builds the panel under `parent` (nullptr: a root of the scene) and returns its root, switched
    // on as the file says once everything below it is set. On an error nothing of it stays.
    GameObject* Build(Scene& scene, GameObject* parent, const PanelContext& context = PanelContext::Defaults()) const;
    // Builds it as a template, a hierarchy that never runs and is only cloned.
    GameObject* BuildTemplate(Scene& scene, const PanelContext& context = PanelContext::Defaults()) const;

private:
    PanelFile(std::string name, JsonValue json) : name_(std::move(name)), json_(std::move(json)) {}
    GameObject* BuildRoot(Scene& scene, GameObject* parent, bool asTemplate, const PanelContext& context) const;

    std::string name_;
    JsonValue json_;
};

}  // namespace engine
