/*
 * Checks floor layouts in two stages: one floor on its own, then a whole content folder against
 * its game data. CheckBounds tests the size and cells, CheckGeometry adds the outer-wall walk, and
 * CheckFolder runs CheckGeometry on the floors it could read before matching their ids and items
 * to palettes and blocks. Problems are collected as text instead of thrown, so one run can list
 * many of them. CheckFolder must gather the palettes and the uses of the layouts before it goes
 * through the floors, because the id check looks both up.
 */
#include "game/foundation/LayoutCheck.h"

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/foundation/GameDataReader.h"
#include "game/foundation/LayoutFormat.h"
#include "game/foundation/LayoutJson.h"
#include "game/foundation/LayoutPlacement.h"
#include "game/foundation/OuterWallWalk.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Calls fn(listName, index, cell) for every cell of the layout.
template <class Fn>
void ForEachCell(const Floor& floor, Fn&& fn) {
    // The index passed to fn counts within one list and starts again at 0 for the next list.
    for (const auto& [list, listName] : LAYOUT_LISTS) {
        const std::vector<BlockType>& cells = floor.layout.*list;
        for (std::size_t i = 0; i < cells.size(); ++i) fn(listName, i, cells[i]);
    }
}

std::string Entry(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

std::string CellText(int x, int z) {
    return "(" + std::to_string(x) + ", " + std::to_string(z) + ")";
}

}  // namespace

// Places the outer walls, runs the walk over them and returns the walls whose code the walk did
// not give back. The result is in layout cells, not placed ones, so a wall can be found in its
// source whatever the rotation.
std::vector<std::string> LayoutCheck::UnreachedWalls(const Floor& floor, int deg, bool flipX, bool flipZ) {
    LayoutPlacement placement(floor.size, deg, flipX, flipZ);
    OuterWallWalk::WallGrid grid{};
    std::vector<glm::ivec2> placed;
    std::map<int, glm::ivec2> layoutCellOf;  // placed code -> layout cell
    for (const BlockType& wall : floor.layout.outerWalls) {
        glm::ivec2 cell = placement.Place(wall.x, wall.z);
        // A wall placed off the grid would index outside the array, so it is skipped and does not
        // show up as missed. CheckGeometry has already turned down cells beyond the size when it
        // calls this.
        if (cell.x < 0 || cell.x >= OuterWallWalk::GRID || cell.y < 0 || cell.y >= OuterWallWalk::GRID)
            continue;
        grid[cell.x][cell.y] = 1;
        placed.push_back(cell);
        // The key packs a placed cell as x * 100 + y, so (3, 12) becomes 312, and is compared with
        // the walk's codes below. Two walls on one cell share a key, and emplace keeps the first.
        layoutCellOf.emplace(cell.x * 100 + cell.y, glm::ivec2(wall.x, wall.z));
    }
    std::vector<int> walk =
        OuterWallWalk::Walk(grid, OuterWallWalk::StartCell(placed, placement.FarCorner()));
    std::set<int> reached(walk.begin(), walk.end());
    std::vector<std::string> missed;
    for (const auto& [code, cell] : layoutCellOf) {
        if (reached.count(code) == 0) missed.push_back(CellText(cell.x, cell.y));
    }
    return missed;
}

std::vector<std::string> LayoutCheck::CheckBounds(const Floor& floor, const std::string& name) {
    std::vector<std::string> problems;
    const glm::ivec3& size = floor.size;
    if (size.x < 1 || size.x > LayoutFormat::GRID || size.z < 1 || size.z > LayoutFormat::GRID) {
        problems.push_back(name + ": size: " + std::to_string(size.x) + " by " + std::to_string(size.z) +
                           " does not fit the 30 by 30 grid");
    }
    if (size.y < 1 || size.y > MAX_ROWS) {
        problems.push_back(name + ": size: " + std::to_string(size.y) + " rows, not 1 to " +
                           std::to_string(MAX_ROWS));
    }
    // Cells are measured against the size, so a bad size is reported alone.
    if (!problems.empty()) return problems;
    ForEachCell(floor, [&](const char* list, std::size_t i, const BlockType& cell) {
        bool isStairs = std::string_view(list) == "stairs";
        // Stairs count down from the top level. With 3 rows, y 0 is level 2 and y -2 is level 0,
        // while y 1 gives level 3 and is rejected.
        int level = isStairs ? size.y + cell.y - 1 : cell.y;
        if (cell.x < 0 || cell.x >= size.x || cell.z < 0 || cell.z >= size.z || level < 0 ||
            level >= size.y) {
            problems.push_back(name + ": " + Entry(list, i) + ": cell (" + std::to_string(cell.x) + ", " +
                               std::to_string(cell.y) + ", " + std::to_string(cell.z) +
                               ") lies outside the size " + std::to_string(size.x) + "x" +
                               std::to_string(size.y) + "x" + std::to_string(size.z) +
                               (isStairs ? " (stairs count down from 0 at the top level)" : ""));
        }
        // The byte form keeps an id in one unsigned byte. Whether a palette has an entry for it is
        // a separate question, answered by CheckIds.
        if (cell.id < 0 || cell.id > 255) {
            problems.push_back(name + ": " + Entry(list, i) + ": id " + std::to_string(cell.id) +
                               " is not 0 to 255");
        }
    });
    return problems;
}

// Tries 4 rotations with 4 flip combinations, 16 placements in all, and stops at the first one
// that misses a wall. A gap in the walls therefore gives one problem, not up to 16 similar ones.
std::vector<std::string> LayoutCheck::CheckGeometry(const Floor& floor, const std::string& name) {
    std::vector<std::string> problems = CheckBounds(floor, name);
    // The walk is only tried once the cells are known to lie inside the size.
    if (!problems.empty()) return problems;
    for (int deg : {0, 90, 180, 270}) {
        for (int flips = 0; flips < 4; ++flips) {
            // Bit 0 of the counter is flip x and bit 1 is flip z, so 0 to 3 mean none, x, z and
            // both.
            bool flipX = flips & 1, flipZ = flips & 2;
            std::vector<std::string> missed = UnreachedWalls(floor, deg, flipX, flipZ);
            if (missed.empty()) continue;
            std::string cells;
            for (const std::string& cell : missed) cells += (cells.empty() ? "" : " ") + cell;
            problems.push_back(name + ": outerWalls: the wall walk misses " + std::to_string(missed.size()) +
                               " wall cell(s) at rotation " + std::to_string(deg) +
                               (flipX ? ", flip x" : "") + (flipZ ? ", flip z" : "") + ": " + cells);
            return problems;
        }
    }
    return problems;
}

namespace {

// Reads the game data of a content folder, recording a missing or bad file as an error.
class ContentData {
public:
    ContentData(const fs::path& dataDir, LayoutCheckReport& report) : dataDir_(dataDir), report_(report) {}

    // Reads resource + ".json" under the data folder and hands the parsed content to read. A file
    // that does not open or a GameDataError adds one error and gives nullopt, so callers must test
    // the result before using it.
    template <class Record, class ReadFn>
    std::optional<Record> Read(const std::string& resource, ReadFn read) {
        fs::path path = dataDir_ / (resource + ".json");
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            report_.errors.push_back(path.string() + ": missing");
            return std::nullopt;
        }
        std::stringstream text;
        text << in.rdbuf();
        try {
            return read(GameDataReader::Parse(text.str(), path.string()), path.string());
        } catch (const GameDataError& error) {
            report_.errors.push_back(error.what());
            return std::nullopt;
        }
    }

private:
    fs::path dataDir_;
    // Held by reference, so the report must outlive this object.
    LayoutCheckReport& report_;
};

// Which palettes each layout is built with, and where that comes from.
struct LayoutUses {
    std::map<std::string, std::set<std::string>> palettesOf;
    std::map<std::string, std::string> sourceOf;

    void Add(const std::string& layout, const std::set<std::string>& palettes, const std::string& source) {
        // Palettes add up when several places name the same layout, but emplace keeps the first
        // source. The order of the Add calls thus decides which source an error names.
        palettesOf[layout].insert(palettes.begin(), palettes.end());
        sourceOf.emplace(layout, source);
    }
};

// Keys each floor by its file name without the extension, which is the name the game data is
// matched against. A source that fails to parse adds an error and no floor, and reading goes on
// with the next file.
std::map<std::string, Floor> ReadSources(const fs::path& dir, LayoutCheckReport& report) {
    std::map<std::string, Floor> floors;
    // The directory iterator throws on a missing folder, so that case is turned into a reported
    // error first.
    if (!fs::is_directory(dir)) {
        report.errors.push_back(dir.string() + ": missing layout source folder");
        return floors;
    }
    for (const auto& file : fs::directory_iterator(dir)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string name = file.path().stem().string();
        try {
            floors.emplace(name, LayoutJson::FromText(text.str(), name));
        } catch (const LayoutSourceError& error) {
            report.errors.push_back(file.path().string() + ": " + error.what());
        }
    }
    return floors;
}

// Adds at most one error per layout and palette, giving the first bad cell and the total count.
// With a palette of 12 entries, ids 0 to 11 pass and 12 fails.
void CheckIds(const Floor& floor, const std::string& name, const std::string& paletteName,
              const Palette& palette, LayoutCheckReport& report) {
    int count = 0;
    std::string first;
    ForEachCell(floor, [&](const char* list, std::size_t i, const BlockType& cell) {
        if (cell.id >= 0 && cell.id < static_cast<int>(palette.palette.size())) return;
        if (count++ == 0) first = Entry(list, i) + " has id " + std::to_string(cell.id);
    });
    if (count > 0) {
        report.errors.push_back(name + ": " + first + ", outside palette '" + paletteName + "' of " +
                                std::to_string(palette.palette.size()) + " entries (" +
                                std::to_string(count) + " cell(s) in all)");
    }
}

}  // namespace

// Goes on to the end even if data files fail to read. The steps that loop over a file's records
// are skipped when its optional is empty, and the failure itself is already in the report.
LayoutCheckReport LayoutCheck::CheckFolder(const fs::path& dir) {
    LayoutCheckReport report;
    fs::path dataDir = dir / "data";
    ContentData data(dataDir, report);
    auto palettes = data.Read<Palettes>("palettes", GameDataReader::ReadPalettes);
    auto layouts = data.Read<Layouts>("layouts", GameDataReader::ReadLayouts);
    auto bonusFloors = data.Read<std::vector<BonusLayout>>("bonus_floors", GameDataReader::ReadBonusFloors);
    auto characters = data.Read<OrderedMap<CharacterData>>("characters", GameDataReader::ReadCharacters);
    auto blocks = data.Read<Blocks>("blocks", GameDataReader::ReadBlocks);
    std::map<std::string, Floor> floors = ReadSources(dir / "layouts", report);

    std::map<std::string, Palette> paletteFiles;
    std::set<std::string> typePalettes;
    if (palettes) {
        for (const auto& [tierName, tier] : palettes->tiers) {
            for (const std::string& name : tier.main) {
                // Palettes of the tier named "bonus" are still loaded below, so layouts with a
                // fixed palette can find them, but the hall and the floor types are not checked
                // against them.
                if (tierName != "bonus") typePalettes.insert(name);
                // A palette already loaded for another tier is not read again.
                if (paletteFiles.count(name)) continue;
                if (auto palette =
                        data.Read<Palette>("Floors/Palettes/" + name, GameDataReader::ReadPalette)) {
                    paletteFiles.emplace(name, *palette);
                }
            }
        }
    }

    LayoutUses uses;
    // The hall is added by hand, so it needs a source file even when no data file names it.
    uses.Add("hall", typePalettes, "the ground floor");
    if (layouts) {
        for (const auto& [type, names] : layouts->types) {
            for (const std::string& name : names) uses.Add(name, typePalettes, "layouts.json: types." + type);
        }
    }
    if (bonusFloors) {
        for (const BonusLayout& bonus : *bonusFloors)
            uses.Add(bonus.layout, {bonus.palette}, "bonus_floors.json");
    }
    if (characters) {
        for (const auto& [name, character] : *characters) {
            if (character.layout)
                uses.Add(character.layout->layout, {character.layout->palette}, "characters.json: " + name);
        }
    }

    // The item names a cell may use. A material "oak" and a prefab "chair" would give "oak_chair";
    // a prefab or material name alone counts only if a plain block has it too.
    std::set<std::string> blockKinds;
    if (blocks) {
        for (const auto& [name, block] : blocks->blocks) blockKinds.insert(name);
        for (const auto& [material, mat] : blocks->materials) {
            for (const auto& [prefab, block] : blocks->prefabs) blockKinds.insert(material + "_" + prefab);
        }
    }

    // Looks from the game data to the sources for layouts that do not exist. The next loop goes
    // the other way and finds sources that nothing uses.
    for (const auto& [layout, source] : uses.sourceOf) {
        if (!floors.count(layout))
            report.errors.push_back(source + ": layout '" + layout + "' has no source file");
    }
    for (const auto& entry : floors) {
        const std::string& name = entry.first;
        const Floor& floor = entry.second;
        for (std::string& problem : CheckGeometry(floor, name)) report.errors.push_back(std::move(problem));
        auto used = uses.palettesOf.find(name);
        if (used == uses.palettesOf.end()) {
            // An unused layout is only a warning, and its geometry and items are checked like
            // those of the others.
            report.warnings.push_back(name + ": not named by the game data");
        } else {
            for (const std::string& paletteName : used->second) {
                auto palette = paletteFiles.find(paletteName);
                if (palette == paletteFiles.end()) {
                    report.errors.push_back(name + ": palette '" + paletteName +
                                            "' is not a main palette of any tier");
                    continue;
                }
                CheckIds(floor, name, paletteName, palette->second, report);
            }
        }
        // Without the block data each item would look unknown, so the item check is left out.
        if (!blocks) continue;
        ForEachCell(floor, [&](const char* list, std::size_t i, const BlockType& cell) {
            if (cell.i && !blockKinds.count(*cell.i)) {
                report.errors.push_back(name + ": " + Entry(list, i) + ": item '" + *cell.i +
                                        "' is not a block kind");
            }
        });
    }

    // A set counts a name shared by a layout and a palette once. 255 distinct names pass and 256
    // fail.
    std::set<std::string> names;
    for (const auto& [name, floor] : floors) names.insert(name);
    for (const auto& [name, palette] : paletteFiles) names.insert(name);
    if (names.size() > MAX_NAMES) {
        report.errors.push_back(dir.string() + ": " + std::to_string(names.size()) +
                                " distinct layout and palette names, more than the save file's " +
                                std::to_string(MAX_NAMES));
    }
    return report;
}

}  // namespace game
