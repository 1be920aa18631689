// The shipped string tables: each has its name and the full count of entries, so that every
// identifier of the program resolves.
#include "core/strings/QSStringResourceMgr.h"

#include "core/files/QSDirectory.h"
#include "core/strings/QSCoreStrings.h"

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
        {"Quillstone", 586},
        {"Additional Strings", 475},
        {"Core", 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_FALSE(mShipped.FindString({c.table, c.count - 1}).empty());
        EXPECT_EQ(mShipped.FindString({c.table, c.count}), "");
    }
}

// The identifiers the code names are numbered in the order they are defined; each must land on
// its own entry of the shipped table.
TEST_F(QSStringTablesTest, NamedEntriesSitAtTheirIndices) {
    struct Case {
        const QSStringResourceID& id;
        const char* text;
    } cases[] = {
        {QSCoreStrings::kPlain, "Plain"},
        {QSCoreStrings::kBold, "Bold"},
        {QSCoreStrings::kSubscript, "Subscript"},
        {QSCoreStrings::kCantUndo, "Can’t Undo"},
        {QSCoreStrings::kUndo, "Undo"},
        {QSCoreStrings::kRedo, "Redo"},
        {QSCoreStrings::kChangeRevision, "Change Revision"},
        {QSCoreStrings::kReading, "Reading…"},
        {QSCoreStrings::kWriting, "Writing…"},
        {QSCoreStrings::kActiveRevision, "Active Revision"},
        {QSCoreStrings::kSavingAutomatically, "Saving “%s” automatically…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.id.GetTable(), "Core");
        EXPECT_EQ(mShipped.FindString(c.id), c.text);
    }
    EXPECT_EQ(QSCoreStrings::kSavingAutomatically.GetIndex(), 42);
    EXPECT_EQ(mShipped.FindString({"Additional Strings", 22}), "General");
    EXPECT_EQ(mShipped.FindString({"Additional Strings", 28}), "Transition");
}
