/*
 * Checks how a text event derives its content-changed answer from its integer reasons, and what a
 * freshly built event reports.
 */
#include "text/textinterface/QSTextEvent.h"

#include "support/core/FakeClock.h"

#include <gtest/gtest.h>

TEST(QSTextEvent, ReasonsAndContentChange) {
    struct Case {
        int reasons;
        bool contentChanged;
    };
    // Only 5, 1 and -1 have bit 0 set, and just these report a content change; 8 and 0 do not.
    const Case cases[] = {{5, true}, {8, false}, {1, true}, {0, false}, {-1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reasons);
        const QSTextEvent event(c.reasons);
        EXPECT_EQ(event.GetReasons(), c.reasons);
        EXPECT_EQ(event.IsContentChanged(), c.contentChanged);
    }
}

TEST(QSTextEvent, IsLocalInputWithoutModifiersStampedNow) {
    const FakeClock clock(4242);
    const QSTextEvent event(1);
    EXPECT_EQ(event.GetClock(), 4242u);
    EXPECT_EQ(QSEvent::GetLastInputClock(), 4242u);
    EXPECT_FALSE(event.IsCommandDown() || event.IsAltDown() || event.IsShiftDown() ||
                 event.IsMacControlDown());
    EXPECT_TRUE(event.GetWriterUuid().empty());
}
