/*
 * Requests fonts by name, size and style and checks what comes back: the entry's kind, family and
 * face, and the advances measured with it. Other tests insert text into the fixture's record and
 * read the lines laid out, so that the same metrics are seen to decide where lines and pages
 * break. The numbers hang together: 7-point advances and 12-point lines give the line and page
 * capacities expected here.
 */
#include "engine/qt/QKEngineFonts.h"

#include "support/engine/qt/QtEngineRecord.h"

#include <QRawFont>

#include <string>

class QKEngineFontsTest : public QtEngineRecord {};

TEST_F(QKEngineFontsTest, TheScriptFontMakesTwelvePointLines) {
    // Nothing has been inserted or restyled, so this is the record's starting style. Ascent 10,
    // descent 2 and leading 0 add up to the 12-point line that the page test counts on.
    const style_info style = Style();
    EXPECT_EQ(style.ascent, 10);
    EXPECT_EQ(style.descent, 2);
    EXPECT_EQ(style.leading, 0);
}

TEST_F(QKEngineFontsTest, FamiliesAreKindedByTheNameTheDocumentGives) {
    struct Case {
        const char* family;
        int kind;
    };
    const Case cases[] = {
        {"Courier Quillstone", 0x86},
        {"Sans Devanagari Quillstone", 0x88},
        {"Sans Mono CJK Quillstone", 0x81},
        {"Arial", 2},
        {"FreeMono", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // The names are plain ASCII, so widening each char to one UTF-16 unit is enough. The
        // request only points into this string, which therefore has to live until the lookup is
        // done.
        const std::u16string name(c.family, c.family + std::char_traits<char>::length(c.family));
        pg_font_request font;
        font.name = reinterpret_cast<const uint16_t*>(name.data());
        font.name_length = int64_t(name.size());
        EXPECT_EQ(QKEngineFontEntryFor(font).mKind, c.kind);
    }
    // This question is put with a family name alone, without a request or an entry.
    EXPECT_TRUE(QKEngineShapesItself(QStringLiteral("Sans Devanagari Quillstone")));
    EXPECT_TRUE(QKEngineShapesItself(QStringLiteral("Noto Sans Tamil")));
    EXPECT_FALSE(QKEngineShapesItself(QStringLiteral("Courier Quillstone")));
}

// Stored pagination relies on this pitch: 7 points for 12-point text, not FreeMono's 7.2.
TEST_F(QKEngineFontsTest, CourierFamiliesAdvanceByWholePoints) {
    struct Case {
        double size;
        double advance;
    };
    // Each advance is 0.6 of the size with the fraction gone: 7.2 gives 7, 14.4 gives 14 and 5.4
    // gives 5, while size 10 gives 6 exactly.
    const Case cases[] = {{12, 7}, {10, 6}, {24, 14}, {9, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        pg_font_request font;
        font.size = c.size;
        const QKEngineFontEntry& entry = QKEngineFontEntryFor(font);
        EXPECT_EQ(QKEngineCourierAdvance(entry), c.advance);
        // An accented letter and a tab must advance like a plain letter. Three units fill four
        // positions, the last being the end of the run: 21 at size 12, 42 at size 24.
        const uint16_t units[3] = {'a', 0xE9, '\t'};
        float positions[4];
        QKEngineMeasureRun(entry, units, 3, positions);
        EXPECT_EQ(positions[3], float(3 * c.advance));
    }
}

TEST_F(QKEngineFontsTest, SixtyOneCharactersFitASixInchLine) {
    // The rectangle is given as top, left, bottom, right: 432 points wide, and tall enough that
    // height plays no part. 432 / 7 is 61.7, so 61 characters end at 427 and the 62nd starts the
    // second line at offset 61.
    SetPage({0, 0, 100000, 432}, false);
    Insert(std::string(62, 'x'));
    const std::vector<point_start> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].offset, 61);
    EXPECT_EQ(lines[0].bounds.right, 427);
}

TEST_F(QKEngineFontsTest, APageOfNineInchesHoldsFiftyFourLines) {
    // 648 points hold 54 lines of 12. The line at index 53 ends exactly on the page's edge and
    // still belongs to page 0; the next starts at 648 on page 1.
    SetPage({0, 0, 648, 432}, true);
    std::string text;
    for (int i = 0; i < 55; ++i)
        text += "line\r";
    Insert(text);
    const std::vector<point_start> lines = Lines();
    // At least 55, because the closing return may add an empty line after the last one.
    ASSERT_GE(lines.size(), 55u);
    EXPECT_EQ(lines[53].page_rect_index, 0);
    EXPECT_EQ(lines[53].bounds.bottom, 648);
    EXPECT_EQ(lines[54].page_rect_index, 1);
    EXPECT_EQ(lines[54].bounds.top, 648);
}

TEST_F(QKEngineFontsTest, BoldAndItalicDrawWithTheirOwnFaces) {
    struct Case {
        bool bold;
        bool italic;
        const char* style;
    };
    const Case cases[] = {{false, false, "Regular"},
                          {true, false, "Bold"},
                          {false, true, "Oblique"},
                          {true, true, "Bold Oblique"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        pg_font_request font;
        font.bold = c.bold;
        font.italic = c.italic;
        // The names are read from the raw font, so they tell which face is really used for the
        // default family, not what was asked for.
        const QRawFont raw = QKEngineFontEntryFor(font).mFace->GetRawFont(12);
        EXPECT_EQ(raw.familyName().toStdString(), "FreeMono");
        EXPECT_EQ(raw.styleName().toStdString(), c.style);
    }
}

// Runs of several fonts follow one another in a line: each request gets its own entry, also
// right after another font's, one whose name differs only in its last characters or is the
// other's beginning, and after the entries started again past their limit.
TEST_F(QKEngineFontsTest, EachRequestFindsItsOwnEntryWhateverCameBefore) {
    struct Case {
        const char16_t* name;
        double size;
        bool bold;
        bool italic;
        const char* family;
    };
    // The order matters: the first four neighbours differ in bold, then italic, then size alone,
    // so a lookup that ignored one of them would return the entry before.
    const Case cases[] = {
        {nullptr, 12, false, false, "Courier Quillstone"},
        {nullptr, 12, true, false, "Courier Quillstone"},
        {nullptr, 12, true, true, "Courier Quillstone"},
        {nullptr, 10, true, true, "Courier Quillstone"},
        {u"Arial", 10, true, true, "Arial"},
        {u"Arimo", 10, true, true, "Arimo"},
        {u"Aria", 10, true, true, "Aria"},
        {nullptr, 12, false, false, "Courier Quillstone"},
        {u"Arial", 12, false, false, "Arial"},
        {u"Arimo", 12, false, false, "Arimo"},
    };
    const auto request = [](const Case& c) {
        pg_font_request font;
        font.name = reinterpret_cast<const uint16_t*>(c.name);
        // A null name goes with length 0, as taking the length of a null pointer is undefined.
        font.name_length =
            c.name != nullptr ? int64_t(std::char_traits<char16_t>::length(c.name)) : 0;
        font.size = c.size;
        font.bold = c.bold;
        font.italic = c.italic;
        return font;
    };
    const auto check = [&](const Case& c) {
        const QKEngineFontEntry& entry = QKEngineFontEntryFor(request(c));
        EXPECT_EQ(entry.mFamily.toStdString(), c.family);
        EXPECT_EQ(entry.mSize, c.size);
        EXPECT_EQ(entry.mFace->GetFont().bold(), c.bold);
        EXPECT_EQ(entry.mFace->GetFont().italic(), c.italic);
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.size) +
                         (c.bold ? " bold" : "") + (c.italic ? " italic" : ""));
            check(c);
            // The same request straight after itself must give the same answer.
            check(c);
        }
        // Enough sizes to start the entries again before the second round.
        for (int size = 1; size <= 300; ++size)
            QKEngineFontEntryFor(request({nullptr, 100.0 + size, false, false, ""}));
    }
}
