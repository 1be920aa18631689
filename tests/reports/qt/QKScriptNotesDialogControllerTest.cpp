// The script-note report's sheet lists the script's note types and the eight fields, checked
// unless left out, and on OK stores what is unchecked; the type table takes a check from any
// column.
#include "reports/qt/QKScriptNotesDialogController.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "reports/dialogs/QSScriptNoteReportDialog.h"
#include "reports/prefs/QSScriptNoteReportPrefs.h"
#include "reports/qt/QKScriptNotesDialogTableViewController.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/reports/RecordingReportFactory.h"
#include "text/formats/QSFontTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using List = QSScriptNoteReportDialog::SelectionList;

// Each test builds its own sheet over one script document. The preferences go through a fake
// store, so what Store writes is there when a sheet is built later in the same test.
class QKScriptNotesDialogControllerTest : public qs::test::EngineTextTest {
protected:
    // Both lists name what is left out, not what is chosen: a stored field comes up as an
    // unchecked box. This has to run before the sheet is constructed, since the tests read the
    // checks straight after construction.
    void Store(const std::vector<std::string>& types, const std::vector<std::string>& fields,
               const std::string& sortBy = "Script Order") {
        QSScriptNoteReportPrefs prefs;
        prefs.SetNoteTypes(types);
        prefs.SetFields(fields);
        prefs.SetSortBy(sortBy);
    }
    // Clears the names the manager already holds before adding, so the sheet lists just the given
    // types in the given order. An empty list leaves the script with no types.
    void SetTypes(const std::vector<std::string>& types) {
        QSScriptNoteMgr& notes = *mScript.GetSPText()->ScriptNotes().GetScriptNoteMgr();
        for (const std::string& type : notes.GetTypeNames())
            notes.RemoveTypeName(type);
        for (const std::string& type : types)
            notes.AddTypeName(type);
    }
    // The checks come in the order of fieldCheckBoxes(), which the expected vectors below count
    // on: index 0 is Title, 6 is Body and 7 is Writer.
    static std::vector<bool> Checks(const QKScriptNotesDialogController& sheet) {
        std::vector<bool> checks;
        for (const QCheckBox* box : sheet.fieldCheckBoxes())
            checks.push_back(box->isChecked());
        return checks;
    }
    // The cast is to a reference, so preferences of another type would throw std::bad_cast instead
    // of giving a null pointer.
    static QSScriptNoteReportPrefs& Prefs(QKScriptNotesDialogController& sheet) {
        return dynamic_cast<QSScriptNoteReportPrefs&>(*sheet.dialog()->GetPrefs());
    }

    ScopedStringTables mTables;
    FakePrefsDataStore mStore;
    ScopedFake<QSFontTable, QSFontTable> mFonts{std::vector<std::string>{"FreeMono"}};
    qs::test::ScopedRecordingReportFactory mReports;
    // The document is handed the address of mFile while mFile is still being constructed. mScript
    // is bound from mFile, so it must stay declared after it.
    QSFlagPlatformDocument mFile{new QSSPDocument(&mFile)};
    QSSPDocument& mScript = static_cast<QSSPDocument&>(*mFile.GetDocument());
};

TEST_F(QKScriptNotesDialogControllerTest, TheBoxesAreTitledWithTheFieldNames) {
    SetTypes({});
    QKScriptNotesDialogController sheet(2601, mScript, nullptr);
    std::vector<std::string> titles;
    for (const QCheckBox* box : sheet.fieldCheckBoxes())
        titles.push_back(box->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"Title", "Type", "Scene #", "Page", "Date Created",
                                                "Date Modified", "Body", "Writer"}));
    EXPECT_EQ(Checks(sheet), std::vector<bool>(8, true));
    EXPECT_EQ(sheet.elementListController()->rowCount(), 0);

    // Nothing was unchecked, so both stored lists end up empty even though all eight boxes are
    // checked. The report factory has then recorded one document, "text".
    QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    EXPECT_TRUE(Prefs(sheet).GetNoteTypes().empty());
    EXPECT_TRUE(Prefs(sheet).GetFields().empty());
    EXPECT_EQ(mReports->mDocuments, std::vector<std::string>{"text"});
}

// The stored names are matched in step with the boxes. Type, Page and Writer sit at boxes 1, 3 and
// 7 in rising order, so all three come up unchecked. With Body before Title, Body clears box 6,
// and Title, whose box comes earlier, stays checked. An unknown first name blocks those after it,
// so Type stays checked too.
TEST_F(QKScriptNotesDialogControllerTest, StoredFieldsAreRecognisedOnlyInBoxOrder) {
    SetTypes({});
    struct Case {
        const char* name;
        std::vector<std::string> stored;
        std::vector<bool> checks;
    } cases[] = {
        {"in order",
         {"Type", "Page", "Writer"},
         {true, false, true, false, true, true, true, false}},
        {"out of order", {"Body", "Title"}, {true, true, true, true, true, true, false, true}},
        {"unknown first", {"Colour", "Type"}, std::vector<bool>(8, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store({}, c.stored);
        QKScriptNotesDialogController sheet(2601, mScript, nullptr);
        EXPECT_EQ(Checks(sheet), c.checks);
    }
}

// "Gone" is stored but is not a type of the script, so it gets no row; "Idea" is in the script but
// not stored, so it starts checked. OK writes the list anew from the rows, which leaves just
// "Research".
TEST_F(QKScriptNotesDialogControllerTest, OkDropsLeftOutTypesTheScriptNoLongerHas) {
    SetTypes({"Research", "Idea"});
    Store({"Gone", "Research"}, {}, "Page");
    QKScriptNotesDialogController sheet(2601, mScript, nullptr);
    EXPECT_EQ(sheet.getSelected(), (List{{"Research", false}, {"Idea", true}}));
    EXPECT_EQ(sheet.sortScriptNotes()->currentText().toStdString(), "Page");

    // Box 6 is Body, so the stored fields go from none to that one name.
    sheet.fieldCheckBoxes()[6]->setChecked(false);
    QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    EXPECT_EQ(Prefs(sheet).GetNoteTypes(), std::vector<std::string>{"Research"});
    EXPECT_EQ(Prefs(sheet).GetFields(), std::vector<std::string>{"Body"});
    EXPECT_EQ(Prefs(sheet).GetSortBy(), "Page");
}

TEST_F(QKScriptNotesDialogControllerTest, AValueInAnyColumnSetsTheRowsCheck) {
    QKScriptNotesDialogTableViewController model;
    model.setData(List{{"Research", true}, {"Idea", true}});
    // Column 1 shows the type's name, yet a value set there changes the row's check and leaves the
    // name alone, as the DisplayRole read below confirms.
    EXPECT_TRUE(model.setData(model.index(0, 1), false, Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    // Two rows give valid rows 0 and 1. Row 2 is refused with false, and reading row 5 gives an
    // invalid QVariant.
    EXPECT_FALSE(model.setData(model.index(2, 0), true, Qt::EditRole));
    EXPECT_EQ(model.getSelected(), (List{{"Research", false}, {"Idea", false}}));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "Research");
    EXPECT_FALSE(model.data(model.index(5, 1), Qt::DisplayRole).isValid());
}

} // namespace
