#pragma once

#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Json.h"

namespace engine {

// A panel file that cannot be built: the message names the file, the node and the field.
class PanelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON object of a panel file (a node or one of its parts) read field by field. Each read
// marks its field as known; Finish rejects the fields nobody read, so a misspelt field is an error
// instead of a silent default. Every message starts with `where` ("UI/Panels/toast: node
// 'Toast/Label'") and the part ("text").
class PanelFields {
public:
    PanelFields(const JsonValue& object, std::string where, std::string part = "");

    bool Has(const std::string& key) const;
    std::string String(const std::string& key, const std::string& fallback = "");
    float Number(const std::string& key, float fallback);
    int Integer(const std::string& key, int fallback);
    bool Bool(const std::string& key, bool fallback);
    glm::vec2 Vec2(const std::string& key, glm::vec2 fallback);
    glm::vec4 Vec4(const std::string& key, glm::vec4 fallback);
    Color ColorOf(const std::string& key, Color fallback);
    // A word of a fixed list, as its value.
    template <class T>
    T Choice(const std::string& key, std::initializer_list<std::pair<const char*, T>> words, T fallback);
    // The raw value of a field (nullptr when absent), marked as read.
    const JsonValue* Raw(const std::string& key);
    // A nested object; with `orTrue`, `true` stands for an object with every field at its default.
    PanelFields Object(const std::string& key, bool orTrue = false);

    // Throws for the first field that was never read.
    void Finish() const;
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;
    const std::string& Where() const { return where_; }
    // The place of a field for messages: "<where>: <part>.<key>".
    std::string Place(const std::string& key) const { return where_ + ": " + Label(key); }

private:
    const JsonValue& Field(const std::string& key);
    std::string Label(const std::string& key) const;

    const JsonValue& object_;
    std::string where_;
    std::string part_;
    std::set<std::string> read_;
};

template <class T>
T PanelFields::Choice(const std::string& key, std::initializer_list<std::pair<const char*, T>> words, T fallback) {
    if (!Has(key)) return fallback;
    std::string word = String(key);
    std::string known;
    for (const auto& [name, value] : words) {
        if (word == name) return value;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    Fail(key, "'" + word + "' is none of " + known);
}

}  // namespace engine
