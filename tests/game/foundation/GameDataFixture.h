/*
 * Writes a complete, consistent set of game data into a temporary folder and points the engine's
 * resource root at it. A test creates the fixture, may overwrite single files through the write
 * helpers, and then runs the loader while the fixture is still alive. The files refer to each
 * other by name, so a renamed palette, layout or block has to change in each file that uses it.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/foundation/LayoutFormat.h"
#include "tests/support/TempFolder.h"

namespace game {

// A small resource folder with every game-data file the loader reads, used as the resource root
// while the fixture lives. Tests change single files before loading.
class GameDataFixture {
public:
    GameDataFixture() {
        Write("palettes", R"({"order": ["t0", "t1", "t2"], "tiers": {
            "t0": {"main": ["red", "sand", "grey"]},
            "t1": {"main": ["oak"], "bonus": ["gift"]},
            "t2": {"main": ["glass", "smoke"]},
            "bonus": {"main": ["gold", "red"]}}})");
        // These are the names in the main lists above. Red appears in two of them but needs one
        // file.
        for (const char* name : {"red", "sand", "grey", "oak", "glass", "smoke", "gold"}) {
            Write(std::string("Floors/Palettes/") + name, R"({"palette": ["tile", "wall"]})");
        }
        // The game builds eight floor types; the last six share one layout.
        Write("layouts", R"({"order": ["homes", "farms", "t2", "t3", "t4", "t5", "t6", "t7"], "types": {
            "homes": ["flat", "loft"], "farms": ["barn", "loft"], "t2": ["flat"], "t3": ["flat"],
            "t4": ["flat"], "t5": ["flat"], "t6": ["flat"], "t7": ["flat"]}})");
        Write("bonus_floors", R"({"floors": [{"layout": "bonus_chest", "palette": "gold"},
                                             {"layout": "viewpoint", "palette": "gold"}]})");
        // Hall stands in neither layouts nor bonus_floors, so it has to be added here by hand; the
        // other names come from those two files.
        for (const char* name : {"hall", "flat", "loft", "barn", "bonus_chest", "viewpoint"})
            WriteLayout(name);
        // The blocks differ on purpose in shape: one has its own texture, one takes a material,
        // some have just a group, and lamp is empty. The palettes and previews use names from this
        // list.
        Write("blocks", R"({"prefabs": {"window": {"group": "door", "walkthrough": true}},
            "materials": {"brick": {"sound": "stone", "texture": {"u": 3, "v": 1}}},
            "blocks": {"tile": {"group": "solid", "texture": {"top": {"u": 1, "v": 2}}},
                       "wall": {"material": "brick", "group": "translucent"},
                       "painting": {"group": "furniture"}, "lamp": {}, "error": {"group": "solid"}}})");
        Write("tiers_preview", R"({"preview": {"t0": {"main": ["tile"]}, "t2": {"main": ["wall", "lamp"]}},
                                   "loading": ["tile", "lamp"]})");
        // Ginger brings a layout and palette of its own, both written above, while farmer has
        // none.
        Write("characters", R"({"characters": {
            "ginger": {"mesh": "cat", "floor": -1, "bonus": 2, "rank": 1, "layout": {"layout": "bonus_chest", "palette": "gold"}},
            "farmer": {"mesh": "farmer", "floor": 1, "bonus": 1, "tap": true}}})");
        // The JSON library turns a braced list into an object when each element is a pair that
        // starts with a string; other shapes become arrays. Farmer has no name or description in
        // this table.
        nlohmann::ordered_json english = {{"ui", Words()},
                                          {"characters_name", {{"ginger", "Ginger"}}},
                                          {"characters_description", {{"ginger", "A cat."}}}};
        Write("Localizations/english", english.dump());
        engine::Resources::SetRoot(folder.Path());
    }
    // The root is cleared before the folder member is destroyed, because a destructor's body runs
    // ahead of its members' destructors.
    ~GameDataFixture() { engine::Resources::SetRoot({}); }

    // The interface words every table must hold, each given its own key as text.
    static nlohmann::ordered_json Words() {
        // The ordered type keeps the keys in the order in which they are inserted.
        nlohmann::ordered_json ui = nlohmann::ordered_json::object();
        for (const char* key : {"floor",      "better_than",    "is_now",      "built",   "upgrade",
                                "evolve",     "unlock",         "lvl",         "level",   "free",
                                "s",          "blocks_per_sec", "build",       "min",     "challenge",
                                "tap_faster", "you_are_here",   "coming_soon", "play",    "no_thanks",
                                "ok",         "loading",        "s_small",     "m_small", "watch",
                                "why_not",    "later",          "open",        "activate"}) {
            ui[key] = key;
        }
        return ui;
    }

    // Adds the .json ending itself, so callers pass the bare resource name. WriteBytes uses the
    // name as given.
    void Write(const std::string& resource, const std::string& text) {
        folder.Write(resource + ".json", text);
    }
    void WriteLayout(const std::string& name) {
        Floor floor;
        floor.size = {3, 2, 3};
        // One tile with id 1 at (1, 0, 1), which is inside both the 3 by 3 area and the two-entry
        // palettes.
        floor.layout.floor = {{1, 1, 0, 1, 0, 0, 0, 0, std::nullopt}};
        std::vector<uint8_t> bytes = LayoutFormat::Encode(floor, name);
        // The string is built from a begin and end pair, so zero bytes in the encoded layout do
        // not cut it short. This file has no ending in its name.
        folder.Write("Floors/Layouts/Binary/" + name, std::string(bytes.begin(), bytes.end()));
    }
    void WriteBytes(const std::string& resource, const std::string& bytes) { folder.Write(resource, bytes); }

    // Members are initialised before the constructor body runs, so the folder is ready for its
    // first write.
    tests::TempFolder folder{"gamedata"};
};

}  // namespace game
