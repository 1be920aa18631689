/*
 * Tests that a font choice counts as chosen when it is built from a description and not when it is
 * default-built. Showing the dialog goes through whichever QSCommonDialogFactory is installed, so
 * a fake factory counts the calls.
 */
#include "text/formats/QSFontChoice.h"

#include "core/base/QSException.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSIndeterminateProgressDlg.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {

class FakeCommonDialogs : public QSCommonDialogFactory {
public:
    std::unique_ptr<QSIndeterminateProgressDlg> CreateIndeterminateProgressDlg(const std::string&,
                                                                               const std::string&,
                                                                               std::int32_t,
                                                                               bool) override {
        return nullptr;
    }
    bool ShowFontDialog() override {
        ++mFontDialogs;
        // Reports success, yet the choice returned by ShowFontDialog below still counts as not
        // chosen: the result carries no description even when the dialog was shown.
        return true;
    }
    int mFontDialogs = 0;
};

} // namespace

TEST(QSFontChoice, ChosenOnlyWithADescription) {
    EXPECT_FALSE(QSFontChoice().WasChosen());
    const QSFontChoice choice(QSFontDesc::MakeSize(18));
    EXPECT_TRUE(choice.WasChosen());
    EXPECT_EQ(choice.GetFontDesc(), QSFontDesc::MakeSize(18));
}

TEST(QSFontChoice, TheDialogAppliesItsOwnChanges) {
    ScopedFake<QSCommonDialogFactory, FakeCommonDialogs> dialogs;
    const QSFontChoice choice = QSFontChoice::ShowFontDialog();
    EXPECT_EQ(dialogs->mFontDialogs, 1);
    EXPECT_FALSE(choice.WasChosen());
}

TEST(QSFontChoice, WithoutDialogsTheFailureIsClear) {
    // No fake factory is installed here. The call has to throw, because an unchosen result is also
    // what a dialog that did run gives back.
    EXPECT_THROW(QSFontChoice::ShowFontDialog(), QSException);
}
