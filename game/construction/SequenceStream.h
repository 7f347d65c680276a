#pragma once

#include "game/construction/BlockStream.h"

namespace game {

class Sequence;

// The build sequence seen as the block world's stream: its blocks, its window and the placement of
// the floor its generator is building.
class SequenceStream : public BlockStream {
public:
    // Reads and drives `sequence`, which lives for the whole run.
    explicit SequenceStream(Sequence& sequence) : sequence_(&sequence) {}

    bool HasNext() const override;
    BlockInfo GetNextWith() override;
    void CheckForNextPreparation() override;
    bool AddToReady(const BlockInfo& info, engine::GameObject* object, bool allowTrim) override;
    int Offset() const override;
    bool HasBlockAt(int x, int row, int z) const override;
    glm::ivec3 CurrentCenter() const override;
    glm::ivec3 CurrentSize() const override;

private:
    Sequence* sequence_;
};

}  // namespace game
