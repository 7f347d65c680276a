/*
 * Keeps three containers in step: placeOf_ gives each member's index in places_, and an index
 * emptied there is listed in freed_.
 */
#include "game/scene/PlaceSet.h"

namespace game {

void PlaceSet::Add(Cell* cell) {
    if (Contains(cell)) return;
    std::size_t place = places_.size();
    if (!freed_.empty()) {
        // With places 0 to 2 taken, removing 0 and then 2 gives the next cell place 2 and the one
        // after it place 0.
        place = freed_.back();
        freed_.pop_back();
        places_[place] = cell;
    } else {
        places_.push_back(cell);
    }
    placeOf_[cell] = place;
}

void PlaceSet::Remove(const Cell* cell) {
    auto found = placeOf_.find(cell);
    if (found == placeOf_.end()) return;
    places_[found->second] = nullptr;
    freed_.push_back(found->second);
    placeOf_.erase(found);
    if (placeOf_.empty()) Clear();
}

void PlaceSet::Clear() {
    places_.clear();
    freed_.clear();
    placeOf_.clear();
}

}  // namespace game
