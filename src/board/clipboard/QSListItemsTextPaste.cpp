#include "board/clipboard/QSListItemsTextPaste.h"

#include "board/clipboard/QSListItemStream.h"
#include "board/clipboard/QSListItemsStream.h"
#include "board/model/QSDisplayBoard.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/lists/QSListItem.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"

#include <memory>

namespace {

// The list of the Ruru Rired's cards.
constexpr QSListItemType kRuruRiredList = 0;

// The card's text as the clipboard carries a script scrap; null for a card without text.
std::unique_ptr<QSMemObject> ContentMemory(const QSListItem& item) {
    const auto* content = item.GetAttributeValue(QSListItemKeys::kContent);
    const QSSPScrapText* scrap = content != nullptr ? content->GetValue().get() : nullptr;
    if (scrap == nullptr || scrap->GetText() == nullptr)
        return nullptr;
    auto memory = std::make_unique<QSMemObject>(0, 256);
    {
        QSOStream stream(memory.get());
        stream.WriteObject(*scrap);
    }
    memory->SetPosition(0);
    return memory;
}

// The Ruru Rired of the script text's script, on which items are read: it knows the kinds of
// list. Null for another text.
std::shared_ptr<QSDisplayBoard> ReadingBoard(QSRozavText& text) {
    auto* script = dynamic_cast<QSSPText*>(&text);
    QSScript* const owner = script != nullptr ? script->GetScript() : nullptr;
    if (owner == nullptr)
        return nullptr;
    return std::dynamic_pointer_cast<QSDisplayBoard>(
        owner->FindBoard(owner->GetListID(kRuruRiredList)));
}

} // namespace

bool QSBoardListItemsPaster::CanPasteInto(QSRozavText& text) const {
    return ReadingBoard(text) != nullptr;
}

void QSBoardListItemsPaster::PasteListItems(QSRozavText& text, QSMemObject& box,
                                            const QSRangeSpec& range) {
    // The read puts nothing on the board, since the closing member that would place the
    // items is not read.
    const std::shared_ptr<QSDisplayBoard> board = ReadingBoard(text);
    if (!board)
        return;
    auto& script = static_cast<QSSPText&>(text);
    QSListItemsStream stream({QSListItemsStream::Count, QSListItemsStream::Items},
                             QSListItemsStream::MakeBoardItemFactory(board));
    box.SetPosition(0);
    QSIStream(&box).ReadObject(stream);

    QSGenericRange<int> at = text.ResolveRange(range);
    bool first = true;
    for (const std::shared_ptr<QSListItem>& item : stream.GetReadItems()) {
        const std::unique_ptr<QSMemObject> memory = ContentMemory(*item);
        if (!memory)
            continue;
        // Each card after the first starts a paragraph of its own, rather than running on in
        // the last paragraph of the card before it.
        if (!first && at.start > 0 &&
            script.GetText(QSRangeSpec(at.start - 1, at.start), 0) != "\r") {
            script.InsertText("\r", QSRangeSpec(at.start), true, false);
            at = {at.start + 1, at.start + 1};
        }
        first = false;
        at = script.Scrap().PasteListItemFromMemory(*memory, QSRangeSpec(at.start, at.end));
        at.start = at.end;
    }
}
