// The file-converter format written: the header, then one record per paragraph with its element
// code and its text, numbers big-endian.
#include "formats/fcf/QSFileConverterExportObject.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests spell out the expected bytes by hand and compare them with what the exporter writes
// for a script built paragraph by paragraph. Numbers are put together from the highest byte down,
// so 20 becomes 00 00 00 14 in hexadecimal on any machine. Header and records are joined from
// these pieces, and their zero bytes survive because the strings carry their own length.
std::string Int32(uint32_t value) {
    return {char(value >> 24), char((value >> 16) & 0xFF), char((value >> 8) & 0xFF),
            char(value & 0xFF)};
}

// The header takes 20 bytes: the tag and four numbers of four bytes each.
const std::string kHeader = "FCF2" + Int32(1) + Int32(0) + Int32(0) + Int32(0);

// The length counts the four bytes of the code as well as the text, but not the tag or itself.
// "BOB\r" has 4 bytes, so its length is 8 and the whole record takes 16.
std::string Record(uint32_t code, const std::string& text) {
    return "FTXT" + Int32(static_cast<uint32_t>(text.size()) + 4) + Int32(code) + text;
}

class QSFileConverterExportObjectTest : public qs::test::ScriptTextTest {
protected:
    std::string Export() {
        QSMemObject memory(0, 256);
        QSFileConverterExportObject exporter(mText, std::make_unique<QSOStream>(&memory),
                                             &memory, "Folder");
        const char* bytes = nullptr;
        const int count = exporter.ExportToData(&bytes);
        // The count is needed here: the header holds zero bytes, at which a plain C string would
        // end.
        return std::string(bytes, static_cast<size_t>(count));
    }
};

} // namespace

// Each paragraph but the last keeps its return. The curly apostrophe, three bytes in UTF-8, comes
// out as one straight one, so the last record's length is 10 + 4 = 14.
TEST_F(QSFileConverterExportObjectTest, EachParagraphIsARecordOfItsElementAndText) {
    Build({{QSElement::kSceneHeading, "INT. HALL - DAY"},
           {QSElement::kCharacter, "BOB"},
           {QSElement::kDialogue, "It\xE2\x80\x99s late."}});
    EXPECT_EQ(Export(), kHeader + Record(1, "INT. HALL - DAY\r") + Record(3, "BOB\r") +
                            Record(5, "It's late."));
}

TEST_F(QSFileConverterExportObjectTest, AnEmptyScriptIsTheHeaderAndOneEmptyRecord) {
    Build({});
    ASSERT_EQ(mText->GetTextLength(), 0);
    const std::string written = Export();
    ASSERT_EQ(written.size(), kHeader.size() + 12);
    // Tag, length and code make the 12 bytes. The comparison stops before the code, so the test
    // leaves open which element an empty script reports.
    EXPECT_EQ(written.substr(0, kHeader.size() + 8), kHeader + "FTXT" + Int32(4));
}

// The mapping is not reversible for every element: a shot shares code 0 with general text and so
// reads back as general.
TEST_F(QSFileConverterExportObjectTest, ElementsHaveTheirCodesBothWays) {
    const struct Row {
        int32_t type;
        int32_t code;
        int32_t readBack;
    } rows[] = {
        {QSElement::kSceneHeading, 1, QSElement::kSceneHeading},
        {QSElement::kAction, 2, QSElement::kAction},
        {QSElement::kCharacter, 3, QSElement::kCharacter},
        {QSElement::kParenthetical, 4, QSElement::kParenthetical},
        {QSElement::kDialogue, 5, QSElement::kDialogue},
        {QSElement::kTransition, 6, QSElement::kTransition},
        {QSElement::kCastList, 7, QSElement::kCastList},
        {QSElement::kAct, 8, QSElement::kAct},
        {QSElement::kShot, 0, QSElement::kGeneral},
        {QSElement::kGeneral, 0, QSElement::kGeneral},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(QSFileConverterExportObject::CodeOfElement(row.type), row.code) << row.type;
        EXPECT_EQ(QSFileConverterExportObject::ElementOfCode(row.code), row.readBack) << row.code;
    }
    EXPECT_EQ(QSFileConverterExportObject::ElementOfCode(99), QSElement::kGeneral);
}
