/*
 * Turns sprite JSON into Layers ready for Paint, checking fields on the way. Read walks the list,
 * and ReadInto either builds one Layer or passes a "use" entry to Use, which fills in the symbol's
 * variables and calls ReadInto again for its layers. A Placement goes down through that recursion
 * and maps symbol coordinates to sprite coordinates. Errors are thrown with a `where` text that
 * grows at each level, so the message shows the path to the faulty entry.
 */
#include "tools/uiart/LayerReader.h"

#include <algorithm>
#include <stdexcept>

namespace uiart {
namespace {

// The sprite's own layers are depth 0, so eight symbols may be nested and a ninth level fails.
// This is what ends a symbol that uses itself.
constexpr int MAX_SYMBOL_DEPTH = 8;

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw std::runtime_error(where + ": " + problem);
}

// The fallback serves only an absent key; a value of the wrong type, null included, throws.
float Number(const Json& json, const char* key, const std::string& where, float fallback) {
    if (!json.contains(key)) return fallback;
    if (!json[key].is_number()) Fail(where, std::string("'") + key + "' must be a number");
    return json[key].get<float>();
}

// Has no fallback, so callers with an optional point test for the key first.
glm::vec2 Point(const Json& json, const char* key, const std::string& where) {
    if (!json.contains(key)) Fail(where, std::string("'") + key + "' is missing");
    const Json& v = json[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(where, std::string("'") + key + "' must be [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

glm::vec4 Four(const Json& json, const char* key, const std::string& where) {
    // A missing key becomes null, so one check and one message cover both missing and malformed
    // values.
    const Json& v = json.contains(key) ? json[key] : Json();
    bool ok = v.is_array() && v.size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) ok = v[i].is_number();
    if (!ok) Fail(where, std::string("'") + key + "' must be [x, y, width, height]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

// Fields that every kind of shape accepts besides its own.
const std::vector<std::string> PLACEMENT = {"offset", "scale", "turn", "pivot"};

std::vector<std::string> With(std::vector<std::string> keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

}  // namespace

void CheckKeys(const Json& json, const std::vector<std::string>& known, const std::string& where) {
    if (!json.is_object()) Fail(where, "expected an object");
    for (const auto& [key, value] : json.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) Fail(where, "unknown field '" + key + "'");
    }
}

// "#FF800040" gives 1, 0.502, 0 and 0.251; with six digits alpha is 1. A missing colour is passed
// in as null and fails with 'null' in the message.
glm::vec4 ReadColour(const Json& json, const std::string& where) {
    std::string text = json.is_string() ? json.get<std::string>() : "";
    // Called only after the check below, as std::stoi would throw an error that does not name
    // `where`.
    auto hex = [&](size_t at) { return float(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
              text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) Fail(where, "'" + json.dump() + "' is no colour (#RRGGBB or #RRGGBBAA)");
    return {hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.0f};
}

// `extra` lists the fields in the same object that belong to the caller, such as a layer's "fill",
// so that the key check lets them through.
Shape ReadShape(const Json& json, const std::string& where, const std::vector<std::string>& extra) {
    std::string kind = json.value("shape", "");
    Shape shape;
    std::vector<std::string> keys;
    if (kind == "circle") {
        shape.kind = Shape::Kind::CIRCLE;
        shape.centre = Point(json, "center", where);
        shape.radius = Number(json, "radius", where, 0.0f);
        keys = {"center", "radius"};
    } else if (kind == "ellipse") {
        shape.kind = Shape::Kind::ELLIPSE;
        shape.centre = Point(json, "center", where);
        shape.size = Point(json, "radii", where);
        keys = {"center", "radii"};
    } else if (kind == "roundRect") {
        shape.kind = Shape::Kind::ROUND_RECT;
        glm::vec4 r = Four(json, "rect", where);
        // The shape is kept as centre and half size: rect [10, 20, 100, 40] becomes size (50, 20)
        // and centre (60, 40).
        shape.size = glm::vec2(r.z, r.w) * 0.5f;
        shape.centre = glm::vec2(r.x, r.y) + shape.size;
        shape.radius = Number(json, "radius", where, 0.0f);
        keys = {"rect", "radius"};
    } else if (kind == "ring" || kind == "arc") {
        shape.kind = kind == "ring" ? Shape::Kind::RING : Shape::Kind::ARC;
        shape.centre = Point(json, "center", where);
        shape.radius = Number(json, "radius", where, 0.0f);
        shape.width = Number(json, "width", where, 0.0f);
        shape.from = Number(json, "from", where, 0.0f);
        shape.to = Number(json, "to", where, 360.0f);
        // Only an arc may name "from" and "to". On a ring the key check refuses them, so a ring
        // keeps the full 0 to 360.
        keys = kind == "ring" ? std::vector<std::string>{"center", "radius", "width"}
                              : std::vector<std::string>{"center", "radius", "width", "from", "to"};
    } else if (kind == "capsule") {
        shape.kind = Shape::Kind::CAPSULE;
        // Here "from" and "to" are points, not angles, and `centre` holds the first end.
        shape.centre = Point(json, "from", where);
        shape.end = Point(json, "to", where);
        shape.radius = Number(json, "radius", where, 0.0f);
        keys = {"from", "to", "radius"};
    } else if (kind == "polygon") {
        shape.kind = Shape::Kind::POLYGON;
        if (!json.contains("points") || !json["points"].is_array() || json["points"].size() < 3)
            Fail(where, "'points' must list at least three [x, y]");
        for (const Json& p : json["points"]) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                Fail(where, "'points' must list [x, y] pairs");
            shape.points.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        keys = {"points"};
    } else if (kind == "star") {
        // Counts are read as floats and cut to whole numbers, so 5.9 points make 5.
        shape = Shape::Star(Point(json, "center", where), Number(json, "outer", where, 0.0f),
                            Number(json, "inner", where, 0.0f), int(Number(json, "points", where, 5.0f)),
                            Number(json, "turn", where, 0.0f));
        keys = {"center", "outer", "inner", "points", "turn"};
    } else if (kind == "gear") {
        shape = Shape::Gear(Point(json, "center", where), Number(json, "radius", where, 0.0f),
                            Number(json, "depth", where, 0.0f), int(Number(json, "teeth", where, 8.0f)));
        keys = {"center", "radius", "depth", "teeth"};
    } else if (kind == "union" || kind == "intersect" || kind == "cut") {
        shape.kind = kind == "union" ? Shape::Kind::UNION : kind == "cut" ? Shape::Kind::CUT : Shape::Kind::INTERSECT;
        if (!json.contains("parts") || !json["parts"].is_array() || json["parts"].empty())
            Fail(where, "'parts' must list shapes");
        for (size_t i = 0; i < json["parts"].size(); ++i)
            shape.parts.push_back(ReadShape(json["parts"][i], where + " part " + std::to_string(i), {}));
        keys = {"parts"};
    } else {
        Fail(where, "'" + kind + "' is no shape (circle, ellipse, roundRect, ring, arc, capsule, polygon, star, gear, "
                    "union, intersect, cut)");
    }
    // A star's "turn" has already gone to Shape::Star and must not be applied again.
    if (kind != "star") shape.angle = Number(json, "turn", where, 0.0f);
    if (json.contains("offset")) shape.offset = Point(json, "offset", where);
    if (json.contains("pivot")) shape.TurnAbout(Point(json, "pivot", where));
    shape.scale = Number(json, "scale", where, 1.0f);
    // Comes last because the allowed keys depend on the kind, so a missing or malformed field is
    // reported before an unknown one.
    CheckKeys(json, With(With(With(keys, PLACEMENT), {"shape"}), extra), where);
    return shape;
}

Shape ReadShape(const Json& json, const std::string& where) {
    return ReadShape(json, where, {});
}

Json LayerReader::Substitute(const Json& json, const Json& variables) {
    if (json.is_string()) {
        std::string text = json.get<std::string>();
        // A string that is just "$name" is replaced by the value with its type kept: "$w" with w =
        // 12 becomes the number 12. A lone "$" stays text, and an unknown name throws.
        if (text.size() > 1 && text[0] == '$') {
            std::string name = text.substr(1);
            if (!variables.contains(name)) throw std::runtime_error("no value for variable '" + text + "'");
            return variables[name];
        }
        for (const auto& [name, value] : variables.items()) {
            std::string mark = "{" + name + "}";
            // Only text can go inside a string; the mark of a number or list is left as it stands.
            if (!value.is_string()) continue;
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
                text.replace(at, mark.size(), value.get<std::string>());
        }
        return text;
    }
    if (json.is_array() || json.is_object()) {
        Json copy = json;
        // Works on values only, so object keys are never replaced. For an array, items() walks the
        // elements.
        for (auto& [key, value] : copy.items()) value = Substitute(value, variables);
        return copy;
    }
    return json;
}

std::vector<Layer> LayerReader::Read(const Json& layers, const std::string& where) const {
    if (!layers.is_array()) Fail(where, "'layers' must be a list");
    std::vector<Layer> out;
    // The sprite's own layers start with the identity placement: offset 0, scale 1.
    for (size_t i = 0; i < layers.size(); ++i) ReadInto(layers[i], where + " layer " + std::to_string(i), {}, out, 0);
    return out;
}

void LayerReader::Use(const Json& json, const std::string& where, Placement placement, std::vector<Layer>& out,
                      int depth) const {
    CheckKeys(json, {"use", "box", "vars"}, where);
    std::string name = json["use"].is_string() ? json["use"].get<std::string>() : "";
    auto symbol = symbols_.find(name);
    if (symbol == symbols_.end()) Fail(where, "no symbol '" + name + "'");
    if (depth >= MAX_SYMBOL_DEPTH) Fail(where, "symbols use each other too deep (a loop?)");
    const Json& body = symbol->second;
    // The symbol's size sets the coordinate space its layers are drawn in.
    glm::vec2 size = Point(body, "size", where + " symbol '" + name + "'");
    glm::vec4 box = Four(json, "box", where);
    // The smaller ratio keeps the proportions and the next line centres the rest. A 100 x 50
    // symbol in box [10, 10, 64, 64] gets scale 0.64, is drawn 64 x 32 and lands at offset (10,
    // 26).
    float scale = std::min(box.z / size.x, box.w / size.y);
    glm::vec2 offset = glm::vec2(box.x, box.y) + (glm::vec2(box.z, box.w) - size * scale) * 0.5f;
    // The box is in the user's coordinates, so the outer placement applies on top. With outer
    // offset (5, 5) and scale 2, an inner (10, 26) at 0.64 becomes (25, 57) at 1.28.
    Placement inner{placement.offset + offset * placement.scale, placement.scale * scale};
    // A symbol sees only the variables handed to it here. An outer symbol passes its own on by
    // naming them in these "vars", which were filled in when its layers were substituted.
    Json variables = json.contains("vars") ? json["vars"] : Json::object();
    Json layers;
    try {
        layers = Substitute(body.value("layers", Json::array()), variables);
    } catch (const std::exception& error) {
        Fail(where + " symbol '" + name + "'", error.what());
    }
    for (size_t i = 0; i < layers.size(); ++i)
        ReadInto(layers[i], where + " > " + name + " layer " + std::to_string(i), inner, out, depth + 1);
}

// The shape is read in the symbol's coordinates and wrapped at the end, but Paint takes colours'
// positions, widths and offsets in sprite pixels, so each of those is placed or scaled by hand
// here.
void LayerReader::ReadInto(const Json& json, const std::string& where, Placement placement, std::vector<Layer>& out,
                           int depth) const {
    if (json.contains("use")) return Use(json, where, placement, out, depth);
    Layer layer;
    layer.shape = ReadShape(json, where, {"fill", "outline", "edge", "shadow", "gloss", "opacity"});
    float s = placement.scale;
    if (json.contains("fill")) {
        const Json& fill = json["fill"];
        if (fill == "none") {
            layer.hasFill = false;
        } else if (fill.is_object() && fill.contains("center")) {
            CheckKeys(fill, {"center", "radius", "inner", "outer"}, where + " fill");
            layer.radial = true;
            layer.radialCentre = placement.offset + Point(fill, "center", where + " fill") * s;
            layer.radialRadius = Number(fill, "radius", where, 0.0f) * s;
            // Both colours are required: an absent one becomes null, which ReadColour rejects.
            layer.top = ReadColour(fill.value("inner", Json()), where + " fill.inner");
            layer.bottom = ReadColour(fill.value("outer", Json()), where + " fill.outer");
        } else if (fill.is_object()) {
            CheckKeys(fill, {"top", "bottom", "from", "to"}, where + " fill");
            layer.top = ReadColour(fill.value("top", Json()), where + " fill.top");
            layer.bottom = ReadColour(fill.value("bottom", Json()), where + " fill.bottom");
            // With offset y 26 and scale 0.64, a "from" of 10 becomes 32.4.
            layer.fillFrom = placement.offset.y + Number(fill, "from", where, 0.0f) * s;
            layer.fillTo = placement.offset.y + Number(fill, "to", where, 0.0f) * s;
            // Equal values make Paint use the shape's measured top and bottom.
            if (!fill.contains("from")) layer.fillFrom = layer.fillTo = 0.0f;
        } else {
            // The same colour at both ends makes the gradient flat.
            layer.top = layer.bottom = ReadColour(fill, where + " fill");
        }
    }
    if (json.contains("outline")) {
        CheckKeys(json["outline"], {"width", "color"}, where + " outline");
        layer.outline = Number(json["outline"], "width", where, 0.0f) * s;
        layer.outlineColour = ReadColour(json["outline"].value("color", Json()), where + " outline.color");
    }
    if (json.contains("edge")) {
        CheckKeys(json["edge"], {"depth", "color"}, where + " edge");
        layer.edge = Number(json["edge"], "depth", where, 0.0f) * s;
        layer.edgeColour = ReadColour(json["edge"].value("color", Json()), where + " edge.color");
    }
    if (json.contains("shadow")) {
        const Json& shadow = json["shadow"];
        CheckKeys(shadow, {"offset", "blur", "color"}, where + " shadow");
        layer.hasShadow = true;
        if (shadow.contains("offset")) layer.shadowOffset = Point(shadow, "offset", where + " shadow");
        // Outside the condition so that the default offset shrinks with the symbol as well: (0,
        // 10) at 0.64 becomes (0, 6.4). The default blur is scaled likewise.
        layer.shadowOffset *= s;
        layer.shadowBlur = Number(shadow, "blur", where, layer.shadowBlur) * s;
        if (shadow.contains("color")) layer.shadowColour = ReadColour(shadow["color"], where + " shadow.color");
    }
    // Gloss and opacity are shares, not lengths, so they are not scaled.
    layer.gloss = Number(json, "gloss", where, 0.0f);
    layer.opacity = Number(json, "opacity", where, 1.0f);
    // The shape may already have its own offset and scale, so the placement goes on a union with
    // that shape as its only part. Writing it into the shape itself would overwrite them.
    if (placement.scale != 1.0f || placement.offset != glm::vec2(0.0f)) {
        Shape placed;
        placed.kind = Shape::Kind::UNION;
        placed.parts.push_back(std::move(layer.shape));
        placed.offset = placement.offset;
        placed.scale = placement.scale;
        layer.shape = std::move(placed);
    }
    // A symbol's layers are appended where its "use" stands, which keeps the painting order of the
    // source list.
    out.push_back(std::move(layer));
}

}  // namespace uiart
