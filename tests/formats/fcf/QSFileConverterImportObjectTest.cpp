// File-converter files read into scripts: what was written comes back, a file without header is
// read line by line, and a file that does not fit its own lengths fails without reading on.
#include "formats/fcf/QSFileConverterImportObject.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "formats/fcf/QSFileConverterExportObject.h"
#include "support/formats/ExportFixture.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Paragraphs = std::vector<std::pair<int32_t, std::string>>;

// The tests feed bytes to the importer and look at three things: whether it consumed its input,
// what failure it reports, and which paragraphs the script then holds. Some bytes are assembled by
// hand from big-endian numbers, others come from the exporter, so that both directions are checked
// against each other. Reading replaces the fixture's script, so anything wanted from the old one
// has to be written out first.
std::string Int32(uint32_t value) {
    return {char(value >> 24), char((value >> 16) & 0xFF), char((value >> 8) & 0xFF),
            char(value & 0xFF)};
}

// 20 bytes long, which is why the case with 19 of them counts as cut short.
const std::string kHeader = "FCF2" + Int32(1) + Int32(0) + Int32(0) + Int32(0);

class QSFileConverterImportObjectTest : public qs::test::ScriptTextTest {
protected:
    void SetUp() override { Build({}); }

    // The bytes read into a new script; false when the import stopped short.
    bool Read(const std::string& bytes) {
        // Starting from an empty script keeps the paragraphs of an earlier case out of this one.
        Build({});
        QSMemObject memory(0, 256);
        memory.Write(bytes.data(), static_cast<int>(bytes.size()));
        QSIStream input(&memory);
        // The bytes were just written to the same memory, and reading has to begin at the first of
        // them.
        input.Rewind();
        QSFileConverterImportObject importer(mText, &input, "test.fcf");
        importer.Import(false);
        // The message is kept in the fixture because the importer is gone once this method
        // returns.
        mFailure = importer.GetFailure();
        return importer.ConsumedInput();
    }

    // Walks the script from paragraph to paragraph, each range's end being the next start, and
    // pairs the element at the start with the words.
    Paragraphs Read() {
        Paragraphs paragraphs;
        for (int at = 0; at < mText->GetTextLength();) {
            const int end = mText->GetParagraphRange(at).end;
            std::string text = mText->GetText(QSRangeSpec(at, end), 0);
            // The last paragraph may have no return, so it is removed only where it is found.
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            paragraphs.emplace_back(mText->GetElementTypeAt(at), text);
            // A range that does not move forward would otherwise keep the loop running forever.
            if (end <= at)
                break;
            at = end;
        }
        return paragraphs;
    }

    std::string Written() {
        QSMemObject memory(0, 256);
        QSFileConverterExportObject exporter(mText, std::make_unique<QSOStream>(&memory),
                                             &memory, "Folder");
        const char* bytes = nullptr;
        const int count = exporter.ExportToData(&bytes);
        return std::string(bytes, static_cast<size_t>(count));
    }

    const ScopedFake<QSStringResourceFactory, qs::test::NumberedTexts> mTexts;
    // Overwritten by each reading of bytes, so it describes the latest one only.
    std::string mFailure;
};

} // namespace

TEST_F(QSFileConverterImportObjectTest, WhatWasWrittenIsReadBackWithItsElements) {
    using E = QSElement;
    Build({{E::kSceneHeading, "INT. HALL - DAY"}, {E::kAction, "Rain."},
           {E::kCharacter, "BOB"},           {E::kParenthetical, "(wet)"},
           {E::kDialogue, "Caf\xC3\xA9?"},   {E::kTransition, "CUT TO:"},
           {E::kCastList, "BOB, a man"},     {E::kAct, "ACT ONE"},
           {E::kShot, "CLOSE ON BOB"},       {E::kGeneral, "The end"}});
    // Taken before reading, which empties the script that these bytes come from.
    const std::string bytes = Written();
    ASSERT_TRUE(Read(bytes)) << mFailure;
    EXPECT_EQ(Read(), (Paragraphs{{E::kSceneHeading, "INT. HALL - DAY"},
                                  {E::kAction, "Rain."},
                                  {E::kCharacter, "BOB"},
                                  {E::kParenthetical, "(wet)"},
                                  {E::kDialogue, "Caf\xC3\xA9?"},
                                  {E::kTransition, "CUT TO:"},
                                  {E::kCastList, "BOB, a man"},
                                  // The screenplay's elements have no act: it becomes general.
                                  {E::kGeneral, "ACT ONE"},
                                  {E::kGeneral, "CLOSE ON BOB"},
                                  {E::kGeneral, "The end"}}));
    // What was read, written and read again writes the same bytes.
    const std::string again = Written();
    // The comparison starts with the second writing because the first reading loses elements: "ACT
    // ONE" is written with code 8, read as general and then written with code 0. From there on
    // nothing changes any more.
    ASSERT_TRUE(Read(again));
    EXPECT_EQ(Written(), again);
}

TEST_F(QSFileConverterImportObjectTest, AFileWithoutHeaderIsReadByItsIndents) {
    using E = QSElement;
    // Without the header's tag the indent helps decide: no tab gives the heading and the action,
    // one tab dialogue, two a parenthetical, three a character, and twelve spaces the transition.
    // The line ends are mixed on purpose, and lines that are empty or hold only blanks leave no
    // paragraph.
    ASSERT_TRUE(Read("INT. HALL - DAY\n\nRain falls.\r\n\t\t\tBOB\r\t\t(wet)\n\tHello.\n"
                     "            CUT TO:\n   \t \n"));
    EXPECT_EQ(Read(), (Paragraphs{{E::kSceneHeading, "INT. HALL - DAY"},
                                  {E::kAction, "Rain falls."},
                                  {E::kCharacter, "BOB"},
                                  {E::kParenthetical, "(wet)"},
                                  {E::kDialogue, "Hello."},
                                  {E::kTransition, "CUT TO:"}}));
}

TEST_F(QSFileConverterImportObjectTest, AFileThatDoesNotFitItsLengthsFails) {
    // A well-formed record: 4 bytes of code and 5 of text make the length 9.
    const std::string text = "FTXT" + Int32(9) + Int32(2) + "Rain.";
    const struct Case {
        const char* name;
        std::string bytes;
        bool consumed;
    } cases[] = {
        {"a negative length", kHeader + "FTXT" + Int32(0xFFFFFFFF) + Int32(2), false},
        {"a length below the element code", kHeader + "FTXT" + Int32(3) + "abc", false},
        {"a length past the end", kHeader + "FTXT" + Int32(50) + Int32(2) + "Rain.", false},
        {"the largest length", kHeader + "FTXT" + Int32(0x7FFFFFFF) + Int32(2), false},
        {"a header cut short", kHeader.substr(0, 19), false},
        {"a record cut short", kHeader + text.substr(0, 6), false},
        {"an unknown tag is skipped", kHeader + "JUNK" + Int32(3) + "abc" + text, true},
        {"an unknown code is general", kHeader + "FTXT" + Int32(9) + Int32(99) + "Rain.", true},
        {"text that is no UTF-8", kHeader + "FTXT" + Int32(6) + Int32(2) + "\xFF\xFE", true},
    };
    // As a signed number 0xFFFFFFFF is -1, and adding anything to 0x7FFFFFFF would overflow 32
    // bits. A length of 50 meets only 9 remaining bytes. An unknown tag does no harm as long as
    // its length is right: the 3 bytes after "JUNK" are passed over and the next record is read.
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.bytes), c.consumed) << c.name;
        // A failure message has to be present exactly when the input was not consumed.
        EXPECT_EQ(mFailure.empty(), c.consumed) << c.name << ": " << mFailure;
    }
    ASSERT_TRUE(Read(kHeader + "FTXT" + Int32(9) + Int32(99) + "Rain."));
    EXPECT_EQ(Read(), (Paragraphs{{QSElement::kGeneral, "Rain."}}));
    ASSERT_TRUE(Read(kHeader + "FTXT" + Int32(6) + Int32(2) + "\xFF\xFE"));
    // Each of the two invalid bytes becomes one replacement character, U+FFFD, three bytes in
    // UTF-8.
    EXPECT_EQ(Read().front().second, "\xEF\xBF\xBD\xEF\xBF\xBD");
}
