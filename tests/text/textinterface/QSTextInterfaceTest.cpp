#include "text/textinterface/QSTextInterface.h"

#include "MemoryTextInterface.h"
#include "core/base/QSException.h"
#include "core/events/QSKeyEvent.h"

#include <gtest/gtest.h>

using qs::test::MemoryTextInterface;

TEST(QSTextInterface, DefaultsOfATextThatIsNotLaidOut) {
    MemoryTextInterface memory("some text");
    QSTextInterface& text = memory;
    const QSPositionSpec at(2);
    const QSGenericRect<int> zero;
    EXPECT_EQ(text.GetVisibleBounds(), zero);
    EXPECT_EQ(text.GetLineRect(true, true, at), zero);
    EXPECT_EQ(text.GetCharRectAt(at), zero);
    EXPECT_EQ(text.GetCharRect(true, false, at), zero);
    EXPECT_EQ(text.RecalcAllPages(), 0);
    text.Idle();
    text.KeyDown(QSKeyEvent(QSKey("x")));
    EXPECT_EQ(memory.Text(), u"some text");

    const QSParagraphDesc paragraph = text.GetParagraphSpec(QSRangeSpec(0, 4));
    EXPECT_FALSE(paragraph.IsStyleSheetIDValid() || paragraph.IsLeftIndentValid() ||
                 paragraph.IsSpacingValid());
    EXPECT_THROW(text.GetFontSpec(QSRangeSpec(0, 4)), QSUnimplementedException);
    EXPECT_THROW(text.ApplyFontSpec(QSFontDesc(), QSRangeSpec(0, 4), true),
                 QSUnimplementedException);
    EXPECT_THROW(text.SetParagraphSpec(paragraph, QSRangeSpec(0, 4)), QSUnimplementedException);

    memory.SetScaling(1250);
    EXPECT_EQ(text.GetEffectiveScaling(), 1250);
}
