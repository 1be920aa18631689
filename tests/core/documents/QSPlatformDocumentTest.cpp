/*
 * Checks how a QSDocument and its platform side work together over their lifetime, when closing,
 * saving, being marked edited and repainting after a print. The platform side shares ownership of
 * the document, while the document points back to it and loses that pointer when the platform side
 * is destroyed. Small fakes replace the platform's answers with plain fields and record the calls
 * that reach them. Commands are asked through Update whether they are enabled, and through Execute
 * to act on the platform side.
 */
#include "core/documents/QSPlatformDocument.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/documents/QSDocClosePreventer.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSDocumentDelegate.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/documents/QSSaveDocumentCommand.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A platform document that counts saves and answers the edited state and file it is given.
class FakePlatformDocument : public QSNullPlatformDocument {
public:
    // The document receives this address before the platform side is built, so its constructor may
    // keep the pointer but must not call through it. The base takes over the new document.
    FakePlatformDocument() : QSNullPlatformDocument(new QSDocument(this)) {}

    bool IsModified() const override { return mModified; }
    bool Save() override {
        ++mSaves;
        return true;
    }
    // Counts the request instead of opening a panel.
    void SaveAs() override { ++mSaveAsPanels; }
    QSFileSpec GetFileSpec() const override { return mFile; }

    bool mModified = false;
    QSFileSpec mFile;
    int mSaves = 0;
    int mSaveAsPanels = 0;
};

class CountingObserver : public QSObserver {
public:
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

class Refusing : public QSDocumentDelegate {
public:
    bool CanCloseDocument() override { return false; }
};

// Runs the command's Update and returns the enabled state it set. The flag is shared with the
// element, so it can be read here afterwards. Update must return true even when it disables the
// command or has no document.
template <typename Command> bool UpdatedEnabled(QSDocument* document) {
    auto flag = std::make_shared<FakeCommandUIObject>();
    QSCommandUIObject element(flag);
    Command command(document);
    EXPECT_TRUE(command.Update(element));
    return flag->mEnabled;
}

} // namespace

TEST(QSPlatformDocument, WithoutADocument) {
    auto platform = std::make_unique<QSNullPlatformDocument>();
    EXPECT_EQ(platform->GetDocument(), nullptr);
    EXPECT_TRUE(platform->CanClose());
    // With no document there is nothing to save, and the call must simply return.
    platform->SaveThroughCommand();
    platform.reset();
}

TEST(QSPlatformDocument, NullPlatformDocumentAnswersNothing) {
    QSNullPlatformDocument platform(new QSDocument(nullptr));
    EXPECT_EQ(platform.GetTitle(), "");
    EXPECT_FALSE(platform.IsModified());
    EXPECT_FALSE(platform.HasFile());
    // Save reports success although there is nothing behind it, so a caller does not take the
    // missing platform for a failed save.
    EXPECT_TRUE(platform.Save());
    EXPECT_FALSE(platform.GetWindowState().IsValid());
    ASSERT_NE(platform.GetWindow(), nullptr);
    EXPECT_EQ(platform.GetWindow()->GetTitle(), "");
    EXPECT_FALSE(platform.GetWindow()->GetState().IsValid());
    EXPECT_TRUE(platform.GetFileSpec().IsEmpty());
    EXPECT_NE(dynamic_cast<QSNullPrintSpecImp*>(platform.GetPrintSpec().GetImp()), nullptr);
}

TEST(QSPlatformDocument, ADocumentWithAnotherOwnerOutlivesItsPlatformSide) {
    std::shared_ptr<QSDocument> kept;
    {
        FakePlatformDocument platform;
        // A second owner keeps the document alive past the block, where the platform side's
        // destructor must mark it as closing and clear its back pointer.
        kept = platform.GetDocument()->shared_from_this();
        EXPECT_FALSE(kept->IsClosing());
        EXPECT_EQ(kept->GetPlatformDocument(), &platform);
    }
    EXPECT_TRUE(kept->IsClosing());
    EXPECT_EQ(kept->GetPlatformDocument(), nullptr);
    EXPECT_FALSE(kept->IsModified());
}

TEST(QSPlatformDocument, AnOwnedDocumentIsSharedNotOwnedTwice) {
    auto document = std::make_shared<QSDocument>(nullptr);
    {
        QSNullPlatformDocument platform(document.get());
        EXPECT_EQ(platform.GetDocument(), document.get());
        // One count is the test's and one the platform side's. Had the platform side started a
        // separate count from the raw pointer, this would still be 1 and the document would be
        // deleted twice.
        EXPECT_EQ(document.use_count(), 2);
    }
    EXPECT_EQ(document.use_count(), 1);
    EXPECT_TRUE(document->IsClosing());
}

TEST(QSPlatformDocument, ClosePreventersAndDelegates) {
    FakePlatformDocument platform;
    QSDocument* document = platform.GetDocument();
    EXPECT_TRUE(platform.CanClose());
    {
        QSDocClosePreventer first(document);
        // Preventers nest: closing is possible again when the last one has gone, not when any one
        // of them ends.
        EXPECT_FALSE(platform.CanClose());
        { QSDocClosePreventer second(document); }
        // Still prevented: the first preventer lives on.
        EXPECT_FALSE(platform.CanClose());
    }
    EXPECT_TRUE(platform.CanClose());

    Refusing refusing;
    document->SetDelegate(&refusing);
    EXPECT_FALSE(platform.CanClose());
    {
        QSDocClosePreventer preventer(document);
        EXPECT_FALSE(platform.CanClose());
    }
    // The delegate's refusal stands by itself, so the end of the preventer does not lift it.
    EXPECT_FALSE(platform.CanClose());
    // The delegate is a local that is destroyed before the platform side, so it is detached while
    // both still exist.
    document->SetDelegate(nullptr);
    EXPECT_TRUE(platform.CanClose());
}

TEST(QSPlatformDocument, SavingThroughTheSaveCommand) {
    FakePlatformDocument platform;
    platform.SaveThroughCommand();
    // The file is still empty here, yet the request arrives at Save.
    EXPECT_EQ(platform.mSaves, 1);
    EXPECT_TRUE(platform.GetDocument()->CreateCommand(kQSUndoCommand).IsEmpty());
    EXPECT_TRUE(QSSaveDocumentCommand(nullptr).Execute());
}

TEST(QSPlatformDocument, WhenSaveAndSaveAsAreEnabled) {
    QSTemporaryFolder folder;
    folder.WriteFile("pilot.qsx", "<script/>");
    FakePlatformDocument platform;
    QSDocument* document = platform.GetDocument();

    platform.mFile = folder.Spec("pilot.qsx");
    EXPECT_FALSE(UpdatedEnabled<QSSaveDocumentCommand>(document)) << "unmodified and saved";
    platform.mModified = true;
    EXPECT_TRUE(UpdatedEnabled<QSSaveDocumentCommand>(document)) << "modified";
    platform.mModified = false;
    // This name was never written to the folder, so the spec is set but no file exists; Save is
    // enabled though nothing was modified.
    platform.mFile = folder.Spec("deleted.qsx");
    EXPECT_TRUE(UpdatedEnabled<QSSaveDocumentCommand>(document)) << "file removed";
    platform.mFile = QSFileSpec();
    EXPECT_TRUE(UpdatedEnabled<QSSaveDocumentCommand>(document)) << "untitled";
    EXPECT_TRUE(UpdatedEnabled<QSSaveDocumentAsCommand>(document));

    // The document is now untitled and modified, two reasons to enable Save, and being read-only
    // overrides both.
    document->SetReadOnly(true);
    platform.mModified = true;
    EXPECT_FALSE(UpdatedEnabled<QSSaveDocumentCommand>(document));
    EXPECT_FALSE(UpdatedEnabled<QSSaveDocumentAsCommand>(document));
    EXPECT_FALSE(UpdatedEnabled<QSSaveDocumentCommand>(nullptr));

    // The document is still read-only, yet Execute reaches the platform side. Only Update applies
    // the read-only rule, so callers must ask it first.
    QSSaveDocumentAsCommand(document).Execute();
    EXPECT_EQ(platform.mSaveAsPanels, 1);
}

TEST(QSDocument, EveryLivingDocumentIsListedInOrder) {
    // Counting from the present size keeps the test independent of documents that are alive
    // elsewhere.
    const std::size_t before = QSDocument::GetDocuments().size();
    auto first = std::make_shared<QSDocument>(nullptr);
    auto second = std::make_shared<QSDocument>(nullptr);
    ASSERT_EQ(QSDocument::GetDocuments().size(), before + 2);
    EXPECT_EQ(QSDocument::GetDocuments().back(), second.get());
    first.reset();
    EXPECT_EQ(QSDocument::GetDocuments().size(), before + 1);
}

TEST(QSDocument, MarkingEditedTellsObserversAndThePlatformSide) {
    CountingObserver observer;
    QSNotificationCenter::The().AddObserver(
        &observer, QSNotificationNames::kActiveDocumentMarkedDirty, nullptr);
    QSFlagPlatformDocument platform(new QSDocument(&platform));
    QSDocument& document = *platform.GetDocument();

    document.SetModified(true);
    EXPECT_TRUE(document.IsModified());
    document.SetModified(false);
    EXPECT_FALSE(document.IsModified());
    // Both calls notify, so clearing the edited mark is announced under the same name as setting
    // it.
    EXPECT_EQ(observer.mCount, 2);
    // The center outlives this test and the observer is a local, so it must be removed before it
    // goes out of scope.
    QSNotificationCenter::The().RemoveObserver(&observer, "");
}

namespace {

// Records the order of the platform side's redraw and the document's own repaint.
class RepaintingDocument : public QSDocument {
public:
    RepaintingDocument(QSPlatformDocument* platform, std::vector<std::string>& steps)
        : QSDocument(platform), mSteps(steps) {}

protected:
    void RepaintText() override { mSteps.push_back("text"); }

private:
    std::vector<std::string>& mSteps;
};

class RedrawingPlatformDocument : public QSNullPlatformDocument {
public:
    // The document is given the parameter, not mSteps, because the base is built before that
    // member is bound. Both objects then append to one vector, which shows their order and must
    // outlive them.
    explicit RedrawingPlatformDocument(std::vector<std::string>& steps)
        : QSNullPlatformDocument(new RepaintingDocument(this, steps)), mSteps(steps) {}
    void Redraw() override { mSteps.push_back("platform"); }

private:
    std::vector<std::string>& mSteps;
};

} // namespace

TEST(QSDocument, UpdatingAfterPrintRedrawsThePlatformSideThenTheText) {
    std::vector<std::string> steps;
    RedrawingPlatformDocument platform(steps);
    platform.GetDocument()->UpdateAfterPrint();
    EXPECT_EQ(steps, (std::vector<std::string>{"platform", "text"}));

    // A document without a platform side repaints its text, and nothing else.
    steps.clear();
    // This document is a local without a shared owner, so a call to shared_from_this on this path
    // would throw.
    RepaintingDocument alone(nullptr, steps);
    alone.UpdateAfterPrint();
    EXPECT_EQ(steps, std::vector<std::string>{"text"});
}
