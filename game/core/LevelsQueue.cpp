/*
 * Holds the codes in a deque, where Put joins the tail and Dequeue takes the head.
 */
#include "game/core/LevelsQueue.h"

#include <algorithm>
#include <stdexcept>

namespace game {

bool LevelsQueue::Put(int code) {
    // Not a test for equality, because AddFirst can leave 6 codes against a `count` of 5.
    if (Count() >= count) return false;
    levels.push_back(code);
    return true;
}

void LevelsQueue::AddFirst(int code) { levels.push_front(code); }

int LevelsQueue::Dequeue() {
    // Get throws on an empty queue before pop_front is reached.
    int head = Get();
    levels.pop_front();
    return head;
}

bool LevelsQueue::Remove(int code) {
    auto found = std::find(levels.begin(), levels.end(), code);
    if (found == levels.end()) return false;
    levels.erase(found);
    return true;
}

int LevelsQueue::Get() const {
    if (levels.empty()) throw std::logic_error("The build queue is empty");
    return levels.front();
}

}  // namespace game
