#pragma once

#include <deque>
#include <set>
#include <tuple>
#include <vector>

#include "game/construction/BlockStream.h"

namespace game {

// A scripted build sequence: hands out the queued blocks in order, keeps the window as a set of
// taken cells, and records what settled.
class FakeBlockStream : public BlockStream {
public:
    std::deque<BlockInfo> blocks;          // still to hand out
    std::vector<BlockInfo> handedOut;
    std::vector<BlockInfo> ready;          // entered with AddToReady
    std::set<std::tuple<int, int, int>> taken;  // (x, row, z) holding a block
    int offset = 1;
    glm::ivec3 center{14, 0, 14};
    glm::ivec3 size{30, 4, 30};
    int preparations = 0;                  // CheckForNextPreparation calls
    bool keepForBonus = false;             // what AddToReady answers

    bool HasNext() const override { return !blocks.empty(); }
    BlockInfo GetNextWith() override {
        BlockInfo next = blocks.front();
        blocks.pop_front();
        handedOut.push_back(next);
        return next;
    }
    void CheckForNextPreparation() override { ++preparations; }
    bool AddToReady(const BlockInfo& info, engine::GameObject*, bool) override {
        ready.push_back(info);
        return keepForBonus;
    }
    int Offset() const override { return offset; }
    bool HasBlockAt(int x, int row, int z) const override { return taken.count({x, row, z}) > 0; }
    glm::ivec3 CurrentCenter() const override { return center; }
    glm::ivec3 CurrentSize() const override { return size; }
};

}  // namespace game
