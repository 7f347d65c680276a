/*
 * Finds the wall cell nearest a far corner and, from a given start, chains neighbouring wall cells
 * one step at a time until none of the eight steps reaches a fresh one.
 */
#include "game/foundation/OuterWallWalk.h"

#include <limits>

namespace game {

namespace {
constexpr int STEPS[8][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
}

bool OuterWallWalk::CheckNext(const WallGrid& walls, int dx, int dz, std::unordered_set<int>& visited,
                              std::vector<int>& sequence) {
    int last = sequence.back();
    // The code 1203 splits into x 12 and z 3, and the step (0, 1) leads to 1204; this works
    // because z stays below 100.
    int x = last / 100 + dx;
    int z = last % 100 + dz;
    if (x < 0 || x >= GRID || z < 0 || z >= GRID || walls[x][z] == 0) return false;
    int code = x * 100 + z;
    if (!visited.insert(code).second) return false;
    sequence.push_back(code);
    return true;
}

std::vector<int> OuterWallWalk::Walk(const WallGrid& walls, glm::ivec2 start) {
    std::vector<int> sequence{start.x * 100 + start.y};
    std::unordered_set<int> visited{sequence.front()};
    bool moved = true;
    while (moved) {
        moved = false;
        for (const auto& step : STEPS) {
            if (CheckNext(walls, step[0], step[1], visited, sequence)) {
                moved = true;
                // Starting again from the first step after a success makes straight neighbours win
                // over diagonal ones at every cell.
                break;
            }
        }
    }
    return sequence;
}

glm::ivec2 OuterWallWalk::StartCell(const std::vector<glm::ivec2>& wallCells, glm::ivec2 farCorner) {
    glm::ivec2 best{0, 0};
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const glm::ivec2& cell : wallCells) {
        long long dx = farCorner.x - cell.x;
        long long dz = farCorner.y - cell.y;
        long long distance = dx * dx + dz * dz;
        // The strict comparison keeps the earlier cell on a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = cell;
        }
    }
    return best;
}

}  // namespace game
