#pragma once

#include <deque>
#include <vector>

namespace game {

// The build queue: floor codes waiting to be built, head first. A code is a floor-type
// index 0 to 7, BONUS_FLOOR (-1) or ODD_FLOOR (-2). Ordinary additions stop at `count`;
// a bonus floor pushed in front may take the queue past it.
class LevelsQueue {
public:
    static constexpr int DEFAULT_CAPACITY = 5;

    int count = DEFAULT_CAPACITY;

    // Appends at the tail when there is room; returns false and changes nothing when full.
    bool Put(int code);
    // Puts the code in front of all others, whatever the number held.
    void AddFirst(int code);
    // Removes and returns the head; throws when empty.
    int Dequeue();
    // The head without removing it; throws when empty.
    int Get() const;
    // Removes the first entry of that code, wherever it stands; false when there is none.
    bool Remove(int code);
    bool Empty() const { return levels.empty(); }
    int Count() const { return static_cast<int>(levels.size()); }
    void Clear() { levels.clear(); }
    // The codes head first, as the save stores them.
    std::vector<int> ToArray() const { return {levels.begin(), levels.end()}; }

private:
    std::deque<int> levels;
};

}  // namespace game
