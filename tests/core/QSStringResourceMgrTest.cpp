#include "core/QSStringResourceMgr.h"

#include "core/QSString.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

std::unique_ptr<QSStringResList> MakeTable(std::initializer_list<const char*> lines) {
    auto table = std::make_unique<QSStringResList>();
    for (const char* line : lines)
        table->ReadLine(line);
    return table;
}

} // namespace

TEST(QSStringResourceMgrTest, TableLinesGiveNameAndEntries) {
    QSStringResourceMgr mgr;
    mgr.AppendTable(MakeTable({"##Core", "// comment", "", "First", "Second\\tline", "/", "#"}));

    EXPECT_EQ(mgr.FindString({"Core", 0}), "First");
    EXPECT_EQ(mgr.FindString({"Core", 1}), "Second\tline");
    // A lone slash or hash is an entry, not a comment or a name.
    EXPECT_EQ(mgr.FindString({"Core", 2}), "/");
    EXPECT_EQ(mgr.FindString({"Core", 3}), "#");
    EXPECT_EQ(mgr.FindString({"Core", 4}), "");
}

TEST(QSStringResourceMgrTest, ALaterNameLineRenamesTheTableAndKeepsItsEntries) {
    QSStringResourceMgr mgr;
    mgr.AppendTable(MakeTable({"##Old", "kept", "##New", "added"}));

    EXPECT_EQ(mgr.FindString({"New", 0}), "kept");
    EXPECT_EQ(mgr.FindString({"New", 1}), "added");
    EXPECT_EQ(mgr.FindString({"Old", 0}), "");
}

TEST(QSStringResourceMgrTest, UnknownTableAndOutOfRangeIndicesGiveEmptyText) {
    QSStringResourceMgr mgr;
    mgr.AppendTable(MakeTable({"##Core", "only"}));

    EXPECT_EQ(mgr.FindString({"Core", -1}), "");
    EXPECT_EQ(mgr.FindString({"Core", 1}), "");
    EXPECT_EQ(mgr.FindString({"core", 0}), "");
    EXPECT_EQ(mgr.FindString({"Missing", 0}), "");
    EXPECT_EQ(QSStringResourceMgr().FindString({"Core", 0}), "");
}

TEST(QSStringResourceMgrTest, ALaterTableOfTheSameNameSuppliesMissingEntries) {
    QSStringResourceMgr mgr;
    mgr.AppendTable(MakeTable({"##Core", "first 0", "first 1", "first 2"}));
    mgr.AppendTable(MakeTable({"##Core", "second 0", "second 1", "second 2", "second 3", "second 4",
                               "second 5", "second 6", "second 7"}));

    EXPECT_EQ(mgr.FindString({"Core", 1}), "first 1");
    EXPECT_EQ(mgr.FindString({"Core", 7}), "second 7");
}

TEST(QSStringResourceMgrTest, DecodeEscapes) {
    struct Case {
        const char* name;
        const char* entry;
        const char* decoded;
    } cases[] = {
        {"tab", "a\\tb", "a\tb"},
        {"line feed and return", "a\\nb\\rc", "a\nb\rc"},
        {"backslash", "a\\\\b", "a\\b"},
        {"unknown escape drops both characters", "a\\qb", "ab"},
        {"trailing backslash dropped", "end\\", "end"},
        {"escaped backslash before n stays literal", "\\\\n", "\\n"},
        {"no escapes", "plain text", "plain text"},
        {"only a backslash", "\\", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSStringResourceMgr::DecodeEscapes(c.entry), c.decoded);
    }
}

TEST(QSStringResourceMgrTest, AStringOfAMissingEntryIsEmpty) {
    EXPECT_TRUE(QSString(QSStringResourceID("No Such Table", 0)).IsEmpty());
    EXPECT_EQ(QSStringResourceMgr::GetText({"No Such Table", 0}), "");
}
