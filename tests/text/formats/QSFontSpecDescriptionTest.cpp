/*
 * Tests the readable description of a font: name, size, then the style names separated by commas
 * in a fixed order that does not follow the bit values.
 */
#include "text/formats/QSFontSpecDescription.h"

#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "support/core/ScopedStringTables.h"
#include "text/formats/QSFontSpec.h"

#include <gtest/gtest.h>

TEST(QSFontSpecDescription, NamesTheStylesInTheirOrder) {
    const ScopedStringTables tables;
    // Looks the words up in the string tables, which have to be loaded first, so the expected text
    // follows the resources.
    const auto name = [](const QSStringResourceID& id) {
        return QSStringResourceMgr::GetString(id);
    };
    const QSFontSpec boldUnderline("Courier", 12, 0x5, QSColor::Black(), QSColor::White(), 0, 0, 0,
                                   0, 0, 0, 0);
    EXPECT_EQ(QSStringUtils::DescribeFontSpec(boldUnderline), "Courier 12, Bold, Underline");
    // Capitals come before strikeout and the underlines; hidden text is not named.
    const QSFontSpec mixed("Arial", 9, 0x8000 | 0x800 | 0x80 | 0x400 | 0x20000, QSColor::Black(),
                           QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    // Five style bits are set but four names come out, with small capitals last.
    EXPECT_EQ(QSStringUtils::DescribeFontSpec(mixed),
              "Arial 9, " + name(QSCoreStrings::kAllCaps) + ", " +
                  name(QSCoreStrings::kStrikethrough) + ", " +
                  name(QSCoreStrings::kDoubleUnderline) + ", " + name(QSCoreStrings::kSmallCaps));
}
