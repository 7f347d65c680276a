/*
 * Reads one JSON object with type checks and remembers which keys were read. The typed readers
 * return the fallback for an absent key; otherwise they go through Field, which records the key,
 * and a wrong type ends in Fail. Finish compares the object's keys with that record, so it comes
 * after the last read. The object is held by reference and must outlive its reader.
 */
#include "engine/ui/PanelFields.h"

namespace engine {
namespace {

const JsonValue& EmptyObject() {
    // Static, because readers keep a reference to it.
    static const JsonValue empty = JsonValue::object();
    return empty;
}

}  // namespace

PanelFields::PanelFields(const JsonValue& object, std::string where, std::string part)
    : object_(object.is_object() ? object : EmptyObject()), where_(std::move(where)), part_(std::move(part)) {
    // A boolean is let through for Object, which passes `true` on; object_ is then the empty
    // object, so Has is false for every key. The message uses where_, since the parameter has been
    // moved from.
    if (!object.is_object() && !object.is_boolean())
        throw PanelError(where_ + ": " + (part_.empty() ? "a node" : "'" + part_ + "'") + " must be an object");
}

std::string PanelFields::Label(const std::string& key) const {
    // Key "min" in part "slider" becomes "slider.min"; a node's own field has no prefix.
    return part_.empty() ? key : part_ + "." + key;
}

void PanelFields::Fail(const std::string& key, const std::string& problem) const {
    throw PanelError(Place(key) + ": " + problem);
}

bool PanelFields::Has(const std::string& key) const {
    return object_.contains(key);
}

const JsonValue& PanelFields::Field(const std::string& key) {
    // Marking happens here and not in Has, so a key that was only tested still counts as unknown.
    read_.insert(key);
    return object_.at(key);
}

const JsonValue* PanelFields::Raw(const std::string& key) {
    if (!Has(key)) return nullptr;
    return &Field(key);
}

std::string PanelFields::String(const std::string& key, const std::string& fallback) {
    if (!Has(key)) return fallback;
    const JsonValue& value = Field(key);
    // A JSON null counts as present, so it fails here instead of giving the fallback.
    if (!value.is_string()) Fail(key, "expected a string");
    return value.get<std::string>();
}

float PanelFields::Number(const std::string& key, float fallback) {
    if (!Has(key)) return fallback;
    const JsonValue& value = Field(key);
    if (!value.is_number()) Fail(key, "expected a number");
    return value.get<float>();
}

int PanelFields::Integer(const std::string& key, int fallback) {
    if (!Has(key)) return fallback;
    const JsonValue& value = Field(key);
    if (!value.is_number_integer()) Fail(key, "expected a whole number");
    return value.get<int>();
}

bool PanelFields::Bool(const std::string& key, bool fallback) {
    if (!Has(key)) return fallback;
    const JsonValue& value = Field(key);
    if (!value.is_boolean()) Fail(key, "expected true or false");
    return value.get<bool>();
}

glm::vec2 PanelFields::Vec2(const std::string& key, glm::vec2 fallback) {
    if (!Has(key)) return fallback;
    const JsonValue& value = Field(key);
    // A single number fills both parts: 8 reads as [8, 8].
    if (value.is_number()) return glm::vec2(value.get<float>());
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        Fail(key, "expected [x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

glm::vec4 PanelFields::Vec4(const std::string& key, glm::vec4 fallback) {
    if (!Has(key)) return fallback;
    const JsonValue& value = Field(key);
    bool ok = value.is_array() && value.size() == 4;
    // `ok` guards the indexing: the loop does not start unless there are four elements, and it
    // stops at the first that is no number.
    for (size_t i = 0; ok && i < 4; ++i) ok = value[i].is_number();
    if (!ok) Fail(key, "expected four numbers");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

Color PanelFields::ColorOf(const std::string& key, Color fallback) {
    if (!Has(key)) return fallback;
    std::string text = String(key);
    Color colour;
    if (!Color::TryParse(text, colour)) Fail(key, "'" + text + "' is no colour (#RGB, #RGBA, #RRGGBB or #RRGGBBAA)");
    return colour;
}

PanelFields PanelFields::Object(const std::string& key, bool orTrue) {
    // There is no fallback here, so callers test Has first.
    const JsonValue& value = Field(key);
    if (orTrue && value.is_boolean()) {
        if (!value.get<bool>()) Fail(key, "leave the field out instead of false");
        return PanelFields(value, where_, Label(key));
    }
    if (!value.is_object()) Fail(key, orTrue ? "expected an object or true" : "expected an object");
    return PanelFields(value, where_, Label(key));
}

void PanelFields::Finish() const {
    // Checks this level only: a nested object counts as read once opened, and its own reader needs
    // its own Finish.
    for (const auto& [key, value] : object_.items()) {
        if (!read_.count(key)) Fail(key, "unknown field");
    }
}

}  // namespace engine
