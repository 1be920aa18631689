/*
 * Checks that a beep reaches the installed liaison, with kind 0 by default, and that beeping with
 * none installed is simply ignored.
 */
#include "core/ui/QSUserLiason.h"

#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

TEST(QSUserLiason, BeepsThroughTheInstalledLiaisonAndNothingWithoutOne) {
    {
        const ScopedFake<QSUserLiason, RecordingUserLiason> liaison;
        QSBeep();
        QSBeep(0);
        EXPECT_EQ(liaison->mBeeps, (std::vector<int32_t>{0, 0}));
    }
    const ScopedService<QSUserLiason> none;
    QSBeep();
}
