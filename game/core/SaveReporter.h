#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Where the save file's failures are reported: the platform services show the full-disk alert and
// send crash reports (with the bytes of the save when there are any). Always called on the main
// thread, whichever thread the failing save ran on.
class SaveReporter {
public:
    virtual ~SaveReporter() = default;
    // The disk is full; called at most once a run.
    virtual void DiskFull() = 0;
    // A save or load failed at `point` ("persistent_manager.save", ...) with `message`.
    virtual void Crash(const std::string& point, const std::string& message, std::vector<uint8_t> saving) = 0;
};

}  // namespace game
