// The shipped string tables: each has its name and the full count of entries, so that every
// identifier of the program resolves.
#include "core/QSStringResourceMgr.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::unique_ptr<QSStringResList> ReadShippedTable(const std::string& fileName) {
    std::ifstream file(std::string(QS_SOURCE_DIR) + "/resources/Resources/" + fileName);
    EXPECT_TRUE(file.good()) << fileName;
    auto table = std::make_unique<QSStringResList>();
    for (std::string line; std::getline(file, line);)
        table->ReadLine(line);
    return table;
}

} // namespace

TEST(QSStringTablesTest, EveryTableHasItsNameAndFullCount) {
    struct Case {
        const char* file;
        const char* table;
        size_t count;
    } cases[] = {
        {"Quillstone.txt", "Quillstone", 568},
        {"AdditionalStrings.txt", "Additional Strings", 446},
        {"Core.txt", "Core", 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto table = ReadShippedTable(c.file);
        EXPECT_EQ(table->mName, c.table);
        EXPECT_EQ(table->mEntries.size(), c.count);
    }
}

TEST(QSStringTablesTest, NamedEntriesSitAtTheirIndices) {
    QSStringResourceMgr mgr;
    mgr.AppendTable(ReadShippedTable("Core.txt"));
    mgr.AppendTable(ReadShippedTable("AdditionalStrings.txt"));

    EXPECT_EQ(mgr.FindString({"Core", 1}), "Bold");
    EXPECT_EQ(mgr.FindString({"Core", 15}), "Undo");
    EXPECT_EQ(mgr.FindString({"Core", 16}), "Redo");
    EXPECT_NE(mgr.FindString({"Core", 42}).find("%s"), std::string::npos);
    EXPECT_EQ(mgr.FindString({"Additional Strings", 22}), "General");
    EXPECT_EQ(mgr.FindString({"Additional Strings", 28}), "Transition");
}
