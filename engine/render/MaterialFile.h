#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Material;
class Texture;

// A material file that cannot be used; the message names the resource and the entry.
class MaterialFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Materials kept as resources under "Materials/" (so "PFX" is "Materials/PFX.json"):
//   {"shader": "Lit", "queue": 1950,
//    "floats": {"_WaterLevel": 0.875}, "colors": {"_Color": "#FFCC88" or [r, g, b, a]},
//    "textures": {"_MainTex": "Textures/Blocks/atlas" or {"path": ..., "filter": "nearest"}}}
// Every key but "shader" may be left out. Each Load makes a new material; the textures it names
// are loaded once and shared while any material holds them.
class MaterialFile {
public:
    // Loads the material of that name; throws MaterialFileError naming "Materials/<name>" and the
    // entry at fault (an unknown shader, a missing texture, a value of the wrong kind).
    static std::shared_ptr<Material> Load(std::string_view name);
    // Builds a material from its JSON; `source` names it in errors.
    static std::shared_ptr<Material> FromJson(const nlohmann::ordered_json& json, const std::string& source);
    // The PNG texture at a resource path, shared with earlier loads of the same path and filter.
    static std::shared_ptr<Texture> LoadTexture(const std::string& path, bool nearest);
};

}  // namespace engine
