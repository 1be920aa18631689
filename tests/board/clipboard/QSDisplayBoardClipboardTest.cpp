/*
 * Checks what beat boards put on the clipboard and what they make of clipboard data and drops,
 * using two boards that belong to different scripts. Data comes from a board's own Copy or Cut, or
 * as raw bytes built by the helpers here, and goes in through Paste or, as a map from type name to
 * memory, through DropData. The outcome is read from the board's items and their rectangles, from
 * the script's list items behind them and from the script's undo manager. Beats have to be
 * selected before a copy takes them.
 */
#include "board/clipboard/RuruClipboardFixture.h"

#include "core/base/QSException.h"
#include "core/commands/QSUndoMgr.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSClipboard.h"
#include "editing/commands/QSClipboardConversions.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/text/FakeImageDecoder.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSTextInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qs::test::RuruClipboardTest;
namespace range = qs::textinterface::range;

namespace {

using Rect = QSGenericRect<int>;

// Puts a scrap of the text beside the clipboard's rich text, as the application does.
class FakeConversions : public QSClipboardConversions {
public:
    explicit FakeConversions(std::string text) : mText(std::move(text)) {}
    bool AddClipboardScrap(bool useElementMapping) override {
        mCalls.push_back(useElementMapping);
        QSSPScrapText scrap;
        scrap.SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
        scrap.GetText()->InsertText(mText, range::DOCUMENT, false, false);
        QSClipboard::SetObject(kQSRozavScrapClipboardType, scrap, kQSGeneralClipboard);
        return true;
    }
    std::string MakeRTFFromScrap(QSRozavScrapText&) override { return {}; }
    std::vector<bool> mCalls;

private:
    std::string mText;
};

std::unique_ptr<QSMemObject> Memory(const std::string& bytes) {
    auto memory = std::make_unique<QSMemObject>(0, 256);
    QSFillMemory(*memory, bytes);
    return memory;
}

// The length-prefixed strings, one after another.
std::string Strings(const std::vector<std::string>& texts) {
    QSMemObject memory(0, 256);
    {
        // The inner block ends the stream before the memory is read, so nothing the stream may
        // still hold is missed.
        QSOStream stream(&memory);
        for (const std::string& text : texts)
            stream.WriteString(text);
    }
    // The length is passed along because the bytes may contain zeros, where a plain C string would
    // end.
    return std::string(memory.GetData(), memory.GetLength());
}

} // namespace

class BoardClipboardTest : public RuruClipboardTest {
protected:
    BoardClipboardTest() { mScript.GetDefaultSubscriberID(QSScript::kSelectionListType); }

    void PutOnClipboard(const QSFourCharCode& type, const std::string& bytes) {
        // The memory object is a temporary that goes at the end of this statement, so the
        // clipboard must not hold on to it.
        mClipboard->SetData(type, *Memory(bytes), kQSGeneralClipboard);
    }
    // The text of the content scrap of the board's only selected item.
    std::string SelectedContent(QSBeatDisplayBoard& board, QSScript& script) {
        // Trouble is answered as text instead of a failed check, so a mismatch shows up in the
        // caller's comparison, and an item without content can be expected by name as "no
        // content". The script must be the board's own, since the item found there is used
        // directly.
        const std::deque<QSUUID>& selected = board.GetSelectedItemIDs();
        if (selected.size() != 1)
            return "selected " + std::to_string(selected.size());
        const auto content =
            script.FindListItem(selected.front())->GetAttributeValue(QSListItemKeys::kContent);
        if (content == nullptr || !content->GetValue() || content->GetValue()->GetText() == nullptr)
            return "no content";
        return content->GetValue()->GetText()->GetText(range::DOCUMENT, 0);
    }
    int CountOfItemBox() {
        // Five fields of four bytes come first, so the count sits in bytes 20 to 23, highest byte
        // first: 00 00 00 02 gives 2. The casts to unsigned char keep bytes from 80 hex up from
        // turning negative. A box too short for a count gives -1, which differs from the 0 of an
        // empty box.
        const std::string box = ItemBox();
        // The frame's length, "bCPY", the length, then the Count member's key and size.
        return box.size() < 24 ? -1
                               : (static_cast<unsigned char>(box[20]) << 24 |
                                  static_cast<unsigned char>(box[21]) << 16 |
                                  static_cast<unsigned char>(box[22]) << 8 |
                                  static_cast<unsigned char>(box[23]));
    }
};

TEST_F(BoardClipboardTest, CutCopiesTheSelectionAndRemovesItAsOneUndoStep) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {400, 100, 240, 100});
    Beat(3, "C", {700, 100, 240, 100});
    mRuru->SelectItemByID(Fixed(1));
    mRuru->SelectItemByID(Fixed(2));
    QSUndoMgr& undo = mScript.GetUndoMgr();
    const std::size_t steps = undo.GetUndoCount();

    mRuru->Cut();
    EXPECT_EQ(CountOfItemBox(), 2);
    EXPECT_EQ(mRuru->GetItemIDs(), (std::list<QSUUID>{Fixed(3)}));
    EXPECT_EQ(undo.GetUndoCount(), steps + 1);
    undo.Undo();
    EXPECT_EQ(undo.GetUndoCount(), steps);
    EXPECT_TRUE(undo.CanRedo());
    EXPECT_EQ(mRuru->GetItemCount(), 3);

    // The undo brought the beats back but must not have touched the clipboard: both can still be
    // pasted into another script's board.
    mOtherRuru->Paste({0, 0});
    EXPECT_EQ(mOtherRuru->GetItemCount(), 2);
}

TEST_F(BoardClipboardTest, CopyWithNothingSelectedLeavesAnEmptyItemBoxAlone) {
    Beat(1, "A", {100, 100, 240, 100});
    // The older text shows that Copy replaces the clipboard even with nothing selected; were it
    // left there, the paste below could bring it in as an item.
    PutOnClipboard(kQSPlainTextClipboardType, "earlier");
    mRuru->Copy();
    EXPECT_EQ(CountOfItemBox(), 0);
    EXPECT_FALSE(mClipboard->HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));
    mOtherRuru->Paste({0, 0});
    EXPECT_EQ(mOtherRuru->GetItemCount(), 0);
}

TEST_F(BoardClipboardTest, EachClipboardTypeMakesItsItems) {
    ScopedFake<QSClipboardConversions, FakeConversions> conversions("From elsewhere");
    Beat(1, "A", {100, 100, 240, 100});
    mRuru->SelectItemByID(Fixed(1));
    mRuru->Copy();
    const std::string box = ItemBox();
    struct Case {
        const char* name;
        std::vector<std::pair<const QSFourCharCode*, std::string>> clipboard;
        std::string content;
    } cases[] = {
        {"board items before plain text",
         {{&kQSItemBoxClipboardType, box}, {&kQSPlainTextClipboardType, "ignored"}},
         "no content"},
        {"plain text: line feeds become returns", {{&kQSPlainTextClipboardType, "a\nb"}}, "a\rb"},
        {"rich text through a scrap",
         {{&kQSRichTextClipboardType, "{\\rtf1 x}"}},
         "From elsewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the board items of the first case would still be there and win over the
        // plain text of the second.
        mClipboard->Clear(kQSGeneralClipboard);
        for (const auto& [type, bytes] : c.clipboard)
            PutOnClipboard(*type, bytes);
        const int before = mOtherRuru->GetItemCount();
        mOtherRuru->Paste({300, 400});
        EXPECT_EQ(mOtherRuru->GetItemCount(), before + 1);
        EXPECT_EQ(SelectedContent(*mOtherRuru, mOther), c.content);
    }
    // Of the three cases only the rich text one asks for a conversion, once and without element
    // mapping.
    EXPECT_EQ(conversions->mCalls, (std::vector<bool>{false}));
    // Text lands at the paste point.
    EXPECT_EQ(mOtherRuru->FindItem(mOtherRuru->GetSelectedItemIDs().front())->GetRect().x, 300);
}

TEST_F(BoardClipboardTest, ARefusedPasteChangesNeitherBoardNorUndoHistory) {
    Beat(1, "A", {100, 100, 240, 100});
    mRuru->SelectItemByID(Fixed(1));
    mRuru->Copy();
    PutOnClipboard(kQSPlainTextClipboardType, "text");
    mOtherRuru->SetCommandDelegate(&mRefusing);
    const std::size_t steps = mOther.GetUndoMgr().GetUndoCount();
    mOtherRuru->Paste({0, 0});
    EXPECT_EQ(mOtherRuru->GetItemCount(), 0);
    EXPECT_EQ(mOther.GetUndoMgr().GetUndoCount(), steps);
    // "PasteItems" first, then "PasteItem" for the plain text.
    EXPECT_EQ(mRefusing.mRefused, 2);
    // The board was given a plain pointer to the delegate, which is taken back before the
    // fixture's members are destroyed.
    mOtherRuru->SetCommandDelegate(nullptr);
}

TEST_F(BoardClipboardTest, DroppedItemBoxesMoveOnTheirOwnBoard) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {400, 100, 240, 100});
    // Snapping could round the new place, and the test expects the exact distance.
    mRuru->SetSnapToGrid(false);
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        bool answer;
    } cases[] = {
        {"one identifier", {QSUUIDTools::ToString(Fixed(1))}, false},
        {"two identifiers",
         {QSUUIDTools::ToString(Fixed(1)), QSUUIDTools::ToString(Fixed(2))},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect before = mRuru->FindItem(Fixed(1))->GetRect();
        QSDragDataMap data;
        // The count goes first as four bytes, then the identifiers: one identifier gives 00 00 00
        // 01. Writing the digit straight into the hex text works for up to nine.
        data[kQSItemBoxClipboardType.ToString()] =
            Memory(QSBytesFromHex("00 00 00 0" + std::to_string(c.ids.size())) + Strings(c.ids));
        // The last drag point and the drop's first point agree, so the way to 160,200 is 40 across
        // and 80 down, which is the 80 expected below.
        mRuru->SetLastDragPoint({120, 120});
        EXPECT_EQ(mRuru->DropData(data, {120, 120}, {160, 200}, true), c.answer);
        EXPECT_EQ(mRuru->FindItem(Fixed(1))->GetRect().y, before.y + 80);
        // From another board, the base board takes nothing.
        EXPECT_EQ(mRuru->DropData(data, {0, 0}, {50, 50}, false), c.answer);
        EXPECT_EQ(mRuru->GetItemCount(), 2);
    }
}

TEST_F(BoardClipboardTest, DropsThatCannotBeTakenAddNothing) {
    QSDragDataMap forged;
    // The count reads 2147483647 and the first identifier announces 36 characters, but the data
    // ends there. The drop has to throw instead of working through the count.
    forged[kQSItemBoxClipboardType.ToString()] = Memory(QSBytesFromHex("7F FF FF FF 00 00 00 24"));
    EXPECT_THROW(mRuru->DropData(forged, {0, 0}, {0, 0}, true), QSException);
    QSDragDataMap cutShort;
    // The length announces 256 bytes, and two follow.
    cutShort[kQSRozavScrapClipboardType.ToString()] = Memory(QSBytesFromHex("00 00 01 00 6C 43"));
    EXPECT_THROW(mRuru->DropData(cutShort, {0, 0}, {0, 0}, false), QSException);
    QSDragDataMap absent;
    // Four FF bytes mark a scrap that is not there, which is no error: the drop answers false and
    // does not throw.
    absent[kQSRozavScrapClipboardType.ToString()] = Memory(QSBytesFromHex("FF FF FF FF"));
    EXPECT_FALSE(mRuru->DropData(absent, {0, 0}, {0, 0}, false));

    // A board that makes no items of its own leaves files and text where they were.
    std::shared_ptr<RecordingBoardDelegate> delegate;
    const std::shared_ptr<qs::test::TestBoard> plain = MakeBoard(delegate);
    for (const QSFourCharCode* type : {&kQSFileListClipboardType, &kQSPlainTextClipboardType}) {
        QSDragDataMap data;
        data[type->ToString()] = Memory(Strings({"/no/such/picture.png"}));
        EXPECT_FALSE(plain->DropData(data, {0, 0}, {0, 0}, false));
    }
    EXPECT_EQ(plain->GetItemCount(), 0);
    EXPECT_EQ(mRuru->GetItemCount(), 0);
}

TEST_F(BoardClipboardTest, DroppedImagesBecomeBeatsOneBelowTheOther) {
    std::vector<std::string> dialogs;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogFactory(dialogs);
    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> store;
    ScopedFake<QSImageDecoder, qs::test::FakeImageDecoder> decoder;
    QSTemporaryFolder folder;
    std::vector<std::string> paths;
    for (const char* name : {"one.png", "two.gif", "three.jpg"}) {
        folder.WriteFile(name, qs::test::FakePictureBytes(40, 30));
        paths.push_back((folder.Path() / name).string());
    }
    Beat(1, "A", {0, 0, 240, 100});
    mRuru->SelectItemByID(Fixed(1));
    // The first beat is placed here, not at the 0,0 given to DropData: the rectangles below start
    // at 500,600.
    mRuru->SetLastDragPoint({500, 600});
    QSDragDataMap data;
    data[kQSFileListClipboardType.ToString()] = Memory(Strings(paths));
    // False does not mean that nothing was made; the three new beats are checked next.
    EXPECT_FALSE(mRuru->DropData(data, {0, 0}, {0, 0}, false));

    const std::deque<QSUUID>& selected = mRuru->GetSelectedItemIDs();
    ASSERT_EQ(selected.size(), 3u);
    std::vector<std::string> titles;
    int y = 600;
    // The selection has the latest beat at the front, so it is walked backwards to meet the files
    // in the order they were dropped.
    for (auto id = selected.rbegin(); id != selected.rend(); ++id) {
        const std::shared_ptr<QSListItem> item = mScript.FindListItem(*id);
        titles.push_back(item->GetAttributeValue(QSListItemKeys::kTitle)->GetValue());
        // The picture stands at the start of the content.
        QSRozavText* const content =
            item->GetAttributeValue(QSListItemKeys::kContent)->GetValue()->GetText();
        EXPECT_EQ(QSEmbeddedImage(content->Embedded().GetEmbedRecordAt(0)).GetSize(),
                  (QSGenericDimension<int>{40, 30}));
        const Rect rect = mRuru->FindItem(*id)->GetRect();
        EXPECT_EQ(rect.x, 500);
        // The card's body (56 of its 100) takes the 30-high picture's height.
        EXPECT_EQ(rect.height, 100 - 56 + 30);
        EXPECT_EQ(rect.y, y);
        // Each card is 74 high with a gap of 10 below it, so the tops are at 600, 684 and 768.
        y += rect.height + 10;
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"one.png", "two.gif", "three.jpg"}));
    EXPECT_TRUE(dialogs.empty());
    // The three beats go in one step, which brings the selection back.
    mScript.GetUndoMgr().Undo();
    EXPECT_EQ(mRuru->GetItemCount(), 1);
    EXPECT_EQ(mRuru->GetSelectedItemIDs(), std::deque<QSUUID>{Fixed(1)});
    mScript.GetUndoMgr().Redo();
    EXPECT_EQ(mRuru->GetItemCount(), 4);
}
