#include "text/formats/QSFontSpecDescription.h"

#include "../core/ScopedStringTables.h"
#include "core/strings/QSStringResourceMgr.h"
#include "text/formats/QSFontSpec.h"

#include <gtest/gtest.h>

TEST(QSFontSpecDescription, NamesTheStylesInTheirOrder) {
    const ScopedStringTables tables;
    const auto core = [](int entry) {
        return QSStringResourceMgr::GetString(QSStringResourceID("Core", entry));
    };
    const QSFontSpec boldUnderline("Courier", 12, 0x5, QSColor::Black(), QSColor::White(), 0, 0, 0,
                                   0, 0, 0, 0);
    EXPECT_EQ(QSStringUtils::DescribeFontSpec(boldUnderline), "Courier 12, Bold, Underline");
    // Capitals come before strikeout and the underlines; hidden text is not named.
    const QSFontSpec mixed("Arial", 9, 0x8000 | 0x800 | 0x80 | 0x400 | 0x20000, QSColor::Black(),
                           QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(QSStringUtils::DescribeFontSpec(mixed),
              "Arial 9, " + core(8) + ", " + core(7) + ", " + core(4) + ", " + core(10));
}
