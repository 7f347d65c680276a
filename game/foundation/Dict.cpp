/*
 * Stores blocks by packed cell key while keeping insertion order: the entry list holds the blocks
 * and the hash index maps each key to its position there. Both must change together, and positions
 * shift only when the list is rebuilt.
 */
#include "game/foundation/Dict.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {
// Shared result of every failed lookup, so a returned reference has something to refer to.
const BlockInfo EMPTY_CELL{};
}

int Dict::Key(int x, int y, int z) {
    if (x < 0 || y < 0 || z < 0) return -1;
    // Keys are distinct only while y and z stay below 32: (0, 32, 0) packs to 1024, as (1, 0, 0)
    // does.
    return (x << 10) | (y << 5) | z;
}

int Dict::Key(int x, int z) {
    if (x < 0 || z < 0) return -1;
    return (x << 5) | z;
}

const BlockInfo& Dict::GetKey(int key) const {
    auto found = index_.find(key);
    return found == index_.end() ? EMPTY_CELL : entries_[found->second].value;
}

void Dict::Set(int x, int y, int z, const BlockInfo& value) {
    int key = Key(x, y, z);
    if (key < 0) {
        throw std::out_of_range("Cell (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                                std::to_string(z) + ") has a negative coordinate");
    }
    SetKey(key, value);
}

void Dict::Set(int x, int z, const BlockInfo& value) {
    int key = Key(x, z);
    // Tested before the sign of the key, so emptying a negative cell does nothing instead of
    // throwing.
    if (!value.HasBlock()) {
        RemoveKey(key);
        return;
    }
    if (key < 0) {
        throw std::out_of_range("Cell (" + std::to_string(x) + ", " + std::to_string(z) +
                                ") has a negative coordinate");
    }
    SetKey(key, value);
}

void Dict::SetKey(int key, const BlockInfo& value) {
    auto found = index_.find(key);
    if (found != index_.end()) {
        entries_[found->second].value = value;
        return;
    }
    index_.emplace(key, entries_.size());
    entries_.push_back(Entry{key, value, true});
}

void Dict::RemoveKey(int key) {
    auto found = index_.find(key);
    if (found == index_.end()) return;
    entries_[found->second].alive = false;
    // Drops the tombstone's hold on its block.
    entries_[found->second].value = BlockInfo{};
    index_.erase(found);
    CompactIfSparse();
}

// Removed entries stay as tombstones so removal keeps the order of the rest cheaply; once they
// outnumber the live ones the list is rebuilt.
void Dict::CompactIfSparse() {
    // Of 100 entries, 51 live ones leave the list alone and 50 trigger the rebuild.
    if (entries_.size() < 64 || index_.size() * 2 > entries_.size()) return;
    std::vector<Entry> live;
    live.reserve(index_.size());
    for (Entry& entry : entries_) {
        if (!entry.alive) continue;
        index_[entry.key] = live.size();
        live.push_back(std::move(entry));
    }
    entries_ = std::move(live);
}

void Dict::Clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace game
