/*
 * Checks the shared font description for attribute text: its name, size, style and colours, and
 * that these count as set.
 */
#include "text/formats/QSAttributeTextFont.h"

#include "core/prefs/QSColor.h"
#include "text/formats/QSFontDesc.h"

#include <gtest/gtest.h>

TEST(QSAttributeTextFont, IsPlainArialTwelveBlackOnWhiteWithEveryAttributeValid) {
    const QSFontDesc& font = QSGetAttributeTextFontDesc();
    // Compares addresses: repeated calls return one shared object, not equal copies.
    EXPECT_EQ(&font, &QSGetAttributeTextFontDesc());
    EXPECT_EQ(font.GetName(), "Arial");
    EXPECT_EQ(font.GetSize(), 12);
    EXPECT_EQ(font.GetStyle(), 0u);
    EXPECT_EQ(font.GetTextColor(), QSColor::Black());
    EXPECT_EQ(font.GetBackgroundColor(), QSColor::White());
    EXPECT_TRUE(font.IsFontValid());
    EXPECT_TRUE(font.IsSizeValid());
    EXPECT_TRUE(font.IsTextColorValid());
    EXPECT_TRUE(font.IsBackgroundColorValid());
    EXPECT_TRUE(font.IsTagNumberValid());
}
