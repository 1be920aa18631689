/*
 * Checks the watermark dialog and the command that opens it, against a real document on a
 * flag-only platform document. Applying a text in the dialog stores it in the document's text,
 * sends a change notification and marks the document modified. For the command, a replaced dialog
 * factory hands out dialogs that answer by themselves, so Execute() runs through to the stored
 * watermark without a user.
 */
#include "editing/commands/QSWatermarkCommand.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "document/QSSPDocument.h"
#include "document/QSWatermarkDialog.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Collects the text of each watermark notification in order of arrival. It is registered for its
// whole lifetime, and the destructor must remove it because the notification center outlives the
// test.
class WatermarkObserver : public QSObserver {
public:
    WatermarkObserver() {
        QSNotificationCenter::The().AddObserver(this, QSWatermarkChangedMessage::kName, nullptr);
    }
    ~WatermarkObserver() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& notification) override {
        const auto* message =
            dynamic_cast<const QSWatermarkChangedMessage*>(notification.GetMessage());
        // A notification without a watermark message leaves a "?", so it spoils the comparison
        // instead of passing unnoticed.
        mTexts.push_back(message ? message->GetText() : "?");
    }
    std::vector<std::string> mTexts;
};

// A dialog that answers as soon as it runs, as the writer's OK would.
class AnsweringDialog : public QSWatermarkDialog {
public:
    AnsweringDialog(QSRozavDocument& document, std::string answer, int& runs)
        : QSWatermarkDialog(document), mAnswer(std::move(answer)), mRuns(runs) {}
    void Run() override {
        ++mRuns;
        Apply(mAnswer);
    }

private:
    std::string mAnswer;
    // Refers to the test's own counter, since the dialog is created and owned elsewhere and cannot
    // be asked afterwards. The counter has to outlive the factory and its dialogs.
    int& mRuns;
};

class AnsweringFactory : public QSWatermarkDialogFactory {
public:
    AnsweringFactory(std::string answer, int& runs) : mAnswer(std::move(answer)), mRuns(runs) {}
    std::unique_ptr<QSWatermarkDialog> NewWatermarkDialog(QSRozavDocument& document) override {
        return std::make_unique<AnsweringDialog>(document, mAnswer, mRuns);
    }

private:
    std::string mAnswer;
    int& mRuns;
};

class QSWatermarkCommandTest : public EngineTextTest {
protected:
    // Must stay ahead of mDocument, which is given its address.
    QSFlagPlatformDocument mPlatform;
    QSSPDocument mDocument{&mPlatform};
};

} // namespace

TEST_F(QSWatermarkCommandTest, ApplyReplacesTheWatermarkOnceAndMarksTheDocument) {
    WatermarkObserver observer;
    QSWatermarkDialog dialog(mDocument);
    EXPECT_EQ(dialog.GetWatermark(), "");
    dialog.Apply("BROUILLON – Épreuve");
    // A dialog applies once: the first call lets go of the document, as the null GetDocument()
    // below shows, so "second" is neither stored nor announced.
    dialog.Apply("second");
    EXPECT_EQ(mDocument.GetRozavText()->GetWatermarkText(), "BROUILLON – Épreuve");
    EXPECT_EQ(observer.mTexts, std::vector<std::string>{"BROUILLON – Épreuve"});
    EXPECT_TRUE(mPlatform.IsModified());
    EXPECT_EQ(dialog.GetDocument(), nullptr);

    // Opened again, the accented text shows unchanged; an empty one clears it and still marks.
    mPlatform.SetModified(false);
    // A new dialog is needed because the first one no longer has a document.
    QSWatermarkDialog again(mDocument);
    EXPECT_EQ(again.GetWatermark(), "BROUILLON – Épreuve");
    again.Apply("");
    EXPECT_EQ(mDocument.GetRozavText()->GetWatermarkText(), "");
    EXPECT_TRUE(mPlatform.IsModified());
}

TEST_F(QSWatermarkCommandTest, TheCommandRunsTheFactorysDialogUnlessReadOnly) {
    int runs = 0;
    // Both arguments go on to the AnsweringFactory constructor. The counter is declared first, so
    // it is still there when the factory is destroyed.
    ScopedFake<QSWatermarkDialogFactory, AnsweringFactory> factory("DRAFT", runs);
    QSWatermarkCommand command(mDocument);
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mDocument.GetRozavText()->GetWatermarkText(), "DRAFT");

    mDocument.SetReadOnly(true);
    EXPECT_FALSE(command.IsEnabled());
    EXPECT_FALSE(command.Execute());
    // The count staying at 1 shows that the dialog was not even opened for a read-only document.
    EXPECT_EQ(runs, 1);
}
