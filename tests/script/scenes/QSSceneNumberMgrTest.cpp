/*
 * Checks the settings for printed scene numbers: their defaults, how a font is resolved against a
 * table of installed fonts, and what survives writing, reading and cloning. Edited builds a
 * manager that differs from a new one, and ExpectSameSettings compares two managers without their
 * number scheme, because the stream does not carry it. Reading maps the font through the
 * QSFontMappingMgr in place, so the tests that read set up a ScopedFake for it first.
 */
#include "script/text/QSSceneNumberMgr.h"

#include "core/base/QSException.h"
#include "support/core/ScopedFake.h"
#include "support/text/StreamObjectBytes.h"
#include "text/formats/QSFontMappingMgr.h"

#include <gtest/gtest.h>

namespace {

void ExpectSameSettings(const QSSceneNumberMgr& a, const QSSceneNumberMgr& b) {
    EXPECT_EQ(a.GetFontSpec(), b.GetFontSpec());
    EXPECT_EQ(a.GetShowNumbersOnLeft(), b.GetShowNumbersOnLeft());
    EXPECT_EQ(a.GetShowNumbersOnRight(), b.GetShowNumbersOnRight());
    EXPECT_EQ(a.GetLeftLocation(), b.GetLeftLocation());
    EXPECT_EQ(a.GetRightLocation(), b.GetRightLocation());
}

// The table decides whether the font is kept: without "Arial-BoldMT" in it, the name would fall
// back to the script font. The right-hand flag stays at its default, true.
QSSceneNumberMgr Edited(const QSFontTable& table) {
    QSSceneNumberMgr manager;
    QSFontSpec font;
    font.SetName("Arial-BoldMT");
    font.SetSize(10);
    font.SetStyle(QSFontSpec::kBold);
    manager.SetFontSpec(font, table);
    manager.SetShowNumbersOnLeft(false);
    manager.SetLeftLocation(40);
    manager.SetRightLocation(560);
    manager.SetNumberScheme(QSSceneNumberMgr::kPrefixScheme);
    return manager;
}

} // namespace

TEST(QSSceneNumberMgr, StartsWithNumbersInBothMarginsInTheSuffixScheme) {
    const QSSceneNumberMgr manager;
    EXPECT_EQ(manager.GetFontSpec(), QSFontSpec::MakeApplicationFont());
    EXPECT_TRUE(manager.GetShowNumbersOnLeft());
    EXPECT_TRUE(manager.GetShowNumbersOnRight());
    EXPECT_EQ(manager.GetLeftLocation(), 54);
    EXPECT_EQ(manager.GetRightLocation(), 531);
    EXPECT_EQ(manager.GetNumberScheme(), QSSceneNumberMgr::kSuffixScheme);
    // The scheme given to Create replaces the default one.
    EXPECT_EQ(QSSceneNumberMgr::Create(QSSceneNumberMgr::kPrefixScheme)->GetNumberScheme(),
              QSSceneNumberMgr::kPrefixScheme);
}

TEST(QSSceneNumberMgr, AFontNoInstalledFamilyHasBecomesTheScriptFont) {
    const QSFontTable table({"Arial-BoldMT", "Courier Quillstone"});
    QSSceneNumberMgr manager = Edited(table);
    EXPECT_EQ(manager.GetFontSpec().GetName(), "Arial-BoldMT");
    EXPECT_EQ(manager.GetFontSpec().GetSize(), 10);

    QSFontSpec missing;
    missing.SetName("No Such Face");
    missing.SetSize(14);
    manager.SetFontSpec(missing, table);
    // Only the name falls back; the size asked for, 14, is kept.
    EXPECT_EQ(manager.GetFontSpec().GetName(), "Courier Quillstone");
    EXPECT_EQ(manager.GetFontSpec().GetSize(), 14);
}

TEST(QSSceneNumberMgr, SettingsReadBackWithTheFontMappedButNotTheScheme) {
    const QSFontTable table({"Courier Quillstone", "Arial"});
    ScopedFake<QSFontMappingMgr, QSFontMappingMgr> mapping(table);
    // Written with a table that has the bold face, while the mapping in place knows only "Arial"
    // and the script font. The name therefore has to change on reading.
    const QSSceneNumberMgr written = Edited(QSFontTable({"Arial-BoldMT"}));
    // The last 12 bytes make 24 digits and 11 spaces, 35 characters. They hold three four-byte
    // values, the highest byte first: 1, then 0x28 = 40, then 0x230 = 560. No scheme follows them.
    EXPECT_EQ(QSHexOfObject(written).substr(QSHexOfObject(written).size() - 35),
              "00 00 00 01 00 00 00 28 00 00 02 30"); // on the right, 40 and 560

    QSSceneNumberMgr read;
    QSRoundTrip(written, read);
    QSSceneNumberMgr expected = written;
    QSFontSpec font = written.GetFontSpec();
    font.SetName("Arial");
    expected.SetFontSpec(font, table);
    ExpectSameSettings(read, expected);
    // The written manager had the prefix scheme; the one read into keeps the scheme it started
    // with.
    EXPECT_EQ(read.GetNumberScheme(), QSSceneNumberMgr::kSuffixScheme);

    // A clone, unlike a read, keeps the unmapped font and the scheme.
    const std::unique_ptr<QSSceneNumberMgr> clone = written.Clone();
    ExpectSameSettings(*clone, written);
    EXPECT_EQ(clone->GetNumberScheme(), QSSceneNumberMgr::kPrefixScheme);
}

TEST(QSSceneNumberMgr, DamagedSettingsChangeNothing) {
    const QSFontTable table({"Courier Quillstone"});
    ScopedFake<QSFontMappingMgr, QSFontMappingMgr> mapping(table);
    // Each byte takes three characters of the hex text, so the first 60 characters are 20 bytes.
    const std::string hex = QSHexOfObject(Edited(QSFontTable({"Arial-BoldMT"})));
    QSSceneNumberMgr read;
    // Cut inside the font.
    EXPECT_THROW(QSReadObjectFromHex(read, hex.substr(0, 60)), QSException);
    // Equal to a new manager: a read that throws part way must leave none of the values it had
    // already got.
    ExpectSameSettings(read, QSSceneNumberMgr());
}
