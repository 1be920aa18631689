// The shipped string tables: each has its name and the full count of entries, so that every
// identifier of the program resolves.
#include "core/strings/QSStringResourceMgr.h"

#include "core/files/QSDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class QSStringTablesTest : public testing::Test {
protected:
    const QSStringResourceMgr mShipped{
        QSDirectory(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "resources" / "Resources"))};
};

} // namespace

TEST_F(QSStringTablesTest, EveryTableHasItsNameAndFullCount) {
    struct Case {
        const char* table;
        int count;
    } cases[] = {
        {"Quillstone", 568},
        {"Additional Strings", 446},
        {"Core", 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_FALSE(mShipped.FindString({c.table, c.count - 1}).empty());
        EXPECT_EQ(mShipped.FindString({c.table, c.count}), "");
    }
}

TEST_F(QSStringTablesTest, NamedEntriesSitAtTheirIndices) {
    EXPECT_EQ(mShipped.FindString({"Core", 1}), "Bold");
    EXPECT_EQ(mShipped.FindString({"Core", 15}), "Undo");
    EXPECT_EQ(mShipped.FindString({"Core", 16}), "Redo");
    EXPECT_NE(mShipped.FindString({"Core", 42}).find("%s"), std::string::npos);
    EXPECT_EQ(mShipped.FindString({"Additional Strings", 22}), "General");
    EXPECT_EQ(mShipped.FindString({"Additional Strings", 28}), "Transition");
}
