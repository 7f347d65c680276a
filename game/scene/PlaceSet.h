#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace game {

struct Cell;

// A set of cells kept in numbered places, gone through in ascending order of places. The order
// decides the ties of the path search, so it is kept exactly: a removed member frees its place, a
// new member takes the place freed last that is still free (else a new one after all places used
// so far), and an emptied set starts again from the first place.
class PlaceSet {
public:
    bool Contains(const Cell* cell) const { return placeOf_.count(cell) != 0; }
    bool Empty() const { return placeOf_.empty(); }
    std::size_t Count() const { return placeOf_.size(); }
    // Adds a cell that is not a member yet; a member stays where it is.
    void Add(Cell* cell);
    void Remove(const Cell* cell);
    void Clear();

    // Calls visit on every member in order of places.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (Cell* cell : places_) {
            if (cell) visit(cell);
        }
    }

private:
    std::vector<Cell*> places_;  // null where a place is free
    std::vector<std::size_t> freed_;  // free places, the one freed last at the back
    std::unordered_map<const Cell*, std::size_t> placeOf_;
};

}  // namespace game
