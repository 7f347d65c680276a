/*
 * Lists the folder's entries whose names start with a prefix, sorted because directory iteration
 * has no fixed order; an empty prefix matches every entry.
 */
#include "tests/support/SaveFolder.h"

#include <algorithm>

namespace tests {

std::vector<std::string> SaveFolder::Files(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tests
