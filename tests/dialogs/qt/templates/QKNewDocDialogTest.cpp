// The template chooser over template folders made for the test: the category and template it
// opens on, opening and applying a template, the writer's own templates and their deletion.
#include "dialogs/qt/templates/QKNewDocDialog.h"

#include "core/app/QSApp.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/strings/QSStringResource.h"
#include "dialogs/qt/base/QKHyperLinkLabel.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Stands in for the application and notes the path of each file it is asked to open, so a test can
// tell which template was chosen without a document being made. The other answers are fixed
// values.
class TemplateOpeningApp : public QSApp {
public:
    std::string GetDefaultFontName() override { return "Courier"; }
    std::string GetVersionText() override { return "1"; }
    uint32_t GetDocumentSignature() override { return 0; }
    uint32_t GetTemplateSignature() override { return 0; }
    // Reports success whether or not the file exists.
    bool OpenFile(const QSFileSpec& spec) override {
        mOpened.push_back(spec.GetPath());
        return true;
    }
    std::vector<std::string> mOpened;
};

// Builds a small tree of shipped templates and the writer's own, and points the folder, dialog and
// application singletons at fakes. Choosers are made in the tests, after this setup, so they read
// the prepared folders and the prepared preference.
class QKNewDocDialogTest : public ::testing::Test {
protected:
    QKNewDocDialogTest() {
        // An earlier run may have left files behind, for instance with a template already in the
        // trash. A folder that does not exist is no error here.
        fs::remove_all(mRoot);
        // Created in the body and not as a plain member, so that the old folder is cleared first.
        // It has to be in place before a chooser is built.
        mFolders = std::make_unique<ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory>>(mRoot);
        // Three shipped categories. With the writer's own templates the chooser lists four.
        for (const char* category : {"Script", "TV", "Educational"})
            fs::create_directories(Templates() / category);
        // The names are created out of order and with one foreign extension, so the listing has to
        // sort them and leave notes.txt out.
        for (const char* name : {"b.qsxt", "A.qsxt", "notes.txt"})
            Touch(Templates() / "Script" / name);
        fs::create_directories(UserTemplates());
        for (const char* name : {"Mine 1.qsxt", "Mine 2.qsxt", "Mine 3.qsxt"})
            Touch(UserTemplates() / name);
        // Deleted templates go to a trash of the test's own.
        fs::create_directories(mRoot / "data" / "Trash");
        // The variable holds for the whole process, and each test sets it to its own folder before
        // making a chooser.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((mRoot / "data").string()));
        // The preference outlives a chooser, and opening a template changes it. Naming a file that
        // does not exist gives each test the same start: the Script category with no row selected.
        QSAppPrefs::The().SetDefaultTemplate(QSFileSpec(mRoot / "gone.qsxt"));
    }

    fs::path Templates() { return mRoot / "bundle" / "Data" / "Templates"; }
    fs::path UserTemplates() { return mRoot / "support" / "Quillstone" / "Templates"; }
    static void Touch(const fs::path& file) { std::ofstream(file) << "<x/>"; }
    // Finds a category by name, so the tests do not depend on the order of the categories. The
    // result is -1 when there is none, and callers pass it straight to SelectCategory, then assert
    // which category is showing.
    static int IndexOf(const QKNewDocDialogController& chooser, const std::string& name) {
        for (size_t n = 0; n < chooser.GetCategories().size(); ++n)
            if (chooser.GetCategories()[n].name == name)
                return static_cast<int>(n);
        return -1;
    }

    // One folder per test, since the tests may run side by side.
    const fs::path mRoot = fs::path(QS_TEST_OUT_DIR) /
                           (std::string("new-doc-dialog-") +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory>> mFolders;
    // Declared before the dialog factory that is given it to write to, so it is built earlier and
    // destroyed later.
    std::vector<std::string> mAlerts;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mAlerts};
    ScopedFake<QSApp, TemplateOpeningApp> mApp;
};

TEST_F(QKNewDocDialogTest, OpensOnTheScriptCategoryWithItsTemplatesInOrder) {
    QKNewDocDialogController chooser;
    ASSERT_EQ(chooser.GetCategories().size(), 4u);
    EXPECT_EQ(chooser.GetCategories()[chooser.GetSelectedCategory()].name, "Script");
    // The file b.qsxt was made first but is listed second, and the text file is missing.
    EXPECT_EQ(chooser.GetTemplateNames(), (std::vector<std::string>{"A.qsxt", "b.qsxt"}));
    // Here -1 means that no row is selected, since the default template is not among those listed.
    EXPECT_EQ(chooser.GetSelectedRow(), -1);
}

TEST_F(QKNewDocDialogTest, OpeningATemplateOpensItAndPreselectsItNextTime) {
    {
        QKNewDocDialogController chooser;
        // With no row selected there is nothing to open. The chooser shows an alert that mentions
        // the OK button, and the application is not called.
        chooser.newTemplate();
        ASSERT_EQ(mAlerts.size(), 1u);
        EXPECT_NE(mAlerts[0].find("\"OK\""), std::string::npos);
        EXPECT_TRUE(mApp->mOpened.empty());
        // Row 1 is b.qsxt, because the rows are sorted and A.qsxt comes first.
        chooser.SelectRow(1);
        chooser.newTemplate();
    }
    ASSERT_EQ(mApp->mOpened.size(), 1u);
    EXPECT_EQ(mApp->mOpened[0], (Templates() / "Script" / "b.qsxt").string());
    // The first chooser is gone by now, so the category and row can only come from what opening
    // the template stored outside it.
    QKNewDocDialogController again;
    EXPECT_EQ(again.GetCategories()[again.GetSelectedCategory()].name, "Script");
    EXPECT_EQ(again.GetSelectedRow(), 1);
}

TEST_F(QKNewDocDialogTest, ApplyModeHandsBackTheTemplateOrNothing) {
    {
        QKNewDocDialogController chooser;
        // From here on newTemplate hands the chosen file back through GetTemplateFileSpec instead
        // of having the application open it.
        chooser.SetApplyToCurrentDoc();
        chooser.SetApplyButtonTitle();
        EXPECT_EQ(chooser.GetDialog().findChild<QPushButton*>("newTemplateItemButton")->text(),
                  "Apply");
        // Ending without a choice leaves the path empty, which is how a caller can tell a cancel
        // from a choice.
        chooser.cancel();
        EXPECT_TRUE(chooser.GetTemplateFileSpec().GetPath().empty());
    }
    QKNewDocDialogController chooser;
    chooser.SetApplyToCurrentDoc();
    chooser.SelectRow(0);
    chooser.newTemplate();
    EXPECT_EQ(chooser.GetTemplateFileSpec().GetPath(),
              (Templates() / "Script" / "A.qsxt").string());
    // Applying goes to the current document, so no file is opened.
    EXPECT_TRUE(mApp->mOpened.empty());
}

TEST_F(QKNewDocDialogTest, OnlyTheWritersOwnTemplatesCanBeDeleted) {
    QKNewDocDialogController chooser;
    // In a shipped category even the delete column does not take the press: the result is false
    // and no question is asked.
    EXPECT_FALSE(chooser.mouseDownInTable(0, QKNewDocDialogController::kDeleteColumn));
    chooser.SelectCategory(IndexOf(chooser, "Templates"));
    ASSERT_TRUE(chooser.ShowingUserTemplates());
    // Selects Mine 3, the last of the three rows. When row 0 is deleted below, the selection must
    // stay on Mine 3, which has then moved up to row 1.
    chooser.SelectRow(2);
    // A press on the text column is left to the table, so it returns false even for the writer's
    // own template.
    EXPECT_FALSE(chooser.mouseDownInTable(0, QKNewDocDialogController::kTextColumn));
    EXPECT_TRUE(chooser.mouseDownInTable(0, QKNewDocDialogController::kDeleteColumn));
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_EQ(mAlerts[0], "alert Are you sure you want to delete\n\"Mine 1.qsxt\"? [This template "
                          "will be moved to Trash.] 1 kind 1 [Delete|Cancel]");
    EXPECT_FALSE(fs::exists(UserTemplates() / "Mine 1.qsxt"));
    // The trash keeps the files themselves in a subfolder named files, as desktop trash folders on
    // Linux do.
    EXPECT_TRUE(fs::exists(mRoot / "data" / "Trash" / "files" / "Mine 1.qsxt"));
    EXPECT_EQ(chooser.GetTemplateNames(),
              (std::vector<std::string>{"Mine 2.qsxt", "Mine 3.qsxt"}));
    EXPECT_EQ(chooser.GetSelectedRow(), 1);

    // This answer declines the deletion. The press still counts as handled, so the result is true,
    // but Mine 2, which is row 0 by now, stays on disk.
    mDialogs->mAlertAnswer = 1;
    EXPECT_TRUE(chooser.mouseDownInTable(0, QKNewDocDialogController::kDeleteColumn));
    EXPECT_TRUE(fs::exists(UserTemplates() / "Mine 2.qsxt"));
}

TEST_F(QKNewDocDialogTest, APressOnTheDeleteCellTheMouseIsOverAsksToDeleteThatTemplate) {
    QKNewDocDialogController chooser;
    chooser.SelectCategory(IndexOf(chooser, "Templates"));
    ASSERT_TRUE(chooser.ShowingUserTemplates());
    // The table has to be laid out before the position of a cell can be asked for, so the dialog
    // is really shown and waited for.
    chooser.GetDialog().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser.GetDialog()));
    auto* table = chooser.GetDialog().findChild<QKHoverTableView*>("templateItemsTable");
    ASSERT_NE(table, nullptr);
    // The rectangle is in the viewport's coordinates, which is why the mouse events below are sent
    // to the viewport as well.
    const QPoint cell =
        table->visualRect(table->model()->index(1, QKNewDocDialogController::kDeleteColumn))
            .center();
    // A move with no button held is what sets the hovered row. The press that follows sends no
    // move of its own, so the hover has to be set first.
    QMouseEvent move(QEvent::MouseMove, cell, table->viewport()->mapToGlobal(cell), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &move);
    EXPECT_EQ(table->hoverRow(), 1);
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    ASSERT_EQ(mAlerts.size(), 1u);
    // Row 1 is Mine 2. The question must name the row under the mouse, although no row was
    // selected by the test.
    EXPECT_NE(mAlerts[0].find("Mine 2.qsxt"), std::string::npos) << mAlerts[0];
    EXPECT_FALSE(fs::exists(UserTemplates() / "Mine 2.qsxt"));
}

// The template page's address, as a program that ships one would hold it.
class TemplatePageText : public QSStringResourceImp {
public:
    explicit TemplatePageText(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
    // Only the page's address has a text here. The link's wording is still expected below, so it
    // does not come from this resource.
    std::string GetString() override {
        return mID == QKNewDocDialogController::kTemplatesPageAddress
                   ? "https://example.org/templates"
                   : std::string();
    }
};

class TemplatePageFactory : public QSStringResourceFactory {
public:
    // A fresh resource is made for each request and belongs to whoever asked for it.
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<TemplatePageText>(id);
    }
};

TEST_F(QKNewDocDialogTest, TheTemplatesLinkShowsOnlyWithAnAddress) {
    {
        QKNewDocDialogController chooser;
        auto* link = chooser.GetDialog().findChild<QKHyperLinkLabel*>("templatesLink");
        ASSERT_NE(link, nullptr);
        // Asks for the hidden flag and not for visibility: the dialog is not shown in this test,
        // so the link would count as invisible in both halves.
        EXPECT_TRUE(link->isHidden());
    }
    // Put in place before the second chooser is built and after the first has gone, so the address
    // is the one difference between the two.
    ScopedFake<QSStringResourceFactory, TemplatePageFactory> addresses;
    QKNewDocDialogController chooser;
    auto* link = chooser.GetDialog().findChild<QKHyperLinkLabel*>("templatesLink");
    EXPECT_FALSE(link->isHidden());
    EXPECT_EQ(link->targetUrl(), QUrl("https://example.org/templates"));
    EXPECT_TRUE(link->text().contains("Download more templates"));
}

} // namespace
