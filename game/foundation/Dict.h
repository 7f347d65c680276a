#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/foundation/BlockInfo.h"

namespace game {

// Blocks of one category keyed by a packed cell: (x, y, z) -> x << 10 | y << 5 | z, or
// (x, z) -> x << 5 | z. A map uses one key form only. Entries iterate in the order their keys were
// first inserted; replacing a present key keeps its place. Keys are never built from negative
// coordinates: such a cell cannot be stored, and reads of it give the empty cell. A block returned
// by Get stays valid until the map next changes; copy it before writing to the same map.
class Dict {
public:
    // Packed key of (x, y, z), or -1 when a component is negative.
    static int Key(int x, int y, int z);
    // Packed key of (x, z), or -1 when a component is negative.
    static int Key(int x, int z);

    // The block at (x, y, z), or the empty cell.
    const BlockInfo& Get(int x, int y, int z) const { return GetKey(Key(x, y, z)); }
    // The block at (x, z), or the empty cell.
    const BlockInfo& Get(int x, int z) const { return GetKey(Key(x, z)); }
    // Stores the value at (x, y, z) as it is, an empty one included.
    void Set(int x, int y, int z, const BlockInfo& value);
    // Stores the value at (x, z); an empty value removes the key instead.
    void Set(int x, int z, const BlockInfo& value);
    // Removes the (x, z) key when present.
    void Remove(int x, int z) { RemoveKey(Key(x, z)); }

    bool ContainsKey(int key) const { return index_.count(key) != 0; }
    std::size_t Count() const { return index_.size(); }
    void Clear();

    // Calls fn(key, block) for every entry in insertion order.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Entry& entry : entries_) {
            if (entry.alive) fn(entry.key, entry.value);
        }
    }

private:
    struct Entry {
        int key;
        BlockInfo value;
        bool alive;
    };

    const BlockInfo& GetKey(int key) const;
    void SetKey(int key, const BlockInfo& value);
    void RemoveKey(int key);
    void CompactIfSparse();

    std::vector<Entry> entries_;
    std::unordered_map<int, std::size_t> index_;
};

}  // namespace game
