/*
 * Feeds generated tables of ten tab-separated lines by ten fields to the parser, then checks the
 * cells it reads and the messages it throws. One helper builds a line and the other joins ten, so
 * a test varies a single field.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/CostTable.h"

using game::CostTable;

namespace {
std::string Row(const std::string& first) {
    std::string row = first;
    for (int i = 1; i < 10; ++i) row += "\t" + std::to_string(i);
    return row;
}
std::string Table(const std::string& firstField) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += Row(i == 3 ? firstField : "0") + "\n";
    return text;
}
}  // namespace

TEST(CostTable, ReadsSignsSpacesAndCarriageReturns) {
    std::string text = Table(" -12 ");
    text += "ignored line\n";
    CostTable table = CostTable::Parse(text, "cost_and_profit");
    EXPECT_EQ(table.At(3, 0), -12);
    EXPECT_EQ(table.At(9, 9), 9);
    EXPECT_EQ(CostTable::Parse(Table("+7"), "t").At(3, 0), 7);
    std::string crlf = Table("5");
    // Stepping by 2 passes both the inserted \r and its \n; a step of 1 would find the same \n
    // again and never end.
    for (size_t at = 0; (at = crlf.find('\n', at)) != std::string::npos; at += 2) crlf.insert(at, "\r");
    EXPECT_EQ(CostTable::Parse(crlf, "t").At(3, 9), 9);
}

TEST(CostTable, ShortOrBadTablesNameTheirFault) {
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"1\t2\n", "expected 10 lines"},
        {Table("x1"), "line 4, field 1: 'x1'"},
        {Table(""), "line 4, field 1"},
        {[] {
             std::string t = Table("0");
             return t.replace(t.find('\n') - 2, 2, "");  // first line loses its last field
         }(),
         "line 1 has 9 fields"},
    };
    for (const Case& c : cases) {
        try {
            CostTable::Parse(c.text, "cost_and_profit");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("cost_and_profit: " + c.message), std::string::npos) << e.what();
        }
    }
}
