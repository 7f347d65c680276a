/*
 * Forwards the block world's stream calls to one Sequence and answers placement questions from its
 * offset, window and map. Nothing is cached here, so each answer reflects the sequence at the
 * moment of the call.
 */
#include "game/construction/SequenceStream.h"

#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"

namespace game {

bool SequenceStream::HasNext() const { return sequence_->HasNext(); }

BlockInfo SequenceStream::GetNextWith() { return sequence_->GetNextWith(); }

void SequenceStream::CheckForNextPreparation() { sequence_->CheckForNextPreparation(); }

bool SequenceStream::AddToReady(const BlockInfo& info, engine::GameObject* object, bool allowTrim) {
    return sequence_->AddToReady(info, object, allowTrim);
}

int SequenceStream::Offset() const { return sequence_->offset; }

// A place outside the window counts as empty; the short circuit keeps it from reaching Cell.
bool SequenceStream::HasBlockAt(int x, int row, int z) const {
    return BuildWindow::Contains(x, row, z) && sequence_->window.Cell(x, row, z).HasBlock();
}

glm::ivec3 SequenceStream::CurrentCenter() const {
    const auto& cur = sequence_->Map().cur;
    return cur ? cur->center : MapGenerator::center;
}

// With no current floor, the window's width and depth stand in.
glm::ivec3 SequenceStream::CurrentSize() const {
    const auto& cur = sequence_->Map().cur;
    return cur ? cur->size : glm::ivec3(BuildWindow::WIDTH, sequence_->Map().height, BuildWindow::DEPTH);
}

}  // namespace game
