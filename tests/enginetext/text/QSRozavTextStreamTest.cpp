/*
 * Writes a styled text into memory, reads it into a second text that already holds other words,
 * and checks that characters, fonts and indents match. The second text is then written as well and
 * the two byte sequences are compared, which also covers written state that no accessor is asked
 * about.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
namespace range = qs::textinterface::range;

// A text written to a stream and read back into another is the same text: characters, styles
// and paragraph formats.
TEST_F(EngineTextTest, ATextWrittenAndReadBackIsTheSameText) {
    std::shared_ptr<QSRozavText> text = NewText();
    // Only this text is given page bounds here. The copy is not, and the byte comparison at the
    // end must hold all the same.
    text->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    // The four escaped bytes are a single character in UTF-8, one that needs a surrogate pair in
    // UTF-16, so the round trip is not limited to plain ASCII.
    text->InsertText("INT. HOUSE\rBob enters. \xF0\x9F\x8E\xAC\rBOB\rHi.", range::DOCUMENT, false,
                     false);
    QSFontDesc bold = QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold));
    bold.SetSize(14);
    // Offsets 15 to 21 are the word "enters" in the second paragraph.
    text->ApplyFontSpec(bold, QSRangeSpec(15, 21), false);
    text->SetParagraphSpec(QSParagraphDesc::MakeLeftIndent(144), QSRangeSpec(0, 5));

    QSMemObject memory(1024, 1024);
    {
        QSOStream output(&memory);
        output.WriteObject(static_cast<const QSStreamObject&>(*text));
    }
    // Reading begins at the current position, which must go back to the start after the writing.
    memory.SetPosition(0);
    std::shared_ptr<QSRozavText> copy = NewText();
    copy->InsertText("to be replaced", range::DOCUMENT, false, false);
    {
        QSIStream input(&memory);
        input.ReadObject(static_cast<QSStreamObject&>(*copy));
    }

    EXPECT_EQ(copy->GetText(range::DOCUMENT, 0), text->GetText(range::DOCUMENT, 0));
    // The last range mixes changed and unchanged type, so the validity flags are compared along
    // with the values.
    for (const QSRangeSpec& part : {QSRangeSpec(0, 10), QSRangeSpec(15, 21), QSRangeSpec(11, 30)}) {
        const QSFontDesc want = text->GetFontSpec(part);
        const QSFontDesc got = copy->GetFontSpec(part);
        EXPECT_EQ(got.IsSizeValid(), want.IsSizeValid());
        EXPECT_EQ(got.GetSize(), want.GetSize());
        EXPECT_EQ(got.GetValidStyleMask(), want.GetValidStyleMask());
        EXPECT_EQ(got.GetStyle(), want.GetStyle());
    }
    EXPECT_EQ(copy->GetParagraphSpec(QSRangeSpec(0, 5)).GetLeftIndent(), 144);
    EXPECT_EQ(copy->GetParagraphSpec(QSRangeSpec(12, 14)).GetLeftIndent(),
              text->GetParagraphSpec(QSRangeSpec(12, 14)).GetLeftIndent());

    // Written again, the copy gives the same bytes.
    QSMemObject again(1024, 1024);
    {
        QSOStream output(&again);
        output.WriteObject(static_cast<const QSStreamObject&>(*copy));
    }
    // The lengths are passed along, so a zero byte in the data does not cut the comparison short.
    EXPECT_EQ(std::string(again.GetData(), size_t(again.GetLength())),
              std::string(memory.GetData(), size_t(memory.GetLength())));
}
