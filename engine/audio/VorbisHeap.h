#pragma once

#include <cstddef>
#include <unordered_map>

namespace engine {

// The memory of one Ogg Vorbis decode. While one lives on a thread, every allocation the decoder
// makes on that thread comes from it (see StbVorbis.cpp): no more than MAX_DECODER_MEMORY in all,
// so a damaged header that asks for huge tables gets "out of memory" instead of gigabytes, and
// whatever the decoder leaves behind when a stream fails is freed with it.
class VorbisHeap {
 public:
  VorbisHeap();
  ~VorbisHeap();
  VorbisHeap(const VorbisHeap&) = delete;
  VorbisHeap& operator=(const VorbisHeap&) = delete;

  // A block from the thread's heap; nullptr when there is none or it is full.
  static void* Allocate(std::size_t size);
  // Gives a block of the thread's heap back; other pointers are left alone.
  static void Free(void* block);

 private:
  static thread_local VorbisHeap* current;
  VorbisHeap* outer;
  std::unordered_map<void*, std::size_t> blocks;
  std::size_t bytes = 0;
};

}  // namespace engine
