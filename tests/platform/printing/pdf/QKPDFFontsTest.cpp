/*
 * Embeds installed faces through QKPDFFonts, writes files of one page that show runs of their
 * glyphs, and checks what a PDF reader makes of them: words, widths, font names and ink. Use()
 * takes the glyphs with their text and gives the face, or null if it can't be embedded. PageFile()
 * then writes the page, the fonts and the end of the file, so the calls of Use() come before it.
 * Later tests alter bytes of a font file in memory to see which faces are refused.
 */
#include "platform/printing/pdf/QKPDFFonts.h"

#include "platform/printing/pdf/QKPDFObjects.h"
#include "platform/printing/pdf/TrueTypeTestFonts.h"
#include "support/PDFReader.h"

#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>

#include <QPainterPath>
#include <QRectF>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

namespace {

// A run of glyphs shown at a point of the page, in points from its bottom left.
struct GlyphRun {
    // Not owned by the run. It must not be null when the run goes to PageFile(), which reads its
    // name and object number, so tests assert it first.
    const QKPDFFonts::Face* mFace;
    double mSize;
    double mX;
    double mY;
    std::vector<quint32> mGlyphs;
};

// A file of one page of 300 × 200 points that shows the runs, with the fonts used.
std::string PageFile(QKPDFObjects& objects, QKPDFFonts& fonts, const std::vector<GlyphRun>& runs) {
    // The numbers are reserved first because the objects refer to each other in a ring: the page
    // names its parent, and the parent lists the page.
    const int catalog = objects.Reserve();
    const int pages = objects.Reserve();
    const int page = objects.Reserve();
    const int contents = objects.Reserve();
    const int info = objects.Reserve();
    std::string text;
    std::string resources;
    for (const GlyphRun& run : runs) {
        text += "BT /" + run.mFace->GetName() + ' ';
        QKAppendPDFNumber(text, run.mSize);
        text += " Tf ";
        QKAppendPDFNumber(text, run.mX);
        text += ' ';
        QKAppendPDFNumber(text, run.mY);
        text += " Td <";
        char code[8];
        // A glyph's index is its code, in four hex digits: glyph 72 is written as 0048.
        for (const quint32 glyph : run.mGlyphs) {
            std::snprintf(code, sizeof code, "%04X", glyph);
            text += code;
        }
        text += "> Tj ET\n";
        // Runs in the same face share one entry. The space after the name keeps /F1 from being
        // found in /F10.
        const std::string entry =
            '/' + run.mFace->GetName() + ' ' + QKPDFObjects::Reference(run.mFace->GetObject());
        if (resources.find(entry) == std::string::npos)
            resources += entry + ' ';
    }
    objects.Write(catalog, "<< /Type /Catalog /Pages " + QKPDFObjects::Reference(pages) + " >>");
    objects.Write(page, "<< /Type /Page /Parent " + QKPDFObjects::Reference(pages) +
                            " /MediaBox [0 0 300 200] /Contents " +
                            QKPDFObjects::Reference(contents) + " /Resources << /Font << " +
                            resources + ">> >> >>");
    objects.WriteStream(contents, "", text);
    objects.Write(pages,
                  "<< /Type /Pages /Kids [" + QKPDFObjects::Reference(page) + "] /Count 1 >>");
    objects.Write(info, "<< >>");
    // The page already refers to the fonts by their object numbers. They are written here, once
    // the glyphs shown are known, and before Finish() closes the file.
    fonts.Write();
    return objects.Finish(catalog, info);
}

std::string SaveFile(const std::string& file, const std::string& name = "page") {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Each test has a folder of its own, so equal file names don't clash between tests; within one
    // test a name used again overwrites the file.
    const std::filesystem::path folder =
        std::filesystem::path(QS_TEST_OUT_DIR) / "QKPDFFontsTest" / test->name();
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".pdf")).string();
    // The unnamed stream is closed at the end of the statement, so the file is complete when a
    // reader opens the path.
    std::ofstream(path, std::ios::binary) << file;
    return path;
}

// Looks the characters up in the font's character map without shaping, so "fi" gives two glyphs
// and not a ligature.
std::vector<quint32> GlyphsOf(const QRawFont& font, const QString& text) {
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    return std::vector<quint32>(glyphs.begin(), glyphs.end());
}

// Gives one offset for each UTF-16 unit, so it fits only text in which each unit has a glyph of
// its own: "Hello" gives 0 to 4.
std::vector<int> OneEach(const QString& text) {
    std::vector<int> offsets(size_t(text.size()));
    for (size_t i = 0; i < offsets.size(); ++i)
        offsets[i] = int(i);
    return offsets;
}

// Marks the text as drawn with the font, a glyph a character, and returns its run.
GlyphRun Show(QKPDFFonts& fonts, const QRawFont& font, const QString& text, double x, double y) {
    const std::vector<quint32> glyphs = GlyphsOf(font, text);
    const std::vector<int> offsets = OneEach(text);
    const QKPDFFonts::Face* face = fonts.Use(font, glyphs, text, offsets);
    EXPECT_TRUE(face);
    // The run is shown at 12 points whatever the font's own size. A null face is reported above
    // but still returned, so callers check it before using the run.
    return {face, 12, x, y, glyphs};
}

std::vector<std::string> Words(const PDFContents& pdf) {
    std::vector<std::string> words;
    for (const PDFWord& word : pdf.mWords)
        words.push_back(word.mText);
    return words;
}

} // namespace

TEST(QKPDFFontsTest, TextInTwoFacesIsReadBackInEmbeddedFontsWithTheirWidths) {
    // TrueType faces are embedded as subsets, their names tagged; CFF faces whole, but for those
    // too large, whose subsets are made from their outlines.
    const struct {
        const char* mName;
        const char* mMono;
        const char* mSerif;
        // The limit up to which a CFF program is embedded whole. 1000 is less than the programs of
        // both faces take, which forces subsets made from outlines.
        size_t mLargestWholeCFF;
        std::vector<std::string> mFontNames;
    } cases[] = {
        {"TrueType",
         kFreeMono,
         kFreeSerifBold,
         QKPDFFonts::kLargestWholeCFF,
         {"XXXXXX+FreeMono", "XXXXXX+FreeSerifBold"}},
        {"CFF",
         kNimbusMono,
         kNimbusRomanBold,
         QKPDFFonts::kLargestWholeCFF,
         {"NimbusMonoPS-Regular", "NimbusRoman-Bold"}},
        {"CFF made from outlines",
         kNimbusMono,
         kNimbusRomanBold,
         1000,
         {"XXXXXX+NimbusMonoPS-Regular", "XXXXXX+NimbusRoman-Bold"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const QRawFont mono(QString::fromUtf8(c.mMono), 12);
        const QRawFont serif(QString::fromUtf8(c.mSerif), 12);
        QKPDFObjects objects;
        QKPDFFonts fonts(objects, c.mLargestWholeCFF);
        const GlyphRun hello = Show(fonts, mono, QStringLiteral("Hello"), 20, 150);
        const GlyphRun world = Show(fonts, serif, QStringLiteral("Wörld"), 20, 100);
        ASSERT_TRUE(hello.mFace && world.mFace);
        EXPECT_NE(hello.mFace, world.mFace);
        EXPECT_NE(hello.mFace->GetName(), world.mFace->GetName());
        EXPECT_NE(hello.mFace->GetObject(), world.mFace->GetObject());

        const PDFContents pdf =
            ReadPDF(SaveFile(PageFile(objects, fonts, {hello, world}), c.mName));
        ASSERT_TRUE(pdf.mLoaded);
        EXPECT_EQ(Words(pdf), (std::vector<std::string>{"Hello", "Wörld"}));
        ASSERT_EQ(pdf.mFonts.size(), 2u);
        std::vector<std::string> names;
        for (const PDFFont& font : pdf.mFonts) {
            EXPECT_TRUE(font.mEmbedded) << font.mName;
            // The test doesn't fix the six letters of a subset's tag, so they are masked. A face
            // embedded whole has no tag, and its name stays as it is.
            names.push_back(std::regex_replace(font.mName, std::regex("^[A-Z]{6}\\+"), "XXXXXX+"));
        }
        // The order in which the reader lists the fonts isn't relied on; the expected names are
        // given in sorted order to match.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.mFontNames);

        // The reader advances by the widths written, which are those the face gives.
        for (const auto& [run, word] : {std::pair{hello, pdf.mWords[0]}, {world, pdf.mWords[1]}}) {
            // Widths are in thousandths of the em: five glyphs of 600 at 12 points come to 5 × 600
            // × 12 / 1000 = 36 points.
            double width = 0;
            for (const quint32 glyph : run.mGlyphs)
                width += run.mFace->GetWidth(glyph) * run.mSize / 1000;
            EXPECT_NEAR(word.mRight - word.mLeft, width, 0.01) << word.mText;
            EXPECT_NEAR(word.mLeft, run.mX, 0.01) << word.mText;
        }
        // At a size of 1000 pixels, the face's advances are in thousandths of the em.
        const QRawFont thousand(QString::fromUtf8(c.mSerif), 1000);
        const QList<QPointF> advances = thousand.advancesForGlyphIndexes(
            QList<quint32>(world.mGlyphs.begin(), world.mGlyphs.end()), QRawFont::UseDesignMetrics);
        for (size_t i = 0; i < world.mGlyphs.size(); ++i)
            EXPECT_NEAR(world.mFace->GetWidth(world.mGlyphs[i]), advances[qsizetype(i)].x(), 0.02);
    }
}

// Pointers are compared, so a face must give the same object however its font was made: at another
// size, as a copy, or from data in memory. Names count up with new faces only, which is why the
// serif becomes F2 after four calls for the first face.
TEST(QKPDFFontsTest, EverySizeOfAFaceIsOneFace) {
    QKPDFObjects objects;
    QKPDFFonts fonts(objects);
    const QRawFont mono(QString::fromUtf8(kFreeMono), 12);
    const QRawFont large(QString::fromUtf8(kFreeMono), 30);
    const QRawFont serif(QString::fromUtf8(kFreeSerifBold), 12);
    const QRawFont fromData(FontFileData(kFreeMono), 9);
    const std::vector<quint32> glyphs = GlyphsOf(mono, QStringLiteral("ab"));
    // Text and offsets may be empty; the glyphs are then drawn without standing for any text.
    const QKPDFFonts::Face* face = fonts.Use(mono, glyphs, {}, {});
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetName(), "F1");
    EXPECT_EQ(fonts.Use(QRawFont(mono), glyphs, {}, {}), face);
    EXPECT_EQ(fonts.Use(large, glyphs, {}, {}), face);
    EXPECT_EQ(fonts.Use(fromData, glyphs, {}, {}), face) << "the same face loaded from its data";
    const QKPDFFonts::Face* other = fonts.Use(serif, GlyphsOf(serif, QStringLiteral("ab")), {}, {});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetName(), "F2");
    // The first face must keep its address after another is added, since runs hold on to the
    // pointer.
    EXPECT_EQ(fonts.Use(mono, glyphs, {}, {}), face);
}

TEST(QKPDFFontsTest, GlyphsAreDrawnFromTheEmbeddedProgram) {
    // Drawn at 100 points on a page rendered at 72 dots an inch, a glyph's ink covers its
    // outline's box.
    constexpr size_t kWhole = QKPDFFonts::kLargestWholeCFF;
    const struct {
        const char* mName;
        const char* mFont;
        char32_t mCharacter;
        // kWhole keeps the CFF program as it is, while 0 has it made anew from the outlines.
        size_t mLargestWholeCFF;
    } cases[] = {
        {"a simple glyph", kFreeMono, U'W', kWhole},
        {"a composite glyph", kFreeMono, U'À', kWhole},
        {"another face", kFreeSerifBold, U'g', kWhole},
        {"CFF outlines", kNimbusMono, U'W', kWhole},
        {"other CFF outlines", kNimbusRomanBold, U'g', kWhole},
        {"an accented CFF glyph", kNimbusRomanBold, U'À', kWhole},
        {"CFF made from outlines", kNimbusMono, U'W', 0},
        {"other CFF made from outlines", kNimbusRomanBold, U'g', 0},
        {"an accented CFF glyph made from outlines", kNimbusRomanBold, U'À', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const QRawFont font(QString::fromUtf8(c.mFont), 100);
        QKPDFObjects objects;
        QKPDFFonts fonts(objects, c.mLargestWholeCFF);
        const std::vector<quint32> glyphs = {GlyphOf(font, c.mCharacter)};
        const QKPDFFonts::Face* face = fonts.Use(font, glyphs, {}, {});
        ASSERT_TRUE(face);
        const std::string file = PageFile(objects, fonts, {{face, 100, 100, 60, glyphs}});
        // The reader works on these bytes without copying them, so the string has to outlive the
        // document; being declared first, it does.
        const std::unique_ptr<poppler::document> document(
            poppler::document::load_from_raw_data(file.data(), int(file.size())));
        ASSERT_TRUE(document);
        const std::unique_ptr<poppler::page> page(document->create_page(0));
        poppler::page_renderer renderer;
        renderer.set_image_format(poppler::image::format_gray8);
        const poppler::image image = renderer.render_page(page.get());
        ASSERT_TRUE(image.is_valid());
        QRectF ink;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const unsigned char*>(image.const_data()) +
                              size_t(y) * size_t(image.bytes_per_row());
            for (int x = 0; x < image.width(); ++x) {
                // A dark pixel adds its whole square, so the box's right and bottom edges lie past
                // the last dark pixel, where the edges of an outline's box would be.
                if (row[x] < 128)
                    ink |= QRectF(x, y, 1, 1);
            }
        }
        // The path's y goes down from the baseline. The baseline is 60 from the bottom of a page
        // 200 high, so it is 140 from the top, the way the image counts.
        const QRectF outline =
            font.pathForGlyph(glyphs[0]).boundingRect().translated(100, 200 - 60);
        EXPECT_NEAR(ink.left(), outline.left(), 2);
        EXPECT_NEAR(ink.right(), outline.right(), 2);
        EXPECT_NEAR(ink.top(), outline.top(), 2);
        EXPECT_NEAR(ink.bottom(), outline.bottom(), 2);
    }
}

TEST(QKPDFFontsTest, GlyphsStandForTheirTextWhateverItsLength) {
    const QRawFont serif(QStringLiteral("/usr/share/fonts/truetype/freefont/FreeSerif.ttf"), 12);
    const QRawFont mono(QString::fromUtf8(kFreeMono), 12);
    QKPDFObjects objects;
    QKPDFFonts fonts(objects);
    std::vector<GlyphRun> runs;
    // The ligature stands for two characters.
    const std::vector<quint32> fine = {GlyphOf(serif, U'ﬁ'), GlyphOf(serif, U'n'),
                                       GlyphOf(serif, U'e')};
    // An offset tells where a glyph's text starts, and the next one ends it: 0, 2 and 3 give "fi",
    // "n" and "e".
    const std::vector<int> fineOffsets = {0, 2, 3};
    runs.push_back({fonts.Use(serif, fine, u"fine", fineOffsets), 12, 20, 170, fine});
    // A glyph for a character past the first plane: two code units.
    const std::vector<quint32> bold = {GlyphOf(mono, U'B'), GlyphOf(mono, U'x')};
    const std::vector<int> boldOffsets = {0, 2};
    runs.push_back({fonts.Use(mono, bold, u"\U0001D401x", boldOffsets), 12, 20, 140, bold});
    // The first text is kept: "B" goes on standing for the bold capital.
    const std::vector<quint32> again = {GlyphOf(mono, U'B'), GlyphOf(mono, U'y')};
    const std::vector<int> againOffsets = {0, 1};
    // The y is new but the B isn't, so this run reads as the bold capital followed by y, not as
    // "By".
    runs.push_back({fonts.Use(mono, again, u"By", againOffsets), 12, 20, 110, again});
    // "é" drawn as "e" and a combining accent, whose glyph shares the offset: the reader reads
    // "é" once, composed.
    const std::vector<quint32> cafe = {GlyphOf(mono, U'c'), GlyphOf(mono, U'a'),
                                       GlyphOf(mono, U'f'), GlyphOf(mono, U'e'),
                                       GlyphOf(mono, U'\u0301')};
    // The e and the accent both point at 3, so the one character there belongs to the two
    // together; giving it to each of them would have it read twice.
    const std::vector<int> cafeOffsets = {0, 1, 2, 3, 3};
    runs.push_back({fonts.Use(mono, cafe, u"café", cafeOffsets), 12, 20, 80, cafe});
    // Right to left, the offsets go down; the reader reads the glyphs in their order.
    const std::vector<quint32> back = {GlyphOf(mono, U'w'), GlyphOf(mono, U'v')};
    const std::vector<int> backOffsets = {1, 0};
    runs.push_back({fonts.Use(mono, back, u"vw", backOffsets), 12, 20, 50, back});
    // Only the start of a run drawn: the offsets of the rest still end the texts.
    const std::vector<quint32> start = {GlyphOf(mono, U'k'), GlyphOf(mono, U'l')};
    // The third offset has no glyph, but it ends the text of the l at 2. Without it the l would
    // stand for "lm".
    const std::vector<int> startOffsets = {0, 1, 2};
    runs.push_back({fonts.Use(mono, start, u"klm", startOffsets), 12, 150, 50, start});
    // Without text, a glyph is drawn but stands for nothing; offsets past the text are ignored.
    const std::vector<quint32> unknown = {GlyphOf(mono, U'Q'), GlyphOf(mono, U'Z')};
    const std::vector<int> pastTheText = {7, -1};
    // Q and Z are shown apart: the first is given no text at all, the second comes with offsets 7
    // and −1 against a text of one character.
    runs.push_back({fonts.Use(mono, {unknown.data(), 1}, {}, {}), 12, 200, 20, {unknown[0]}});
    runs.push_back({fonts.Use(mono, unknown, u"Z", pastTheText), 12, 20, 20, {unknown[1]}});
    for (const GlyphRun& run : runs)
        ASSERT_TRUE(run.mFace);

    const PDFContents pdf = ReadPDF(SaveFile(PageFile(objects, fonts, runs)));
    ASSERT_TRUE(pdf.mLoaded);
    // The glyphs without text give none.
    const std::vector<std::string> words = Words(pdf);
    EXPECT_EQ(words, (std::vector<std::string>{"fine", "\U0001D401x", "\U0001D401y", "caf\u00e9",
                                               "wv", "kl"}));
}

namespace {

// The offset in the font file of the table directory's record of the tag.
size_t RecordOf(const QByteArray& data, std::string_view tag) {
    const std::string_view file(data.constData(), size_t(data.size()));
    // The directory's header takes 12 bytes, with the count at 4, and each record 16: the tag, a
    // checksum, the table's offset at 8 and its length at 12. The third record is thus at 12 + 2 ×
    // 16 = 44.
    const size_t count = QKReadFontUInt16(file, 4);
    for (size_t i = 0; i < count; ++i) {
        if (file.substr(12 + i * 16, 4) == tag)
            return 12 + i * 16;
    }
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// The record's offset counts from the start of the file, so callers can add a position within the
// table to the result and use it as an index into the data.
size_t TableOf(const QByteArray& data, std::string_view tag) {
    return QKReadFontUInt32(std::string_view(data.constData(), size_t(data.size())),
                            RecordOf(data, tag) + 8);
}

// Font files store the high byte first. Writing through operator[] detaches the array from copies
// that share its data, so those keep the original bytes. The checksums in the directory are left
// as they were.
void PutUInt16(QByteArray& data, size_t at, int value) {
    data[qsizetype(at)] = char((value >> 8) & 0xff);
    data[qsizetype(at) + 1] = char(value & 0xff);
}

} // namespace

TEST(QKPDFFontsTest, FacesThatCannotBeEmbeddedAreNull) {
    QByteArray restricted = FontFileData(kFreeMono);
    // Byte 8 of 'OS/2' holds the embedding rights: 0x0002 forbids embedding, and 0x0200 allows
    // bitmaps only.
    PutUInt16(restricted, TableOf(restricted, "OS/2") + 8, 0x0002);
    QByteArray restrictedCFF = FontFileData(kNimbusMono);
    PutUInt16(restrictedCFF, TableOf(restrictedCFF, "OS/2") + 8, 0x0002);
    QByteArray bitmaps = FontFileData(kFreeMono);
    PutUInt16(bitmaps, TableOf(bitmaps, "OS/2") + 8, 0x0200);
    const struct {
        const char* mName;
        QRawFont mFont;
    } cases[] = {
        {"a restricted licence", QRawFont(restricted, 12)},
        {"CFF outlines under a restricted licence", QRawFont(restrictedCFF, 12)},
        {"bitmaps only", QRawFont(bitmaps, 12)},
        {"no font", QRawFont()},
    };
    // Relies on the case's place in the list. A font that failed to load would give null as well,
    // and the case would then prove nothing about the licence.
    ASSERT_TRUE(cases[1].mFont.isValid()) << "the CFF face is installed";
    QKPDFObjects objects;
    QKPDFFonts fonts(objects);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::vector<quint32> glyphs = {1, 2, 3};
        EXPECT_EQ(fonts.Use(c.mFont, glyphs, u"abc", OneEach(QStringLiteral("abc"))), nullptr);
        EXPECT_EQ(fonts.Use(c.mFont, glyphs, u"abc", OneEach(QStringLiteral("abc"))), nullptr)
            << "again";
    }
    const QRawFont mono(QString::fromUtf8(kFreeMono), 12);
    const QKPDFFonts::Face* face = fonts.Use(mono, GlyphsOf(mono, QStringLiteral("a")), {}, {});
    ASSERT_TRUE(face);
    // Refused faces use up no names, so the first one accepted is F1.
    EXPECT_EQ(face->GetName(), "F1");
}

TEST(QKPDFFontsTest, ADamagedFontGivesNoFaceOrAFileThatReads) {
    // kEither is for damage that may or may not hit something needed; such a case passes if the
    // face, when there is one, makes a file that reads.
    enum Expect { kNull, kFace, kEither };
    const QByteArray freeMono = FontFileData(kFreeMono);
    const QByteArray nimbusMono = FontFileData(kNimbusMono);
    const auto damaged = [](const QByteArray& original,
                            const std::function<void(QByteArray&)>& damage) {
        QByteArray data = original;
        damage(data);
        return data;
    };
    const auto fill = [&](const QByteArray& original, std::string_view tag, size_t from,
                          size_t length, char byte) {
        return damaged(original, [=](QByteArray& data) {
            // As many bytes go in as come out, so the tables keep their places.
            data.replace(qsizetype(TableOf(data, tag) + from), qsizetype(length),
                         QByteArray(qsizetype(length), byte));
        });
    };
    // Bytes changed at random in the table, or anywhere in the file.
    const auto flips = [&](const QByteArray& original, unsigned seed, std::string_view tag = {}) {
        return damaged(original, [=](QByteArray& data) {
            std::mt19937 random(seed);
            // Start and length are read before the first change, so a hit in the table directory
            // can't send the later ones out of the file.
            const std::string_view file(data.constData(), size_t(data.size()));
            const size_t start = tag.empty() ? 0 : TableOf(data, tag);
            const size_t length =
                tag.empty() ? file.size() : QKReadFontUInt32(file, RecordOf(data, tag) + 12);
            for (int i = 0; i < 300; ++i)
                data[qsizetype(start + random() % length)] = char(random());
        });
    };
    const struct {
        const char* mName;
        const char* mFile;
        // A cut at 100 bytes ends the directory within its sixth record, which runs from 92 to
        // 108. In the record of 'head', byte 14 is the low half of the length, which becomes 20.
        // Byte 4 of 'maxp' is the number of glyphs, raised to 0xffff or lowered to 200.
        QByteArray mData;
        Expect mExpect;
    } cases[] = {
        {"cut in its outlines", kFreeMono, freeMono.left(100000), kNull},
        {"cut in its table directory", kFreeMono, freeMono.left(100), kNull},
        {"'loca' overwritten", kFreeMono, fill(freeMono, "loca", 0, 400, '\xff'), kNull},
        {"outlines overwritten", kFreeMono, fill(freeMono, "glyf", 0, 4000, '\xff'), kFace},
        {"'head' said to be short", kFreeMono,
         damaged(freeMono,
                 [&](QByteArray& data) { PutUInt16(data, RecordOf(data, "head") + 14, 20); }),
         kNull},
        {"glyphs beyond 'loca'", kFreeMono,
         damaged(freeMono,
                 [&](QByteArray& data) { PutUInt16(data, TableOf(data, "maxp") + 4, 0xffff); }),
         kNull},
        {"bytes changed here and there", kFreeMono, flips(freeMono, 1), kEither},
        {"more bytes changed", kFreeMono, flips(freeMono, 2), kEither},
        {"others again", kFreeMono, flips(freeMono, 3), kEither},
        {"CFF: its header overwritten", kNimbusMono, fill(nimbusMono, "CFF ", 0, 8, '\xff'), kNull},
        {"CFF: its indexes overwritten", kNimbusMono, fill(nimbusMono, "CFF ", 0, 4000, '\x7f'),
         kNull},
        {"CFF: outlines overwritten", kNimbusMono, fill(nimbusMono, "CFF ", 30000, 4000, '\xff'),
         kEither},
        {"CFF: fewer glyphs said", kNimbusMono,
         damaged(nimbusMono,
                 [&](QByteArray& data) { PutUInt16(data, TableOf(data, "maxp") + 4, 200); }),
         kNull},
        {"CFF: bytes changed in 'CFF '", kNimbusMono, flips(nimbusMono, 4, "CFF "), kEither},
        {"CFF: more bytes changed in 'CFF '", kNimbusMono, flips(nimbusMono, 5, "CFF "), kEither},
        {"CFF: bytes changed anywhere", kNimbusMono, flips(nimbusMono, 6), kEither},
    };
    const QString text = QStringLiteral("HÀllo");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        // Taken from the undamaged file, since the damaged font may no longer map the characters.
        // Use() can thus be asked for glyphs that the damaged data doesn't have.
        const std::vector<quint32> glyphs =
            GlyphsOf(QRawFont(QString::fromUtf8(c.mFile), 12), text);
        const QRawFont font(c.mData, 12);
        QKPDFObjects objects;
        QKPDFFonts fonts(objects);
        const QKPDFFonts::Face* face = fonts.Use(font, glyphs, text, OneEach(text));
        if (c.mExpect != kEither) {
            EXPECT_EQ(bool(face), c.mExpect == kFace);
        }
        if (!face)
            continue;
        for (const quint32 glyph : glyphs)
            EXPECT_GE(face->GetWidth(glyph), 0);
        const std::string file = PageFile(objects, fonts, {{face, 12, 20, 100, glyphs}});
        const std::unique_ptr<poppler::document> document(
            poppler::document::load_from_raw_data(file.data(), int(file.size())));
        ASSERT_TRUE(document);
        EXPECT_EQ(document->pages(), 1);
        const std::unique_ptr<poppler::page> page(document->create_page(0));
        // The picture isn't looked at; rendering has the reader go through the embedded program,
        // and that has to come to an end without a crash.
        poppler::page_renderer().render_page(page.get());
    }
}

TEST(QKPDFFontsTest, WidthsInAFaceOfOtherUnitsAreThoseTheReaderAdvancesBy) {
    // FreeMono drawn on a grid of 2048 units to the em: an advance of 600 units is 292.96875
    // thousandths, written and given with three decimals.
    QByteArray data = FontFileData(kFreeMono);
    // Byte 18 of 'head' is the number of units in an em. The advances themselves aren't touched,
    // so the glyphs become narrower against the em.
    PutUInt16(data, TableOf(data, "head") + 18, 2048);
    const QRawFont font(data, 12);
    ASSERT_TRUE(font.isValid());
    QKPDFObjects objects;
    QKPDFFonts fonts(objects);
    const GlyphRun run = Show(fonts, font, QStringLiteral("Twelve"), 20, 100);
    ASSERT_TRUE(run.mFace);
    EXPECT_DOUBLE_EQ(run.mFace->GetWidth(run.mGlyphs[0]), 292.969);

    const PDFContents pdf = ReadPDF(SaveFile(PageFile(objects, fonts, {run})));
    ASSERT_EQ(pdf.mWords.size(), 1u);
    double width = 0;
    for (const quint32 glyph : run.mGlyphs)
        width += run.mFace->GetWidth(glyph) * run.mSize / 1000;
    // Six glyphs of 292.969 at 12 points come to about 21.094 points.
    EXPECT_NEAR(pdf.mWords[0].mRight - pdf.mWords[0].mLeft, width, 0.001);
}
