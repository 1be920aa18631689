// The names database window, offscreen, over a database built from a small list: look-ups in
// any case shown in title case with their count, a non-letter finding nothing, adding a name as
// the database holds it to the front script, Escape, and showing the window again.
#include "dialogs/qt/namesdatabase/QKNamesDatabaseDialog.h"

#include "completion/QSCharacterNamesDialog.h"
#include "completion/QSNameDatabase.h"
#include "completion/QSRavuzArazMgrImp.h"
#include "core/app/QSApp.h"
#include "support/core/ScopedFake.h"
#include "support/dialogs/SampleScriptDocument.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace qs::test;
namespace fs = std::filesystem;

namespace {

// Answers the test's document as the front one.
class FrontDocumentApp : public QSApp {
public:
    std::string GetDefaultFontName() override { return "Courier"; }
    std::string GetVersionText() override { return "1"; }
    uint32_t GetDocumentSignature() override { return 0; }
    uint32_t GetTemplateSignature() override { return 0; }
    bool OpenFile(const QSFileSpec&) override { return false; }
    std::shared_ptr<QSDocument> GetCurrentDocument() override { return mFront; }
    // Null until a test sets it, in which case there is no front document.
    std::shared_ptr<QSDocument> mFront;
};

// Builds a small database in a folder of its own for each test and drives the window through its
// named widgets.
class QKNamesDatabaseDialogTest : public ::testing::Test {
protected:
    QKNamesDatabaseDialogTest() {
        fs::create_directories(mFolder);
        // The stream is a temporary, closed at the end of this statement, so the names are on disk
        // before Build reads them.
        std::ofstream(mFolder / "names.txt") << "Abigail\nABRAHAM\nAbe Lincoln\nBeatrice\n";
        QSNameDatabase::Build(QSFile(QSFileSpec(mFolder / "names.txt")),
                              QSFile(QSFileSpec(mFolder / "names.qsdat")));
    }
    ~QKNamesDatabaseDialogTest() override { fs::remove_all(mFolder); }

    // Goes through the field and the button, so the look-up runs by the same path as a user's.
    void LookUp(const char* typed) {
        auto* field = Find<QLineEdit>("nameTextField");
        field->setText(typed);
        Find<QPushButton>("lookUpButton")->click();
    }
    // The names come back in table order, so comparing the lists checks the order too.
    QStringList Listed() {
        QStringList names;
        auto* table = Find<QListWidget>("lookUpTable");
        for (int row = 0; row < table->count(); ++row)
            names.push_back(table->item(row)->text());
        return names;
    }
    template <typename Widget> Widget* Find(const char* name) {
        Widget* widget = mDialog.GetController().window()->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Named after the running test, so tests run side by side in separate processes do not share
    // or delete each other's files. The test info exists by now, as the fixture is built while its
    // test is current.
    const fs::path mFolder =
        fs::temp_directory_path() /
        ("qs-names-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The file is opened only when a look-up runs. That matters because members are built before
    // the constructor body, so the database does not exist yet when the dialog is made.
    QKNamesDatabaseDialog mDialog{[this](const std::string& prefix) {
        return QSCharacterNamesDialog::LookUp(prefix, QSFile(QSFileSpec(mFolder / "names.qsdat")));
    }};
};

} // namespace

TEST_F(QKNamesDatabaseDialogTest, LookUpsListTitleCaseNamesWithTheirCount) {
    // "abe" finds only Abe Lincoln, since Abigail and Abraham part from it at the third letter.
    // The results of "AB" stand in the order of the names file, which is not alphabetical, and
    // ABRAHAM is shown as Abraham.
    const struct {
        const char* typed;
        QStringList listed;
    } cases[] = {
        {"abe", {"Abe Lincoln"}},
        {"AB", {"Abigail", "Abraham", "Abe Lincoln"}},
        {"", {}},
        {"7ab", {}},
        {"zed", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        LookUp(c.typed);
        EXPECT_EQ(Listed(), c.listed);
        // The count is checked for empty results too, where it must read 0 and not keep the number
        // of the look-up before.
        EXPECT_EQ(Find<QLabel>("numberOfItemsLabel")->text(), QString::number(c.listed.size()));
    }
    // The last look-up, "zed", found nothing, so there is no name to add.
    EXPECT_FALSE(Find<QPushButton>("addToRavuzArazButton")->isEnabled());
}

TEST_F(QKNamesDatabaseDialogTest, AddingPutsTheDatabasesFormInTheFrontScript) {
    ScopedFake<QSRavuzArazMgr, QSRavuzArazMgrImp> manager;
    SampleScriptDocument script;
    // Declared after the script, so the app and its hold on the document go before the script
    // does.
    ScopedFake<QSApp, FrontDocumentApp> app;
    app->mFront = script.Document().shared_from_this();
    // Only ABRAHAM begins with these letters, which makes row 0 below certain to be that name.
    LookUp("abr");
    ASSERT_TRUE(Find<QPushButton>("addToRavuzArazButton")->isEnabled());
    Find<QPushButton>("addToRavuzArazButton")->click();
    // A reference to the script's live list, so the second count sees the added character without
    // fetching the list again.
    const auto& characters = script.Text().GetTextData().GetRavuzArazLists().mCharacters;
    EXPECT_EQ(std::count_if(characters.begin(), characters.end(),
                            [](const QSCharacter& c) { return c.GetName() == "ABRAHAM"; }),
              0)
        << "nothing is added without a row chosen";
    Find<QListWidget>("lookUpTable")->setCurrentRow(0);
    Find<QPushButton>("addToRavuzArazButton")->click();
    // The table shows "Abraham", yet the script must receive the capitals the database holds, and
    // exactly once.
    EXPECT_EQ(std::count_if(characters.begin(), characters.end(),
                            [](const QSCharacter& c) { return c.GetName() == "ABRAHAM"; }),
              1);
}

TEST_F(QKNamesDatabaseDialogTest, EscapeClosesAndShowingAfterClosingStartsEmpty) {
    QKNamesDatabaseDialogController& controller = mDialog.GetController();
    controller.showWindow();
    LookUp("ab");
    QTest::keyClick(controller.window(), Qt::Key_Escape);
    EXPECT_FALSE(controller.window()->isVisible());
    EXPECT_EQ(Listed().size(), 3) << "the results stay until the window is shown again";
    // Called directly here, it has to clear the field, the table and the count together.
    controller.resetAllFields();
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_TRUE(Find<QLineEdit>("nameTextField")->text().isEmpty());
    EXPECT_EQ(Find<QLabel>("numberOfItemsLabel")->text(), "0");
}

// Uses the shared window that the program opens, not a dialog made by a fixture.
TEST(QKNamesDatabaseWindowTest, ShowingAVisibleWindowKeepsItShowingAClosedOneEmptiesIt) {
    ShowNamesDatabaseDialog();
    QDialog* window = QKNamesDatabaseDialog::Shared().GetController().window();
    auto* field = window->findChild<QLineEdit*>("nameTextField");
    ASSERT_TRUE(window->isVisible());
    // The typed text is the marker: if it survives a call the window was left alone, and if it is
    // gone the window was reset.
    field->setText("Mar");
    ShowNamesDatabaseDialog();
    EXPECT_EQ(field->text(), "Mar");
    window->close();
    ShowNamesDatabaseDialog();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(field->text().isEmpty());
    // The shared window would otherwise outlive the test. The window and field pointers belong to
    // it and must not be used after this.
    QKNamesDatabaseDialog::ReleaseShared();
}
