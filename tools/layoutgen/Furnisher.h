#pragma once

#include <string>
#include <vector>

#include "tools/layoutgen/FloorPlan.h"

namespace tools {

// Where a piece of furniture goes in its room.
enum class Spot {
    WALL,      // against a wall, facing into the room
    CORNER,    // in a corner
    CENTRE,    // free-standing, away from the walls
    HIGH,      // hung on a wall one level up (paintings), above whatever stands there
    TABLE_SET  // a table away from the walls with chairs around it
};

struct Piece {
    int slot = 0;
    int count = 1;
    Spot spot = Spot::WALL;
    std::string item;  // block name placed in the same cell, or empty
};

// A kind of room: its floor tile slot, its pieces and how many character places it holds.
struct RoomKind {
    std::string name;
    int floorSlot = 0;
    std::vector<Piece> pieces;
    int npcPlaces = 1;
};

// Furnishes one room of the plan, keeping every walkable cell of the floor reachable. Pieces
// that find no room are left out.
void FurnishRoom(FloorPlan& plan, const Room& room, const RoomKind& kind);

// Whether pieces of this slot can be walked through (character places, rugs, crops, paintings).
bool IsPassableSlot(int slot);

} // namespace tools
