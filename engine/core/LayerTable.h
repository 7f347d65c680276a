#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 object layers. Renderers and ray casts select objects by layer index; game code
// names layers ("Default", "BonusNpc", "Drone", "BonusChest", "Teacher", "Blocks", "UI").
class LayerTable {
 public:
  static constexpr int LAYER_COUNT = 32;

  // A table holding the built-in layers.
  LayerTable();

  // The table every object uses.
  static LayerTable& Main();

  // Index of a named layer, or -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // Index of a named layer; throws std::invalid_argument naming the layer when it is unknown.
  int RequireLayer(std::string_view name) const;
  // Name of a layer index, empty when the slot is unused or out of range.
  const std::string& LayerToName(int layer) const;
  // Gives a name to the first free slot (or returns the slot that already has it); throws when full.
  int Add(std::string_view name);
  // Bit mask of the named layers, for renderers and ray casts; unknown names throw.
  uint32_t Mask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, LAYER_COUNT> names_;
};

}  // namespace engine
