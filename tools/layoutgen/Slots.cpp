/*
 * Looks up the name of a palette slot in a fixed table.
 */
#include "tools/layoutgen/Slots.h"

namespace tools {

const char* SlotName(int slot) {
    // The names must follow the order of the Slot enum, since the slot number is the index. A name
    // left out would shift those after it and leave a null pointer at the end.
    static const char* const NAMES[SLOT_COUNT] = {
        "wall", "wall_trim", "window", "floor", "floor_room", "ceiling", "inner_wall", "door",
        "stairs", "npc", "bed", "table", "chair", "sofa", "shelf", "lamp", "plant", "painting",
        "counter", "stove", "desk", "computer", "chest", "wardrobe", "cow", "hay", "crop",
        "workbench", "anvil", "cauldron", "barrel", "pedestal", "safe", "gold_pile", "server_rack",
        "bath", "golden_chest", "cat_cage", "portal_frame", "rug", "pixel_0", "pixel_1", "pixel_2",
        "pixel_3", "pixel_4", "pixel_5", "pixel_6", "pixel_7", "pixel_8", "pixel_9", "pixel_10",
        "pixel_11"};
    return slot >= 0 && slot < SLOT_COUNT ? NAMES[slot] : "?";
}

} // namespace tools
