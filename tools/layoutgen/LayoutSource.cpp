/*
 * Writes a layout as JSON text, laying out the outer braces and lists by hand and dumping the
 * values, so that each cell gets its own line.
 */
#include "tools/layoutgen/LayoutSource.h"

#include <sstream>

#include "game/foundation/LayoutJson.h"

namespace tools {

std::string ToJsonText(const LayoutSource& layout) {
    nlohmann::ordered_json source = game::LayoutJson::ToJson(layout.floor);
    std::ostringstream os;
    os << "{\n  \"generator\": "
       << nlohmann::ordered_json{{"tool", "layoutgen"}, {"recipe", layout.recipe}, {"seed", layout.seed}}.dump()
       << ",\n  \"size\": " << source["size"].dump() << ",\n  \"walls\": " << source["walls"].dump()
       << ",\n  \"layout\": {";
    bool firstList = true;
    for (const auto& [listName, cells] : source["layout"].items()) {
        // The comma goes in front of each list but the first, which leaves none trailing.
        os << (firstList ? "\n" : ",\n") << "    \"" << listName << "\": [";
        for (size_t i = 0; i < cells.size(); ++i) os << (i ? ",\n      " : "\n      ") << cells[i].dump();
        // An empty list closes at once as [].
        os << (cells.empty() ? "]" : "\n    ]");
        firstList = false;
    }
    os << "\n  }\n}\n";
    return os.str();
}

} // namespace tools
