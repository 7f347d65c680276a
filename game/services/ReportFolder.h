#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace game {

// The folders where the local services keep reports: names that sort by time, and a cap.
class ReportFolder {
public:
    // Milliseconds since 1970, the time stamp of events and report names.
    static int64_t NowMilliseconds();
    // "<15-digit milliseconds>-<4-digit count>", so names sort by time.
    static std::string Stem(std::size_t count);
    // Removes the oldest reports ("<stem>.json", with its "<stem>.bin" when there is one) so at
    // most `keep` remain.
    static void Prune(const std::filesystem::path& folder, std::size_t keep);
};

} // namespace game
