/*
 * Maps layer names to indices from 0 to 31, and sets of names to masks in which layer i is bit i.
 * An empty string marks a free slot, a rule that both lookup and Add depend on. Main hands out one
 * shared table, so a name added through it is seen by its other users.
 */
#include "engine/core/LayerTable.h"

#include <stdexcept>

namespace engine {

// Slots 3, 6 and 7 stay free between the named ones, so the first new name added gets index 3.
LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  names_[8] = "Blocks";
  names_[9] = "BonusNpc";
  names_[10] = "BonusChest";
  names_[11] = "Drone";
  names_[12] = "Teacher";
  names_[13] = "CharacterPreview";
}

LayerTable& LayerTable::Main() {
  static LayerTable table;
  return table;
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Without this test an empty name would match the first free slot.
  if (name.empty()) return -1;
  for (int i = 0; i < LAYER_COUNT; ++i) {
    if (names_[i] == name) return i;
  }
  return -1;
}

int LayerTable::RequireLayer(std::string_view name) const {
  const int layer = NameToLayer(name);
  if (layer < 0) throw std::invalid_argument("Unknown layer \"" + std::string(name) + "\"");
  return layer;
}

const std::string& LayerTable::LayerToName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < LAYER_COUNT ? names_[layer] : none;
}

int LayerTable::Add(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("A layer needs a name");
  if (const int existing = NameToLayer(name); existing >= 0) return existing;
  for (int i = 0; i < LAYER_COUNT; ++i) {
    if (names_[i].empty()) {
      names_[i] = std::string(name);
      return i;
    }
  }
  throw std::length_error("No free layer for \"" + std::string(name) + "\": all 32 are named");
}

uint32_t LayerTable::Mask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  // Water and UI give 16 | 32 = 48; an unknown name throws instead of shifting by -1.
  for (std::string_view name : names) mask |= 1u << RequireLayer(name);
  return mask;
}

}  // namespace engine
