// The location report's sheet offers the fonts and the six sort choices, selects what was
// stored, and on OK stores what is selected and has the report made; Cancel stores nothing.
#include "reports/qt/QKLocationReportDialogController.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/strings/QSStringResourceMgr.h"
#include "document/QSSPDocument.h"
#include "reports/dialogs/QSReportDialog.h"
#include "reports/generators/QSReportFactory.h"
#include "reports/prefs/QSLocationReportPrefs.h"
#include "reports/prefs/QSReportStrings.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/reports/RecordingReportFactory.h"
#include "text/formats/QSFontTable.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the location report's sheet through its real controls and checks what reaches the
// settings and the report factory. Store writes a record before a sheet is made, the sheet selects
// from it, and a click on OK or Cancel ends the test's interaction. Results are read either from
// the sheet's own settings object or, once the sheet is gone, from the fake store. The recording
// factory notes which kind of document a report was asked for.
std::string Choice(int choice) {
    return QSStringResourceMgr::GetString(QSReportStrings::LocationSortChoice(choice));
}

std::vector<std::string> Items(const QComboBox& popUp) {
    std::vector<std::string> items;
    for (int index = 0; index < popUp.count(); ++index)
        items.push_back(popUp.itemText(index).toStdString());
    return items;
}

class QKLocationReportDialogControllerTest : public qs::test::EngineTextTest {
protected:
    // The settings are written when the local object is destroyed at the end of this method, so a
    // sheet made afterwards finds them.
    void Store(const std::string& sortBy, const std::string& font) {
        QSLocationReportPrefs prefs;
        prefs.SetSortBy(sortBy);
        prefs.SetFontName(font);
    }
    // Gives the object the open sheet works on, not the stored record. The cast throws if the
    // dialog holds settings of another type.
    QSLocationReportPrefs& Prefs(QKLocationReportDialogController& sheet) {
        return dynamic_cast<QSLocationReportPrefs&>(*sheet.dialog()->GetPrefs());
    }

    ScopedStringTables mTables;
    FakePrefsDataStore mStore;
    // Fixes the font list to two names, so that the items and indexes of the font menu do not
    // depend on the machine.
    ScopedFake<QSFontTable, QSFontTable> mFonts{std::vector<std::string>{"FreeMono", "FreeSans"}};
    qs::test::ScopedRecordingReportFactory mReports;
    QSFlagPlatformDocument mFile{new QSSPDocument(&mFile)};
    // Bound to the document that mFile holds, so it must be declared after mFile.
    QSSPDocument& mScript = static_cast<QSSPDocument&>(*mFile.GetDocument());
};

TEST_F(QKLocationReportDialogControllerTest, OkStoresTheSelectedTitlesAndMakesTheReport) {
    Store(Choice(3), "FreeSans");
    QKLocationReportDialogController sheet(2604, mScript, nullptr);
    EXPECT_EQ(Items(*sheet.sortBy()), (std::vector<std::string>{Choice(1), Choice(2), Choice(3),
                                                                 Choice(4), Choice(5), Choice(6)}));
    EXPECT_EQ(Items(*sheet.selectFont()), (std::vector<std::string>{"FreeMono", "FreeSans"}));
    EXPECT_EQ(sheet.sortBy()->currentText().toStdString(), Choice(3));
    EXPECT_EQ(sheet.selectFont()->currentText().toStdString(), "FreeSans");

    // Menu indexes count from 0 and the choices from 1, so index 5 is Choice(6). Both menus are
    // moved away from the stored values so that the checks below cannot pass on old data.
    sheet.sortBy()->setCurrentIndex(5);
    sheet.selectFont()->setCurrentIndex(0);
    QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    EXPECT_EQ(mReports->mDocuments, std::vector<std::string>{"text"});
    EXPECT_EQ(Prefs(sheet).GetSortBy(), Choice(6));
    EXPECT_EQ(Prefs(sheet).GetFontName(), "FreeMono");
}

TEST_F(QKLocationReportDialogControllerTest, AStoredTextOfNoChoiceSelectsTheDefault) {
    // This text is not among the six choices, as could happen with a title stored in another
    // language.
    Store("Nach Ort", "FreeMono");
    {
        QKLocationReportDialogController sheet(2604, mScript, nullptr);
        EXPECT_EQ(sheet.sortBy()->currentText().toStdString(), Choice(2));
        QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    }
    // The sheet has been destroyed by now, so this object loads the record it left: the default
    // replaced the unknown text for good.
    QSLocationReportPrefs stored;
    EXPECT_EQ(stored.GetSortBy(), Choice(2));
}

TEST_F(QKLocationReportDialogControllerTest, CancelStoresNothing) {
    Store(Choice(5), "FreeSans");
    const std::string record = mStore.mRecords["LorT"];
    {
        QKLocationReportDialogController sheet(2604, mScript, nullptr);
        // Index 0 is Choice(1), which differs from the stored Choice(5), so an unwanted write
        // would change the record.
        sheet.sortBy()->setCurrentIndex(0);
        QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton);
    }
    EXPECT_TRUE(mReports->mDocuments.empty());
    EXPECT_EQ(mStore.mRecords["LorT"], record);
}

} // namespace
