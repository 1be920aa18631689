// File ▸ Revert to Saved in a script's window: disabled until the script is modified, then,
// once the writer agrees, the file comes back in a new document in the same place, and a file
// that cannot be read keeps the changed document.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/ui/QSWindow.h"
#include "support/app/shell/DocumentWindowFixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class RevertToSavedTest : public DocumentWindowFixture {
protected:
    RevertToSavedTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    static bool RevertEnabled(QKRozavDocument& document) {
        QAction* item = WindowOf(document).itemWithTag(kQSRevertCommand);
        return item != nullptr && QKMenuValidation::ValidateItem(*item, &WindowOf(document));
    }
    static void ChooseRevert(QKRozavDocument& document) {
        WindowOf(document).performItem(ItemWithAction(document, "revertDocumentToSaved"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
};

} // namespace

TEST_F(RevertToSavedTest, TheSavedFileComesBackInTheWindowsPlaceOnceTheWriterAgrees) {
    QKRozavDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    const std::string original = TextOf(*document);
    EXPECT_FALSE(RevertEnabled(*document)) << "nothing to revert";

    Type(*document, "Wake");
    ASSERT_TRUE(RevertEnabled(*document));
    // Where the writer moved the window, inside the test screen.
    const QSGenericRect<int> frame(40, 50, 600, 500);
    document->GetWindow()->SetFrame(frame);

    mDialogs->mPress = "Cancel";
    mLog.clear();
    ChooseRevert(*document);
    EXPECT_EQ(QuestionsOf(mLog),
              (std::vector<std::string>{
                  "ask : Do you want to revert to the most recently saved revision of the "
                  "document \"sample\"? [Your current changes will be lost.] "
                  "[Revert|Cancel|()] owned"}));
    ASSERT_EQ(mController->GetDocuments(), (std::vector<QKRozavDocument*>{document}));
    EXPECT_NE(TextOf(*document), original);

    mDialogs->mPress = "Revert";
    ChooseRevert(*document);
    const std::vector<QKRozavDocument*> open = mController->GetDocuments();
    ASSERT_EQ(open.size(), 1u);
    QKRozavDocument& reverted = *open.front();
    EXPECT_EQ(TextOf(reverted), original);
    EXPECT_FALSE(reverted.IsModified());
    EXPECT_FALSE(RevertEnabled(reverted));
    EXPECT_TRUE(reverted.GetWindow()->IsVisible());
    EXPECT_EQ(reverted.GetWindow()->GetFrame(), frame);
    EXPECT_EQ(reverted.GetFileSpec().GetPath(), Sample());
}

TEST_F(RevertToSavedTest, AFileThatCannotBeReadIsAlertedAndTheChangesStay) {
    QKRozavDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    Type(*document, "Wake");
    const std::string typed = TextOf(*document);
    // The window's activation has looked at the file before another program spoils it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    std::ofstream(Sample(), std::ios::trunc) << "plain words";

    mDialogs->mPress = "Revert";
    mLog.clear();
    ChooseRevert(*document);
    ASSERT_EQ(mController->GetDocuments(), (std::vector<QKRozavDocument*>{document}));
    EXPECT_EQ(TextOf(*document), typed);
    EXPECT_TRUE(document->IsModified());
    ASSERT_FALSE(mLog.empty());
    EXPECT_EQ(mLog.back().rfind("alert The document “sample” could not be reverted. [", 0), 0u)
        << mLog.back();
    EXPECT_NE(mLog.back().find("not XML"), std::string::npos) << mLog.back();
}
