/*
 * Turns save settings into ordered JSON and back. Writing builds the tree from one helper per
 * larger record; reading mirrors it, with a Fields reader handing out members by name, Value
 * checking their kind and List walking arrays, while a growing path is passed down so that an
 * error names its place. A record's reader ends with Done, which has to follow its last Get. Both
 * directions spell out the key names, so a field added to one must be added to the other.
 */
#include "tools/savetool/SaveJson.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace savetool {
namespace {

using Json = nlohmann::ordered_json;

Json Floor(const game::FloorSettings& f) {
    return {{"layoutName", f.layoutName}, {"paletteName", f.paletteName}, {"deg", f.deg},     {"flipX", f.flipX},
            {"flipZ", f.flipZ},           {"deltaX", f.deltaX},           {"deltaZ", f.deltaZ}, {"isRandDelta", f.isRandDelta}};
}

Json Location(const game::LocationSettings& l) {
    // Started as arrays rather than null, so that an empty list is written as [], which List
    // accepts; it would refuse null.
    Json types = Json::array(), floors = Json::array(), characters = Json::array();
    for (const auto& t : l.floorTypes) types.push_back({{"tier", t.tier}, {"pump", t.pump}, {"isOpen", t.isOpen}});
    for (const auto& f : l.floorsHistory) floors.push_back(Floor(f));
    for (const auto& c : l.characters) characters.push_back({{"name", c.name}, {"level", c.level}});
    return {{"index", l.index},
            {"points", l.points},
            {"resources", l.resources},
            {"floorTypes", types},
            {"floorsHistory", floors},
            {"lastFloorCount", l.lastFloorCount},
            {"nextFloors", l.nextFloors},
            {"lastTimestamp", l.lastTimestamp},
            {"milestones", l.milestones},
            {"characters", characters}};
}

// One JSON object read field by field; Done fails on a field nothing took (a typo, say).
class Fields {
public:
    Fields(const Json& object, std::string path) : object(object), path(std::move(path)) {
        // The member is named through this because the parameter of the same name has already been
        // moved from.
        if (!object.is_object()) Fail(this->path, "not an object");
    }
    // Notes the key for Done and returns a reference into the JSON, not a copy. An absent key is
    // an error, so even a field that may hold nothing, like boosters, has to be present as null.
    const Json& Get(const std::string& key) {
        taken.push_back(key);
        auto found = object.find(key);
        if (found == object.end()) Fail(At(key), "missing");
        return *found;
    }
    std::string At(const std::string& key) const { return path + "." + key; }
    // A key not yet taken counts as unknown, so this runs after all the Gets. A misspelt key
    // normally fails before that, in Get, as the right name missing; what is left for Done is
    // surplus keys.
    void Done() const {
        for (const auto& [key, value] : object.items()) {
            if (std::find(taken.begin(), taken.end(), key) == taken.end()) Fail(At(key), "unknown field");
        }
    }

    // Being noreturn lets Value end in its catch branch without returning anything.
    [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
        throw std::runtime_error(where + ": " + what);
    }

private:
    // Refers to the caller's JSON, which must outlive this reader.
    const Json& object;
    std::string path;
    std::vector<std::string> taken;
};

// Takes a value only if its JSON kind suits T, so 1 is no bool, 3.0 no int and "5" no number. A
// floating-point T does accept a whole number such as 5.
template <class T>
T Value(const Json& value, const std::string& where) {
    try {
        // bool has to be tested first, because is_integral is true for it as well.
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) Fields::Fail(where, "not true or false");
        } else if constexpr (std::is_integral_v<T>) {
            if (!value.is_number_integer()) Fields::Fail(where, "not a whole number");
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) Fields::Fail(where, "not a number");
        } else {
            if (!value.is_string()) Fields::Fail(where, "not a text");
        }
        return value.get<T>();
    } catch (const nlohmann::json::exception& error) {
        // Puts the path in front of the library's own message. The Fail calls above pass this
        // handler by, as std::runtime_error is not a json::exception.
        Fields::Fail(where, error.what());
    }
}

// Calls read(element, path) on the elements in order and stops at the first that throws. The index
// joins the path: the third element under "save.locations[0].floorTypes" is read as
// "save.locations[0].floorTypes[2]".
template <class T, class Read>
std::vector<T> List(const Json& value, const std::string& where, Read read) {
    if (!value.is_array()) Fields::Fail(where, "not a list");
    std::vector<T> out;
    for (std::size_t i = 0; i < value.size(); ++i) out.push_back(read(value[i], where + "[" + std::to_string(i) + "]"));
    return out;
}

game::FloorSettings ReadFloor(const Json& json, const std::string& where) {
    Fields f(json, where);
    // C++ leaves the order of these arguments open. Done only asks whether a key was taken, so
    // that does no harm, but with two faulty fields either may be the one reported.
    game::FloorSettings floor(Value<std::string>(f.Get("layoutName"), f.At("layoutName")),
                               Value<std::string>(f.Get("paletteName"), f.At("paletteName")),
                               Value<int>(f.Get("deg"), f.At("deg")), Value<bool>(f.Get("flipX"), f.At("flipX")),
                               Value<bool>(f.Get("flipZ"), f.At("flipZ")), Value<int>(f.Get("deltaX"), f.At("deltaX")),
                               Value<int>(f.Get("deltaZ"), f.At("deltaZ")),
                               Value<bool>(f.Get("isRandDelta"), f.At("isRandDelta")));
    f.Done();
    return floor;
}

game::LocationSettings ReadLocation(const Json& json, const std::string& where) {
    Fields f(json, where);
    game::LocationSettings l;
    l.index = Value<int>(f.Get("index"), f.At("index"));
    l.points = Value<double>(f.Get("points"), f.At("points"));
    l.resources = List<double>(f.Get("resources"), f.At("resources"), Value<double>);
    l.floorTypes = List<game::FloorTypeSettingsV2>(f.Get("floorTypes"), f.At("floorTypes"), [](const Json& t, const std::string& w) {
        Fields type(t, w);
        // Braces, unlike call parentheses, evaluate left to right, so tier is checked before pump
        // and isOpen.
        game::FloorTypeSettingsV2 read{Value<int>(type.Get("tier"), type.At("tier")),
                                       Value<int>(type.Get("pump"), type.At("pump")),
                                       Value<bool>(type.Get("isOpen"), type.At("isOpen"))};
        type.Done();
        return read;
    });
    l.floorsHistory = List<game::FloorSettings>(f.Get("floorsHistory"), f.At("floorsHistory"), ReadFloor);
    l.lastFloorCount = Value<int>(f.Get("lastFloorCount"), f.At("lastFloorCount"));
    l.nextFloors = List<int>(f.Get("nextFloors"), f.At("nextFloors"), Value<int>);
    l.lastTimestamp = Value<int64_t>(f.Get("lastTimestamp"), f.At("lastTimestamp"));
    for (int id : List<int>(f.Get("milestones"), f.At("milestones"), Value<int>)) l.milestones.insert(id);
    l.characters = List<game::CharacterSettings>(f.Get("characters"), f.At("characters"), [](const Json& c, const std::string& w) {
        Fields character(c, w);
        game::CharacterSettings read{Value<std::string>(character.Get("name"), character.At("name")),
                                     Value<int>(character.Get("level"), character.At("level"))};
        character.Done();
        return read;
    });
    f.Done();
    return l;
}

}  // namespace

nlohmann::ordered_json SaveJson::ToJson(const game::SettingsV2& s) {
    // null means the settings carry no booster list, [] that they carry an empty one; FromJson
    // keeps the two apart.
    Json boosters = nullptr;
    if (s.boosters) {
        boosters = Json::array();
        for (const auto& b : *s.boosters) boosters.push_back({{"index", b.index}, {"value", b.value}});
    }
    Json locations = Json::array();
    for (const auto& l : s.locations) locations.push_back(Location(l));
    return {{"version", s.version},         {"hard", s.hard},      {"tutorialSteps", s.tutorialSteps},
            {"lastLocation", s.lastLocation}, {"keptStrings", s.keptStrings}, {"boosters", boosters},
            {"locations", locations}};
}

// Checks names and kinds, not whether the numbers make sense: a tier of -5 passes here. The
// savetool command runs SaveChecks::Check on the result before writing a save.
game::SettingsV2 SaveJson::FromJson(const nlohmann::ordered_json& json) {
    Fields f(json, "save");
    game::SettingsV2 s;
    s.version = Value<int>(f.Get("version"), f.At("version"));
    s.hard = Value<int>(f.Get("hard"), f.At("hard"));
    s.tutorialSteps = Value<int>(f.Get("tutorialSteps"), f.At("tutorialSteps"));
    s.lastLocation = Value<int>(f.Get("lastLocation"), f.At("lastLocation"));
    for (const auto& kept : List<std::string>(f.Get("keptStrings"), f.At("keptStrings"), Value<std::string>)) {
        s.keptStrings.insert(kept);
    }
    const Json& boosters = f.Get("boosters");
    // On null s.boosters stays as SettingsV2 starts it; anything else that is not an array fails
    // in List.
    if (!boosters.is_null()) {
        s.boosters = List<game::BoosterSettings>(boosters, f.At("boosters"), [](const Json& b, const std::string& w) {
            Fields booster(b, w);
            game::BoosterSettings read{Value<int>(booster.Get("index"), booster.At("index")),
                                       Value<int64_t>(booster.Get("value"), booster.At("value"))};
            booster.Done();
            return read;
        });
    }
    s.locations = List<game::LocationSettings>(f.Get("locations"), f.At("locations"), ReadLocation);
    // Surplus keys at the top level are reported last, once the locations have been read.
    f.Done();
    return s;
}

}  // namespace savetool
