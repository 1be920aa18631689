/*
 * Draws pages with QPainter on a QKPDFDocument and checks the finished file as raw bytes, as
 * inflated streams, and as words or pixels from a PDF reader. Write() runs a drawing function,
 * finishes the document and keeps its bytes; Contents() inflates the bytes of the latest Write(),
 * so it must come after it, while Render() works from the path returned. The text tests build
 * their glyph runs with RunOf(), which spaces the glyphs by the advance it is given and not by the
 * font's.
 */
#include "platform/printing/pdf/QKPDFDocument.h"

#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "text/qt/QKFontFace.h"
#include "text/qt/QKGlyphRuns.h"
#include "text/formats/QSFontSpec.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <zlib.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// A fixture is made anew for each test, so folder and bytes aren't shared between tests. Within
// one test a second Write() replaces mBytes.
class PDFDocumentTest : public testing::Test {
protected:
    // A document of pages of that size, drawn by `draw`, written into the test's folder.
    std::string Write(const QSizeF& size,
                      const std::function<void(QPainter&, QKPDFDocument&)>& draw,
                      const char* name = "drawn.pdf") {
        QKPDFDocument document(size);
        {
            // The painter must end before Finish() is called, so it lives in a scope of its own,
            // inside the document's lifetime.
            QPainter painter(&document);
            draw(painter, document);
        }
        mBytes = document.Finish("Drawn", 1700000000);
        mFolder.WriteFile(name, mBytes);
        return (mFolder.Path() / name).string();
    }

    // The page drawn at 72 dots per inch, one pixel a point, without anti-aliasing.
    poppler::image Render(const std::string& path, int page = 0) {
        const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
        EXPECT_TRUE(document);
        // ASSERT can't be used in a function that returns a value, so a file that didn't load, or
        // a page past the end, gives an invalid image, which is_valid() tells.
        if (!document || page >= document->pages())
            return {};
        const std::unique_ptr<poppler::page> drawn(document->create_page(page));
        poppler::page_renderer renderer;
        renderer.set_render_hints(0);
        // Opaque white paper makes unpainted pixels compare equal to Qt::white.
        renderer.set_paper_color(0xffffffff);
        return renderer.render_page(drawn.get(), 72, 72).copy();
    }

    static QColor Pixel(const poppler::image& image, int x, int y) {
        // Rows are bytes_per_row() apart, so the step is taken in bytes before the cast. Pixels of
        // four bytes are the renderer's default format; x and y aren't checked against the image.
        const auto* line =
            reinterpret_cast<const uint32_t*>(image.const_data() + y * image.bytes_per_row());
        return QColor::fromRgb(line[x]);
    }

    // Every content stream of the file, inflated.
    std::string Contents() const {
        std::string all;
        // Matched to the byte, so it finds the streams whose dictionary ends in this entry,
        // whether they belong to a page or to something else, such as a font's map to text.
        const std::string key = "/Filter /FlateDecode >>\nstream\n";
        for (size_t at = mBytes.find(key); at != std::string::npos; at = mBytes.find(key, at)) {
            at += key.size();
            const size_t end = mBytes.find("\nendstream", at);
            // Room for 1 MiB: a stream that inflates to more makes uncompress() fail and is left
            // out of the result. The length goes in as the room and comes out as the bytes
            // written.
            std::string out(1 << 20, '\0');
            uLongf length = out.size();
            if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                           reinterpret_cast<const Bytef*>(mBytes.data() + at), end - at) == Z_OK)
                all += out.substr(0, length);
        }
        return all;
    }

    static size_t Count(const std::string& text, const std::string& what) {
        size_t count = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++count;
        return count;
    }

    QSTemporaryFolder mFolder;
    std::string mBytes;
};

// The tolerance takes up rounding in blending and conversion; the alpha isn't compared.
void ExpectColor(const QColor& actual, const QColor& expected, int tolerance = 3) {
    EXPECT_NEAR(actual.red(), expected.red(), tolerance) << actual.name().toStdString();
    EXPECT_NEAR(actual.green(), expected.green(), tolerance) << actual.name().toStdString();
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << actual.name().toStdString();
}

// Glyph i stands at i × advance, whatever the face's own advance: with 9, the fourth glyph starts
// at 27. The spec asks for size 12, but the run's font gets the size passed in.
QGlyphRun RunOf(const QString& text, double size, double advance) {
    QSFontSpec spec;
    spec.SetName("Courier Quillstone");
    spec.SetSize(12);
    const QKFontFace& face = QKFontFace::ForSpec(spec);
    QGlyphRun run;
    run.setRawFont(face.GetRawFont(size));
    const QList<quint32> glyphs = face.GetGlyphs(text);
    QList<QPointF> positions;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        positions.append(QPointF(advance * double(i), 0));
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

} // namespace

TEST_F(PDFDocumentTest, PagesKeepTheSizeSetWhenTheyBeganAndTheInformationIsWritten) {
    const std::string path = Write({612, 792}, [](QPainter& painter, QKPDFDocument& document) {
        painter.fillRect(QRectF(10, 10, 20, 20), Qt::blue);
        // Comes in the middle of the first page, which must stay at 612 × 792; the page begun by
        // NewPage() is the one to take 300 × 400.
        document.SetPageSize({300, 400});
        painter.fillRect(QRectF(10, 10, 20, 20), Qt::blue);
        document.NewPage();
        painter.fillRect(QRectF(10, 10, 20, 20), Qt::blue);
    });
    const PDFContents pdf = ReadPDF(path);
    ASSERT_TRUE(pdf.mLoaded);
    ASSERT_EQ(pdf.mPageSizes.size(), 2u);
    EXPECT_EQ(pdf.mPageSizes[0], std::make_pair(612.0, 792.0));
    EXPECT_EQ(pdf.mPageSizes[1], std::make_pair(300.0, 400.0));
    EXPECT_EQ(pdf.mTitle, "Drawn");
    for (const char* entry : {"/Creator (Quillstone)", "/Producer (Quillstone)",
                              "/CreationDate (D:20231114221320Z)"})
        EXPECT_NE(mBytes.find(entry), std::string::npos) << entry;
    // The square stands at the top left of both pages: each page is flipped at its own height.
    for (int page : {0, 1}) {
        const poppler::image image = Render(path, page);
        ASSERT_TRUE(image.is_valid());
        // The square covers 10 to 30 from the top, so 20 is inside it and 40 beyond it. A flip at
        // the first page's height would move the second page's square by 792 − 400 = 392 points,
        // off the page.
        ExpectColor(Pixel(image, 20, 20), Qt::blue);
        ExpectColor(Pixel(image, 40, 20), Qt::white);
    }
}

TEST(PDFDate, IsTheTimeInUTC) {
    EXPECT_EQ(QKPDFDate(0), "D:19700101000000Z");
    EXPECT_EQ(QKPDFDate(1700000000), "D:20231114221320Z");
}

TEST_F(PDFDocumentTest, ClipsNarrowWidenAndOutliveRestoresAndPageBreaks) {
    // Each case fills the whole page red under its clip; the red must stand exactly where the
    // clip lets it.
    struct Case {
        const char* name;
        std::function<void(QPainter&, QKPDFDocument&)> clip;
        QRect red; // empty: the whole page
    } cases[] = {
        {"replace", [](QPainter& p, QKPDFDocument&) {
             p.setClipRect(QRect(0, 0, 90, 90));
             p.setClipRect(QRect(10, 10, 30, 30), Qt::ReplaceClip);
         }, QRect(10, 10, 30, 30)},
        {"intersect", [](QPainter& p, QKPDFDocument&) {
             // 10 to 50 cut by 30 to 70 leaves 30 to 50 on each axis, a square of 20.
             p.setClipRect(QRect(10, 10, 40, 40));
             p.setClipRect(QRect(30, 30, 40, 40), Qt::IntersectClip);
         }, QRect(30, 30, 20, 20)},
        {"none", [](QPainter& p, QKPDFDocument&) {
             p.setClipRect(QRect(10, 10, 30, 30));
             // Draws while the clip is set, so that it has been in use before it goes. The pixel
             // lies outside the clip and leaves no mark.
             p.fillRect(QRect(0, 0, 1, 1), Qt::red);
             p.setClipRect(QRect(), Qt::NoClip);
         }, QRect()},
        {"disabled", [](QPainter& p, QKPDFDocument&) {
             p.setClipRect(QRect(10, 10, 30, 30));
             p.fillRect(QRect(0, 0, 1, 1), Qt::red);
             p.setClipping(false);
         }, QRect()},
        {"a transformed path", [](QPainter& p, QKPDFDocument&) {
             // The path is taken in the painter's coordinates when the clip is set, so 0 to 30
             // becomes 20 to 50 on the page. Resetting the transform afterwards must not move it.
             p.translate(20, 20);
             QPainterPath path;
             path.addRect(0, 0, 30, 30);
             p.setClipPath(path);
             p.resetTransform();
         }, QRect(20, 20, 30, 30)},
        {"after a restore", [](QPainter& p, QKPDFDocument&) {
             p.setClipRect(QRect(10, 10, 60, 60));
             p.save();
             p.setClipRect(QRect(10, 10, 10, 10), Qt::IntersectClip);
             // The green reaches only from 10 to 20; the red drawn after the restore must cover it
             // and extend to 70 again.
             p.fillRect(QRect(0, 0, 100, 100), Qt::green);
             p.restore();
         }, QRect(10, 10, 60, 60)},
        {"restored away", [](QPainter& p, QKPDFDocument&) {
             p.save();
             p.setClipRect(QRect(10, 10, 10, 10));
             p.fillRect(QRect(0, 0, 100, 100), Qt::green);
             p.restore();
         }, QRect()},
        {"across a page break", [](QPainter& p, QKPDFDocument& document) {
             p.setClipRect(QRect(50, 50, 20, 20));
             // Puts the clip to use on the first page. A PDF page starts with a fresh graphics
             // state, so the clip has to be set again on the new one.
             p.fillRect(QRect(0, 0, 100, 100), Qt::green);
             document.NewPage();
         }, QRect(50, 50, 20, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write({100, 100}, [&](QPainter& painter, QKPDFDocument& document) {
            c.clip(painter, document);
            painter.fillRect(QRect(0, 0, 100, 100), Qt::red);
        });
        const PDFContents pdf = ReadPDF(path);
        // Only the last page is looked at. For the page-break case that is the second, while its
        // green is on the first.
        const poppler::image image = Render(path, int(pdf.mPageSizes.size()) - 1);
        ASSERT_TRUE(image.is_valid());
        const QRect red = c.red.isEmpty() ? QRect(0, 0, 100, 100) : c.red;
        for (int y = 1; y < 100; y += 4) {
            for (int x = 1; x < 100; x += 4) {
                // For red from 10 to 39, pixels 9, 10, 39 and 40 are skipped. On a page that is
                // red all over no sample is skipped, as they run from 1 to 97.
                const QPoint at(x, y);
                // Pixels on the edge may go either way.
                if (red.adjusted(-1, -1, 1, 1).contains(at) &&
                    !red.adjusted(1, 1, -1, -1).contains(at))
                    continue;
                if (red.contains(at))
                    ExpectColor(Pixel(image, x, y), Qt::red);
                else
                    EXPECT_NE(Pixel(image, x, y), QColor(Qt::red)) << x << "," << y;
            }
        }
        const std::string contents = Contents();
        EXPECT_EQ(contents.find("q\nQ"), std::string::npos) << "no empty save";
    }
}

TEST_F(PDFDocumentTest, ColoursWrittenBeforeAndInsideAClipHoldWhereTheyShould) {
    const std::string path = Write({100, 100}, [](QPainter& painter, QKPDFDocument&) {
        painter.fillRect(QRect(0, 0, 100, 100), Qt::blue);
        painter.setClipRect(QRect(0, 0, 50, 100));
        painter.fillRect(QRect(0, 0, 100, 50), Qt::blue);
        painter.fillRect(QRect(0, 50, 100, 50), Qt::black);
        // A clip in a PDF is undone by going back to a saved state, which also brings back the
        // colour of that time. The black set inside the clip is gone then and has to be written
        // again; were it taken as still in force, the strip from 75 would come out blue.
        painter.setClipping(false);
        painter.fillRect(QRect(75, 0, 25, 100), Qt::black);
        painter.fillRect(QRect(50, 50, 25, 50), Qt::blue);
    });
    const poppler::image image = Render(path);
    ASSERT_TRUE(image.is_valid());
    ExpectColor(Pixel(image, 25, 25), Qt::blue);
    ExpectColor(Pixel(image, 25, 75), Qt::black);
    ExpectColor(Pixel(image, 60, 25), Qt::blue);
    ExpectColor(Pixel(image, 60, 75), Qt::blue);
    ExpectColor(Pixel(image, 90, 25), Qt::black);
}

TEST_F(PDFDocumentTest, AlphaStrokesFillsAndAMultiplyHighlightBlend) {
    const std::string path = Write({100, 100}, [](QPainter& painter, QKPDFDocument&) {
        // An alpha of 128 covers 128/255 of the white beneath: green and blue drop to 255 − 128 =
        // 127, while red stays at 255.
        painter.fillRect(QRectF(0, 0, 40, 40), QColor(255, 0, 0, 128));
        painter.setPen(QPen(QColor(0, 0, 255, 128), 10));
        painter.drawLine(QPointF(50, 10), QPointF(90, 10));
        painter.setPen(Qt::NoPen);
        painter.fillRect(QRectF(0, 50, 40, 40), QColor(255, 255, 0));
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        // Multiplied channel by channel, yellow (255, 255, 0) and cyan (0, 255, 255) leave (0,
        // 255, 0).
        painter.fillRect(QRectF(0, 50, 40, 40), QColor(0, 255, 255));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(0.5);
        painter.fillRect(QRectF(50, 50, 40, 40), Qt::black);
    });
    const poppler::image image = Render(path);
    ASSERT_TRUE(image.is_valid());
    ExpectColor(Pixel(image, 20, 20), QColor(255, 127, 127));
    ExpectColor(Pixel(image, 70, 10), QColor(127, 127, 255));
    ExpectColor(Pixel(image, 70, 20), Qt::white);
    ExpectColor(Pixel(image, 20, 70), QColor(0, 255, 0));
    ExpectColor(Pixel(image, 70, 70), QColor(127, 127, 127));
    EXPECT_NE(mBytes.find("/BM /Multiply"), std::string::npos);
}

TEST_F(PDFDocumentTest, StateIsWrittenOnlyWhenItChanges) {
    Write({100, 100}, [](QPainter& painter, QKPDFDocument&) {
        // Each round restores the pen and then sets the same one again. State has to be compared
        // with what the page already holds when something is drawn, not written at each painter
        // call, or the operators would stand there three times.
        for (int i = 0; i < 3; ++i) {
            painter.save();
            painter.fillRect(QRectF(i * 10, 0, 5, 5), QColor(10, 20, 30));
            painter.setPen(QPen(Qt::darkGreen, 2, Qt::DashLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, 50), QPointF(90, 50));
            painter.restore();
        }
    });
    const std::string contents = Contents();
    EXPECT_EQ(Count(contents, " rg\n"), 1u);
    EXPECT_EQ(Count(contents, " RG\n"), 1u);
    EXPECT_EQ(Count(contents, " w\n"), 1u);
    EXPECT_EQ(Count(contents, " d\n"), 1u);
    // Qt's dash line is 4 on and 2 off in pen widths, which a width of 2 turns into 8 and 4.
    EXPECT_NE(contents.find("[8 4] 0 d"), std::string::npos) << "dashes in units of the width";
    EXPECT_EQ(Count(contents, " cm\n"), 1u) << "the page is flipped once";
    // No clip was set, so the painter's saves and restores need no saved state in the file. One
    // letter is enough to search for, as the page has no text that could contain it.
    EXPECT_EQ(contents.find('q'), std::string::npos);
}

TEST_F(PDFDocumentTest, AnImageDrawnOnTwoPagesIsOneObjectAndItsAlphaShows) {
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 0; y < 20; ++y) {
        // Columns 10 to 19 are transparent. Drawn at twice the size from x = 10, the blue half
        // covers 10 to 30 and the clear half 30 to 50.
        for (int x = 10; x < 20; ++x)
            image.setPixelColor(x, y, Qt::transparent);
    }
    const std::string path = Write({100, 100}, [&](QPainter& painter, QKPDFDocument& document) {
        painter.fillRect(QRect(0, 0, 100, 100), Qt::red);
        painter.drawImage(QRectF(10, 10, 40, 40), image);
        document.NewPage();
        painter.drawImage(QRectF(10, 10, 40, 40), image);
    });
    // The mask is an image object too, hence two; storing the image once for each page would give
    // four.
    EXPECT_EQ(Count(mBytes, "/Subtype /Image"), 2u) << "the image and its mask, once";
    EXPECT_EQ(Count(mBytes, "/SMask"), 1u);
    const poppler::image first = Render(path, 0);
    ASSERT_TRUE(first.is_valid());
    ExpectColor(Pixel(first, 15, 30), Qt::blue);
    ExpectColor(Pixel(first, 45, 30), Qt::red);
    ExpectColor(Pixel(first, 30, 5), Qt::red);
    const poppler::image second = Render(path, 1);
    ExpectColor(Pixel(second, 15, 30), Qt::blue);
    ExpectColor(Pixel(second, 45, 30), Qt::white);
}

TEST_F(PDFDocumentTest, ALinearGradientShadesThePathItFills) {
    const std::string path = Write({100, 100}, [](QPainter& painter, QKPDFDocument&) {
        QLinearGradient gradient(QPointF(10, 0), QPointF(90, 0));
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(1, Qt::white);
        painter.fillRect(QRectF(10, 10, 80, 30), gradient);
    });
    const poppler::image image = Render(path);
    ASSERT_TRUE(image.is_valid());
    // The ramp runs over 80 points: at 12 it is 2/80 of the way, about 6 of 255, and at 88 about
    // 249. The bounds leave room for how the reader samples the shading.
    EXPECT_LT(Pixel(image, 12, 20).red(), 30);
    EXPECT_NEAR(Pixel(image, 50, 20).red(), 128, 12);
    EXPECT_GT(Pixel(image, 88, 20).red(), 225);
    ExpectColor(Pixel(image, 50, 60), Qt::white);
}

TEST_F(PDFDocumentTest, TextIsReadBackWhereItWasDrawn) {
    const QString text = QStringLiteral("FADE IN");
    const std::vector<int> offsets = {0, 1, 2, 3, 4, 5, 6};
    const std::string path = Write({300, 200}, [&](QPainter& painter, QKPDFDocument&) {
        // Wider than the face's advance, so the run needs its adjustments.
        QKDrawGlyphRun(painter, QPointF(50, 100), RunOf(text, 12, 9), text, offsets);
        painter.translate(0, 50);
        painter.setPen(Qt::blue);
        QKDrawGlyphRun(painter, QPointF(50, 100), RunOf(QStringLiteral("THE END"), 12, 7.2),
                       u"THE END", offsets);
    });
    const PDFContents pdf = ReadPDF(path);
    struct Expected {
        const char* word;
        // A word's right edge is the start of its last glyph plus the face's own advance of 7.2,
        // not the wider one: FADE ends at 50 + 27 + 7.2 = 84.2.
        double left;
        double right;
        double baseline;
    } expected[] = {{"FADE", 50, 50 + 3 * 9 + 7.2, 100},
                    {"IN", 50 + 5 * 9, 50 + 6 * 9 + 7.2, 100},
                    {"THE", 50, 50 + 3 * 7.2, 150},
                    {"END", 50 + 4 * 7.2, 50 + 7 * 7.2, 150}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.word);
        const std::vector<PDFWord> words = WordsReading(pdf, e.word);
        ASSERT_EQ(words.size(), 1u);
        EXPECT_NEAR(words[0].mLeft, e.left, 0.5);
        EXPECT_NEAR(words[0].mRight, e.right, 0.5);
        EXPECT_LT(words[0].mTop, e.baseline);
        EXPECT_GT(words[0].mBottom, e.baseline);
    }
    ASSERT_EQ(pdf.mFonts.size(), 1u);
    EXPECT_TRUE(pdf.mFonts[0].mEmbedded);
    const std::string contents = Contents();
    EXPECT_EQ(Count(contents, "TJ\n"), 2u) << "one string array a run";
    EXPECT_NE(contents.find("1.8 Tc"), std::string::npos) << "the wider advance is spacing";
    EXPECT_FALSE(std::regex_search(contents, std::regex("> -?[0-9.]+ <")))
        << "and needs no adjustment";
}

TEST_F(PDFDocumentTest, TheShiftMostGlyphsShareBecomesTheSpacingAndOnlyTheOthersAdjustIt) {
    // Courier's advance at 12 points is 7.2; each case puts its five glyphs where it says.
    struct Case {
        const char* name;
        // A gap less 7.2 is its shift. In the second case the shifts are 1.8, 0, 0, 0, so 0 wins
        // and one gap is adjusted; in the third they are 2, 1, 2, 1, and the tie goes to 1, which
        // leaves two to adjust.
        std::vector<double> lefts;
        const char* spacing; // the character spacing set, or none
        size_t adjustments;
    } cases[] = {
        {"every glyph one shift apart", {0, 8, 16, 24, 32}, "0.8 Tc", 0},
        {"only the first gap wider", {0, 9, 16.2, 23.4, 30.6}, nullptr, 1},
        {"two shifts met as often, the lesser one", {0, 9.2, 17.4, 26.6, 34.8}, "1 Tc", 2},
    };
    const std::vector<int> offsets = {0, 1, 2, 3, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGlyphRun run = RunOf(QStringLiteral("ABCDE"), 12, 7.2);
        QList<QPointF> positions;
        for (const double left : c.lefts)
            positions.append(QPointF(left, 0));
        run.setPositions(positions);
        Write({300, 200}, [&](QPainter& painter, QKPDFDocument&) {
            QKDrawGlyphRun(painter, QPointF(50, 100), run, u"ABCDE", offsets);
        });
        const std::string contents = Contents();
        std::smatch spacing;
        const bool set = std::regex_search(contents, spacing, std::regex("\\n(-?[0-9.]+ Tc)\\n"));
        EXPECT_EQ(set ? spacing[1].str() : std::string(), c.spacing ? c.spacing : "");
        // A number between two strings of an array is an adjustment, so the matches give their
        // count.
        const std::regex adjustment("> -?[0-9.]+ <");
        const std::sregex_iterator first(contents.begin(), contents.end(), adjustment);
        EXPECT_EQ(size_t(std::distance(first, std::sregex_iterator())), c.adjustments);
    }
}

// A run of more glyphs than a line holds, with one glyph set apart and the glyphs from the 140th
// on a line of their own: the string arrays hold every glyph's index once, in the order drawn,
// split at the adjustment and at the new line and nowhere else.
TEST_F(PDFDocumentTest, EveryGlyphOfALongRunIsWrittenOnceInOrder) {
    constexpr int kGlyphs = 200;
    constexpr int kSetApart = 40;
    constexpr int kNewLine = 140;
    QString text;
    std::vector<int> offsets;
    for (int i = 0; i < kGlyphs; ++i) {
        text += QChar(u'A' + i % 26);
        offsets.push_back(i);
    }
    QGlyphRun run = RunOf(text, 12, 7.2);
    QList<QPointF> positions = run.positions();
    // From glyph 40 on each glyph of the line is 3 further right, so only the gap before glyph 40
    // differs. From 140 on x starts over, 20 lower.
    for (qsizetype i = 0; i < positions.size(); ++i)
        positions[i] = i < kNewLine ? QPointF(7.2 * double(i) + (i >= kSetApart ? 3 : 0), 0)
                                    : QPointF(7.2 * double(i - kNewLine), 20);
    run.setPositions(positions);
    Write({1600, 200}, [&](QPainter& painter, QKPDFDocument&) {
        QKDrawGlyphRun(painter, QPointF(20, 100), run, text, offsets);
    });
    const QList<quint32> glyphs = run.glyphIndexes();
    ASSERT_EQ(glyphs.size(), kGlyphs);
    // Four hex digits a glyph, the form of the codes in the file, so a stretch of the run compares
    // as one string.
    const auto hexOf = [&](int from, int to) {
        std::string hex;
        for (int i = from; i < to; ++i) {
            char digits[5];
            std::snprintf(digits, sizeof digits, "%04X", glyphs[i]);
            hex += digits;
        }
        return hex;
    };
    const std::vector<std::string> expected = {hexOf(0, kSetApart), hexOf(kSetApart, kNewLine),
                                               hexOf(kNewLine, kGlyphs)};
    // The page's text object, apart from the font's map of its glyphs to their text.
    const std::string contents = Contents();
    // If either marker is missing, end comes out as npos and the test stops before the substring
    // is taken, because a search that starts at npos finds nothing.
    const size_t begin = contents.find("BT\n");
    const size_t end = contents.find("ET\n", begin);
    ASSERT_NE(end, std::string::npos);
    const std::string textObject = contents.substr(begin, end - begin);
    std::vector<std::string> written;
    const std::regex strings("<([0-9A-F]+)>");
    for (std::sregex_iterator it(textObject.begin(), textObject.end(), strings), last; it != last;
         ++it)
        written.push_back((*it)[1].str());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(Count(textObject, "TJ\n"), 2u) << "the new line starts a string array";
}

TEST_F(PDFDocumentTest, GlyphsThatStandForTheirTextOnlyTogetherAreReadAsThatText) {
    // As a shaper's glyphs: no glyph maps to a character, the run to the whole text.
    const std::string path = Write({300, 200}, [&](QPainter& painter, QKPDFDocument&) {
        // The empty offsets tie no glyph to a character, so the text can only be given for the run
        // as a whole.
        QKDrawGlyphRun(painter, QPointF(50, 100), RunOf(QStringLiteral("QRSTU"), 12, 7.2),
                       u"Voilà", {});
        QKDrawGlyphRun(painter, QPointF(50, 150), RunOf(QStringLiteral("MORE"), 12, 7.2), u"", {});
    });
    const PDFContents pdf = ReadPDF(path);
    EXPECT_EQ(WordsReading(pdf, "Voilà").size(), 1u);
    EXPECT_TRUE(WordsReading(pdf, "QRSTU").empty());
    EXPECT_TRUE(WordsReading(pdf, "MORE").empty()) << "glyphs without text have none";
    // Marked content that is opened must be closed, also where a run has no text.
    EXPECT_EQ(Count(Contents(), "BDC\n"), Count(Contents(), "EMC\n"));
}

TEST_F(PDFDocumentTest, CharactersTheFaceLacksAreDrawnWithFacesThatHaveThemAndReadAsThemselves) {
    // The script face has neither Japanese nor emoji: each character of them was its glyph 0.
    const QString text = QStringLiteral(u"A日本語 😀B");
    std::vector<int> offsets;
    // A character past the first plane takes two code units but one glyph, so the offsets come out
    // as 0, 1, 2, 3, 4, 5, 7.
    for (qsizetype at = 0; at < text.size(); at += text[at].isHighSurrogate() ? 2 : 1)
        offsets.push_back(int(at));
    const QGlyphRun run = RunOf(text, 12, 7.2);
    ASSERT_EQ(size_t(run.glyphIndexes().size()), offsets.size());
    // The test needs a face that lacks this character; otherwise no other face would be called
    // for.
    ASSERT_EQ(run.glyphIndexes()[1], 0u);
    const std::string path = Write({300, 200}, [&](QPainter& painter, QKPDFDocument&) {
        QKDrawGlyphRun(painter, QPointF(50, 100), run, text, offsets);
    });
    const PDFContents pdf = ReadPDF(path);
    const std::vector<PDFWord> japanese = WordsReading(pdf, "A日本語");
    ASSERT_EQ(japanese.size(), 1u);
    // Each stand-in narrowed to the cell the line gave the character.
    EXPECT_NEAR(japanese[0].mLeft, 50, 0.5);
    EXPECT_LE(japanese[0].mRight, 50 + 4 * 7.2 + 0.5);
    EXPECT_EQ(WordsReading(pdf, "😀B").size(), 1u);
    EXPECT_GE(pdf.mFonts.size(), 2u) << "a face that has the characters is embedded";
}
