/*
 * Exercises a picture embedded in a text from insertion to drawing, hiding, serialising and
 * release. A picture carries an identifier and a size, while its bytes and decoded image sit in a
 * record that QSLinkedDataStore finds by that identifier and keeps while some text or the scrap
 * holds it. The tests insert pictures into texts, then compare the engine's embed records, the
 * store's holders and the drawing log with what was put in. The store and the decoder are fakes
 * scoped to each test, so no record outlives the test that made it. A second fixture adds a
 * temporary folder to insert pictures from image files.
 */
#include "enginetext/embedded/QSEmbeddedImage.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineRuns.h"
#include "enginetext/embedded/QSEmbeddedImageToText.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/pages/QSShowHideImagesCommand.h"
#include "enginetext/text/QSImageFileInsertion.h"
#include "support/core/QSTestFolders.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/FakeImageDecoder.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

class QSEmbeddedImageTest : public EngineTextTest {
protected:
    // A picture of a new image whose data is a fake picture of the size.
    QSEmbeddedImage NewPicture(QSGenericDimension<int> size) {
        // The size is given here and again in the bytes, so the picture and its decoded image
        // agree from the start. The record returned by GetImage is shared, which is why loading it
        // also serves later pictures built from the same identifier.
        QSEmbeddedImage picture(QSUUIDTools::Generate(), size);
        const std::shared_ptr<QSImage> record = picture.GetImage();
        record->SetBytes(FakePictureBytes(size.width, size.height));
        record->Load(&*mDecoder);
        return picture;
    }
    // Reads the size the engine lays out with, which can differ from QSEmbeddedImage::GetSize:
    // hidden images and pictures still without data have a record of 0 by 0. The lock lasts only
    // for this call, so callers may change the text afterwards.
    static QSGenericDimension<int> RecordSize(mem_reference embed) {
        PgEngineLocked<pg_embed_rec> record(embed);
        return {static_cast<int>(record->width), static_cast<int>(record->height)};
    }

    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> mStore;
    ScopedFake<QSImageDecoder, FakeImageDecoder> mDecoder;
    ScopedFixedWidthLayout mLayout;
};

} // namespace

TEST_F(QSEmbeddedImageTest, AnInsertedPictureIsHeldByItsTextAndTheScrap) {
    const auto text = NewText();
    text->InsertText("ab", range::DOCUMENT, false, false);
    const QSEmbeddedImage picture = NewPicture({40, 30});
    const mem_reference embed =
        text->Embedded().InsertEmbeddedRefAt(picture, QSPositionSpec(1), true);

    // Built from the engine record alone, so the kind, identifier and size below must have
    // survived the insertion.
    const QSEmbeddedImage read(embed);
    EXPECT_EQ(read.GetKind(), QSEmbeddedRef::kEmbeddedData);
    EXPECT_EQ(read.GetId(), picture.GetId());
    EXPECT_EQ(read.GetSize(), (QSGenericDimension<int>{40, 30}));
    // An embedded object takes two units of the text: 2 for "ab" and 2 for the picture make 4.
    EXPECT_EQ(text->GetTextLength(), 4);
    QSLinkedDataStore& store = QSLinkedDataStore::Instance();
    EXPECT_EQ(store.GetHeldBy(text->GetUUID()).count(picture.GetId()), 1u);
    EXPECT_EQ(store.GetHeldBy(QSLinkedDataStore::GetScrapUUID()).count(picture.GetId()), 1u);
}

TEST_F(QSEmbeddedImageTest, PicturesShareOneStyleOfScaleOneHundredAndOtherObjectsTakeNone) {
    const auto text = NewText();
    text->InsertText("ab", range::DOCUMENT, false, false);
    QSEmbeddedRef other(QSEmbeddedRef::kDualDialogue);
    other.SetSize({30, 20});
    // Each object takes two units, so the offsets step by two. The first picture covers 1 and 2,
    // the other object 3 and 4, the second picture 5 and 6, and "b" ends up at 7.
    text->Embedded().InsertEmbeddedRefAt(NewPicture({40, 30}), QSPositionSpec(1), true);
    text->Embedded().InsertEmbeddedRefAt(other, QSPositionSpec(3), true);
    text->Embedded().InsertEmbeddedRefAt(NewPicture({20, 10}), QSPositionSpec(5), true);
    const auto overlayAt = [&](int offset) {
        PgEngineRecordLock rec(text->GetRozavRef());
        const int16_t overlay = PgEngineStyleAt(rec.Get(), offset)->styles[kPgStyleOverlay];
        // The overlay is copied out before style_table is unlocked, so the lambda hands back a
        // number and no pointer into the table.
        PgEngineUnlockMemory(rec->style_table);
        return overlay;
    };
    const int16_t pictures = overlayAt(1);
    // Zero means no overlay style, as the plain "a" at offset 0 and the dual dialogue object at 3
    // show. Without this check the equality below would also hold if neither picture had a style.
    EXPECT_NE(pictures, 0);
    EXPECT_EQ(overlayAt(5), pictures);
    EXPECT_EQ(overlayAt(3), 0);
    EXPECT_EQ(overlayAt(0), 0);
    style_info definition;
    ASSERT_TRUE(PgEngineGetNamedStyle(text->GetRozavRef(), pictures, &definition));
    EXPECT_EQ(definition.scale, 100);
    // The font index of none.
    EXPECT_EQ(definition.font_index, -1);
}

TEST_F(QSEmbeddedImageTest, ATextThatGoesLetsGoOfItsDataAndTheScrapKeepsWhatItHolds) {
    QSLinkedDataStore& store = QSLinkedDataStore::Instance();
    const QSUUID scrap = QSLinkedDataStore::GetScrapUUID();
    const QSEmbeddedImage kept = NewPicture({40, 30});
    const QSEmbeddedImage dropped = NewPicture({20, 10});
    // Declared outside the block because the store is asked about this holder after its text has
    // been destroyed.
    QSUUID holder;
    {
        const auto text = NewText();
        holder = text->GetUUID();
        text->Embedded().InsertEmbeddedRefAt(kept, QSPositionSpec(0), true);
        text->Embedded().InsertEmbeddedRefAt(dropped, QSPositionSpec(0), true);
        ASSERT_EQ(store.GetHeldBy(holder).size(), 2u);
        // Takes away this text's hold on the data and no other. The two holds on a picture, the
        // text's and the scrap's, are counted apart.
        text->Embedded().UnregisterEmbeddedData(dropped);
        EXPECT_EQ(store.GetHeldBy(holder).count(dropped.GetId()), 0u);
        EXPECT_EQ(store.GetHeldBy(holder).count(kept.GetId()), 1u);
        // The scrap still holds it, so its data stays.
        EXPECT_NE(store.FindImage(dropped.GetId()), nullptr);
        // With the text's hold already gone, the scrap's is the last one, so removing it drops the
        // record even though the local picture object still exists.
        store.Remove(scrap, dropped.GetId());
        EXPECT_EQ(store.FindImage(dropped.GetId()), nullptr);
    }
    // The text ended with the block and gave up its hold on the kept picture without an explicit
    // call. The scrap's hold is what keeps the record findable on the next line.
    EXPECT_TRUE(store.GetHeldBy(holder).empty());
    EXPECT_NE(store.FindImage(kept.GetId()), nullptr);
    // Once nothing holds it, it goes; removing what is not held changes nothing.
    store.Remove(holder, kept.GetId());
    EXPECT_NE(store.FindImage(kept.GetId()), nullptr);
    // Drops all that the scrap holds at once, where Remove takes a single identifier.
    store.RemoveText(scrap);
    EXPECT_EQ(store.FindImage(kept.GetId()), nullptr);
    EXPECT_TRUE(store.GetHeldBy(scrap).empty());
}

TEST_F(QSEmbeddedImageTest, APictureWithoutASizeTakesItsImagesOnce) {
    const QSEmbeddedImage decoded = NewPicture({40, 30});
    // A size of -1 by -1 stands for "not given" and is replaced by the decoded image's size, found
    // through the identifier.
    EXPECT_EQ(QSEmbeddedImage(decoded.GetId(), {-1, -1}).GetSize(),
              (QSGenericDimension<int>{40, 30}));
    // Nothing was loaded under this new identifier, so there is no size to take and the result is
    // 0 by 0, not the -1 that was passed in.
    EXPECT_EQ(QSEmbeddedImage(QSUUIDTools::Generate(), {-1, -1}).GetSize(),
              (QSGenericDimension<int>{0, 0}));
    // A nil identifier names no image, so even an explicit 12 by 12 is dropped in favour of 0 by
    // 0.
    EXPECT_EQ(QSEmbeddedImage(QSUUIDTools::Nil(), {12, 12}).GetSize(),
              (QSGenericDimension<int>{0, 0}));
}

TEST_F(QSEmbeddedImageTest, APictureTakesItsRoomAndDrawsItsImageOrAnEmptyFrame) {
    const auto text = NewText();
    text->Drawing().SetPageAreaBounds({0, 0, 600, 800});
    text->InsertText("a\rb", range::DOCUMENT, false, false);
    // The second insertion below reads the text length after this one: 3 units of "a\rb" and 2 for
    // this picture put the empty one at 5, behind "b" on the second line.
    const mem_reference shown =
        text->Embedded().InsertEmbeddedRefAt(NewPicture({40, 30}), QSPositionSpec(1), false);
    // Copied from another program: the identifier came, its data did not.
    const mem_reference empty =
        text->Embedded().InsertEmbeddedRefAt(QSEmbeddedImage(QSUUIDTools::Generate(), {20, 10}),
                                             QSPositionSpec(text->GetTextLength()), false);
    text->RecalcRange(range::DOCUMENT);
    EXPECT_EQ(RecordSize(shown), (QSGenericDimension<int>{40, 30}));
    EXPECT_EQ(RecordSize(empty), (QSGenericDimension<int>{20, 10}));
    // Layout may log as well, so the log is emptied to leave only what DrawWholeText adds.
    mLog.clear();
    DrawWholeText(*text);
    // rfind with position 0 matches at the start of an entry only. The short form counts every
    // drawing of that sort and the long form the expected one, so 1 and 1 together mean that
    // nothing else of the sort was drawn.
    const auto drawn = [&](const std::string& what) {
        return std::count_if(mLog.begin(), mLog.end(),
                             [&](const std::string& entry) { return entry.rfind(what, 0) == 0; });
    };
    // Each stands on its line's baseline after the character before it: the first line is as
    // high as its picture, the second starts below the first one's descent.
    EXPECT_EQ(drawn("decoded image "), 1);
    // The "a" before it is 6 wide, hence x = 6. The picture runs from 0 to 30, so the first
    // baseline lies at 30.
    EXPECT_EQ(drawn("decoded image (6,0,40,30)"), 1) << testing::PrintToString(mLog);
    EXPECT_EQ(drawn("rect "), 1);
    // The frame's bottom, 33 + 10 = 43, is the second line's baseline, 13 below the first. The
    // size comes from the picture itself, as there is no image to ask.
    EXPECT_EQ(drawn("rect (6,33,20,10) pen 1x1 #A0A0A0A0A0A0"), 1) << testing::PrintToString(mLog);
}

TEST_F(QSEmbeddedImageTest, HidingImagesReachesTheHeaderAndFooterPictures) {
    QSMultiPageText paged(nullptr, nullptr);
    paged.InsertText("body", range::DOCUMENT, false, false);
    const mem_reference body =
        paged.Embedded().InsertEmbeddedRefAt(NewPicture({40, 30}), QSPositionSpec(0), false);
    QSRozavText& header = paged.GetHeaderMgr().GetOrMakeHeaderText();
    header.InsertText("head", range::DOCUMENT, false, false);
    const mem_reference top =
        header.Embedded().InsertEmbeddedRefAt(NewPicture({20, 10}), QSPositionSpec(0), false);
    QSRozavText& footer = paged.GetHeaderMgr().GetOrMakeFooterText();
    footer.InsertText("foot", range::DOCUMENT, false, false);
    const mem_reference bottom =
        footer.Embedded().InsertEmbeddedRefAt(NewPicture({8, 6}), QSPositionSpec(0), false);

    // Execute switches to the opposite state: the first call hides and the second shows. The
    // command is given only the main text and must reach the header and footer from there.
    QSShowHideImagesCommand command(paged);
    command.Execute();
    // The cast gives the braced list a single pointer type, which a range-for over mixed types
    // could not deduce.
    for (QSRozavText* text : {static_cast<QSRozavText*>(&paged), &header, &footer})
        EXPECT_FALSE(text->Embedded().GetShowImages());
    for (const mem_reference embed : {body, top, bottom})
        EXPECT_EQ(RecordSize(embed), (QSGenericDimension<int>{0, 0}));

    // The same three records get their sizes back, so hiding sets a record to 0 by 0 without
    // losing the picture's own size.
    command.Execute();
    EXPECT_TRUE(header.Embedded().GetShowImages());
    EXPECT_EQ(RecordSize(body), (QSGenericDimension<int>{40, 30}));
    EXPECT_EQ(RecordSize(top), (QSGenericDimension<int>{20, 10}));
    EXPECT_EQ(RecordSize(bottom), (QSGenericDimension<int>{8, 6}));
}

TEST_F(QSEmbeddedImageTest, ShowingImagesAgainLaysOutThePicturesWhoseDataGivesTheirSize) {
    const auto text = NewText();
    text->InsertText("ab", range::DOCUMENT, false, false);
    // One picture waits for its data, which gives its size; the other has its own.
    const QSEmbeddedImage waiting(QSUUIDTools::Generate(), {-1, -1});
    const mem_reference unsized =
        text->Embedded().InsertEmbeddedRefAt(waiting, QSPositionSpec(1), false);
    // Inserting at 0 moves the waiting picture from offset 1 to 3, but its reference still names
    // the same record.
    const mem_reference sized =
        text->Embedded().InsertEmbeddedRefAt(NewPicture({20, 10}), QSPositionSpec(0), false);
    text->RecalcRange(range::DOCUMENT);
    EXPECT_EQ(RecordSize(unsized), (QSGenericDimension<int>{0, 0}));
    // The record exists before any data does. Filling it here plays the part of data that arrives
    // after the picture was laid out.
    const std::shared_ptr<QSImage> record = waiting.GetImage();
    ASSERT_NE(record, nullptr);
    record->SetBytes(FakePictureBytes(40, 30));
    record->Load(&*mDecoder);

    // Apply takes the wanted state, where Execute would switch to the other one. Loading the data
    // did not touch the engine record, so this call has to bring it from 0 by 0 to 40 by 30.
    QSShowHideImagesCommand(*text).Apply(true);
    EXPECT_TRUE(text->Embedded().GetShowImages());
    EXPECT_EQ(RecordSize(unsized), (QSGenericDimension<int>{40, 30}));
    EXPECT_EQ(RecordSize(sized), (QSGenericDimension<int>{20, 10}));
}

TEST_F(QSEmbeddedImageTest, APictureWithItsDataRegistersTheDataWhereTheStoreHasNone) {
    const QSEmbeddedImage picture = NewPicture({40, 30});
    picture.GetImage()->SetPath("/maps/a.png");
    QSMemObject bytes(0, 256);
    {
        // The inner block ends the output stream before the same memory is read back.
        QSOStream out(&bytes);
        out.WriteObject(QSEmbeddedImageToText(picture));
    }
    // Another process: a store without the image.
    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> elsewhere;
    // Writing left the position at the end, so it goes back to the start. From here on the new
    // store is the current one, and an image found below can only have come from the stream.
    bytes.SetPosition(0);
    QSIStream in(&bytes);
    QSEmbeddedImageToText read;
    in.ReadObject(read);
    const QSEmbeddedImage& made = read.GetImage();
    EXPECT_EQ(made.GetId(), picture.GetId());
    ASSERT_NE(made.GetImage(), nullptr);
    EXPECT_EQ(made.GetImage()->GetPath(), "/maps/a.png");
    EXPECT_EQ(made.GetImage()->GetBytes(), FakePictureBytes(40, 30));
    EXPECT_EQ(made.GetImage()->GetSize(), (QSGenericDimension<int>{40, 30}));
    // Repeated calls return the same object, so the reference taken above stays good while the
    // reader lives.
    EXPECT_EQ(&read.GetImage(), &made);
}

TEST_F(QSEmbeddedImageTest, RecordsAreFoundFromOtherThreadsWhileOthersAreRegistered) {
    QSLinkedDataStore& store = QSLinkedDataStore::Instance();
    std::vector<QSUUID> ids(2000);
    for (QSUUID& id : ids)
        id = QSUUIDTools::Generate();
    // Both are atomic because the three readers and this thread share them. The identifiers are
    // filled before the threads start and are only read afterwards, which leaves the store as the
    // one thing changed under the readers.
    std::atomic<bool> done{false};
    std::atomic<int> found{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i)
        readers.emplace_back([&] {
            // The flag is looked at between full passes over the identifiers. A lookup may come
            // before or after its registration, so either answer is allowed and the count is not
            // checked.
            while (!done)
                for (const QSUUID& id : ids)
                    found += store.FindImage(id) != nullptr;
        });
    for (const QSUUID& id : ids)
        store.RegisterImage(id);
    // Must be set before the joins, since the readers loop until they see it.
    done = true;
    for (std::thread& reader : readers)
        reader.join();
    for (const QSUUID& id : ids)
        EXPECT_NE(store.Find(id), nullptr);
}

namespace {

class QSImageFileInsertionTest : public QSEmbeddedImageTest {
protected:
    // Gives the full path as a string, the form that InsertImageFile takes and that the image
    // record is expected to keep.
    std::string Path(const std::string& name) const { return (mFolder.Path() / name).string(); }
    QSTemporaryFolder mFolder;
};

} // namespace

TEST_F(QSImageFileInsertionTest, AnImageFileIsInsertedAtTheOffsetFittedToTheLine) {
    const auto text = NewText();
    text->Drawing().SetPageAreaBounds({0, 0, 200, 800});
    text->InsertText("abcd", range::DOCUMENT, false, false);
    // The whole text is selected to show that the offset argument decides the place: an insertion
    // that replaced the selection would not leave the length at exactly 2 more.
    text->Selection().SetSelection(QSRangeSpec(0, 4), false);
    const struct {
        const char* name;
        QSGenericDimension<int> size;
        QSGenericDimension<int> inserted;
    } cases[] = {
        {"narrower than the line", {120, 50}, {120, 50}},
        {"wider than the line", {400, 100}, {200, 50}},
    };
    // Both rounds use the same text and file name. The second overwrites map.png and inserts at 2
    // again, in front of the first picture, so the length goes from 4 to 6 to 8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = FakePictureBytes(c.size.width, c.size.height, 100);
        mFolder.WriteFile("map.png", bytes);
        const int before = text->GetTextLength();
        const mem_reference embed =
            QSImageFileInsertion::InsertImageFile(*text, Path("map.png"), 2);
        EXPECT_EQ(text->GetTextLength(), before + 2);
        EXPECT_EQ(text->Embedded().GetEmbedRecordAt(2), embed);
        const QSEmbeddedImage picture(embed);
        EXPECT_EQ(picture.GetSize(), c.inserted);
        ASSERT_NE(picture.GetImage(), nullptr);
        EXPECT_EQ(picture.GetImage()->GetBytes(), bytes);
        EXPECT_EQ(picture.GetImage()->GetPath(), Path("map.png"));
        EXPECT_EQ(picture.GetImage()->GetSize(), c.size);
    }
    EXPECT_EQ(text->GetText(QSRangeSpec(0, 2), 0), "ab");
}

TEST_F(QSImageFileInsertionTest, AFileThatIsNoUsablePictureIsRefusedByName) {
    mFolder.WriteFile("notes.png", "plain words");
    mFolder.WriteFile("huge.png", FakePictureBytes(10, 10));
    // Starts as a usable picture and is then extended to one byte past the largest size accepted,
    // the smallest file that the limit must refuse.
    std::filesystem::resize_file(mFolder.Path() / "huge.png",
                                 QSImageFileInsertion::kLargestImageFile + 1);
    const auto text = NewText();
    text->InsertText("kept", range::DOCUMENT, false, false);
    for (const char* name : {"notes.png", "huge.png", "missing.png"}) {
        SCOPED_TRACE(name);
        try {
            QSImageFileInsertion::InsertImageFile(*text, Path(name), 1);
            // Reached only if no exception was thrown, so a silent insertion counts as a failure.
            ADD_FAILURE() << "inserted";
        } catch (const QSException& refusal) {
            EXPECT_NE(refusal.GetMessage().find(name), std::string::npos) << refusal.GetMessage();
        }
        // Checked after each refusal, because a refused file must leave no trace in the text.
        EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "kept");
    }
}
