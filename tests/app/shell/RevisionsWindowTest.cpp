// Revisions ▸ Revisions… in a script's window, chosen as the writer chooses it: a set added in
// the window is the script's once the window is accepted, and is saved with it.
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "document/QSSPDocument.h"
#include "revisions/QSRevisionsDialog.h"
#include "revisions/qt/QKRevisionsWindowController.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "support/app/shell/DocumentWindowFixture.h"

#include <QPointer>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the revisions window against a copy of the sample script and compares two lists of names:
// the one the window edits and the one the script holds. They may differ while the window is open
// and must agree once OK is pressed.
class RevisionsWindowTest : public DocumentWindowFixture {
protected:
    RevisionsWindowTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    // Reads the names from the script's own revision manager, in its order, and never from the
    // window, so it shows what has really reached the document.
    static std::vector<std::string> Labels(QKSPDocument& document) {
        std::vector<std::string> labels;
        for (const QSRevisionObject& revision :
             *document.GetSPDocument().GetSPText()->GetTextData().GetRevisionMgr().GetRevisions())
            labels.push_back(revision.GetName());
        return labels;
    }
};

} // namespace

TEST_F(RevisionsWindowTest, ASetAddedInTheWindowIsSavedWithTheScript) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    const std::vector<std::string> before = Labels(*document);

    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSRevisionsDialogCommand)));
    // The pointer is a QPointer because the window deletes itself after OK: it turns null then,
    // where a plain pointer would dangle.
    QPointer<QKRevisionsWindowController> sheet = window.findChild<QKRevisionsWindowController*>();
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->isVisible());
    // The window is modal without blocking the code that opened it, so Choose has returned and the
    // test can press the buttons itself.
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    // Reads the dialog's list anew at each call, so the same lambda serves before and after Add.
    const auto inWindow = [&] {
        std::vector<std::string> labels;
        for (const QSRevisionObject& revision : *sheet->revisionsDialog()->GetRevisions())
            labels.push_back(revision.GetName());
        return labels;
    };
    // A script without sets shows the default set.
    const std::vector<std::string> opened = inWindow();
    EXPECT_EQ(opened, before.empty() ? std::vector<std::string>{"Red"} : before);
    sheet->addButton().click();
    const std::vector<std::string> shown = inWindow();
    ASSERT_EQ(shown.size(), opened.size() + 1);
    EXPECT_EQ(shown.back(), "New Revision");
    EXPECT_EQ(Labels(*document), before) << "nothing changes before OK";
    sheet->okButton().click();
    // Deferred deletions wait for the event loop, which does not run here. Sending them by hand
    // lets the window go, and without this the next check would still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    // The whole shown list is taken over, a default set included: a script that had no sets now
    // has "Red" and "New Revision".
    EXPECT_EQ(Labels(*document), shown);

    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSSaveCommand)));
    Close(*document);
    // The first document is closed, so these names can only come from the file. The old pointer
    // must not be used from here on.
    QKSPDocument* reopened = Open<QKSPDocument>(Sample());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Labels(*reopened), shown);
}

TEST_F(RevisionsWindowTest, OnlyAScriptOffersTheWindow) {
    const fs::path text = mFolder.Path() / "text.qsx";
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "tests/app/data/text-document.qsx", text);
    QKRTDocument* document = Open<QKRTDocument>(text);
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    QAction* item = window.itemWithTag(kQSRevisionsDialogCommand);
    // A text document's window has the item too; it is disabled, not left out.
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(QKMenuValidation::ValidateItem(*item, &window));
}
