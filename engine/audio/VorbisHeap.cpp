/*
 * Serves the decoder's allocations from the thread's current heap, recording each block's size to
 * enforce the limit and free leftovers.
 */
#include "engine/audio/VorbisHeap.h"

#include <cstdlib>

#include "engine/audio/AudioDecoder.h"

namespace engine {

thread_local VorbisHeap* VorbisHeap::current = nullptr;

// Heaps nest like a stack, so they must be destroyed in reverse order.
VorbisHeap::VorbisHeap() : outer(current) { current = this; }

VorbisHeap::~VorbisHeap() {
  for (const auto& [block, size] : blocks) std::free(block);
  current = outer;
}

void* VorbisHeap::Allocate(std::size_t size) {
  // Subtracting avoids overflow, as bytes never exceeds the limit.
  if (!current || size > MAX_DECODER_MEMORY - current->bytes) return nullptr;
  void* block = std::malloc(size);
  if (block) {
    current->blocks.emplace(block, size);
    current->bytes += size;
  }
  return block;
}

void VorbisHeap::Free(void* block) {
  if (!block || !current) return;
  const auto found = current->blocks.find(block);
  if (found == current->blocks.end()) return;
  current->bytes -= found->second;
  current->blocks.erase(found);
  std::free(block);
}

}  // namespace engine
