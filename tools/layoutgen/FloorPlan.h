#pragma once

#include <string>
#include <vector>

#include "tools/layoutgen/LayoutSource.h"
#include "tools/layoutgen/SplitMix.h"

namespace tools {

// What stands on a cell of the plan at walking height.
enum class Tile { OPEN, OUTER, WALL, DOOR, STAIRS, BLOCKED, PASSABLE, RESERVED, VOID };

// A room: its inner rectangle (inclusive) and the kind of furnishing it gets.
struct Room {
    int x0 = 0;
    int z0 = 0;
    int x1 = 0;
    int z1 = 0;
    std::string kind;

    int Width() const { return x1 - x0 + 1; }
    int Depth() const { return z1 - z0 + 1; }
    int Area() const { return Width() * Depth(); }
};

// A floor being planned: the footprint grid of tiles, the rooms and the layout written so far.
// The outer wall ring runs along the edge of the footprint (the rectangle, less a corner cut away
// by CutCorner); levels run from the floor tiles at 0 to the ceiling at height - 1.
class FloorPlan {
public:
    FloorPlan(const std::string& name, const std::string& recipe, uint64_t seed, int width, int depth,
              int height);

    int Width() const { return out.floor.size.x; }
    int Depth() const { return out.floor.size.z; }
    int Height() const { return out.floor.size.y; }
    bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < Width() && z < Depth(); }
    Tile At(int x, int z) const { return tiles[Index(x, z)]; }
    void Set(int x, int z, Tile tile) { tiles[Index(x, z)] = tile; }
    bool IsOpen(int x, int z) const { return Inside(x, z) && At(x, z) == Tile::OPEN; }
    bool IsWalkable(int x, int z) const;
    bool IsWallLike(int x, int z) const;
    // Outside the footprint: off the plan or in a corner cut away.
    bool IsExposed(int x, int z) const;
    // True when every walkable cell can reach every other one (4-neighbour steps).
    bool WalkableConnected() const;

    // Cuts a `w` by `d` rectangle out of corner 0 to 3 (low x low z, high x low z, low x high z,
    // high x high z) before anything is built, making an L-shaped floor; the ring follows the cut.
    void CutCorner(int corner, int w, int d);
    // Floor tiles (ring tiles use the wall slot), outer walls with corner pillars and top band.
    void BuildShell();
    // Window panes in the outer walls every `spacing` cells, `rows` levels tall, skipping corners
    // and cells where an inner wall meets the ring.
    void AddWindows(int spacing, int rows);
    // Makes the ring cell a window, facing out of its wall.
    void MakeWindow(SourceCell& cell) const;
    // Ceiling over every inner cell that holds no stairs.
    void BuildCeiling();
    // Floor tile slot of a room's cells that still have the plain floor (mosaics stay).
    void SetFloorSlot(const Room& room, int slot);

    void AddFurniture(int slot, int x, int y, int z, int d, const std::string& item = "");
    void AddBonus(int slot, int x, int y, int z, int d);
    LayoutSource Finish();

    SplitMix rng;
    LayoutSource out;
    std::vector<Room> rooms;
    std::vector<int> floorSlot;  // floor tile slot per cell

private:
    int Index(int x, int z) const { return z * Width() + x; }
    bool IsCorner(int x, int z) const;
    void MarkRing();
    std::vector<Tile> tiles;
};

// Rotation that turns a model's +x axis toward the direction (dx, dz): +90 turns +x to -z.
// Stairs climb toward their +x.
int TurnPlusXToward(int dx, int dz);
// Rotation that makes a window on (x, z) face out of the ring: window models face -x at rotation
// 0, like furniture, with the pane near that face.
int FacingOutOfWall(const FloorPlan& plan, int x, int z);
// Rotation that makes a piece standing on (x, z) face away from its wall neighbour; furniture
// models face -x at rotation 0, with their back at +x.
int FacingAwayFromWall(const FloorPlan& plan, int x, int z);
// Rotation that makes a piece on (x, z) face the cell (tx, tz) along the main axis.
int FacingToward(int x, int z, int tx, int tz);

} // namespace tools
