/*
 * Turns a floor layout and its settings into a FloorType: cells are rotated, mirrored and shifted
 * onto the grid, matched to block kinds through the palette and sorted into the record's maps. The
 * Prepare methods look up the layout and run Create or, for the fast variant, CreateFast; both
 * call StartFrame and then Place, whose Placement is applied to the layout's lists cell by cell.
 * Drawn offsets and added turns go back into the shared FloorSettings. Once a floor becomes cur,
 * the record it displaces moves to forNext and is overwritten by the next placement.
 */
#include "game/construction/MapGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/construction/BuildOrder.h"
#include "game/construction/Sequence.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Controller.h"
#include "game/foundation/OuterWallWalk.h"
#include "game/foundation/ResourcesController.h"
#include "game/services/Analytics.h"

namespace game {

namespace {

// A flag of 0 counts as not mirrored, like 1: both give -1, and -1 gives 1. Plain negation would
// leave 0 at 0 and lose the mirror.
int Toggle(int flag) {
    return flag == 0 ? -1 : -flag;
}

std::string CellText(const BlockType& cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ", " + std::to_string(cell.z) + ")";
}

}  // namespace

// The rotation, mirroring and shift of one placement, and the placed rectangle.
struct MapGenerator::Placement {
    int grad = 0;
    int sin = 0;
    int cos = 1;
    bool flipX = false;
    bool flipZ = false;
    glm::ivec3 around{14, 0, 14};
    glm::ivec3 shift{0};
    // The offset from the centred position, including the low-edge correction made in Place.
    glm::ivec3 p{0};
    glm::ivec3 turnedCentre{0};
    glm::ivec3 size{0};  // the layout's size with x and z exchanged for quarter turns
    glm::ivec3 low{0};
    glm::ivec3 far{0};
    // The grid cell the layout's centre lands on; it becomes the floor's center.
    glm::ivec3 v{0};

    // Meant for quarter turns: rounding makes the sine and cosine exactly -1, 0 or 1, while a
    // truncating cast could turn 0.9999 into 0. A negative angle is wrapped once, so the search
    // can subtract 90 from 0 and get 270.
    void SetAngle(int degrees) {
        grad = degrees < 0 ? degrees + 360 : degrees;
        double radians = grad * 0.017453292;
        sin = static_cast<int>(std::lround(std::sin(radians)));
        cos = static_cast<int>(std::lround(std::cos(radians)));
    }

    // Rotation about the pivot, then mirroring through it; the flag a mirror toggles depends on
    // the rotated direction.
    BlockType Turn(BlockType cell) const {
        // Both distances are taken before x is overwritten. At 90 degrees sin is 1 and cos is 0,
        // so with the pivot at (14, 14) a cell at (16, 14) has dx 2 and dz 0 and lands on (14,
        // 12).
        int dx = cell.x - around.x, dz = cell.z - around.z;
        cell.x = around.x + cos * dx + sin * dz;
        cell.z = around.z + cos * dz - sin * dx;
        // The direction is turned before the mirrors because across must describe the block as it
        // stands on the grid: d 0 with grad 90 becomes 90 and counts as across.
        cell.d = (cell.d + grad) % 360;
        bool across = cell.d % 180 != 0;
        // flipX reflects z and flipZ reflects x: with the pivot at 14, z 12 goes to 28 - 12 = 16.
        // A block standing across has its two flags exchanged relative to the grid, hence the
        // choice by reference.
        if (flipX) {
            cell.z = 2 * around.z - cell.z;
            int& flag = across ? cell.xs : cell.zs;
            flag = Toggle(flag);
        }
        if (flipZ) {
            cell.x = 2 * around.x - cell.x;
            int& flag = across ? cell.zs : cell.xs;
            flag = Toggle(flag);
        }
        return cell;
    }

    // The shift is added after the mirrors, so an offset moves the layout the same way whatever
    // the flips are.
    BlockType Apply(const BlockType& cell) const {
        BlockType placed = Turn(cell);
        placed.x += shift.x;
        placed.z += shift.z;
        return placed;
    }

    // The shift that brings the layout's centre cell onto the pivot, for the current angle.
    void CentreShift(glm::ivec3 layoutCentre) {
        BlockType centre;
        centre.x = layoutCentre.x;
        centre.z = layoutCentre.z;
        BlockType turned = Turn(centre);
        turnedCentre = {turned.x, 0, turned.z};
        // An unturned 20 by 20 layout has its centre at (10, 10) and gets a shift of (4, 4). The
        // assignment replaces the old shift, so this must run again after an angle change and
        // before an offset is added.
        shift = glm::ivec3(14 - turned.x, 0, 14 - turned.z);
    }
};

ResourcesController& MapGenerator::Resources() const {
    ResourcesController* source = resources ? resources : Controller::resources;
    if (!source) throw std::logic_error("The floor generator has no game data to place layouts from");
    return *source;
}

engine::Random& MapGenerator::Rng() const {
    return random ? *random : engine::Random::Shared();
}

const Floor& MapGenerator::LayoutFor(const FloorSettings& settings) const {
    const ResourcesController& data = Resources();
    auto found = data.floors.find(settings.layoutName);
    // The reference points into the loaded game data, which must stay in place while the layout is
    // being read.
    if (found != data.floors.end()) return *found->second;
    auto hall = data.floors.find("hall");
    if (hall == data.floors.end()) {
        throw std::runtime_error("No layout '" + settings.layoutName + "' and no fallback layout 'hall' is loaded");
    }
    engine::Log::Warning("Floor generator: no layout '{}' is loaded; the floor is placed as 'hall'",
                         settings.layoutName);
    return *hall->second;
}

void MapGenerator::SetBlocks(std::unordered_map<std::string, std::shared_ptr<MeshBlock>> kinds) {
    // Checked before anything is assigned, so a map without 'error' leaves the kinds in use
    // untouched. MakeBlock relies on error whenever it meets an unknown name.
    auto found = kinds.find("error");
    if (found == kinds.end()) throw std::invalid_argument("The block kinds hold no 'error' kind");
    error = found->second;
    blocks = std::move(kinds);
}

void MapGenerator::Reset() {
    cur = nullptr;
    forNext = nullptr;
    height = 6;
}

std::vector<BlockInfo> MapGenerator::RegenerateSequence(FloorType& floor, FloorType* prev) {
    return BuildOrder::Assemble(floor, prev);
}

FloorType& MapGenerator::Slot(glm::ivec3 size) {
    // After a swap forNext is the floor that cur replaced. Its record is cleared in place, so
    // anyone still holding that pointer sees the next floor appear in it.
    if (forNext) {
        forNext->Clear(size);
    } else {
        forNext = std::make_shared<FloorType>(size);
    }
    return *forNext;
}

std::shared_ptr<FloorType> MapGenerator::PrepareNextLevel(const std::shared_ptr<FloorSettings>& settings) {
    // The lookup comes before Slot, so if it throws, forNext still has its old contents.
    const Floor& layout = LayoutFor(*settings);
    Create(Slot(layout.size), layout, settings);
    // By now the settings hold the drawn offset and any turn the search added.
    Analytics::SendCurrentFloor(settings->ToString());
    return forNext;
}

std::vector<BlockInfo> MapGenerator::GenerateNextLevel() {
    if (!forNext) throw std::logic_error("No next floor was prepared");
    // The order is assembled before the swap, while cur is still the floor underneath. For the
    // first floor cur is null, so the swap leaves forNext null and Slot makes a second record next
    // time.
    std::vector<BlockInfo> order = RegenerateSequence(*forNext, cur.get());
    std::swap(cur, forNext);
    return order;
}

std::shared_ptr<FloorType> MapGenerator::PrepareNextLevelSync(const std::shared_ptr<FloorSettings>& settings) {
    PrepareNextLevel(settings);
    std::swap(cur, forNext);
    return cur;
}

std::shared_ptr<FloorType> MapGenerator::PrepareNextLevelSyncFast(const std::shared_ptr<FloorSettings>& settings) {
    // CreateFast gets its record through Slot, so the swap below makes that same record cur.
    CreateFast(LayoutFor(*settings), settings);
    std::swap(cur, forNext);
    return cur;
}

std::shared_ptr<FloorType> MapGenerator::PrepareNextLevelSyncNotFast(std::shared_ptr<FloorType> t,
                                                                     const std::shared_ptr<FloorSettings>& settings) {
    const Floor& layout = LayoutFor(*settings);
    if (t) {
        t->Clear(layout.size);
    } else {
        t = std::make_shared<FloorType>(layout.size);
    }
    Create(*t, layout, settings);
    return t;
}

bool MapGenerator::InnerContains(const BlockType& cell) const {
    // Without a sequence no cell passes, so SearchOffset uses up its tries and keeps its last
    // draw.
    return sequence && sequence->InnerContains(cell);
}

BlockInfo MapGenerator::MakeBlock(const PaletteSettings& palette, const BlockType& cell,
                                  const std::string& layoutName) const {
    // Grids such as floorMap are indexed directly with these coordinates, so the range 0 to 29 is
    // enforced here, after the turn and shift. The row is not checked.
    if (cell.x < 0 || cell.x >= GRID || cell.z < 0 || cell.z >= GRID) {
        throw std::out_of_range("Layout '" + layoutName + "' places a block at " + CellText(cell) +
                                ", outside the 30 by 30 grid");
    }
    const std::vector<std::string>& names = palette.palette->palette;
    if (cell.id < 0 || cell.id >= static_cast<int>(names.size())) {
        throw std::out_of_range("Layout '" + layoutName + "' uses block id " + std::to_string(cell.id) +
                                " beyond palette '" + palette.paletteName + "'");
    }
    // The id selects a name in the palette and the name selects the kind. A block of unknown kind
    // gets the error kind but keeps its own name.
    const std::string& name = names[cell.id];
    auto kind = blocks.find(name);
    return BlockInfo(kind == blocks.end() ? error : kind->second, cell, name, false);
}

void MapGenerator::StartFrame(const std::shared_ptr<FloorSettings>& settings, FloorType& t) {
    ResourcesController& data = Resources();
    std::string palette = settings->paletteName;
    // Falls back to the first main palette of the first tier in order. Only the floor's palette
    // changes; the settings keep the name that was asked for.
    if (data.palettes.count(palette) == 0 && !data.allPalettes.order.empty()) {
        const Tier* first = FindEntry(data.allPalettes.tiers, data.allPalettes.order.front());
        if (first && !first->main.empty()) {
            engine::Log::Warning("Floor generator: no palette '{}' is loaded; '{}' is used", palette, first->main.front());
            palette = first->main.front();
        }
    }
    t.palette = data.GetPaletteSettings(palette);
    // The pointer is shared, so the angle and offset that Place writes later are also seen through
    // the floor. PlaceCell reads the palette and settings from the record, so both must be stored
    // before a cell is placed.
    t.settings = settings;
    around = center;
}

// The order of steps matters: angle and centring come first because the offset range is taken from
// the centring shift, and the occupied rectangle comes last because the search may still change
// the angle.
MapGenerator::Placement MapGenerator::Place(const Floor& layout, FloorSettings& settings, bool testOffset) {
    Placement placement;
    placement.around = around;
    placement.flipX = settings.flipX;
    placement.flipZ = settings.flipZ;
    placement.SetAngle(settings.deg);
    glm::ivec3 layoutCentre(layout.size.x / 2, 0, layout.size.z / 2);
    placement.CentreShift(layoutCentre);
    glm::ivec3 p(settings.deltaX, 0, settings.deltaZ);
    // SearchOffset may turn the placement it receives, which is why the code below reads
    // placement.grad and not an angle saved earlier. Without testOffset the first draw is accepted
    // as it is.
    if (settings.isRandDelta) p = testOffset ? SearchOffset(layout, settings, placement) : DrawOffset(placement);
    placement.shift += p;
    glm::ivec3 size = layout.size;
    if (placement.grad % 180 != 0) std::swap(size.x, size.z);
    placement.size = size;
    glm::ivec3 v = placement.turnedCentre + placement.shift;
    // h is the distance from the rectangle's low edge to the centre cell. A size of 10 has its
    // centre at index 5, but on an axis that runs backwards the same cell is 10 - 5 - 1 = 4 from
    // the low edge. Odd sizes do not change: 11 gives 5 both ways.
    glm::ivec3 h(size.x / 2, 0, size.z / 2);
    // A turn of 180 reverses both axes, 270 only x and 90 only z. A mirror reverses its axis once
    // more, so a half turn with flipX is back at the plain h.z.
    if (placement.grad == 270 || placement.grad == 180) h.x = size.x - h.x - 1;
    if (placement.grad == 180 || placement.grad == 90) h.z = size.z - h.z - 1;
    if (placement.flipX) h.z = size.z - h.z - 1;
    if (placement.flipZ) h.x = size.x - h.x - 1;
    // Keep the rectangle inside the grid's low edge.
    if (v.x - h.x < 0) ++placement.shift.x, ++v.x, ++p.x;
    // A layout of size 30 has h 15 and v 14, so its low edge moves from -1 to 0. p moves along, so
    // the stored offset already contains the step and a rebuild does not need it again.
    if (v.z - h.z < 0) ++placement.shift.z, ++v.z, ++p.z;
    // Storing the offset and clearing the request makes the next placement with these settings use
    // the fixed deltas and draw nothing.
    if (settings.isRandDelta) {
        settings.deltaX = p.x;
        settings.deltaZ = p.z;
        settings.isRandDelta = false;
    }
    placement.p = p;
    placement.v = v;
    placement.low = v - h;
    placement.far = v + h;
    return placement;
}

// An offset of at most 5 cells each way, and less for layouts that nearly fill the grid.
glm::ivec3 MapGenerator::DrawOffset(const Placement& placement) const {
    // The centring shift shows how much room is left: a width of 24 has its centre at 12, 2 cells
    // from the pivot, so cx is 1. Widths of 26 to 30 give 0, so such a layout stays centred.
    int cx = std::clamp(std::abs(placement.shift.x) - 1, 0, 5);
    int cz = std::clamp(std::abs(placement.shift.z) - 1, 0, 5);
    // x is drawn before z; exchanging them would change the floor that a given random seed
    // produces.
    int x = Rng().Range(-cx, cx);
    int z = Rng().Range(-cz, cz);
    return {x, 0, z};
}

glm::ivec3 MapGenerator::SearchOffset(const Floor& layout, FloorSettings& settings, Placement& placement) {
    BlockType low, high;
    // low starts past the grid so that a first record can replace it. In a rectangular stairwell
    // it ends at the lowest corner whatever the order of the records. The corners stay in layout
    // coordinates because each trial turns and shifts them anew.
    low.x = low.z = GRID;
    for (const BlockType& cell : layout.layout.stairs) {
        if (cell.x <= low.x && cell.z <= low.z) low = cell;
        if (cell.x >= high.x && cell.z >= high.z) high = cell;
    }
    glm::ivec3 layoutCentre(layout.size.x / 2, 0, layout.size.z / 2);
    glm::ivec3 p(0);
    // Each angle gets ten draws and the layout is turned at most three times, which makes up to 40
    // draws, for example at 0, 270, 180 and 90 degrees. If none fits, the last draw is used
    // anyway.
    for (int turns = 0;; ++turns) {
        for (int attempt = 0; attempt < OFFSET_TRIES; ++attempt) {
            p = DrawOffset(placement);
            if (layout.layout.stairs.empty()) return p;
            // The trial is a copy, so failed offsets do not add up in the placement's shift. Only
            // the two corner cells are tested, not those between them.
            Placement trial = placement;
            trial.shift += p;
            if (InnerContains(trial.Apply(low)) && InnerContains(trial.Apply(high))) return p;
        }
        if (turns == MAX_TURNS) return p;
        placement.SetAngle(placement.grad - 90);
        // The turn is stored so that a rebuild starts at the angle where the search ended. The old
        // centring shift belongs to the previous angle and has to be made again.
        settings.deg = placement.grad;
        placement.CentreShift(layoutCentre);
    }
}

BlockInfo MapGenerator::PlaceCell(FloorType& t, const Placement& placement, const BlockType& cell, int mask) const {
    BlockInfo block = MakeBlock(t.palette, placement.Apply(cell), t.settings->layoutName);
    block.mask = mask;
    return block;
}

void MapGenerator::PlaceStairs(FloorType& t, const Layout& lists, const Placement& placement) const {
    glm::ivec2 low{GRID, GRID}, high{0, 0};
    for (const BlockType& cell : lists.stairs) {
        BlockInfo block = PlaceCell(t, placement, cell, BlockOrderMask::STAIRS);
        // A stairs record's level counts down from the floor's top level.
        block.parameters.y = placement.size.y + block.parameters.y - 1;
        // With 6 rows, a record at level 0 lands on row 5 and one at level -2 on row 3.
        const BlockType& at = block.parameters;
        t.stairs.Set(at.x, at.y, at.z, block);
        // The column is packed as x * 100 + z, which is unique because z stays below 30: (12, 7)
        // gives 1207.
        t.stairsBlocks.insert(at.x * 100 + at.z);
        // The y of these two-dimensional points holds the grid's z.
        if (at.x <= low.x && at.z <= low.y) low = {at.x, at.z};
        if (at.x >= high.x && at.z >= high.y) high = {at.x, at.z};
    }
    t.stairsOrigin = low;
    // The extents are differences between cells, so stairs from x 10 to 12 give 2. Without stairs
    // records the origin stays at (30, 30).
    t.stairsX = high.x - low.x;
    t.stairsZ = high.y - low.y;
}

void MapGenerator::PlaceOuterWalls(FloorType& t, const Layout& lists, const Placement& placement) const {
    OuterWallWalk::WallGrid wallGrid{};
    std::vector<glm::ivec2> wallCells;
    for (const BlockType& cell : lists.outerWalls) {
        BlockInfo block = PlaceCell(t, placement, cell, 0);
        const BlockType& at = block.parameters;
        t.outerWalls.Set(at.x, at.y, at.z, block);
        ++t.wallsCount;
        // PlaceCell has already checked the range, so the direct index is in bounds. Walls stacked
        // in one column share this mark, while wallsCount counts each block.
        wallGrid[at.x][at.z] = 1;
        wallCells.push_back({at.x, at.z});
    }
    glm::ivec2 far{placement.far.x, placement.far.z};
    t.outerWallsSpiral = OuterWallWalk::Walk(wallGrid, OuterWallWalk::StartCell(wallCells, far));
}

void MapGenerator::PlaceBonus(FloorType& t, const Layout& lists, const Placement& placement) const {
    t.bonus.clear();
    for (const BlockType& cell : lists.bonus) {
        // Bonus objects are never shown mirrored: a mirror along x becomes a half turn.
        BlockType turned = placement.Turn(cell);
        // For example, d 90 with a negative xs becomes d 270 with xs 1. The flags are read after
        // the turn, so a mirror in the layout record and one from the settings can cancel out.
        if (turned.xs < 0) {
            turned.d = (turned.d + 180) % 360;
            turned.xs = 1;
        }
        if (turned.zs < 0) turned.zs = 1;
        // Turn leaves the shift out, so it is added here before MakeBlock checks the range.
        turned.x += placement.shift.x;
        turned.z += placement.shift.z;
        BlockInfo block = MakeBlock(t.palette, turned, t.settings->layoutName);
        block.mask = BlockOrderMask::BONUS;
        t.bonus.push_back(std::move(block));
    }
}

// The maps are filled but not emptied here, so callers pass a record that was just cleared or
// newly made.
void MapGenerator::Create(FloorType& t, const Floor& layout, const std::shared_ptr<FloorSettings>& settings) {
    StartFrame(settings, t);
    t.index = Resources().GetIndexByLayoutName(settings->layoutName);
    Placement placement = Place(layout, *settings, true);
    const Layout& lists = layout.layout;
    for (const BlockType& cell : lists.floor) {
        BlockInfo block = PlaceCell(t, placement, cell, BlockOrderMask::FLOOR_OR_CEILING);
        t.floorMap[block.parameters.x][block.parameters.z] = 1;
        t.floor.Set(block.parameters.x, block.parameters.z, block);
    }
    PlaceStairs(t, lists, placement);
    t.npcCount = 0;
    for (const BlockType& cell : lists.furniture) {
        BlockInfo block = PlaceCell(t, placement, cell, 0);
        // The kind is shared: every block of that name is a chest from now on.
        if (block.block->chest) block.block->type = BlockModelType::CHEST;
        if (block.name == "npc") ++t.npcCount;
        t.furniture.Set(block.parameters.x, block.parameters.y, block.parameters.z, block);
    }
    // Inner walls and doors need nothing beyond their place and kind, so one loop serves both
    // lists.
    for (auto [list, map] : {std::pair{&lists.innerWalls, &t.innerWalls}, std::pair{&lists.doors, &t.doors}}) {
        for (const BlockType& cell : *list) {
            BlockInfo block = PlaceCell(t, placement, cell, 0);
            map->Set(block.parameters.x, block.parameters.y, block.parameters.z, block);
        }
    }
    PlaceOuterWalls(t, lists, placement);
    for (const BlockType& cell : lists.ceiling) {
        BlockInfo block = PlaceCell(t, placement, cell, BlockOrderMask::FLOOR_OR_CEILING);
        t.ceiling.Set(block.parameters.x, block.parameters.z, block);
    }
    PlaceBonus(t, lists, placement);
    // The order works on the rectangle as placed, hence the turned size: a 10 by 20 layout at 90
    // degrees is 20 by 10 here.
    t.spiral = BuildOrder::ForFloor(*settings, placement.low, placement.size);
    t.walls = std::unordered_set<int>(layout.walls.begin(), layout.walls.end());
    t.center = placement.v;
    t.ceilCount = static_cast<int>(lists.ceiling.size());
}

void MapGenerator::CreateFast(const Floor& layout, const std::shared_ptr<FloorSettings>& settings) {
    // Tested before Slot, so the exception leaves forNext as it was.
    if (!sequence) throw std::logic_error("The fast placement needs the build sequence's window");
    FloorType& t = Slot(layout.size);
    StartFrame(settings, t);
    // A floor placed this way has no build order. The order a reused record still holds belongs to
    // another floor, and carrying this floor's ceiling up in it would lose the cells it misses.
    t.spiral.reset();
    // The offset is drawn without the stairs test, so the angle in the settings stays as given.
    Placement placement = Place(layout, *settings, false);
    const Layout& lists = layout.layout;
    BuildWindow& window = sequence->window;
    const int offset = sequence->offset;
    // The ceiling goes first because it marks the inner columns that hidden reads for the later
    // lists. With an offset of 100 and a ceiling at level 5, the column is marked with the bounds
    // 100 and 105.
    for (const BlockType& cell : lists.ceiling) {
        BlockInfo block = PlaceCell(t, placement, cell, BlockOrderMask::FLOOR_OR_CEILING);
        sequence->MarkInnerColumn(block.parameters.x, block.parameters.z, offset, offset + cell.y);
        t.ceiling.Set(block.parameters.x, block.parameters.z, block);
    }
    // A block is left out when the cell it will take in the window is marked inner: exactly the
    // cells that are never meshed or baked. The floor tiles over the floor below's ceiling are
    // tested too, at their own row: those outside this floor's footprint (under its stairs) must
    // stay, or merging the two floors would open the ceiling below there.
    auto hidden = [&](const BlockType& at) { return window.IsInner(at.x, offset + at.y, at.z); };
    for (const BlockType& cell : lists.floor) {
        BlockInfo block = PlaceCell(t, placement, cell, BlockOrderMask::FLOOR_OR_CEILING);
        // Hidden tiles are skipped before floorMap is set, so the map shows just the tiles that
        // were kept.
        if (hidden(block.parameters)) continue;
        t.floorMap[block.parameters.x][block.parameters.z] = 1;
        t.floor.Set(block.parameters.x, block.parameters.z, block);
    }
    // Stairs stand in the hole of the ceiling, so they are seen and kept like in building; their
    // columns also open the ceiling of the floor below as they do there.
    PlaceStairs(t, lists, placement);
    // Outer walls are treated like the other lists here: there is no wall count and no walk around
    // them.
    for (auto [list, map] : {std::pair{&lists.outerWalls, &t.outerWalls}, std::pair{&lists.innerWalls, &t.innerWalls},
                             std::pair{&lists.doors, &t.doors}, std::pair{&lists.furniture, &t.furniture}}) {
        for (const BlockType& cell : *list) {
            BlockInfo block = PlaceCell(t, placement, cell, 0);
            if (hidden(block.parameters)) continue;
            map->Set(block.parameters.x, block.parameters.y, block.parameters.z, block);
        }
    }
    // Bonus objects are not placed; empty entries keep the list as long as the layout's.
    t.bonus.assign(lists.bonus.size(), BlockInfo{});
    // The wall ids decide how this floor's tiles merge with the ceiling below, as in building.
    t.walls = std::unordered_set<int>(layout.walls.begin(), layout.walls.end());
    t.center = placement.v;
    // Character blocks in the furniture list are placed like other furniture but not counted.
    t.npcCount = 0;
    t.ceilCount = static_cast<int>(lists.ceiling.size());
}

}  // namespace game
