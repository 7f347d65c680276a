#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Base of the data a GPU backend mirrors (meshes, textures, render textures). Each resource has
// a unique id and a revision that grows with every change of its contents, so a backend
// uploads once and refills in place only when the revision moved. Copies get a new id.
class GpuResource {
public:
    uint64_t Id() const { return id_; }
    // Grows each time the contents change.
    uint64_t Revision() const { return revision_; }

    // Ids of resources freed since the last call; a backend frees its mirrors of them. Only
    // recorded while a backend listens, so headless runs keep nothing.
    static std::vector<uint64_t> TakeReleased();
    // A backend that mirrors resources turns recording on while it lives.
    static void SetReleaseListening(bool listening);

protected:
    GpuResource();
    GpuResource(const GpuResource&);
    GpuResource& operator=(const GpuResource&);
    ~GpuResource();
    void Touch() { ++revision_; }

private:
    uint64_t id_;
    uint64_t revision_ = 1;
};

}  // namespace engine
