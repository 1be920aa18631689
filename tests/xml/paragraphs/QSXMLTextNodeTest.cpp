/*
 * Runs of characters go in and out of "Text" elements here, against an in-memory script text in
 * place of the engine's. FakeRunText keeps one font for each character and another for typing, so
 * a test can tell which of the two a reader changed. On the way in, ReadParagraph starts a reader
 * that asks RunFactory for the readers of the nodes below it. On the way out, a node writer takes
 * a range of the fake and adds its element to a tree, whose serialized form is searched, or parsed
 * and read again.
 */
#include "xml/paragraphs/QSXMLTextNodeReader.h"

#include "support/xml/TrackedWriters.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xml/base/QSNullXMLNodeReader.h"
#include "xml/base/QSXMLNodeReaderFactory.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xml/paragraphs/QSXMLRozavTextNodeWriter.h"
#include "xml/paragraphs/QSXMLSPTextNodeWriter.h"
#include "xml/paragraphs/QSXMLScriptRunText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A script text of ASCII characters, each with its own font, and the font that typing at its
// end takes. Its paragraphs all have one element.
class FakeRunText : public QSXMLScriptRunText {
public:
    explicit FakeRunText(const QSFontSpec& elementFont)
        : mElementFont(elementFont), mTypingFont(elementFont) {}

    // Appends characters in a font.
    void Append(const std::string& characters, const QSFontSpec& font) {
        // Characters and fonts grow by the same count, and the typing font follows the new run, as
        // at a caret left behind it. A test that appends a bold run therefore leaves bold typing
        // for whatever is read next.
        mCharacters += characters;
        mFonts.insert(mFonts.end(), characters.size(), font);
        mTypingFont = font;
    }

    // Not owned, and null unless a test sets it. The tests declare the TrackedWriters before the
    // text, so it outlives the pointer.
    QSXMLChangeTracking* mTracking = nullptr;
    QSFontSpec mElementFont;
    QSFontSpec mTypingFont;
    std::string mCharacters;
    // One font per byte of mCharacters, so the same offset indexes both; each insertion has to
    // extend the two together.
    std::vector<QSFontSpec> mFonts;

    int GetTextLength() override { return static_cast<int>(mCharacters.size()); }
    void InsertText(const std::string& characters, int offset) override {
        mCharacters.insert(static_cast<size_t>(offset), characters);
        // New characters take the typing font, not that of their neighbours, so a run's font must
        // be in place before its characters are inserted.
        mFonts.insert(mFonts.begin() + offset, characters.size(), mTypingFont);
    }
    std::string GetText(const QSGenericRange<int>& range) override {
        return mCharacters.substr(static_cast<size_t>(range.start),
                                  static_cast<size_t>(range.GetLength()));
    }
    // The runs the tests write have one font each.
    QSFontDesc GetFontSpec(const QSGenericRange<int>& range) override {
        // An empty range may stand at the end of the text, where mFonts has no entry to index; it
        // is answered with the typing font.
        return QSFontDesc(range.IsEmpty() ? mTypingFont : mFonts[static_cast<size_t>(range.start)]);
    }
    void ApplyFontSpec(const QSFontDesc& desc, const QSGenericRange<int>& range) override {
        // An empty range changes the typing font alone, and a range with characters leaves the
        // typing font as it was. The test of an empty run relies on this split.
        if (range.IsEmpty()) {
            Apply(desc, mTypingFont);
            return;
        }
        for (int offset = range.start; offset < range.end; ++offset)
            Apply(desc, mFonts[static_cast<size_t>(offset)]);
    }
    void ApplyElementFont(const QSGenericRange<int>& range, const QSFontDesc&) override {
        // Only a caret is accepted here, since the reset reaches the typing font and no
        // characters. A failed assertion returns at once and leaves that font unchanged.
        ASSERT_TRUE(range.IsEmpty());
        mTypingFont = mElementFont;
    }
    QSXMLChangeTracking* GetChangeTracking() override { return mTracking; }
    QSFontSpec GetElementFont(int) override { return mElementFont; }

private:
    // As a text applies a format: its tracked changes too.
    static void Apply(const QSFontDesc& desc, QSFontSpec& font) {
        QSXMLFontAttributes::ApplyFontDesc(font, desc);
        // A number or timestamp the description does not hold leaves the font's own in place.
        if (desc.IsTrackedAdditionNumberValid())
            font.SetTrackedAdditionNumber(desc.GetTrackedAdditionNumber());
        if (desc.IsTrackedAdditionTimestampValid())
            font.SetTrackedAdditionTimestamp(desc.GetTrackedAdditionTimestamp());
    }
};

// Reads "Text" children into the text and passes over everything else.
class RunFactory : public QSXMLNodeReaderFactory {
public:
    RunFactory(QSXML& xml, QSXMLRunText& text) : mXML(xml), mText(text) {}

    std::unique_ptr<QSXMLNodeReader> CreateReader() override {
        // The name is compared only for nodes of this type. Both kinds of reader get this factory,
        // so whatever they meet further down can be chosen here too.
        if (mXML.GetNodeType() == 1 && mXML.GetName() == "Text")
            return std::make_unique<QSXMLTextNodeReader>(*this, mXML, mText);
        return std::make_unique<QSNullXMLNodeReader>(*this, mXML);
    }

private:
    QSXML& mXML;
    QSXMLRunText& mText;
};

// Expects the tree to stand at the paragraph. That element itself goes to a reader that takes
// nothing from it, and its "Text" children reach the text through the factory, which has to live
// until the read is done.
void ReadParagraph(QSXML& xml, QSXMLRunText& text) {
    RunFactory factory(xml, text);
    QSNullXMLNodeReader(factory, xml).ReadNode();
}

QSFontSpec ElementFont() {
    return QSFontSpec("FreeMono", 12, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
}

// Works on a copy and adds to the style bits, so any other style and every other field of the
// given font survive.
QSFontSpec Bold(QSFontSpec font) {
    font.SetStyle(font.GetStyle() | QSFontSpec::kBold);
    return font;
}

} // namespace

TEST(QSXMLTextNodeTest, ARunWithoutAttributesStartsFromItsElementsFont) {
    FakeRunText text(ElementFont());
    // Leaves bold as the typing font, which "HOUSE" would inherit if the reader did not go back to
    // the element's font first.
    text.Append("INT. ", Bold(ElementFont()));
    std::unique_ptr<QSXML> xml = ParsedTree("<Paragraph><Text>HOUSE</Text></Paragraph>");
    ReadParagraph(*xml, text);
    EXPECT_EQ(text.mCharacters, "INT. HOUSE");
    // "INT. " fills offsets 0 to 4, so 4 is the last bold character and 5 is the H of "HOUSE".
    EXPECT_EQ(text.mFonts[4], Bold(ElementFont()));
    EXPECT_EQ(text.mFonts[5], ElementFont());
    EXPECT_EQ(xml->GetName(), "Paragraph");
}

TEST(QSXMLTextNodeTest, OnlyTheAttributesOfTheFileChangeTheElementsFont) {
    // With a bold element, a style that was kept can be told from one that was cleared: an empty
    // Style gives 0, while "Plain" and a Size of 0 change nothing. "Italic" replaces the bold
    // instead of joining it.
    const QSFontSpec boldElement = Bold(ElementFont());
    const struct {
        const char* paragraph;
        const char* characters;
        uint64_t style;
        int size;
    } cases[] = {
        {"<Paragraph><Text Style=\"\">plain</Text></Paragraph>", "plain", 0, 12},
        {"<Paragraph><Text Style=\"Plain\">kept</Text></Paragraph>", "kept", QSFontSpec::kBold, 12},
        {"<Paragraph><Text Size=\"0\">kept</Text></Paragraph>", "kept", QSFontSpec::kBold, 12},
        {"<Paragraph><Text Size=\"14\" Style=\"Italic\">big</Text></Paragraph>", "big",
         QSFontSpec::kItalic, 14},
        {"<Paragraph><Text>   </Text></Paragraph>", "   ", QSFontSpec::kBold, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paragraph);
        FakeRunText text(boldElement);
        std::unique_ptr<QSXML> xml = ParsedTree(c.paragraph);
        ReadParagraph(*xml, text);
        EXPECT_EQ(text.mCharacters, c.characters);
        // Stops here when nothing was inserted, because back() on an empty vector is undefined.
        ASSERT_FALSE(text.mFonts.empty());
        EXPECT_EQ(text.mFonts.back().GetStyle(), c.style);
        EXPECT_EQ(text.mFonts.back().GetSize(), c.size);
    }
}

TEST(QSXMLTextNodeTest, AnEmptyRunInsertsNothingButSetsTheFontTypingTakes) {
    FakeRunText text(ElementFont());
    text.Append("Hello", ElementFont());
    std::unique_ptr<QSXML> xml = ParsedTree("<Paragraph><Text Size=\"20\"/></Paragraph>");
    ReadParagraph(*xml, text);
    EXPECT_EQ(text.mCharacters, "Hello");
    // The last character keeps size 12 while typing moves to 20: the run's format went to an empty
    // range.
    EXPECT_EQ(text.mFonts.back().GetSize(), 12);
    EXPECT_EQ(text.mTypingFont.GetSize(), 20);
}

TEST(QSXMLTextNodeTest, AScriptRunInItsElementsExactFontIsWrittenWithoutAttributes) {
    TrackedWriters document;
    FakeRunText text(ElementFont());
    text.mTracking = &document.tracking;
    text.Append("Plain", ElementFont());
    QSFontSpec inserted = ElementFont();
    // The only difference from the element's font, to show that a tracked change alone is enough
    // to make the writer spell out the attributes.
    inserted.SetTrackedAdditionNumber(1);
    text.Append("Added", inserted);

    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Paragraph");
    for (const QSGenericRange<int>& range :
         {QSGenericRange<int>(0, 5), QSGenericRange<int>(5, 10)}) {
        // Each writer is gone before the next one starts on the same tree, and the tree has to be
        // back at "Paragraph" after the last.
        QSXMLSPTextNodeWriter writer(text, range, *xml);
        writer.Write();
    }
    EXPECT_EQ(xml->GetName(), "Paragraph");
    const std::string written = WrittenElements(*xml);
    // The 29 characters are 11 for the paragraph's tag, 6 and 7 for the run's tags and 5 for
    // "Plain", so an attribute on either tag would fail the comparison.
    EXPECT_EQ(written.substr(0, 29), "<Paragraph><Text>Plain</Text>");
    // A run that differs in its tracked change alone carries every attribute.
    EXPECT_NE(written.find("AdditionMarkupID="), std::string::npos) << written;
    EXPECT_NE(
        written.find("Font=\"FreeMono\" RevisionID=\"0\" Size=\"12\" Style=\"\">Added</Text>"),
        std::string::npos)
        << written;
    // The one entry belongs to "Added"; the plain run must not register any.
    EXPECT_EQ(document.markups.GetEntries().size(), 1u);
}

TEST(QSXMLTextNodeTest, AnEmptyRunCarriesNoTrackedChange) {
    TrackedWriters document;
    QSFontSpec inserted = ElementFont();
    inserted.SetTrackedAdditionNumber(1);
    FakeRunText text(ElementFont());
    text.mTracking = &document.tracking;
    text.Append("Added", inserted);

    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Paragraph");
    {
        // For the empty range at 5 the fake answers with the typing font, which still has addition
        // number 1 from "Added". Leaving the change out is thus up to the writer.
        QSXMLRozavTextNodeWriter writer(text, QSGenericRange<int>(5, 5), *xml);
        writer.Write();
    }
    EXPECT_EQ(WrittenElements(*xml).find("MarkupID"), std::string::npos);
    EXPECT_TRUE(document.markups.GetEntries().empty());
}

TEST(QSXMLTextNodeTest, RunsWrittenAndReadBackKeepTheirCharactersFontsAndWriters) {
    TrackedWriters document;
    QSFontSpec inserted = Bold(ElementFont());
    inserted.SetTrackedAdditionNumber(1);
    inserted.SetTrackedAdditionTimestamp(1700000000);
    QSFontSpec tagged = ElementFont();
    tagged.SetTagNumber(3);
    tagged.SetTextColor(QSColor(65535, 0, 0));
    FakeRunText source(ElementFont());
    source.mTracking = &document.tracking;
    source.Append("He said ", ElementFont());
    source.Append("no", inserted);
    // A character of four bytes in UTF-8, an ampersand and angle brackets: they come back intact
    // only if the written text escapes and encodes them properly.
    source.Append(" \xF0\x9F\x8E\xAC & <that>", tagged);

    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Paragraph");
    for (const QSGenericRange<int>& range :
         {QSGenericRange<int>(0, 8), QSGenericRange<int>(8, 10), QSGenericRange<int>(10, 25)}) {
        QSXMLSPTextNodeWriter writer(source, range, *xml);
        writer.Write();
    }
    // Goes through serialized text instead of reading the same tree, so that escaping and parsing
    // are part of the trip.
    std::unique_ptr<QSXML> reparsed = ParsedTree(WrittenText(*xml));

    FakeRunText read(ElementFont());
    // Shares the tracking the runs were written with, so that the markup they refer to can be
    // found again on reading.
    read.mTracking = &document.tracking;
    ReadParagraph(*reparsed, read);
    EXPECT_EQ(read.mCharacters, source.mCharacters);
    EXPECT_EQ(read.mFonts, source.mFonts);
}
