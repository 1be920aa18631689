/*
 * Draws headers that contain labels and checks the characters and fonts that reach the graphics. A
 * fake factory supplies graphics that, in place of drawing an engine record, find the text owning
 * it and log a description. One set of tests logs the characters to check label values page by
 * page, and the other logs font runs to check which font a label's text takes. The log is shared
 * by reference between fixture, factory and graphics, and is emptied before each drawing.
 */
#include "enginetext/headers/QSEmbeddedHeaderObject.h"

#include "core/strings/QSStringUtils.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qs::test;

namespace {

// Notes what the describer makes of every engine text drawn, as its header copies are drawn.
using Describer = std::function<void(QSRozavText& text, std::vector<std::string>& log)>;

class DescribingGraphics : public RecordingRozavGraphics {
public:
    DescribingGraphics(std::vector<std::string>& log, Describer describe)
        : RecordingRozavGraphics(log), mLog(log), mDescribe(std::move(describe)) {}
    void DrawRozavRef(mem_reference record, const QSGenericRect<int>&) override {
        // Leads from the engine record back to its text object. A record without an owner of this
        // type logs "?", so an unexpected drawing shows up in the comparison and is not skipped.
        if (auto* text = dynamic_cast<QSRozavText*>(QSRozavWrapper::GetOwner(record)))
            mDescribe(*text, mLog);
        else
            mLog.push_back("?");
    }

private:
    std::vector<std::string>& mLog;
    Describer mDescribe;
};

class DescribingFactory : public QSRozavFactory {
public:
    DescribingFactory(std::vector<std::string>& log, Describer describe)
        : mLog(log), mDescribe(std::move(describe)) {}
    // The record is ignored: whichever text asks, its graphics write to the same log.
    std::unique_ptr<QSGraphicsImp> NewRozavGraphics(mem_reference) override {
        return std::make_unique<DescribingGraphics>(mLog, mDescribe);
    }

private:
    std::vector<std::string>& mLog;
    Describer mDescribe;
};

// The drawn text's characters.
void DescribeCharacters(QSRozavText& text, std::vector<std::string>& log) {
    log.push_back(text.GetText(qs::textinterface::range::DOCUMENT, 0));
}

// The drawn text's fonts, run by run, as "name:text".
void DescribeFonts(QSRozavText& text, std::vector<std::string>& log) {
    const QSAttributedString string =
        text.Editing().GetAttributedString(qs::textinterface::range::DOCUMENT, false, true);
    // Run ranges count UTF-16 units, so the UTF-8 text is converted before it is cut. "Стр 7" has
    // 5 units but 8 bytes, and cutting the bytes would split its letters.
    const std::u16string units = QSStringUtils::ToU16String(string.GetText());
    for (const QSAttributeRun& run : string.GetRuns())
        log.push_back(run.mFormat.GetName() + ":" +
                      QSStringUtils::FromU16String(
                          units.substr(run.mRange.start, run.mRange.end - run.mRange.start)));
}

class QSHeaderLabelsTest : public EngineTextTest {
protected:
    QSHeaderLabelsTest() {
        std::string lines;
        // Enough lines for the text to reach the third page, which the tests draw as page 2.
        for (int i = 0; i < 200; ++i)
            lines += "line\r";
        mText.InsertText(lines, qs::textinterface::range::DOCUMENT, false, false);
        // Needed because the tests also draw page 0, the first page.
        mText.GetHeaderMgr().SetHeaderOnFirstPage(true);
    }

    // The header "Page <label>." with a label of the kind.
    void SetHeaderWithLabel(int kind) {
        // "Page ." has 6 units and the label goes in at 5, between the space and the full stop.
        // With the label's two units the header is 8 long.
        QSRozavText& header = mText.GetHeaderMgr().GetOrMakeHeaderText();
        header.InsertText("Page .", qs::textinterface::range::DOCUMENT, false, false);
        header.Embedded().InsertEmbeddedRef(QSEmbeddedHeaderObject(kind), QSPositionSpec(5));
    }

    std::vector<std::string> DrawnHeaders(int page) {
        QSGraphics graphics = mText.MakeGraphics();
        graphics.SetBounds({0, 0, 612, 2400});
        mDrawn.clear();
        // Held until the function returns, so the whole drawing of the header happens within one
        // pass.
        const auto pass = QSRozavDrawingGuard::Make(mText.GetRozavRef());
        mText.DrawHeaderFooterAreas(graphics, page, {0, 0, 612, 792});
        return mDrawn;
    }

    // Declared before the factory that refers to it, so it is made first and destroyed last. The
    // text comes after the fakes for the same reason: they are in place for its whole life.
    std::vector<std::string> mDrawn;
    ScopedFake<QSRozavFactory, DescribingFactory> mDrawing{mDrawn, DescribeCharacters};
    ScopedFixedWidthLayout mLayout;
    QSMultiPageText mText{nullptr, nullptr};
};

} // namespace

TEST_F(QSHeaderLabelsTest, APageNumberLabelShowsTheNumberOfEachPage) {
    SetHeaderWithLabel(QSHeaderDisplayObject::kPageNumberLabel);
    EXPECT_EQ(DrawnHeaders(0), std::vector<std::string>{"Page 1."});
    EXPECT_EQ(DrawnHeaders(2), std::vector<std::string>{"Page 3."});
    mText.GetHeaderMgr().SetFirstPage(4);
    // The label is worked out anew at each drawing, so a changed first page shows without the
    // header being touched: 0 + 4 + 1 is 5.
    EXPECT_EQ(DrawnHeaders(0), std::vector<std::string>{"Page 5."});
    // The header itself keeps its label for the next page.
    EXPECT_EQ(mText.GetHeaderMgr().GetHeaderText()->GetTextLength(), 8);
}

TEST_F(QSHeaderLabelsTest, ALabelWithoutAValueShowsNothing) {
    SetHeaderWithLabel(QSHeaderDisplayObject::kSceneNumberLabel);
    // The label vanishes from the drawn text, and the characters around it close up.
    EXPECT_EQ(DrawnHeaders(1), std::vector<std::string>{"Page ."});
}

TEST_F(QSHeaderLabelsTest, TheFieldTypeIsReadFromTheObjectsRecord) {
    QSRozavText& header = mText.GetHeaderMgr().GetOrMakeHeaderText();
    header.InsertText("x", qs::textinterface::range::DOCUMENT, false, false);
    const mem_reference label =
        header.Embedded().InsertEmbeddedRef(QSEmbeddedHeaderObject(7), QSPositionSpec(0));
    // The kind given at insertion comes back from the engine record. Another sort of object and a
    // null reference both give 0, so callers need no check of their own first.
    EXPECT_EQ(QSEmbeddedHeaderObject::ReadFieldType(label), 7);
    const mem_reference other = header.Embedded().InsertEmbeddedRef(
        QSEmbeddedRef(QSEmbeddedRef::kDualDialogue), QSPositionSpec(0));
    EXPECT_EQ(QSEmbeddedHeaderObject::ReadFieldType(other), 0);
    EXPECT_EQ(QSEmbeddedHeaderObject::ReadFieldType(nullptr), 0);
}

namespace {

// A label whose text is given by the test.
class FixedLabel : public QSHeaderDisplayObject {
public:
    FixedLabel(QSMultiPageText& text, std::string label)
        : QSHeaderDisplayObject(kPageNumberLabel, text), mLabel(std::move(label)) {}
    // The page is ignored, since these tests look only at fonts.
    std::string GetLabelText(int) override { return mLabel; }

private:
    std::string mLabel;
};

class FixedLabelText : public QSMultiPageText {
public:
    FixedLabelText() : QSMultiPageText(nullptr, nullptr) {}
    // The label copies the string when it is made, so a change to mLabel reaches only labels made
    // afterwards.
    std::unique_ptr<QSHeaderDisplayObject> NewHeaderDisplayObject(int) override {
        return std::make_unique<FixedLabel>(*this, mLabel);
    }
    std::string mLabel;
};

class QSHeaderLabelFontsTest : public EngineTextTest {
protected:
    QSHeaderLabelFontsTest() {
        mText.InsertText("line\rline\r", qs::textinterface::range::DOCUMENT, false, false);
        mText.GetHeaderMgr().SetHeaderOnFirstPage(true);
    }
    // The header "[label]" in the font, drawn on the first page.
    std::vector<std::string> DrawnRuns(const std::string& font, const std::string& label) {
        QSRozavText& header = mText.GetHeaderMgr().GetOrMakeHeaderText();
        // Empties the header first, so that a further call in the same test would not build on the
        // earlier content.
        header.Editing().SetAttributedString(QSAttributedString());
        header.InsertText("#", qs::textinterface::range::DOCUMENT, false, false);
        // The font goes on the "#" before the label is inserted in front of it, so the label has a
        // neighbour whose font it can take.
        header.ApplyFontSpec(QSFontDesc::MakeFontName(font), qs::textinterface::range::DOCUMENT,
                             false);
        header.Embedded().InsertEmbeddedRef(
            QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel), QSPositionSpec(0));
        // Set before the drawing, which is when the label is made and its text read.
        mText.mLabel = label;
        QSGraphics graphics = mText.MakeGraphics();
        graphics.SetBounds({0, 0, 612, 2400});
        mDrawn.clear();
        const auto pass = QSRozavDrawingGuard::Make(mText.GetRozavRef());
        mText.DrawHeaderFooterAreas(graphics, 0, {0, 0, 612, 792});
        return mDrawn;
    }

    std::vector<std::string> mDrawn;
    ScopedFake<QSRozavFactory, DescribingFactory> mDrawing{mDrawn, DescribeFonts};
    ScopedFixedWidthLayout mLayout;
    FixedLabelText mText;
};

} // namespace

TEST_F(QSHeaderLabelFontsTest, ALabelInTheScriptFontTakesAFontForEachWritingSystem) {
    // The script font is replaced for the Cyrillic label only. Its space and digit stay in the
    // same run, and the "#" behind it keeps the script font, which gives two runs.
    EXPECT_EQ(DrawnRuns("Courier Quillstone", "Стр 7"),
              (std::vector<std::string>{"Sans Mono CJK Quillstone:Стр 7", "Courier Quillstone:#"}));
}

TEST_F(QSHeaderLabelFontsTest, ALabelInAnotherFontKeepsIt) {
    // With no replacement the label and the "#" share one font, so they come out as a single run.
    EXPECT_EQ(DrawnRuns("Times", "Стр 7"), (std::vector<std::string>{"Times:Стр 7#"}));
}
