// The identifiers of the "Quillstone" and "Additional Strings" tables land on the entries of the
// shipped tables that hold their texts.
#include "script/strings/QSAdditionalStrings.h"
#include "script/strings/QSQuillstoneStrings.h"

#include "core/files/QSDirectory.h"
#include "core/strings/QSStringResourceMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(QSScriptStringsTest, NamedEntriesSitAtTheirIndicesOfTheShippedTables) {
    const QSStringResourceMgr shipped(
        QSDirectory(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "resources" / "Resources")));
    struct Case {
        const QSStringResourceID& id;
        const char* table;
        int index;
        const char* text;
    } cases[] = {
        {QSQuillstoneStrings::kLockedPageDeletion, "Quillstone", 12,
         "Text at the start of a locked page cannot be deleted. Unlock the page first."},
        {QSQuillstoneStrings::kFirstPageCannotBeUnlocked, "Quillstone", 13,
         "The first page cannot be unlocked."},
        {QSQuillstoneStrings::kOmittedSceneMarker, "Quillstone", 14, "OMITTED"},
        {QSQuillstoneStrings::kReformatEndOfScript, "Quillstone", 574,
         "The end of the script was reached. The first paragraph is shown again."},
        {QSQuillstoneStrings::kLocationReportName, "Quillstone", 575, "Location Report"},
        {QSQuillstoneStrings::kScriptNoteReportTitleSuffix, "Quillstone", 585, " -- Script Notes"},
        {QSAdditionalStrings::kGeneral, "Additional Strings", 22, "General"},
        {QSAdditionalStrings::kSceneHeading, "Additional Strings", 23, "Scene Heading"},
        {QSAdditionalStrings::kAction, "Additional Strings", 24, "Action"},
        {QSAdditionalStrings::kCharacter, "Additional Strings", 25, "Character"},
        {QSAdditionalStrings::kParenthetical, "Additional Strings", 26, "Parenthetical"},
        {QSAdditionalStrings::kDialogue, "Additional Strings", 27, "Dialogue"},
        {QSAdditionalStrings::kTransition, "Additional Strings", 28, "Transition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.id.GetTable(), c.table);
        EXPECT_EQ(c.id.GetIndex(), c.index);
        EXPECT_EQ(shipped.FindString(c.id), c.text);
    }
}

// Every entry of each table has taken its index, named or not, so an identifier made anywhere
// else could only come after the table's last entry.
TEST(QSScriptStringsTest, TheTablesTakeAllTheirIndices) {
    EXPECT_GE(QSStringResourceID("Quillstone").GetIndex(), QSQuillstoneStrings::kCount);
    EXPECT_GE(QSStringResourceID("Additional Strings").GetIndex(), QSAdditionalStrings::kCount);
}
