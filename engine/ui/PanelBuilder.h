#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/ui/PanelContext.h"
#include "engine/ui/PanelFields.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;

// Builds the node tree of a panel file (PanelFile's worker). Each node becomes an object with its
// parts; references between nodes ("fill": "Track/Fill") are paths from the root of the file that
// names them, joined once the whole tree exists.
class PanelBuilder {
public:
    // With asTemplate the root of the first file is made a template (never active, only cloned).
    PanelBuilder(Scene& scene, const PanelContext& context, bool asTemplate = false);

    // Builds the root node of file `file` (its JSON `root`) under `parent` and joins the references.
    GameObject* BuildFile(const std::string& file, const JsonValue& json, GameObject* parent);
    // The root made first, or nullptr: what to destroy when a build stops half-way.
    GameObject* First() const { return first_; }

private:
    struct Reference {
        std::string where;  // the file, node and field that name it
        GameObject* base;   // the root of that file
        std::string path;
        std::function<void(GameObject&)> join;
    };

    GameObject* Node(const JsonValue& json, GameObject* parent, const std::string& parentPath);
    GameObject* Include(PanelFields& fields, GameObject* parent, const std::string& path);
    void Parts(PanelFields& fields, GameObject& object);
    void Controls(PanelFields& fields, GameObject& object);
    void Picture(PanelFields fields, GameObject& object);
    void Label(PanelFields fields, GameObject& object);
    void Sparks(PanelFields fields, GameObject& object);
    // Records a reference to be joined once the tree is built.
    void Refer(PanelFields& fields, const std::string& key, std::function<void(GameObject&)> join);
    std::shared_ptr<const Sprite> SpriteNamed(PanelFields& fields, const std::string& key);
    void Join();

    Scene& scene_;
    PanelContext context_;
    bool asTemplate_;
    std::vector<std::string> files_;  // the include chain, to refuse a file including itself
    std::vector<GameObject*> roots_;  // the root of each file of the chain
    std::vector<Reference> references_;
    GameObject* first_ = nullptr;
};

// Reads a node's "rect" into its RectTransform (see PANELS.md): anchors by name, stretching,
// margins, pivot, position, size, scale and rotation.
void ReadPanelRect(PanelFields fields, RectTransform& rect);

}  // namespace engine
