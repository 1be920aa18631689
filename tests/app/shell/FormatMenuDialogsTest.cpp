// The dialogs of the Format and Edit menus on the sample script, chosen as the writer chooses
// them: each opens its window over the script window, the watermark sheet's OK writes the
// document, Escape on the RavuzAraz sheet puts its lists back, and the bookmark control's
// entries reach the script pane.
#include "app/shell/QKSPDocument.h"
#include "dialogs/qt/bookmarks/QKEditBookmarksDialog.h"
#include "dialogs/qt/namesdatabase/QKNamesDatabaseDialog.h"
#include "dialogs/qt/watermark/QKWatermarkDialog.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "windows/qt/toolbar/QKBookmarkToolbarItem.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FormatMenuDialogsTest : public DocumentWindowFixture {
protected:
    FormatMenuDialogsTest() {
        // The base fixture is already built at this point, so Sample() can use its folder. The
        // copy is in place before a test body opens it.
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }
    // The names window is reached through a static Shared(), so it could outlast the test. It is
    // released while the base fixture still stands.
    ~FormatMenuDialogsTest() override { QKNamesDatabaseDialog::ReleaseShared(); }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    static QSSPDocument& Script(QKSPDocument& document) {
        // The cast isn't checked at run time; it relies on a QKSPDocument holding a QSSPDocument.
        return *static_cast<QSSPDocument*>(document.GetRozavDocument());
    }
    // The visible window of that name the item opened over the script window.
    static QDialog* Opened(QKSPDocument& document, const char* name) {
        // Looks the dialog up by object name among the descendants of the script window, so one
        // with another parent isn't found. A dialog that exists but is hidden gives null, just
        // like a missing one.
        QDialog* dialog = WindowOf(document).findChild<QDialog*>(name);
        return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
    }

    ScopedFake<QSWatermarkDialogFactory, QKWatermarkDialogFactory> mWatermarks;
};

} // namespace

TEST_F(FormatMenuDialogsTest, WatermarkOkWritesTheDocumentAndAReadOnlyOneHasItDisabled) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "watermark")));
    QDialog* sheet = Opened(*document, "Watermark");
    ASSERT_NE(sheet, nullptr);
    // The sheet's widgets are found by object name and used without a null check, so renaming
    // editField or okButton in the dialog would crash this test instead of failing it.
    sheet->findChild<QLineEdit*>("editField")->setText("CONFIDENTIAL");
    sheet->findChild<QPushButton*>("okButton")->click();
    // A deleteLater() takes effect only when its event is delivered, so pending ones are run here
    // before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Script(*document).GetRozavText()->GetWatermarkText(), "CONFIDENTIAL");
    EXPECT_TRUE(document->IsModified());

    Script(*document).SetReadOnly(true);
    // Validation is asked directly, as a disabled item can't be chosen to prove the point.
    EXPECT_FALSE(QKMenuValidation::ValidateItem(*ItemWithAction(*document, "watermark"),
                                                &WindowOf(*document)));
}

TEST_F(FormatMenuDialogsTest, MacrosRavuzArazAndNamesOpenTheirWindows) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "editMacros")));
    QDialog* macros = Opened(*document, "MacrosDialog");
    ASSERT_NE(macros, nullptr);
    macros->reject();

    // A reference to the script's own lists, not a copy, so the sizes read below show what the
    // dialog does to them while it is open.
    QSRavuzArazLists& lists = Script(*document).GetSPText()->GetTextData().GetRavuzArazLists();
    const size_t characters = lists.mCharacters.size();
    // With entries present from the start, putting the lists back can be told from emptying them:
    // n characters become n + 1 with New and n again with Escape.
    ASSERT_GT(characters, 0u);
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "editRavuzAraz")));
    QDialog* ravuzAraz = Opened(*document, "RavuzArazSettingsDialog");
    ASSERT_NE(ravuzAraz, nullptr);
    ravuzAraz->findChild<QPushButton*>("newButton")->click();
    EXPECT_EQ(lists.mCharacters.size(), characters + 1) << "a new entry is added at once";
    QTest::keyClick(ravuzAraz, Qt::Key_Escape);
    EXPECT_FALSE(ravuzAraz->isVisible());
    EXPECT_EQ(lists.mCharacters.size(), characters) << "Escape cancels";

    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "namesDatabase")));
    // Taken from the shared dialog instead of through Opened(), which searches only below the
    // script window.
    QDialog* names = QKNamesDatabaseDialog::Shared().GetController().window();
    EXPECT_TRUE(names->isVisible());
    names->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FormatMenuDialogsTest, TheBookmarkControlAddsABookmarkAndEditsTheList) {
    // Needed by this test alone, and it has to be in place until the bookmarks window has been
    // opened and closed.
    ScopedFake<QSEditBookmarksDialogFactory, QKEditBookmarksDialogFactory> bookmarks;
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    auto* control = WindowOf(*document).findChild<QKBookmarkToolbarItem*>();
    ASSERT_NE(control, nullptr);
    // Looks the entry up by its exact title at each use, so no action is kept across a trigger
    // that may change the menu. Answers null if there is no such entry.
    const auto entry = [control](const QString& title) -> QAction* {
        for (QAction* item : control->menu()->actions())
            if (item->text() == title)
                return item;
        return nullptr;
    };
    // Answers the prompt for the bookmark's name, so it is set before the entry is triggered.
    mDialogs->mStringAnswer = "Storm";
    ASSERT_NE(entry("Add Bookmark"), nullptr);
    entry("Add Bookmark")->trigger();

    // The list shows the new bookmark; deleting it and OK leaves the script without one.
    int listed = -1;
    // Scheduled before the entry is triggered, because the trigger doesn't return until the window
    // closes; the timer fires inside the window's own loop. If the window isn't found, listed
    // stays -1 and the check for 1 fails.
    QTimer::singleShot(0, [&listed] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The script window and others are top-level too, so the name and visibility pick out
            // the right one.
            if (window->objectName() != "Bookmarks" || !window->isVisible())
                continue;
            auto* table = window->findChild<QListWidget*>("bookmarksTable");
            // Counted before the delete, so 1 means that the added bookmark was listed.
            listed = table->count();
            window->findChild<QPushButton*>("deleteButton")->click();
            window->findChild<QPushButton*>("okButton")->click();
        }
    });
    ASSERT_NE(entry("Edit Bookmarks…"), nullptr);
    entry("Edit Bookmarks…")->trigger();
    EXPECT_EQ(listed, 1);
    // Asks the script itself, which shows that the deletion went beyond the list on screen once OK
    // was pressed.
    EXPECT_FALSE(Script(*document).GetSPText()->GetTextData().GetSceneNumberMgr().HasParData(
        QSSceneNumberMgr::kBookmark));
}
