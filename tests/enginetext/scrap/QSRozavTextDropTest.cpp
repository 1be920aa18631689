/*
 * Pastes scraps from raw memory and drops maps of typed data into a text that starts as "Hello
 * world", then checks the text, the answered range and the beeps. The data is built as bytes, so
 * each item has to be read back before it can reach the text. The two ways in fail differently:
 * PasteFromMemory throws on bytes it cannot read, while DropText beeps and answers a caret at the
 * drop offset. The image fixture builds on the text fixture and adds a data store, a decoder and a
 * folder of files.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/core/WrittenMemory.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/text/FakeImageDecoder.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

class QSRozavTextDropTest : public EngineTextTest {
protected:
    void SetUp() override {
        EngineTextTest::SetUp();
        // Inserting over DOCUMENT replaces whatever the text holds, so the same call also serves
        // to reset it in the middle of a test.
        mText.InsertText("Hello world", range::DOCUMENT, false, false);
    }
    std::string Whole(QSRozavText& text) { return text.GetText(range::DOCUMENT, 0); }
    // A scrap of the source's range, as the copy command puts it on the clipboard.
    std::unique_ptr<QSMemObject> CopyOf(const std::string& source, int start, int end) {
        // The source text ends with this call. What goes out is the memory the scrap was written
        // to, so the caller need not keep the source.
        QSRozavText from(nullptr, nullptr, nullptr, true);
        from.InsertText(source, range::DOCUMENT, false, false);
        return ObjectMemory(*from.GetScrapper().MakeScrap(QSRangeSpec(start, end), false));
    }

    QSRozavText mText{nullptr, nullptr, nullptr, true};
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiaison;
};

TEST_F(QSRozavTextDropTest, PasteFromMemoryPastesTheScrapWithSmartSpacing) {
    // "brave" copied as a word between two letters takes a space on each side.
    const std::unique_ptr<QSMemObject> memory = CopyOf("a brave b", 2, 7);
    // Offset 5 lies between "Hello" and the blank after it. One blank goes in before "brave" and
    // none behind it, where one already stands. The answered range starts at that new blank, not
    // at the word.
    const Range pasted = mText.PasteFromMemory(*memory, QSRangeSpec(5, 5));
    EXPECT_EQ(Whole(mText), "Hello brave world");
    EXPECT_EQ(pasted.start, 5);
}

TEST_F(QSRozavTextDropTest, PasteFromMemoryOverASelectionUnderChangeTracking) {
    // Declared before the text that holds a pointer to it, so that it is destroyed after the text.
    TwoWriterTracker tracker;
    QSRozavText tracked(nullptr, nullptr, &tracker, true);
    // Text that was there before the tracking began.
    tracker.SetTrackingState(0);
    tracked.InsertText("Hello world", range::DOCUMENT, false, false);
    tracker.SetTrackingState(1);
    const std::unique_ptr<QSMemObject> memory = CopyOf("there", 0, 5);
    const Range pasted = tracked.PasteFromMemory(*memory, QSRangeSpec(6, 11));
    // The replaced word stays, marked deleted, before the writer's addition.
    EXPECT_EQ(Whole(tracked).substr(6), "worldthere");
    // The selection from 6 to 11 stays in the text, so the five new units run from 11 to 16.
    EXPECT_EQ(pasted, Range(11, 16));
    EXPECT_EQ(tracked.GetFontSpec(QSRangeSpec(6, 11)).GetTrackedDeletionNumber(), 1);
    EXPECT_EQ(tracked.GetFontSpec(QSRangeSpec(pasted)).GetTrackedAdditionNumber(), 1);
}

TEST_F(QSRozavTextDropTest, MemoryWithoutAScrapIsRefusedBeforeTheTextChanges) {
    // Kept outside the table because the "cut short" case captures it by reference and reads its
    // bytes when the loop calls it.
    const std::unique_ptr<QSMemObject> scrap = CopyOf("Some text", 0, 9);
    const struct {
        const char* name;
        std::function<std::unique_ptr<QSMemObject>()> memory;
    } cases[] = {
        {"empty", [] { return std::make_unique<QSMemObject>(0, 256); }},
        {"an absent object", [] { return WrittenMemory([](QSOStream& s) { s.WriteInt32(-1); }); }},
        {"cut short",
         [&] {
             auto cut = std::make_unique<QSMemObject>(0, 256);
             cut->Write(scrap->GetData(), scrap->GetLength() / 2);
             return cut;
         }},
        {"a frame longer than the data",
         [] { return WrittenMemory([](QSOStream& s) { s.WriteInt32(4000); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QSMemObject> memory = c.memory();
        // The range selects "Hello", so a paste that deleted the selection before reading the
        // memory would leave " world" and fail the next check. The text is shared by the cases, so
        // each one also relies on the case before it having changed nothing.
        EXPECT_THROW(mText.PasteFromMemory(*memory, QSRangeSpec(0, 5)), QSException);
        EXPECT_EQ(Whole(mText), "Hello world");
    }
}

TEST_F(QSRozavTextDropTest, ADropTakesTheScrapBeforePlainText) {
    QSDragDataMap data;
    data[kQSRozavScrapClipboardType.ToString()] = CopyOf("big", 0, 3);
    data[kQSPlainTextClipboardType.ToString()] = StringsMemory({"plain"});
    // The whole copied text asks for a space after it, before the letter that follows.
    const Range dropped = mText.DropText(data, 6);
    EXPECT_EQ(Whole(mText), "Hello big world");
    // Three letters and the added blank make four units, from 6 to 10: the range takes in the
    // blank as well as the copied word.
    EXPECT_EQ(dropped, Range(6, 10));
}

TEST_F(QSRozavTextDropTest, PlainTextIsOneLengthPrefixedString) {
    QSDragDataMap data;
    // The blank after "new" is part of the string itself. The second string is left unread, so the
    // range is four units long.
    data[kQSPlainTextClipboardType.ToString()] = StringsMemory({"new ", "ignored"});
    const Range dropped = mText.DropText(data, 6);
    EXPECT_EQ(Whole(mText), "Hello new world");
    EXPECT_EQ(dropped, Range(6, 10));
}

TEST_F(QSRozavTextDropTest, ADropOfNoKnownTypeAnswersACaret) {
    QSDragDataMap data;
    data["public.png"] = StringsMemory({"x"});
    // Data of an unknown type is no error: the answer is the empty range at the drop offset, and
    // unlike unreadable data it brings no beep.
    EXPECT_EQ(mText.DropText(data, 3), Range(3, 3));
    EXPECT_EQ(Whole(mText), "Hello world");
    EXPECT_TRUE(mLiaison->mBeeps.empty());
}

namespace {

// Drops of image files from a folder of fake pictures.
class QSRozavTextImageDropTest : public QSRozavTextDropTest {
protected:
    void SetUp() override {
        QSRozavTextDropTest::SetUp();
        mFolder.WriteFile("a.png", FakePictureBytes(40, 30));
        mFolder.WriteFile("b.png", FakePictureBytes(20, 10));
        // The name ends like a picture's but the bytes are words, so a refusal has to come from
        // the content.
        mFolder.WriteFile("notes.png", "plain words");
    }
    std::string Path(const std::string& name) const { return (mFolder.Path() / name).string(); }
    // The image of the picture at the offset, or null when there is none.
    std::shared_ptr<QSImage> ImageAt(int offset) {
        const mem_reference embed = mText.Embedded().GetEmbedRecordAt(offset);
        return embed ? QSEmbeddedImage(embed).GetImage() : nullptr;
    }

    // Both arguments name the same class, so these tests run with a plain store and not with a
    // recording or scripted one.
    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> mStore;
    ScopedFake<QSImageDecoder, FakeImageDecoder> mDecoder;
    QSTemporaryFolder mFolder;
};

} // namespace

TEST_F(QSRozavTextImageDropTest, TwoImagesThenAScrapFourUnitsOn) {
    QSDragDataMap data;
    data[kQSFileListClipboardType.ToString()] = StringsMemory({Path("a.png"), Path("b.png")});
    data[kQSRozavScrapClipboardType.ToString()] = CopyOf("big ", 0, 4);
    const Range dropped = mText.DropText(data, 6);
    // Each picture takes two units of the text: the first sits at 6, the second at 8, and the
    // scrap follows at 10. The answered range covers the scrap and leaves the pictures out.
    EXPECT_EQ(dropped.start, 10);
    EXPECT_EQ(mText.GetText(QSRangeSpec(dropped), 0), "big ");
    EXPECT_EQ(mText.GetTextLength(), 11 + 4 + 4);
    ASSERT_NE(ImageAt(6), nullptr);
    EXPECT_EQ(ImageAt(6)->GetPath(), Path("a.png"));
    ASSERT_NE(ImageAt(8), nullptr);
    EXPECT_EQ(ImageAt(8)->GetPath(), Path("b.png"));
    EXPECT_TRUE(mLiaison->mBeeps.empty());
}

TEST_F(QSRozavTextImageDropTest, AFileThatIsNoPictureEndsTheDropAndKeepsThePicturesBefore) {
    for (const char* refused : {"notes.png", "missing.png"}) {
        SCOPED_TRACE(refused);
        // Clears out the picture that the round before left in the text; without this the offsets
        // and the length below would be wrong in the second round.
        mText.InsertText("Hello world", range::DOCUMENT, false, false);
        mLiaison->mBeeps.clear();
        QSDragDataMap data;
        data[kQSFileListClipboardType.ToString()] =
            StringsMemory({Path("a.png"), Path(refused), Path("b.png")});
        data[kQSRozavScrapClipboardType.ToString()] = CopyOf("big ", 0, 4);
        // The answer is a caret at the drop offset, even though a picture has already gone in
        // there.
        EXPECT_EQ(mText.DropText(data, 6), Range(6, 6));
        EXPECT_EQ(mLiaison->mBeeps, std::vector<int32_t>{0});
        // The first picture stays; the later picture and the scrap never come in.
        EXPECT_EQ(mText.GetTextLength(), 11 + 2);
        ASSERT_NE(ImageAt(6), nullptr);
        EXPECT_EQ(ImageAt(6)->GetPath(), Path("a.png"));
        // The picture's two units push "world" from 6 to 8.
        EXPECT_EQ(mText.GetText(QSRangeSpec(8, 13), 0), "world");
    }
}

// Where PasteFromMemory would throw, a drop turns unreadable data into a single beep and leaves
// the text alone. The drops use offset 6, so a caret there is told apart from a default range.
TEST_F(QSRozavTextDropTest, ItemsThatCannotBeReadChangeNothingAndBeep) {
    const struct {
        const char* name;
        const QSFourCharCode& type;
        std::function<std::unique_ptr<QSMemObject>()> memory;
    } cases[] = {
        {"a scrap of nothing", kQSRozavScrapClipboardType,
         [] { return std::make_unique<QSMemObject>(0, 256); }},
        {"a scrap cut short", kQSRozavScrapClipboardType,
         [] { return WrittenMemory([](QSOStream& s) { s.WriteInt32(400).WriteInt32(1); }); }},
        {"a text longer than its bytes", kQSPlainTextClipboardType,
         [] {
             // The length claims 1 << 30 units of text with only a few bytes behind it, so it has
             // to be checked against the data left and not taken at its word.
             return WrittenMemory([](QSOStream& s) { s.WriteInt32(1 << 30).WriteString("x"); });
         }},
        {"a file name longer than its bytes", kQSFileListClipboardType,
         [] {
             // The first name is complete; the second claims a length of 99 and has no bytes
             // behind it.
             return WrittenMemory([](QSOStream& s) { s.WriteString("/a.png").WriteInt32(99); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mLiaison->mBeeps.clear();
        QSDragDataMap data;
        data[c.type.ToString()] = c.memory();
        EXPECT_EQ(mText.DropText(data, 6), Range(6, 6));
        EXPECT_EQ(Whole(mText), "Hello world");
        EXPECT_EQ(mLiaison->mBeeps, std::vector<int32_t>{0});
    }
}
