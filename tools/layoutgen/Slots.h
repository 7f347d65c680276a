#pragma once

// Palette slots: every palette file lists one block name per slot, in this order, so any layout
// can be built with any palette. A layout cell's id is one of these slots.
namespace tools {

enum Slot : int {
    WALL = 0,        // outer wall; also the floor tile under the outer wall ring
    WALL_TRIM,       // corner pillars and the top band of the outer wall
    WINDOW,          // window pane in the outer wall
    FLOOR,           // floor tile of halls and corridors
    FLOOR_ROOM,      // floor tile of rooms (carpet, tiles, parquet)
    CEILING,
    INNER_WALL,
    DOOR,
    STAIRS,
    NPC,             // a place where a character arrives
    BED,
    TABLE,
    CHAIR,
    SOFA,
    SHELF,
    LAMP,
    PLANT,
    PAINTING,
    COUNTER,
    STOVE,
    DESK,
    COMPUTER,
    CHEST,           // small chest that may turn golden
    WARDROBE,
    COW,
    HAY,
    CROP,
    WORKBENCH,
    ANVIL,
    CAULDRON,
    BARREL,
    PEDESTAL,
    SAFE,
    GOLD_PILE,
    SERVER_RACK,
    BATH,
    GOLDEN_CHEST,    // bonus object of the chest floor
    CAT_CAGE,        // bonus object of the caged-cat floor
    PORTAL_FRAME,    // bonus object of the end-portal floor
    RUG,
    PIXEL_0,         // PIXEL_0..PIXEL_11: coloured cubes of the picture floors
    PIXEL_1,
    PIXEL_2,
    PIXEL_3,
    PIXEL_4,
    PIXEL_5,
    PIXEL_6,
    PIXEL_7,
    PIXEL_8,
    PIXEL_9,
    PIXEL_10,
    PIXEL_11,
    SLOT_COUNT
};

// Slot names as written in the palette documentation and the palette generator's table.
const char* SlotName(int slot);

} // namespace tools
