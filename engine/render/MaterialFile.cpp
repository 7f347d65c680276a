/*
 * Builds materials from JSON objects that name a shader and may add a queue, floats, colors and
 * textures. Load fetches the JSON and hands it to FromJson, which creates the material with its
 * shader's defaults and then lays the file's values over them. Checks that fail end in Fail, which
 * throws, so a half-filled material is not returned. Textures come from a cache shared by all
 * materials.
 */
#include "engine/render/MaterialFile.h"

#include <map>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using MaterialJson = nlohmann::ordered_json;

// The message leads from file to entry to problem, as in "Materials/water: floats._Speed: expected
// a number".
[[noreturn]] void Fail(const std::string& source, const std::string& entry, const std::string& problem) {
    throw MaterialFileError(source + ": " + entry + ": " + problem);
}

// A missing section is allowed and gives nullptr; one of the wrong type throws. The result points
// into `json`, so it is valid only while that object lives.
const MaterialJson* Section(const MaterialJson& json, const char* key, const std::string& source) {
    auto it = json.find(key);
    if (it == json.end()) return nullptr;
    if (!it->is_object()) Fail(source, key, "expected an object");
    return &*it;
}

Color ReadColour(const MaterialJson& value, const std::string& source, const std::string& entry) {
    if (value.is_string()) {
        Color colour;
        if (!Color::TryParse(value.get<std::string>(), colour)) Fail(source, entry, "not a colour: " + value.dump());
        return colour;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). Numbers are taken as written,
        // without scaling or clamping.
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) Fail(source, entry, "colour channels must be numbers");
            c[i] = value[i].get<float>();
        }
        return {c[0], c[1], c[2], c[3]};
    }
    Fail(source, entry, "expected \"#RRGGBB\" or [r, g, b, a]");
}

std::shared_ptr<Texture> ReadTexture(const MaterialJson& value, const std::string& source, const std::string& entry) {
    std::string path;
    bool nearest = false;
    if (value.is_string()) {
        path = value.get<std::string>();
    } else if (value.is_object() && value.contains("path") && value["path"].is_string()) {
        path = value["path"].get<std::string>();
        std::string filter = value.value("filter", std::string("linear"));
        if (filter != "linear" && filter != "nearest") Fail(source, entry, "filter \"" + filter + "\" is not linear or nearest");
        nearest = filter == "nearest";
    } else {
        Fail(source, entry, "expected a texture path or {\"path\": ..., \"filter\": ...}");
    }
    // A missing resource and a bad PNG throw different types, so the catch is wide; either way the
    // error names the entry that asked for the texture.
    try {
        return MaterialFile::LoadTexture(path, nearest);
    } catch (const std::exception& error) {
        Fail(source, entry, error.what());
    }
}

}  // namespace

std::shared_ptr<Texture> MaterialFile::LoadTexture(const std::string& path, bool nearest) {
    // Weak pointers let a texture go once its last user drops it; the next request then reads the
    // file again. The filter is part of the key, so one path can be loaded twice, once linear and
    // once nearest.
    static std::map<std::pair<std::string, bool>, std::weak_ptr<Texture>> loaded;
    auto key = std::make_pair(path, nearest);
    // The first request creates an empty entry here, and it locks to null just like an expired
    // one. If loading then throws, the empty entry remains and the next call simply tries again.
    if (auto texture = loaded[key].lock()) return texture;
    auto file = Resources::Find(path);
    if (!file) throw ResourceError("no texture resource " + path);
    auto texture = Texture::FromPng(file->string(), nearest ? TextureFilter::NEAREST : TextureFilter::LINEAR);
    loaded[key] = texture;
    return texture;
}

std::shared_ptr<Material> MaterialFile::Load(std::string_view name) {
    const std::string source = "Materials/" + std::string(name);
    MaterialJson json;
    try {
        json = Resources::LoadJson(source);
    } catch (const std::exception& error) {
        throw MaterialFileError(source + ": " + error.what());
    }
    auto material = FromJson(json, source);
    // FromJson names the material after its source; this shortens "Materials/water" to "water".
    material->SetName(std::string(name));
    return material;
}

std::shared_ptr<Material> MaterialFile::FromJson(const MaterialJson& json, const std::string& source) {
    if (!json.is_object()) Fail(source, "material", "expected an object");
    // The contains test must come first: on a const JSON object, [] with a missing key is
    // undefined, not an error.
    if (!json.contains("shader") || !json["shader"].is_string()) Fail(source, "shader", "expected a shader name");
    std::shared_ptr<Material> material;
    // This also turns the Material constructor's refusal of a null shader into an error that names
    // the file.
    try {
        material = std::make_shared<Material>(Shader::Find(json["shader"].get<std::string>()), source);
    } catch (const std::invalid_argument& error) {
        Fail(source, "shader", error.what());
    }
    if (json.contains("queue")) {
        // The type test comes before get<int>, so 2.5 or "3" is refused and not converted. -1 is
        // refused too: to use the shader's queue, a file leaves the entry out.
        if (!json["queue"].is_number_integer() || json["queue"].get<int>() < 0) Fail(source, "queue", "expected a whole number from 0");
        material->SetRenderQueue(json["queue"].get<int>());
    }
    if (const MaterialJson* floats = Section(json, "floats", source)) {
        for (const auto& [key, value] : floats->items()) {
            if (!value.is_number()) Fail(source, "floats." + key, "expected a number");
            // Names are not compared with the shader's, so an unknown or misspelt one is stored as
            // one more value and raises no error.
            material->SetFloat(key, value.get<float>());
        }
    }
    if (const MaterialJson* colours = Section(json, "colors", source)) {
        for (const auto& [key, value] : colours->items()) material->SetColor(key, ReadColour(value, source, "colors." + key));
    }
    // Sections share one set of names and textures are applied last, so a name that is also under
    // "floats" or "colors" ends up as the texture.
    if (const MaterialJson* textures = Section(json, "textures", source)) {
        for (const auto& [key, value] : textures->items()) material->SetTexture(key, ReadTexture(value, source, "textures." + key));
    }
    return material;
}

}  // namespace engine
