#include "engine/render/GpuResource.h"

namespace engine {
namespace {

uint64_t nextId = 1;
bool listening = false;
// Never destroyed: resources held by other statics (built-in shader defaults) end after it would.
std::vector<uint64_t>& Released() {
    static auto* released = new std::vector<uint64_t>();
    return *released;
}

}  // namespace

GpuResource::GpuResource() : id_(nextId++) {}

GpuResource::GpuResource(const GpuResource&) : id_(nextId++) {}

GpuResource& GpuResource::operator=(const GpuResource&) {
    Touch();  // keeps its own id; the copied contents are a change
    return *this;
}

GpuResource::~GpuResource() {
    if (listening) Released().push_back(id_);
}

std::vector<uint64_t> GpuResource::TakeReleased() {
    std::vector<uint64_t> ids;
    ids.swap(Released());
    return ids;
}

void GpuResource::SetReleaseListening(bool on) {
    listening = on;
    if (!on) Released().clear();
}

}  // namespace engine
