#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace engine {

// Thrown when a resource is missing or unreadable; the message names the resource path.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Read-only game resources addressed by a path relative to the resource root, without extension
// ("cost_and_profit", "Floors/Layouts/Binary/hall"). A name resolves to the exact file when one
// exists, else to the first of the known extensions (.json, .txt, .bytes, .bin, ...).
class Resources {
public:
    // Sets the folder resources are read from.
    static void SetRoot(const std::filesystem::path& root);
    // The resource folder: the one set, else "Resources" beside the program's bin/ folder.
    static std::filesystem::path Root();

    // The file a name resolves to, or none. Names that are absolute or climb out with ".." never resolve.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    // True when the name resolves to a file.
    static bool Exists(std::string_view name);
    // The file a name resolves to; throws ResourceError when missing.
    static std::filesystem::path Resolve(std::string_view name);

    // The whole resource as text.
    static std::string LoadText(std::string_view name);
    // The whole resource as bytes.
    static std::vector<uint8_t> LoadBytes(std::string_view name);
    // The resource parsed as JSON with its keys in file order; throws JsonError naming it when malformed.
    static nlohmann::ordered_json LoadJson(std::string_view name);

    // Loads a JSON resource and fills `out` from its root by field name; errors name the resource.
    template <class T>
    static void ReadJson(std::string_view name, T& out) {
        const nlohmann::ordered_json root = LoadJson(name);
        JsonReader(root, std::string(name)).ReadAll(out);
    }

    // Extensions tried, in order, after the exact name.
    static const std::vector<std::string>& KnownExtensions();
};

} // namespace engine
