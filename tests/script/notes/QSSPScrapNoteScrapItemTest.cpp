// A note on the clipboard: its stream form, and the older form of version 11.
#include "script/notes/QSSPScrapNoteScrapItem.h"
#include "OlderNoteForm.h"
#include "support/core/WrittenMemory.h"
#include "support/enginetext/EngineTextFixture.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Checks that a copied note keeps its anchor offsets, dates, writer and note fields through a
// write and a read, and that the layout of version 11 is turned into the present offsets. The
// older bytes are put together by hand with OlderNoteForm and read with the stream set to version
// 11. A pair that gives no usable anchor length must end in an exception.
class QSSPScrapNoteScrapItemTest : public qs::test::EngineTextTest {};

TEST_F(QSSPScrapNoteScrapItemTest, ItemsReadBackWhatTheyWrote) {
    QSScriptNote note(12);
    note.SetName("Watch the eggs");
    note.SetType("Props");
    note.SetColor(QSColor(1, 2, 3));
    const QSWriter writer("Ann", QSColor(4, 5, 6), "ann-id");
    const QSSPScrapNoteScrapItem written(note, 3, 7, 5, "2021-03-04T21:05:00",
                                         "2021-03-05T10:00:00", writer);
    const auto memory = qs::test::ObjectMemory(written);

    QSSPScrapNoteScrapItem read;
    // An item that has read nothing yet has the paragraph offset -1, so the 3 found later must
    // come from the stream.
    EXPECT_EQ(read.GetParagraphOffset(), -1);
    QSIStream stream(memory.get());
    stream.ReadObject(read);
    // The base class is named outright because its name holds the copy tag, while the note's title
    // is kept in the note itself.
    EXPECT_EQ(read.QSNameObject::GetName(), QSSPScrapNoteScrapItem::kCopyTag);
    EXPECT_EQ(read.GetParagraphOffset(), 3);
    EXPECT_EQ(read.GetAnchorOffset(), 7);
    EXPECT_EQ(read.GetAnchorLength(), 5);
    EXPECT_EQ(read.GetNote().GetId(), 12);
    EXPECT_EQ(read.GetNote().GetName(), "Watch the eggs");
    EXPECT_EQ(read.GetNote().GetType(), "Props");
    EXPECT_EQ(read.GetCreatedText(), "2021-03-04T21:05:00");
    EXPECT_EQ(read.GetModifiedText(), "2021-03-05T10:00:00");
    EXPECT_EQ(read.GetWriter().GetID(), "ann-id");
    EXPECT_EQ(qs::test::ObjectMemory(read)->GetLength(), memory->GetLength());
}

// The older form: the note, one offset and a pair.
std::unique_ptr<QSMemObject> Version11Item(int offset, int first, int second) {
    // The order of these writes is the layout: tag, note, offset, pair. Version11Item's callers
    // read it back in the same order.
    return qs::test::WrittenMemory([&](QSOStream& stream) {
        stream.WriteString(QSSPScrapNoteScrapItem::kCopyTag);
        stream.WriteObject(qs::test::OlderNoteForm("Old"));
        stream.WriteInt32(offset);
        stream.WritePoint({first, second});
    });
}

TEST_F(QSSPScrapNoteScrapItemTest, Version11TakesOneOffsetAndAPair) {
    const auto memory = Version11Item(5, 2, 9);
    QSIStream stream(memory.get());
    // The version must be set before Read, since it decides which layout the bytes are taken for.
    stream.SetVersion(11);
    QSSPScrapNoteScrapItem read;
    read.Read(stream);
    EXPECT_EQ(read.GetParagraphOffset(), 5);
    EXPECT_EQ(read.GetAnchorOffset(), 5);
    // The pair is a start and an end, so the length is 9 - 2 = 7, while the single offset 5 serves
    // as both the paragraph and the anchor offset.
    EXPECT_EQ(read.GetAnchorLength(), 7);
    EXPECT_EQ(read.GetNote().GetName(), "Old");
}

TEST_F(QSSPScrapNoteScrapItemTest, AVersion11PairThatSpansNoAnchorIsRefused) {
    // Backwards, and further apart than any length.
    for (const auto& [first, second] : {std::pair{9, 2}, std::pair{-2130628607, 758219137}}) {
        // The pair 9, 2 gives -7. The second pair is 2888847744 apart, more than the 2147483647 an
        // int can hold, so a plain int subtraction would overflow before any check of its result.
        const auto memory = Version11Item(5, first, second);
        QSIStream stream(memory.get());
        stream.SetVersion(11);
        QSSPScrapNoteScrapItem read;
        EXPECT_THROW(read.Read(stream), QSException) << first << " " << second;
    }
}

} // namespace
