#include "xml/paragraphs/QSXMLRozavRunText.h"

#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineRuns.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/FakeImageDecoder.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// A run, or a picture where a run would stand.
enum class Picture { kNone, kDecoded, kUndecodable };

struct Piece {
    std::string characters;
    QSFontDesc desc;
    Picture picture = Picture::kNone;
};

const Piece kPicture{"", {}, Picture::kDecoded};
const Piece kUndecodablePicture{"", {}, Picture::kUndecodable};

QSFontDesc Bold() {
    return QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold));
}

QSFontDesc ItalicAt(int size) {
    QSFontDesc desc = QSFontDesc::MakeAddStyle(int(QSFontSpec::kItalic));
    desc.SetSize(size);
    return desc;
}

QSFontDesc Underlined() {
    return QSFontDesc::MakeExactStyle(int(QSFontSpec::kUnderline));
}

// Every field, as a file gives a run.
QSFontDesc Whole(int size, int style) {
    return QSFontDesc(QSFontSpec("Courier Final Draft", size, style, QSColor::Black(),
                                 QSColor::White(), 0, 0, 0, 0, 0, 0, 0));
}

QSFontDesc Red() {
    return QSFontDesc::MakeTextColor(QSColor(0xFFFF, 0, 0));
}

QSFontDesc Revised() {
    QSFontDesc desc = QSFontDesc::MakeCustomStyle(3);
    desc.SetTrackedAdditionNumber(2);
    return desc;
}

template <typename Record> std::vector<uint8_t> BytesOf(const Record& record, int64_t count) {
    const auto* at = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(at, at + count);
}

// An object's record lies at an address of its own in each text: the format holds what it
// shows and how many formats share it instead.
std::vector<uint8_t> FormatBytes(style_info style) {
    const auto ref = reinterpret_cast<mem_reference>(style.embed_object);
    style.embed_object = 0;
    std::vector<uint8_t> bytes = BytesOf(style, kPgStyleCompareBytes);
    if (ref) {
        const QSEmbeddedImage image(ref);
        const std::string id = QSUUIDTools::ToString(image.GetId());
        bytes.insert(bytes.end(), id.begin(), id.end());
        PgEngineLocked<pg_embed_rec> object(ref);
        for (const int64_t field : {object->embed_type, object->width, object->height,
                                    object->descent, object->share_count}) {
            const std::vector<uint8_t> value = BytesOf(field, sizeof field);
            bytes.insert(bytes.end(), value.begin(), value.end());
        }
    }
    return bytes;
}

// The format record of every character and of its paragraph, and the caret's: what the two ways
// of appending must leave alike.
std::vector<std::vector<uint8_t>> Formats(QSRozavText& text) {
    PgEngineRecordLock rec(text.GetRozavRef());
    std::vector<std::vector<uint8_t>> formats;
    for (int64_t i = 0; i < rec->text_size; ++i) {
        formats.push_back(FormatBytes(*PgEngineStyleAt(rec.Get(), i)));
        PgEngineUnlockMemory(rec->style_table);
        formats.push_back(BytesOf(*PgEngineParInfoAt(rec.Get(), i), kPgParCompareBytes));
        PgEngineUnlockMemory(rec->par_table);
    }
    style_info caret;
    PgEngineGetRecord(rec->style_table, rec->insert_style, &caret);
    formats.push_back(FormatBytes(caret));
    return formats;
}

int64_t ChangeCount(QSRozavText& text) {
    return PgEngineRecordLock(text.GetRozavRef())->change_count;
}

class QSXMLRozavRunTextTest : public EngineTextTest {
protected:
    // A text that already ends in a heading, in bold from its caret on, as a paragraph's style
    // sheet leaves a text before its runs come; paged, it has a paginated copy that takes every
    // change too.
    std::shared_ptr<QSRozavText> NewStartedText(bool paged = false) {
        std::shared_ptr<QSRozavText> text = NewText();
        if (paged) {
            auto pages = std::make_shared<QSMultiPageText>(nullptr, nullptr);
            pages->CreateLinkedText();
            text = pages;
        }
        text->Drawing().SetPageAreaBounds({0, 0, 612, 792});
        text->InsertText("INT. HOUSE\r", range::DOCUMENT, false, false);
        text->ApplyFontSpec(Bold(), QSRangeSpec(text->GetTextLength()), false);
        return text;
    }
    // A picture of a new image whose data decodes to the size, or is no picture at all.
    QSEmbeddedImage NewPicture(bool decodable) {
        const QSGenericDimension<int> size =
            decodable ? QSGenericDimension<int>{40, 30} : QSGenericDimension<int>{-1, -1};
        QSEmbeddedImage picture(QSUUIDTools::Generate(), size);
        const std::shared_ptr<QSImage> record = picture.GetImage();
        record->SetBytes(decodable ? FakePictureBytes(40, 30) : std::string("no picture"));
        record->Load(&*mDecoder);
        return picture;
    }

    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> mStore;
    ScopedFake<QSImageDecoder, FakeImageDecoder> mDecoder;
};

} // namespace

// The runs a paragraph brings are collected and go into the text at once: each in the format it
// would have had appended on its own, the caret's format after them as it was. A picture among
// them is collected with them, over the format of the character before it, and the text after
// it takes that format made plain, as typing after a picture does.
TEST_F(QSXMLRozavRunTextTest, BufferedRunsTakeTheFormatsOfRunsAppendedOneByOne) {
    struct Case {
        const char* name;
        std::vector<Piece> runs;
    };
    const Case cases[] = {
        {"runs without formats", {{"Bob ", {}}, {"enters.", {}}}},
        {"bold, italic and larger, plain again",
         {{"Bob ", Bold()}, {"enters ", ItalicAt(18)}, {"slowly.", {}}}},
        {"an exact style over the caret's", {{"Hi ", Underlined()}, {"there", Underlined()}}},
        {"another font and a colour",
         {{"ring ", QSFontDesc::MakeFontName("Helvetica")}, {"RING", Red()}}},
        {"a revision and a tracked addition", {{"Old ", {}}, {"new", Revised()}, {" end", {}}}},
        {"an empty run between", {{"Bob", Bold()}, {"", ItalicAt(14)}, {" sits.", {}}}},
        {"every field, as a file gives it",
         {{"Bob ", Whole(12, 0)},
          {"enters", Whole(12, int(QSFontSpec::kBold))},
          {".", Whole(12, 0)}}},
        {"paragraph breaks inside runs", {{"One\rTwo", Bold()}, {"\rThree", Red()}}},
        {"runs longer than the engine's work buffer",
         {{std::string(5000, 'x'), Bold()}, {std::string(4096, 'y'), {}}}},
        {"a picture before any run is collected", {kPicture, {"Look", Bold()}, {" here", {}}}},
        {"a picture between runs of two formats",
         {{"Look ", Red()}, kPicture, {" there", ItalicAt(14)}}},
        {"a picture first in a paragraph", {{"One\r", Bold()}, kPicture, {"Two", {}}}},
        {"two pictures in a row", {{"Look", Red()}, kPicture, kPicture, {"end", {}}}},
        {"a picture last", {{"Look ", ItalicAt(18)}, kPicture}},
        {"a picture among many runs",
         {{"a", Bold()},
          {"b", Red()},
          {"c", {}},
          kPicture,
          {"d", Whole(12, 0)},
          {"e", Revised()},
          {"f", Underlined()}}},
        {"a picture whose data is no picture",
         {{"Look ", Red()}, kUndecodablePicture, {" there", Bold()}}},
    };
    for (const bool paged : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (paged ? ", paged" : ""));
            std::shared_ptr<QSRozavText> buffered = NewStartedText(paged);
            std::shared_ptr<QSRozavText> direct = NewStartedText(paged);
            QSXMLRozavRunText bufferedRuns(*buffered);
            QSXMLRozavRunText directRuns(*direct);
            // Two runs first, so that the case's own are collected.
            for (QSXMLRunText* runs :
                 std::initializer_list<QSXMLRunText*>{&bufferedRuns, &directRuns}) {
                runs->AppendRun("Hi", {});
                runs->AppendRun(" ", {});
            }
            for (const Piece& run : c.runs) {
                if (run.picture == Picture::kNone) {
                    bufferedRuns.AppendRun(run.characters, run.desc);
                    directRuns.QSXMLRunText::AppendRun(run.characters, run.desc);
                    continue;
                }
                const QSEmbeddedImage picture = NewPicture(run.picture == Picture::kDecoded);
                bufferedRuns.AppendObject(picture);
                direct->Embedded().InsertEmbeddedRefAt(
                    picture, QSPositionSpec(direct->GetTextLength()), false);
            }
            bufferedRuns.EndRuns();
            EXPECT_EQ(buffered->GetText(range::DOCUMENT, 0), direct->GetText(range::DOCUMENT, 0));
            EXPECT_EQ(Formats(*buffered), Formats(*direct));
            EXPECT_EQ(buffered->GetSelection(), direct->GetSelection());
            if (paged) {
                QSRozavText& copy = *buffered->GetLinkedText();
                EXPECT_EQ(copy.GetText(range::DOCUMENT, 0), direct->GetText(range::DOCUMENT, 0));
                EXPECT_EQ(Formats(copy), Formats(*direct->GetLinkedText()));
            }
        }
    }
}

TEST_F(QSXMLRozavRunTextTest, RunsGoIntoTheTextInOneChangeBeforeAnythingReadsIt) {
    for (const bool paged : {false, true}) {
        SCOPED_TRACE(paged ? "paged" : "plain");
        std::shared_ptr<QSRozavText> text = NewStartedText(paged);
        std::vector<QSRozavText*> texts = {text.get()};
        if (paged)
            texts.push_back(text->GetLinkedText().get());
        const int start = text->GetTextLength();
        QSXMLRozavRunText runs(*text);
        // The first two runs of a stretch go in at once; those after them are collected.
        runs.AppendRun("Bob ", Bold());
        runs.AppendRun("and Al ", {});
        std::vector<int64_t> before;
        for (QSRozavText* each : texts) {
            EXPECT_EQ(each->GetTextLength(), start + 11);
            before.push_back(ChangeCount(*each));
        }
        runs.AppendRun("enter.", ItalicAt(18));
        runs.AppendRun(" Slowly.", {});
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(ChangeCount(*texts[i]), before[i]);
            EXPECT_EQ(texts[i]->GetTextLength(), start + 11);
        }

        // Asked through the run text, the texts hold the runs, merged in one change each.
        EXPECT_EQ(runs.GetTextLength(), start + 25);
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(ChangeCount(*texts[i]), before[i] + 1);
            EXPECT_EQ(texts[i]->GetTextLength(), start + 25);
        }
        EXPECT_EQ(runs.GetText(QSGenericRange<int>(start, start + 25)),
                  "Bob and Al enter. Slowly.");
        const QSFontDesc italic = runs.GetFontSpec(QSGenericRange<int>(start + 11, start + 17));
        EXPECT_EQ(italic.GetSize(), 18);
        EXPECT_TRUE(italic.GetStyle() & QSFontSpec::kItalic);
    }
}

// A caret that does not stand at the end takes no part in what is appended there, and nothing
// is collected: the runs go in one by one.
TEST_F(QSXMLRozavRunTextTest, RunsAppendedAwayFromTheCaretGoInAtOnce) {
    std::shared_ptr<QSRozavText> text = NewStartedText();
    text->SetSelectionRange(QSRangeSpec(0, 3), false);
    QSXMLRozavRunText runs(*text);
    for (const char* run : {"Bob", " and ", "Al"})
        runs.AppendRun(run, Bold());
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "INT. HOUSE\rBob and Al");
    EXPECT_EQ(text->GetSelection(), QSGenericRange<int>(0, 3));
}
