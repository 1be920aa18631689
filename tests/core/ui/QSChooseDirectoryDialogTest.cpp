/*
 * Checks that the folder dialog answers its initial folder until a run ends with a choice. The
 * dialog gets its chooser from the installed QSDialogFactory, here a recording fake that notes
 * each call in mLog.
 */
#include "core/ui/QSChooseDirectoryDialog.h"

#include "core/base/QSException.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {
class ChooseDirectoryTest : public testing::Test {
protected:
    // Declared before mDialogs, which is built with a reference to it.
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    const QSDirectory mStart{QSFileSpec("/tmp/start")};
};
} // namespace

TEST_F(ChooseDirectoryTest, AChosenFolderIsAnsweredAfterItsRun) {
    mDialogs->mChoice = QSDirectory(QSFileSpec("/tmp/chosen"));
    QSChooseDirectoryDialog dialog(mStart, "Backups");
    EXPECT_EQ(dialog.GetDirectory().GetSpec().GetPath(), "/tmp/start");
    EXPECT_EQ(dialog.Run(), 0);
    EXPECT_EQ(dialog.GetDirectory().GetSpec().GetPath(), "/tmp/chosen");
    // The chooser is made once, with the title and the initial folder, and is then run once.
    EXPECT_EQ(mLog, (std::vector<std::string>{"folder chooser 'Backups' in /tmp/start",
                                              "choose folder"}));
}

TEST_F(ChooseDirectoryTest, ACancelKeepsTheInitialFolder) {
    QSChooseDirectoryDialog dialog(mStart, "Backups");
    // No mChoice is set, which the fake answers as a cancel, and Run reports that as a value other
    // than 0.
    EXPECT_NE(dialog.Run(), 0);
    EXPECT_EQ(dialog.GetDirectory().GetSpec().GetPath(), "/tmp/start");
}

TEST(ChooseDirectory, WithoutADialogFactoryFailsClearly) {
    // This test uses no fixture, so no factory is installed, and the constructor itself throws
    // before any Run.
    EXPECT_THROW(QSChooseDirectoryDialog(QSDirectory(), "Backups"), QSException);
}
