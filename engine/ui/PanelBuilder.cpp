/*
 * Turns panel JSON into a tree of objects, depth first: BuildFile opens a file, Node makes one
 * object and recurses into its children, and Include goes back to BuildFile for a nested file.
 * files_ and roots_ are parallel stacks whose last entries belong to the file being built. Refer
 * queues node paths on the way, and Join resolves them when the outermost file is done.
 */
#include "engine/ui/PanelBuilder.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/PanelFile.h"
#include "engine/ui/RectTransform.h"

namespace engine {

PanelBuilder::PanelBuilder(Scene& scene, const PanelContext& context, bool asTemplate)
    : scene_(scene), context_(context.WithDefaults()), asTemplate_(asTemplate) {}

GameObject* PanelBuilder::BuildFile(const std::string& file, const JsonValue& json, GameObject* parent) {
    // files_ holds only the files still open, so a including b including a is refused, while two
    // sibling nodes may include the same file.
    if (std::find(files_.begin(), files_.end(), file) != files_.end())
        throw PanelError(files_.back() + ": includes '" + file + "', which includes it again");
    PanelFields top(json, file);
    const JsonValue* root = top.Raw("root");
    if (!root) throw PanelError(file + ": no \"root\" node");
    top.Finish();
    files_.push_back(file);
    // The null entry tells Node that the next object it creates is this file's root.
    roots_.push_back(nullptr);
    GameObject* built = Node(*root, parent, "");
    files_.pop_back();
    roots_.pop_back();
    // The stack is empty only after the outermost file, so references of included files wait until
    // the whole tree stands.
    if (files_.empty()) Join();
    return built;
}

GameObject* PanelBuilder::Node(const JsonValue& json, GameObject* parent, const std::string& parentPath) {
    // Read straight from the JSON because the path has to be known before `fields` exists: its
    // messages carry it.
    std::string name = json.is_object() && json.contains("name") && json["name"].is_string()
                           ? json["name"].get<std::string>()
                           : "";
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    PanelFields fields(json, files_.back() + ": node '" + path + "'");
    if (name.empty()) fields.Fail("name", "every node needs a name");
    // Read again only to mark the field, or Finish would reject it as unknown.
    fields.String("name");
    // References find nodes by path, so two siblings of one name would be ambiguous.
    if (!parentPath.empty() && parent->Find(name)) fields.Fail("name", "a sibling has the same name");
    if (fields.Has("include")) return Include(fields, parent, path);

    bool fileRoot = !roots_.back();
    GameObject* object = fileRoot && !parent && asTemplate_ ? scene_.CreateTemplate(name) : scene_.CreateObject(name, parent);
    if (fileRoot) roots_.back() = object;
    if (!first_) first_ = object;
    bool active = fields.Bool("active", true);
    object->SetActive(fileRoot ? false : active);  // a file's root is switched on last, once every part is set
    object->SetTag(fields.String("tag", "Untagged"));
    auto* rect = object->AddComponent<RectTransform>();
    if (fields.Has("rect")) ReadPanelRect(fields.Object("rect"), *rect);
    else rect->Stretch();
    Parts(fields, *object);
    if (const JsonValue* children = fields.Raw("children")) {
        if (!children->is_array()) fields.Fail("children", "expected a list of nodes");
        for (const JsonValue& child : *children) Node(child, object, path);
    }
    Controls(fields, *object);
    // Comes after Parts and Controls, which read their fields from this same reader; earlier,
    // those would count as unknown.
    fields.Finish();
    if (fileRoot) object->SetActive(active);
    return object;
}

// A node made of another panel file: its root, renamed, placed and switched as this node says.
GameObject* PanelBuilder::Include(PanelFields& fields, GameObject* parent, const std::string& path) {
    std::string file = fields.String("include");
    JsonValue json;
    try {
        // The lookup may throw any exception; it is turned into a PanelError that names this node.
        json = context_.panel(file);
    } catch (const std::exception& error) {
        fields.Fail("include", "no panel '" + file + "' (" + error.what() + ")");
    }
    GameObject* object = BuildFile(std::string(PanelFile::FOLDER) + "/" + file, json, parent);
    // "Window/Close" gives "Close"; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    object->SetName(path.substr(path.find_last_of('/') + 1));
    // Only the fields given here override the included root; "children" or any other field is left
    // unread and makes Finish throw.
    if (fields.Has("rect")) ReadPanelRect(fields.Object("rect"), *object->GetComponent<RectTransform>());
    if (fields.Has("active")) object->SetActive(fields.Bool("active", true));
    if (fields.Has("tag")) object->SetTag(fields.String("tag"));
    fields.Finish();
    return object;
}

void PanelBuilder::Refer(PanelFields& fields, const std::string& key, std::function<void(GameObject&)> join) {
    std::string path = fields.String(key);
    // The base is taken now, since roots_ is popped before Join runs.
    references_.push_back({fields.Place(key), roots_.back(), path, std::move(join)});
}

void PanelBuilder::Join() {
    for (const Reference& reference : references_) {
        // An empty path means the root of the file that names it.
        GameObject* target = reference.path.empty() ? reference.base : reference.base->Find(reference.path);
        if (!target)
            throw PanelError(reference.where + ": no node '" + reference.path + "' below '" + reference.base->Name() + "'");
        reference.join(*target);
    }
    references_.clear();
}

std::shared_ptr<const Sprite> PanelBuilder::SpriteNamed(PanelFields& fields, const std::string& key) {
    std::string name = fields.String(key);
    // Split at the first slash: "ui/icons/close" is sprite "icons/close" in atlas "ui". "/close"
    // and "ui/" are refused.
    size_t slash = name.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size())
        fields.Fail(key, "'" + name + "' is no \"atlas/sprite\" name");
    std::shared_ptr<const Sprite> sprite = context_.sprite(name.substr(0, slash), name.substr(slash + 1));
    if (!sprite) fields.Fail(key, "no sprite '" + name.substr(slash + 1) + "' in atlas '" + name.substr(0, slash) + "'");
    return sprite;
}

}  // namespace engine
