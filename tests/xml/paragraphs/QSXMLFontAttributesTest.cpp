/*
 * Carries a font description to and from the attributes of an XML element. A QSFontDesc knows
 * which of its fields are valid: reading turns usable attributes into valid fields, writing skips
 * invalid ones, and ApplyFontDesc copies valid ones into a font. Tracked changes go a separate
 * way: WriteTrackedChanges enters a markup with the writer in the document's table and puts its
 * identifier on the element, and ReadTrackedChanges looks the identifier up there again, so both
 * need the same tables. WriteFontSpec and ReadFontSpec do the font part in a FontSpec child.
 */
#include "xml/paragraphs/QSXMLFontAttributes.h"

#include "support/xml/TrackedWriters.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/formats/QSFontDesc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>

namespace {

QSFontDesc ReadFrom(const std::string& element) {
    std::unique_ptr<QSXML> xml = ParsedTree(element);
    QSFontDesc desc;
    QSXMLFontAttributes(*xml).ReadAttributes(desc);
    return desc;
}

std::string Written(const QSFontDesc& desc) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Text");
    QSXMLFontAttributes(*xml).WriteAttributes(desc);
    return WrittenElements(*xml);
}

const char* const kMarkID = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

} // namespace

TEST(QSXMLFontAttributesTest, NumbersAreSetOnlyInTheirRange) {
    enum class Field { kSize, kRevision, kAdornment, kTag };
    // No expected value means the field stays invalid. Leading digits are enough, so 14pt gives
    // 14. Sizes run from 1 to 32767, tag numbers from 1 to 65535 and revisions from 0 up; a number
    // outside its range is dropped rather than cut. AdornmentStyle takes negatives too and is left
    // unset by the empty text.
    const struct {
        const char* attribute;
        const char* text;
        Field field;
        std::optional<int> expected;
    } cases[] = {
        {"Size", "12", Field::kSize, 12},
        {"Size", "14pt", Field::kSize, 14},
        {"Size", "0", Field::kSize, std::nullopt},
        {"Size", "-3", Field::kSize, std::nullopt},
        {"Size", "large", Field::kSize, std::nullopt},
        // The text keeps a size in 16 bits.
        {"Size", "32767", Field::kSize, 32767},
        {"Size", "32768", Field::kSize, std::nullopt},
        {"Size", "2147483647", Field::kSize, std::nullopt},
        {"Size", "1233333333333333333333333333333333333333333333333333333333", Field::kSize,
         std::nullopt},
        {"RevisionID", "0", Field::kRevision, 0},
        {"RevisionID", "3", Field::kRevision, 3},
        {"RevisionID", "-1", Field::kRevision, std::nullopt},
        {"RevisionID", "none", Field::kRevision, std::nullopt},
        {"AdornmentStyle", "2", Field::kAdornment, 2},
        {"AdornmentStyle", "-5", Field::kAdornment, -5},
        // Any text counts, so one that is no number sets the "no number" value.
        {"AdornmentStyle", "wavy", Field::kAdornment, -1},
        {"TagNumber", "7", Field::kTag, 7},
        {"TagNumber", "0", Field::kTag, std::nullopt},
        {"TagNumber", "-2", Field::kTag, std::nullopt},
        // Tag numbers are 16-bit unsigned.
        {"TagNumber", "65535", Field::kTag, 65535},
        {"TagNumber", "65536", Field::kTag, std::nullopt},
        {"Size", "", Field::kSize, std::nullopt},
        {"AdornmentStyle", "", Field::kAdornment, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string element = std::string("<Text ") + c.attribute + "=\"" + c.text + "\"/>";
        SCOPED_TRACE(element);
        const QSFontDesc desc = ReadFrom(element);
        std::optional<int> value;
        switch (c.field) {
        case Field::kSize:
            value = desc.IsSizeValid() ? std::optional(desc.GetSize()) : std::nullopt;
            break;
        case Field::kRevision:
            value = desc.IsCustomStyleValid() ? std::optional(desc.GetCustomStyle()) : std::nullopt;
            break;
        case Field::kAdornment:
            value = desc.IsAdornmentStyleValid() ? std::optional(desc.GetAdornmentStyle())
                                                 : std::nullopt;
            break;
        case Field::kTag:
            value = desc.IsTagNumberValid() ? std::optional(desc.GetTagNumber()) : std::nullopt;
            break;
        }
        EXPECT_EQ(value, c.expected);
        // With the four number fields set aside nothing may be left, so no row sets a name, a
        // colour or a style. The tag number is set aside in the Size rows too, because an element
        // with a format but no TagNumber can read as having tag 0.
        QSFontDesc rest = desc;
        rest.SetSizeValid(false);
        rest.SetCustomStyleValid(false);
        rest.SetAdornmentStyleValid(false);
        rest.SetTagNumberValid(false);
        EXPECT_FALSE(rest.IsAnyValid());
    }
}

TEST(QSXMLFontAttributesTest, AFormatWithoutATagHasNoneRatherThanTheTagOfTheTextBefore) {
    // A tag of 0 is never written, so a run saved untagged comes back without a tag number.
    const QSFontDesc untagged = ReadFrom("<Text Font=\"Courier Quillstone\" Size=\"12\"/>");
    // A valid 0 makes ApplyFontDesc remove a tag, whereas an invalid tag number would leave the
    // one the font already had.
    ASSERT_TRUE(untagged.IsTagNumberValid());
    EXPECT_EQ(untagged.GetTagNumber(), 0);
    // A run with no attribute at all takes its format from what it follows.
    EXPECT_FALSE(ReadFrom("<Text/>").IsAnyValid());
}

TEST(QSXMLFontAttributesTest, AStyleThatIsThereReplacesEveryStyleBit) {
    // Names are matched exactly and joined with +. An unknown one is passed over beside a known
    // one, so Bold+Plain is Bold, but alone it leaves every bit invalid, which is not the same as
    // the empty text that switches all bits off.
    const struct {
        const char* element;
        uint64_t validMask;
        uint64_t style;
    } cases[] = {
        // The empty text is plain: every bit valid and off.
        {"<Text Style=\"\"/>", QSFontSpec::kAllStyles, 0},
        {"<Text Style=\"Bold+Italic\"/>", QSFontSpec::kAllStyles,
         QSFontSpec::kBold | QSFontSpec::kItalic},
        {"<Text Style=\"Bold+Plain\"/>", QSFontSpec::kAllStyles, QSFontSpec::kBold},
        // A text that names no known style is no style at all.
        {"<Text Style=\"Plain\"/>", 0, 0},
        {"<Text Style=\"bold\"/>", 0, 0},
        {"<Text/>", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        const QSFontDesc desc = ReadFrom(c.element);
        EXPECT_EQ(desc.GetValidStyleMask(), c.validMask);
        EXPECT_EQ(desc.GetStyle(), c.style);
    }
}

TEST(QSXMLFontAttributesTest, NamesAndColoursAreTakenWhenWellFormed) {
    // Each channel takes four hex digits, so #FFFF00000000 is red 65535 with green and blue 0. The
    // literal #RRRRGGGGBBBB is accepted as well and sets the background, as a valid field, to no
    // colour.
    const QSFontDesc read = ReadFrom("<Text Font=\"Script Mono\" Color=\"#FFFF00000000\" "
                                     "Background=\"#RRRRGGGGBBBB\"/>");
    EXPECT_TRUE(read.IsFontValid());
    EXPECT_EQ(read.GetName(), "Script Mono");
    EXPECT_TRUE(read.IsTextColorValid());
    EXPECT_EQ(read.GetTextColor(), QSColor(65535, 0, 0));
    EXPECT_TRUE(read.IsBackgroundColorValid());
    EXPECT_EQ(read.GetBackgroundColor(), QSColor::kNone);

    // An empty name, a colour word and a colour with too few digits each set nothing, and with
    // nothing set no tag of 0 is added either.
    const QSFontDesc malformed = ReadFrom("<Text Font=\"\" Color=\"red\" Background=\"#FFFF\"/>");
    EXPECT_FALSE(malformed.IsAnyValid());
}

TEST(QSXMLFontAttributesTest, WritesTheValidFields) {
    // Of the numbers behind the colours, 2, 1 and 5 come out as RevisionID, AdornmentStyle and
    // TagNumber; the last four appear nowhere in the element.
    const QSFontSpec font("FreeMono", 12, QSFontSpec::kBold | QSFontSpec::kUnderline,
                          QSColor(0x1234, 0x5678, 0x9ABC), QSColor::White(), 2, 1, 5, 1, 2, 10, 20);
    // The tracked changes are no font attributes.
    EXPECT_EQ(Written(QSFontDesc(font)),
              "<Text AdornmentStyle=\"1\" Background=\"#FFFFFFFFFFFF\" Color=\"#123456789ABC\" "
              "Font=\"FreeMono\" RevisionID=\"2\" Size=\"12\" Style=\"Bold+Underline\" "
              "TagNumber=\"5\"/>");

    // A number the text's 16 bits hold as negative is written as the tag it is.
    EXPECT_EQ(Written(QSFontDesc::MakeTagNumber(static_cast<std::int16_t>(40000))),
              "<Text TagNumber=\"40000\"/>");

    QSFontSpec untagged = font;
    untagged.SetTagNumber(0);
    // Tag 0 is left out although the field is valid; reading a format without the attribute gives
    // 0 again.
    EXPECT_EQ(Written(QSFontDesc(untagged)).find("TagNumber"), std::string::npos);

    EXPECT_EQ(Written(QSFontDesc::MakeSize(10)), "<Text Size=\"10\"/>");
    // Every style bit is valid and off, which needs an empty Style attribute: without one, reading
    // would leave the style unset.
    EXPECT_EQ(Written(QSFontDesc::MakeExactStyle(0)), "<Text Style=\"\"/>");
    // Some valid bits make the whole style written.
    QSFontDesc partial = QSFontDesc::MakeAddStyle(QSFontSpec::kBold);
    // The qualified call picks the setter of the base class, so italic is switched on in the value
    // while the mask of valid bits still names only bold.
    partial.QSFontSpec::SetStyle(QSFontSpec::kBold | QSFontSpec::kItalic);
    EXPECT_EQ(Written(partial), "<Text Style=\"Bold+Italic\"/>");
}

TEST(QSXMLFontAttributesTest, AFontSpecChildCarriesAWholeFontButNoTrackedChanges) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("ElementSettings");
    const QSFontSpec font("FreeMono", 11, QSFontSpec::kAllCaps, QSColor::Black(), QSColor::White(),
                          0, 0, 0, 1, 1, 100, 200);
    QSXMLFontAttributes::WriteFontSpec(*xml, QSFontDesc(font));
    EXPECT_EQ(xml->GetName(), "ElementSettings");
    EXPECT_EQ(WrittenElements(*xml),
              "<ElementSettings><FontSpec AdornmentStyle=\"0\" Background=\"#FFFFFFFFFFFF\" "
              "Color=\"#000000000000\" Font=\"FreeMono\" RevisionID=\"0\" Size=\"11\" "
              "Style=\"AllCaps\"/></ElementSettings>");

    QSFontDesc read;
    QSXMLFontAttributes::ReadFontSpec(*xml, read);
    EXPECT_EQ(xml->GetName(), "ElementSettings");
    QSFontSpec applied;
    QSXMLFontAttributes::ApplyFontDesc(applied, read);
    // The child has no attributes for the tracked changes, so the numbers and times of the
    // original cannot come back and the expected font has them at 0.
    QSFontSpec expected = font;
    expected.SetTrackedAdditionNumber(0);
    expected.SetTrackedDeletionNumber(0);
    expected.SetTrackedAdditionTimestamp(0);
    expected.SetTrackedDeletionTimestamp(0);
    EXPECT_EQ(applied, expected);
}

TEST(QSXMLFontAttributesTest, WithoutAFontSpecChildNothingIsRead) {
    // The Size on ElementSettings itself must not be taken for the font's: the attributes of a
    // FontSpec child are the ones that count.
    std::unique_ptr<QSXML> xml =
        ParsedTree("<ElementSettings Size=\"20\"><Behavior/></ElementSettings>");
    QSFontDesc read;
    QSXMLFontAttributes::ReadFontSpec(*xml, read);
    EXPECT_FALSE(read.IsAnyValid());
    EXPECT_EQ(xml->GetName(), "ElementSettings");
}

TEST(QSXMLFontAttributesTest, ApplyingSetsTheValidFieldsButNotTheTrackedChanges) {
    const QSFontSpec before("FreeMono", 12, QSFontSpec::kBold | QSFontSpec::kItalic,
                            QSColor::Black(), QSColor::White(), 0, 0, 4, 1, 0, 5, 0);
    QSFontDesc desc = QSFontDesc::MakeAddStyle(QSFontSpec::kUnderline);
    desc.SetTagNumber(0);
    desc.SetSize(14);
    // Set on purpose, as ApplyFontDesc has to pass them over: the font keeps its addition number 1
    // and its deletion time 0.
    desc.SetTrackedAdditionNumber(2);
    desc.SetTrackedDeletionTimestamp(9);
    QSFontSpec font = before;
    QSXMLFontAttributes::ApplyFontDesc(font, desc);
    EXPECT_EQ(font.GetName(), "FreeMono");
    EXPECT_EQ(font.GetSize(), 14);
    // The valid bits replace every bit of the font.
    EXPECT_EQ(font.GetStyle(), QSFontSpec::kUnderline);
    // A valid tag number of 0 removes the tag.
    EXPECT_EQ(font.GetTagNumber(), 0);
    EXPECT_EQ(font.GetTrackedAdditionNumber(), 1);
    EXPECT_EQ(font.GetTrackedDeletionTimestamp(), 0);

    QSFontSpec untouched = before;
    QSXMLFontAttributes::ApplyFontDesc(untouched, QSFontDesc());
    EXPECT_EQ(untouched, before);
}

TEST(QSXMLFontAttributesTest, TrackedChangesNameTheirWritersThroughFreshMarkups) {
    // Its list of writers has ann-id as number 1 and ben-id as number 2; the font keeps such a
    // number, the markup table the id.
    TrackedWriters document;
    QSFontDesc desc;
    desc.SetTrackedAdditionNumber(2);
    desc.SetTrackedAdditionTimestamp(1000);
    desc.SetTrackedDeletionNumber(1);
    desc.SetTrackedDeletionTimestamp(2000);

    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Text");
    // Makes one markup for the addition and one for the deletion. The element gets only their
    // identifiers and the times, so the writer has to be found through the table.
    QSXMLFontAttributes(*xml).WriteTrackedChanges(desc, &document.tracking);
    const std::string added = xml->GetAttribute("AdditionMarkupID");
    const std::string deleted = xml->GetAttribute("DeletionMarkupID");
    EXPECT_EQ(xml->GetAttribute("AdditionMarkupTimestamp"), "1000");
    EXPECT_EQ(xml->GetAttribute("DeletionMarkupTimestamp"), "2000");
    ASSERT_EQ(document.markups.GetEntries().size(), 2u);
    const QSWriterMarkups::Entry* addedEntry =
        document.markups.Find(QSUUIDTools::FromString(added));
    const QSWriterMarkups::Entry* deletedEntry =
        document.markups.Find(QSUUIDTools::FromString(deleted));
    ASSERT_NE(addedEntry, nullptr);
    ASSERT_NE(deletedEntry, nullptr);
    EXPECT_EQ(addedEntry->mType, "TextAdded");
    EXPECT_EQ(addedEntry->mWriterID, "ben-id");
    EXPECT_EQ(deletedEntry->mType, "TextDeleted");
    EXPECT_EQ(deletedEntry->mWriterID, "ann-id");

    QSFontDesc read;
    // The way back goes from the identifier to the markup, and from its writer id to the number in
    // the list: ben-id gives 2 again.
    QSXMLFontAttributes(*xml).ReadTrackedChanges(read, &document.tracking);
    EXPECT_TRUE(read.IsTrackedAdditionNumberValid());
    EXPECT_EQ(read.GetTrackedAdditionNumber(), 2);
    EXPECT_EQ(read.GetTrackedAdditionTimestamp(), 1000);
    EXPECT_EQ(read.GetTrackedDeletionNumber(), 1);
    EXPECT_EQ(read.GetTrackedDeletionTimestamp(), 2000);
    // Read without the script document's tables, the marks are dropped.
    QSFontDesc untracked;
    QSXMLFontAttributes(*xml).ReadTrackedChanges(untracked, nullptr);
    EXPECT_FALSE(untracked.IsAnyValid());
}

TEST(QSXMLFontAttributesTest, EachWrittenMarkGetsItsOwnIdentifier) {
    TrackedWriters document;
    const QSFontDesc desc = QSFontDesc::MakeTrackedAdditionNumber(1);
    std::set<std::string> ids;
    // The same description written twice gives two identifiers and two entries: a markup is not
    // shared, even for one writer.
    for (int run = 0; run < 2; ++run) {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Text");
        QSXMLFontAttributes(*xml).WriteTrackedChanges(desc, &document.tracking);
        ids.insert(xml->GetAttribute("AdditionMarkupID"));
    }
    EXPECT_EQ(ids.size(), 2u);
    ASSERT_EQ(document.markups.GetEntries().size(), 2u);
    for (const auto& [id, entry] : document.markups.GetEntries())
        EXPECT_EQ(entry.mWriterID, "ann-id");
}

TEST(QSXMLFontAttributesTest, MarksOfWritersOutsideTheListAreNotWritten) {
    TrackedWriters document;
    // The list ends at 2, so 3 names nobody. A time without a writer number is not written either,
    // and neither is a mark when there are no tables to enter it in.
    const struct {
        const char* name;
        QSFontDesc desc;
        QSXMLChangeTracking* tracking;
    } cases[] = {
        {"a writer number beyond the list", QSFontDesc::MakeTrackedAdditionNumber(3),
         &document.tracking},
        {"no writer", QSFontDesc::MakeTrackedAdditionTimestamp(5), &document.tracking},
        {"a text without a script document", QSFontDesc::MakeTrackedAdditionNumber(1), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Text");
        QSXMLFontAttributes(*xml).WriteTrackedChanges(c.desc, c.tracking);
        EXPECT_EQ(WrittenElements(*xml), "<Text/>");
    }
    // A refused mark must not leave an entry behind that no element refers to.
    EXPECT_TRUE(document.markups.GetEntries().empty());

    // The mark of a writer in the list stays when the other kind's number is beyond it.
    QSFontDesc beyond = QSFontDesc::MakeTrackedAdditionNumber(1);
    beyond.SetTrackedDeletionNumber(3);
    beyond.SetTrackedAdditionTimestamp(5);
    beyond.SetTrackedDeletionTimestamp(6);
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Text");
    // Addition and deletion are judged one by one. Number 3 also takes its time 6 with it, while
    // writer 1 keeps the time 5.
    QSXMLFontAttributes(*xml).WriteTrackedChanges(beyond, &document.tracking);
    EXPECT_EQ(xml->GetAttribute("AdditionMarkupTimestamp"), "5");
    EXPECT_FALSE(xml->HasAttribute("DeletionMarkupID"));
    EXPECT_FALSE(xml->HasAttribute("DeletionMarkupTimestamp"));
    ASSERT_EQ(document.markups.GetEntries().size(), 1u);
    const QSWriterMarkups::Entry* entry =
        document.markups.Find(QSUUIDTools::FromString(xml->GetAttribute("AdditionMarkupID")));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mWriterID, "ann-id");
}

TEST(QSXMLFontAttributesTest, TheKindOfTheMarkupDecidesWhatAMarkMeans) {
    // An expected 0 means that the field is not set. The identifier has to name a markup of kind
    // TextAdded or TextDeleted, and that markup's writer has to be in the list, or the mark is
    // dropped. The attribute that held the identifier does not decide the kind.
    const struct {
        const char* name;
        const char* type;
        const char* writerID;
        const char* element;
        int addedBy;
        int addedAt;
        int deletedBy;
        int deletedAt;
    } cases[] = {
        {"an insertion", "TextAdded", "ben-id",
         "<Text AdditionMarkupID=\"%s\" AdditionMarkupTimestamp=\"7\"/>", 2, 7, 0, 0},
        // Named as an insertion, but the table says deletion: its time is the deletion's.
        {"a deletion named as an insertion", "TextDeleted", "ben-id",
         "<Text AdditionMarkupID=\"%s\" AdditionMarkupTimestamp=\"7\" "
         "DeletionMarkupTimestamp=\"9\"/>",
         0, 0, 2, 9},
        {"a markup of another kind", "TextMoved", "ben-id", "<Text AdditionMarkupID=\"%s\"/>", 0, 0,
         0, 0},
        {"a writer the list lacks", "TextAdded", "cat-id", "<Text AdditionMarkupID=\"%s\"/>", 0, 0,
         0, 0},
        {"an identifier that is no markup", "TextAdded", "ben-id",
         "<Text AdditionMarkupID=\"00000000-0000-0000-0000-000000000001\"/>", 0, 0, 0, 0},
        {"a text that is no identifier", "TextAdded", "ben-id", "<Text DeletionMarkupID=\"ben\"/>",
         0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrackedWriters document;
        document.markups.SetMarkup(QSUUIDTools::FromString(kMarkID), c.type, c.writerID);
        char element[200];
        // The rows are format strings. Two of them have no %s, and snprintf ignores the argument
        // they do not use. The longest result stays below 130 characters; one that outgrew the
        // buffer would be cut and no longer be whole XML.
        std::snprintf(element, sizeof element, c.element, kMarkID);
        std::unique_ptr<QSXML> xml = ParsedTree(element);
        QSFontDesc read;
        QSXMLFontAttributes(*xml).ReadTrackedChanges(read, &document.tracking);
        EXPECT_EQ(read.HasTrackedAdditionNumber() ? read.GetTrackedAdditionNumber() : 0, c.addedBy);
        EXPECT_EQ(read.HasTrackedAdditionTimestamp() ? read.GetTrackedAdditionTimestamp() : 0,
                  c.addedAt);
        EXPECT_EQ(read.HasTrackedDeletionNumber() ? read.GetTrackedDeletionNumber() : 0,
                  c.deletedBy);
        EXPECT_EQ(read.HasTrackedDeletionTimestamp() ? read.GetTrackedDeletionTimestamp() : 0,
                  c.deletedAt);
    }
}
