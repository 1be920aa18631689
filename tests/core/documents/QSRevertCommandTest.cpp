#include "core/documents/QSRevertCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {

// A titled platform document that counts its reverts and answers the state it is given.
class RevertingDocument : public QSNullPlatformDocument {
public:
    RevertingDocument() : QSNullPlatformDocument(new QSDocument(this)) {}

    bool IsModified() const override { return mModified; }
    bool HasFile() const override { return mHasFile; }
    std::string GetTitle() const override { return "Pilot"; }
    void Revert() override { ++mReverts; }

    bool mModified = false;
    bool mHasFile = true;
    int mReverts = 0;
};

bool UpdatedEnabled(QSDocument* document) {
    auto flag = std::make_shared<FakeCommandUIObject>();
    QSCommandUIObject element(flag);
    EXPECT_TRUE(QSRevertCommand(document).Update(element));
    return flag->mEnabled;
}

} // namespace

TEST(QSRevertCommand, EnabledOnlyForAModifiedDocumentWithAFile) {
    RevertingDocument platform;
    QSDocument* document = platform.GetDocument();
    EXPECT_FALSE(UpdatedEnabled(document)) << "unmodified";
    platform.mModified = true;
    EXPECT_TRUE(UpdatedEnabled(document));
    platform.mHasFile = false;
    EXPECT_FALSE(UpdatedEnabled(document)) << "no file to go back to";
    EXPECT_FALSE(UpdatedEnabled(nullptr));
}

TEST(QSRevertCommand, AsksAndRevertsOnlyWhenTheWriterChoosesRevert) {
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    RevertingDocument platform;
    platform.mModified = true;
    QSRevertCommand command(platform.GetDocument());

    dialogs->mPress = "Cancel";
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(platform.mReverts, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "ask : Do you want to revert to the most recently saved revision of the "
                      "document \"Pilot\"? [Your current changes will be lost.] "
                      "[Revert|Cancel|()] owned");

    dialogs->mPress = "Revert";
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(platform.mReverts, 1);

    EXPECT_FALSE(QSRevertCommand(nullptr).Execute());
}
