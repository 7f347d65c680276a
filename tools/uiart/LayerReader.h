#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/uiart/Layer.h"

namespace uiart {

using Json = nlohmann::ordered_json;

// Turns the layers of a sprite's source into Layers, expanding the symbols it uses (each fitted
// into its box) and the variables ("$face") they are given. Errors name `where` and the field.
class LayerReader {
public:
    explicit LayerReader(const std::map<std::string, Json>& symbols) : symbols_(symbols) {}

    std::vector<Layer> Read(const Json& layers, const std::string& where) const;

    // Replaces every string "$name" by the variable's value and every "{name}" inside a string by
    // its text, through the whole value.
    static Json Substitute(const Json& json, const Json& variables);

private:
    // Where a symbol's drawing lands in the sprite: moved, then scaled.
    struct Placement {
        glm::vec2 offset{0.0f};
        float scale = 1.0f;
    };
    void ReadInto(const Json& layer, const std::string& where, Placement placement, std::vector<Layer>& out,
                  int depth) const;
    void Use(const Json& layer, const std::string& where, Placement placement, std::vector<Layer>& out, int depth) const;

    const std::map<std::string, Json>& symbols_;
};

// A shape described by its JSON ("circle", "roundRect", ...; see the art README); throws naming `where`.
Shape ReadShape(const Json& json, const std::string& where);
// "#RRGGBB" or "#RRGGBBAA"; throws naming `where`.
glm::vec4 ReadColour(const Json& json, const std::string& where);
// Throws naming `where` and the first key of the object that is not in `known`.
void CheckKeys(const Json& json, const std::vector<std::string>& known, const std::string& where);

}  // namespace uiart
