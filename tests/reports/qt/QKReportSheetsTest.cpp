// The option sheets of the scene, cast, character, tags, statistics and script reports: what a
// first sheet shows, what OK stores, that Cancel keeps what was stored, and the sheets' own
// rules (the character list's order, the tags form's headings box, the alternates box).
#include "reports/qt/QKCastReportDialogController.h"
#include "reports/qt/QKCharacterReportDialogController.h"
#include "reports/qt/QKSceneReportDialogController.h"
#include "reports/qt/QKScriptReportDialogController.h"
#include "reports/qt/QKScriptReportTableViewController.h"
#include "reports/qt/QKStatReportSheetController.h"
#include "reports/qt/QKTagsReportDialogController.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/strings/QSStringUtils.h"
#include "document/QSSPDocument.h"
#include "reports/dialogs/QSReportDialog.h"
#include "reports/prefs/QSCastReportPrefs.h"
#include "reports/prefs/QSCharacterReportPrefs.h"
#include "reports/prefs/QSReportStrings.h"
#include "reports/prefs/QSSceneReportPrefs.h"
#include "reports/prefs/QSScriptReportPrefs.h"
#include "reports/prefs/QSStatisticsReportPrefs.h"
#include "reports/prefs/QSTagsReportPrefs.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/reports/RecordingReportFactory.h"
#include "text/formats/QSFontTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Opens the option sheets of six reports on one empty test document, works their controls and
// checks the stored settings and the recorded report requests. Settings objects read the fake
// store when made and write to it when destroyed, so inner blocks decide what the next sheet sees.
// The character test first fills the script with BuildCues, while the others need no text. PrefsOf
// reads the settings of a sheet that is still open. The members are order-dependent: tables, store
// and fonts come before the document and the sheets that use them.
class QKReportSheetsTest : public qs::test::EngineTextTest {
protected:
    // Cues of JOE, ANNA and bob.
    void BuildCues() {
        QSSPText& text = *mScript.GetScript().GetSPText();
        const std::vector<std::pair<int32_t, std::string>> paragraphs = {
            {QSElement::kSceneHeading, "INT. HALL - DAY"}, {QSElement::kCharacter, "JOE"},
            {QSElement::kDialogue, "Hi."},                 {QSElement::kCharacter, "ANNA"},
            {QSElement::kDialogue, "Hello."},              {QSElement::kCharacter, "bob"},
            {QSElement::kDialogue, "Hey."}};
        std::vector<int> starts;
        int at = 0;
        for (size_t n = 0; n < paragraphs.size(); ++n) {
            // A carriage return separates the paragraphs. The last one gets none, as it would
            // leave an empty paragraph at the end.
            const std::string line = paragraphs[n].second + (n + 1 < paragraphs.size() ? "\r" : "");
            text.InsertText(line, QSRangeSpec(at, at), false, false);
            starts.push_back(at);
            // Positions advance in UTF-16 units, not bytes. The heading has 15 characters and a
            // break, so JOE starts at 16 and the line after it at 20.
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        // Types are applied once the whole text stands. An empty range at a paragraph's start is
        // enough to name that paragraph.
        for (size_t n = 0; n < paragraphs.size(); ++n)
            mScript.GetScript().ApplyElementOfType(paragraphs[n].first,
                                                   QSRangeSpec(starts[n], starts[n]));
        // Comes last, because the heading is marked as a scene heading only by the loop above.
        mScript.GetScript().RebuildSceneList();
    }
    // Works on the open sheet's own settings object. The cast throws if the sheet holds settings
    // of another type.
    template <typename Prefs> Prefs& PrefsOf(QKReportDialogController& sheet) {
        return dynamic_cast<Prefs&>(*sheet.dialog()->GetPrefs());
    }

    ScopedStringTables mTables;
    FakePrefsDataStore mStore;
    ScopedFake<QSFontTable, QSFontTable> mFonts{std::vector<std::string>{"FreeMono", "FreeSans"}};
    qs::test::ScopedRecordingReportFactory mReports;
    QSFlagPlatformDocument mFile{new QSSPDocument(&mFile)};
    QSSPDocument& mScript = static_cast<QSSPDocument&>(*mFile.GetDocument());
};

TEST_F(QKReportSheetsTest, FirstSheetsShowTheDefaults) {
    {
        QKSceneReportDialogController scene(kQSSceneReportCommand, mScript, nullptr);
        EXPECT_EQ(scene.sortBy()->count(), 5);
        EXPECT_EQ(scene.sortBy()->currentText().toStdString(), QSReportStrings::Text(108));
        EXPECT_FALSE(scene.includeTagsCkbx()->isChecked());
    }
    {
        QKCastReportDialogController cast(kQSCastReportCommand, mScript, nullptr);
        for (QCheckBox* box : {cast.numberOfSpeakingScenes(), cast.numberOfNonSpeakingScenes(),
                               cast.totalSceneAppearances(), cast.totalDialogues()})
            EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(cast.sortBy()->itemText(0).toStdString(), "Dialogue Frequency Sort");
        // The default is the sort by name although another sort heads the menu, so a sheet that
        // merely left the first item selected would fail here.
        EXPECT_EQ(cast.sortBy()->currentText().toStdString(),
                  QSReportStrings::Text(QSReportStrings::kCastSortByName));
    }
    {
        QKStatReportSheetController statistics(kQSStatisticsReportCommand, mScript, nullptr);
        EXPECT_TRUE(statistics.character()->isChecked());
        EXPECT_TRUE(statistics.scene()->isChecked());
        EXPECT_FALSE(statistics.profanity()->isChecked());
    }
}

TEST_F(QKReportSheetsTest, OkStoresTheControlsAndCancelKeepsWhatWasStored) {
    {
        QKCastReportDialogController cast(kQSCastReportCommand, mScript, nullptr);
        // All four boxes start ticked and the default sort is not item 0, so each control is moved
        // away from its default before OK.
        for (QCheckBox* box : {cast.numberOfSpeakingScenes(), cast.numberOfNonSpeakingScenes(),
                               cast.totalSceneAppearances(), cast.totalDialogues()})
            box->setChecked(false);
        cast.sortBy()->setCurrentIndex(0);
        QTest::mouseClick(cast.okButton(), Qt::LeftButton);
    }
    EXPECT_EQ(mReports->mDocuments, std::vector<std::string>{"text"});
    // Taken after the block has ended, when the sheet and its settings are gone and the record is
    // final.
    const std::string stored = mStore.mRecords["CarT"];
    {
        QKCastReportDialogController cast(kQSCastReportCommand, mScript, nullptr);
        EXPECT_FALSE(cast.totalDialogues()->isChecked());
        EXPECT_EQ(cast.sortBy()->currentText().toStdString(), "Dialogue Frequency Sort");
        // Both controls are moved away from the stored values, so that a write on Cancel could not
        // go unnoticed.
        cast.totalDialogues()->setChecked(true);
        cast.sortBy()->setCurrentIndex(2);
        QTest::mouseClick(cast.cancelButton(), Qt::LeftButton);
    }
    // Equal bytes show that neither the click on Cancel nor the destruction of the sheet changed
    // the record.
    EXPECT_EQ(mStore.mRecords["CarT"], stored);
    QSCastReportPrefs prefs;
    EXPECT_FALSE(prefs.GetTotalDialogues());
    EXPECT_EQ(prefs.GetSortBy(), "Dialogue Frequency Sort");
}

TEST_F(QKReportSheetsTest, TheCharacterListIsInByteOrderAndKeepsTheFirstForAnUnknownName) {
    BuildCues();
    {
        // Stores a name that has no cue in the script. The block ends before the sheet is made, so
        // the sheet finds it.
        QSCharacterReportPrefs prefs;
        prefs.SetCharacterName("MARY");
    }
    QKCharacterReportDialogController sheet(kQSCharacterReportCommand, mScript, nullptr);
    std::vector<std::string> names;
    for (int row = 0; row < sheet.characterList()->count(); ++row)
        names.push_back(sheet.characterList()->item(row)->text().toStdString());
    EXPECT_EQ(names.size(), 3u);
    // Strings compare by byte, so capitals come before small letters: "bob" would follow JOE,
    // while "BOB" would stand between ANNA and JOE. The check accepts either spelling.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // MARY is not in the list, so the first row is selected instead.
    EXPECT_EQ(sheet.getSelectedCharacter(), names.front());
    // The last name differs from the one already selected, so the stored name must come from this
    // choice.
    sheet.selectCharacter(names.back());
    QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    EXPECT_EQ(PrefsOf<QSCharacterReportPrefs>(sheet).GetCharacterName(), names.back());
}

TEST_F(QKReportSheetsTest, ACharacterSheetWithoutCharactersStoresTheEmptyName) {
    // BuildCues is not called here, so the script has no characters to list. OK must still work
    // without a selected row.
    QKCharacterReportDialogController sheet(kQSCharacterReportCommand, mScript, nullptr);
    EXPECT_EQ(sheet.characterList()->count(), 0);
    QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    EXPECT_EQ(PrefsOf<QSCharacterReportPrefs>(sheet).GetCharacterName(), "");
}

TEST_F(QKReportSheetsTest, TheTagsFormDecidesWhetherHeadingsCanBeChosen) {
    // The format in the record, whether the sheet then shows the by-scene form, and the format
    // that OK writes.
    struct Case {
        int stored;
        bool byScene;
        int saved;
    };
    // Format 1 is by scene and 2 is by tag. The numbers 0 and 7 name neither form, so the sheet
    // shows them as by tag and OK turns them into 2.
    for (const Case& c : {Case{1, true, 1}, Case{2, false, 2}, Case{0, false, 2},
                          Case{7, false, 2}}) {
        SCOPED_TRACE(c.stored);
        {
            QSTagsReportPrefs prefs;
            prefs.SetReportFormat(c.stored);
            prefs.SetIncludeSceneHeadings(true);
        }
        QKTagsReportDialogController sheet(kQSTagsReportCommand, mScript, nullptr);
        EXPECT_EQ(sheet.byScene()->isChecked(), c.byScene);
        // The headings box can be used only with the by-tag form. While disabled it keeps its
        // tick, and OK still stores it as true.
        EXPECT_EQ(sheet.includeScenes()->isEnabled(), !c.byScene);
        EXPECT_TRUE(sheet.includeScenes()->isChecked());
        // The sheet is not shown in this test, so isVisible() would be false for every control.
        // isVisibleTo asks whether the menu would appear if the sheet were shown, and thus finds
        // one that was hidden on purpose.
        EXPECT_FALSE(sheet.selectFont()->isVisibleTo(&sheet));
        QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
        EXPECT_EQ(PrefsOf<QSTagsReportPrefs>(sheet).GetReportFormat(), c.saved);
        EXPECT_TRUE(PrefsOf<QSTagsReportPrefs>(sheet).GetIncludeSceneHeadings());
    }
    QKTagsReportDialogController sheet(kQSTagsReportCommand, mScript, nullptr);
    sheet.byScene()->setChecked(true);
    // Setting a radio button from code sends no clicked signal, so the test calls chooseFormat
    // itself, with the button that is now on.
    sheet.chooseFormat(sheet.byScene());
    EXPECT_FALSE(sheet.includeScenes()->isEnabled());
    sheet.byTag()->setChecked(true);
    sheet.chooseFormat(sheet.byTag());
    EXPECT_TRUE(sheet.includeScenes()->isEnabled());
}

TEST_F(QKReportSheetsTest, TheAlternatesBoxFollowsTheDialogueRow) {
    QKScriptReportDialogController sheet(kQSScriptReportCommand, mScript, nullptr);
    // A reference into the sheet, valid only while the sheet lives.
    QKScriptReportTableViewController& rows = *sheet.elementListController();
    // Without rows the loop below would pass without checking anything, and index 0 further down
    // would not exist.
    ASSERT_GT(rows.rowCount(), 0);
    for (int row = 0; row < rows.rowCount(); ++row)
        EXPECT_TRUE(rows.getCheckWithRow(row)) << rows.getStringWithRow(row);
    EXPECT_TRUE(sheet.scriptRadio()->isChecked());
    EXPECT_TRUE(sheet.altDialogueCheckbox()->isChecked());
    EXPECT_TRUE(sheet.altDialogueCheckbox()->isEnabled());
    // Stays at -1 if no row is called "Dialogue". The assertion after the loop then ends the test
    // before the value is used as a row.
    int dialogue = -1;
    for (int row = 0; row < rows.rowCount(); ++row)
        if (rows.getStringWithRow(row) == "Dialogue")
            dialogue = row;
    ASSERT_GE(dialogue, 0);
    // Unticks the row through the model, the way an item view does it. The alternates box must
    // follow at once, without OK.
    rows.setData(rows.index(dialogue, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(sheet.altDialogueCheckbox()->isEnabled());
    rows.setData(rows.index(dialogue, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(sheet.altDialogueCheckbox()->isEnabled());
    // The two buttons change the Dialogue row along with the others, so the alternates box must
    // follow them too.
    QTest::mouseClick(sheet.excludeAll(), Qt::LeftButton);
    EXPECT_FALSE(sheet.altDialogueCheckbox()->isEnabled());
    QTest::mouseClick(sheet.includeAll(), Qt::LeftButton);
    EXPECT_TRUE(sheet.altDialogueCheckbox()->isEnabled());

    // The text form and one element left out, stored and shown again.
    rows.setData(rows.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    sheet.textRadio()->setChecked(true);
    QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    QSScriptReportPrefs& prefs = PrefsOf<QSScriptReportPrefs>(sheet);
    EXPECT_EQ(prefs.GetReportFormat(), 1);
    // The settings keep the elements that are left out, not those included: one row is unticked
    // and one element is stored. This fits the first sheet, where an empty list meant that each
    // row was ticked.
    ASSERT_EQ(prefs.GetElements().GetCount(), 1);
    EXPECT_EQ(prefs.GetElements().ElementAt(0).GetName(), rows.getStringWithRow(0));
    // The text form, format 1, asks the factory for a "text" document. The script form asks for
    // "script", as the next test shows.
    EXPECT_EQ(mReports->mDocuments, std::vector<std::string>{"text"});
}

TEST_F(QKReportSheetsTest, AStoredFormatOtherThanTextShowsTheScriptForm) {
    {
        QSScriptReportPrefs prefs;
        // 7 is neither 0 for the script form nor 1 for the text form.
        prefs.SetReportFormat(7);
    }
    QKScriptReportDialogController sheet(kQSScriptReportCommand, mScript, nullptr);
    EXPECT_TRUE(sheet.scriptRadio()->isChecked());
    QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    // OK writes the form that was shown, so the unknown 7 becomes 0 and the report is made as a
    // script.
    EXPECT_EQ(PrefsOf<QSScriptReportPrefs>(sheet).GetReportFormat(), 0);
    EXPECT_EQ(mReports->mDocuments, std::vector<std::string>{"script"});
}

} // namespace
