/*
 * Names report files so that plain name order is time order, which Prune relies on to find the
 * oldest ones by sorting paths alone.
 */
#include "game/services/ReportFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace game {

int64_t ReportFolder::NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ReportFolder::Stem(std::size_t count) {
    char stem[48];
    // Zero padding makes text order match number order: 1700000000000 has 13 digits and becomes
    // 001700000000000.
    std::snprintf(stem, sizeof stem, "%015lld-%04zu", static_cast<long long>(NowMilliseconds()), count % 10000);
    return stem;
}

void ReportFolder::Prune(const std::filesystem::path& folder, std::size_t keep) {
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") reports.push_back(entry.path());
    }
    if (reports.size() <= keep) return;
    std::sort(reports.begin(), reports.end());
    // With 5 reports and `keep` 3, indexes 0 and 1 go; a report without a .bin is fine, since
    // removing a missing file is no error.
    for (std::size_t i = 0; i + keep < reports.size(); ++i) {
        std::filesystem::remove(reports[i]);
        std::filesystem::remove(std::filesystem::path(reports[i]).replace_extension(".bin"));
    }
}

} // namespace game
