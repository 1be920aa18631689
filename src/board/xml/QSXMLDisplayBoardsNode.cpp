#include "board/xml/QSXMLDisplayBoardsNode.h"

#include "board/items/QSPeerLinkItem.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "core/base/QSScopedAction.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptBoardFactory.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLUserDataNode.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr const char* kBoard = "DisplayBoard";
constexpr const char* kItem = "Item";
constexpr const char* kType = "Type";
constexpr const char* kId = "Id";
constexpr const char* kLeft = "Left";
constexpr const char* kTop = "Top";
constexpr const char* kWidth = "Width";
constexpr const char* kHeight = "Height";
constexpr const char* kScrollOrigin = "ScrollOrigin";
constexpr const char* kZoomLevel = "ZoomLevel";

// The type codes of the boards' lists in the script.
constexpr int kRuruRiredType = 0;
constexpr int kNavigatorType = 1;
constexpr int kRozovEdoType = 2;

// A frame from a file is taken only within these limits; the board places any other card.
constexpr std::int64_t kLargestSize = 1000000;
constexpr std::int64_t kFarthestOrigin = 1000000;

std::string TypeText(int type) {
    switch (type) {
    case kRuruRiredType:
        return "Beat";
    case kNavigatorType:
        return "Navigator";
    case kRozovEdoType:
        return "RozovEdo";
    default:
        return std::string();
    }
}

int TypeOfText(const std::string& text) {
    if (text == "Beat")
        return kRuruRiredType;
    if (text == "RozovEdo")
        return kRozovEdoType;
    if (text == "Navigator")
        return kNavigatorType;
    return -1;
}

// The board kind under which the script keeps the board of a type code; -1 for none.
int KindOfType(int type) {
    if (type == kRuruRiredType)
        return QSScriptBoardFactory::kRuruRired;
    if (type == kRozovEdoType)
        return QSScriptBoardFactory::kRozovEdo;
    return -1;
}

bool IsStorableFrame(const QSGenericRect<int>& frame) {
    const auto within = [](std::int64_t value, std::int64_t low, std::int64_t high) {
        return value >= low && value <= high;
    };
    return within(frame.width, 1, kLargestSize) && within(frame.height, 1, kLargestSize) &&
           within(frame.x, -kFarthestOrigin, kFarthestOrigin) &&
           within(frame.y, -kFarthestOrigin, kFarthestOrigin);
}

} // namespace

void QSXMLDisplayBoardsNode::WriteContent() {
    QSScript& script = *GetScript();
    for (const QSUUID& id : script.GetListIDs())
        WriteBoard(id);
    QSXML& xml = GetXML();
    QSXMLUserDataCollection& kept = script.GetKeptBoards();
    for (auto item = kept.Begin(); item != kept.End(); ++item)
        if (*item)
            QSXMLUserDataNodeWriter::WriteItem(xml, **item);
}

void QSXMLDisplayBoardsNode::WriteBoard(const QSUUID& id) {
    QSScript& script = *GetScript();
    const auto board = std::dynamic_pointer_cast<QSDisplayBoard>(script.FindBoard(id));
    if (!board)
        return;
    const int type = script.GetListType(id);
    // The Rozov Edo's strip comes from the script: a file that never held its settings or beats
    // gains no element for them.
    const auto strip = std::dynamic_pointer_cast<QSRozovEdoDisplayBoard>(board);
    if (strip && !strip->IsKeptInFile())
        return;
    QSXMLNewNode element(GetXML(), kBoard);
    element.SetAttribute(kType, TypeText(type));
    element.SetAttribute(kId, QSUUIDTools::ToString(id));
    const QSGenericRect<int> content = board->GetContentArea();
    element.SetIntAttribute(kHeight, content.height);
    element.SetIntAttribute(kWidth, content.width);
    const QSGenericPoint<int> origin = board->GetStoredScrollPosition();
    element.SetAttribute(kScrollOrigin, QSXMLUtils::PairToText({origin.x, origin.y}));
    element.SetAttribute(kZoomLevel, QSXMLUtils::DoubleToText(3, board->GetZoomLevel()));
    // The strip's beats are named alone: the strip places them by their page goals.
    if (strip && type == kRozovEdoType) {
        for (const QSUUID& beat : strip->GetBeatIDs()) {
            QSXMLNewNode card(GetXML(), kItem);
            card.SetAttribute(kId, QSUUIDTools::ToString(beat));
        }
        return;
    }
    // Only the Ruru Rired's cards keep their places in the file.
    if (type != kRuruRiredType)
        return;
    for (const QSUUID& itemID : board->GetItemIDs()) {
        const std::shared_ptr<QSListItem> item = script.FindListItem(itemID);
        if (!item)
            continue;
        QSXMLNewNode card(GetXML(), kItem);
        card.SetAttribute(kId, QSUUIDTools::ToString(itemID));
        const auto shown = std::dynamic_pointer_cast<QSDisplayData>(item->FindDisplayItem(id));
        if (!shown)
            continue;
        const QSGenericRect<int>& frame = shown->GetRect();
        card.SetIntAttribute(kLeft, frame.x);
        card.SetIntAttribute(kTop, frame.y);
        card.SetIntAttribute(kWidth, frame.width);
        card.SetIntAttribute(kHeight, frame.height);
    }
}

void QSXMLDisplayBoardsNode::Read() {
    QSScript& script = *GetScript();
    QSXML& xml = GetXML();
    script.GetKeptBoards().Clear();
    // Allows no name through: the boards hear of their cards when the script has loaded.
    const QSNotificationFilterScope quiet;
    const QSXMLReadNode element(xml, kElement);
    if (!element.IsValid() || !xml.MoveToChild(kBoard))
        return;
    // Back on "DisplayBoards" when reading ends, also on an exception.
    const QSScopedAction backToBoards([&xml] { xml.MoveToParent(); });
    std::set<int> read;
    do {
        const int type = TypeOfText(xml.GetAttribute(kType));
        const int kind = KindOfType(type);
        const auto board = kind >= 0
                               ? std::dynamic_pointer_cast<QSDisplayBoard>(script.GetBoard(kind, 0))
                               : nullptr;
        // The first element of each board kind is that board's; any other names a board the
        // script does not have, which is kept as the file held it.
        if (board && read.insert(type).second)
            ReadBoard(*board, type);
        else
            script.GetKeptBoards().Add(QSXMLUserDataCollection::MakeItem(xml));
    } while (xml.MoveToNextSibling(kBoard));
}

void QSXMLDisplayBoardsNode::ReadBoard(QSDisplayBoard& board, int type) {
    QSXML& xml = GetXML();
    QSUUID id = QSUUIDTools::Nil();
    if (!QSUUIDTools::FromString(xml.GetAttribute(kId), id))
        id = QSUUIDTools::Nil();
    TakeIdentifier(board, type, id);
    if (auto* strip = dynamic_cast<QSRozovEdoDisplayBoard*>(&board))
        strip->SetReadFromFile();
    {
        // The board's own settings reach its views.
        const QSNotificationFilterScope letEverythingThrough(false);
        const int height = QSStringUtils::ToInt(xml.GetAttribute(kHeight));
        const int width = QSStringUtils::ToInt(xml.GetAttribute(kWidth));
        const std::pair<int, int> origin =
            QSXMLUtils::PairFromText(xml.GetAttribute(kScrollOrigin));
        const double zoom = QSStringUtils::ToRoundedFloat(xml.GetAttribute(kZoomLevel), 3);
        if (width >= 0 && height >= 0)
            board.SetContentArea({0, 0, width, height});
        if (zoom > 0)
            board.SetZoomLevel(zoom);
        board.SetActiveScrollPosition({origin.first, origin.second});
    }
    ReadItems(board);
}

void QSXMLDisplayBoardsNode::TakeIdentifier(QSDisplayBoard& board, int type, const QSUUID& id) {
    QSScript& script = *GetScript();
    if (!script.UsesDocumentBoardIDs()) {
        board.AttachScript(&script);
        return;
    }
    const QSUUID old = board.GetSubscriberID();
    // An identifier that is none, or that names another list, would move or drop that list:
    // the board keeps the fresh one it was made with.
    const int listed = script.GetListType(id);
    if (id.is_nil() || id == old || (listed != -1 && listed != type))
        return;
    script.SetListID(static_cast<QSListItemType>(type), id);
    script.RemoveSubscriber(old);
    script.RemoveBoard(old);
    script.AddBoard(KindOfType(type), board.shared_from_this(), &id);
}

void QSXMLDisplayBoardsNode::ReadItems(QSDisplayBoard& board) {
    QSXML& xml = GetXML();
    if (!xml.MoveToChild(kItem))
        return;
    const QSScopedAction backToBoard([&xml] { xml.MoveToParent(); });
    QSScript& script = *GetScript();
    // A repeated identifier names no further card: the first keeps its place.
    std::set<QSUUID> seen;
    do {
        QSUUID id = QSUUIDTools::Nil();
        if (!QSUUIDTools::FromString(xml.GetAttribute(kId), id) || !seen.insert(id).second)
            continue;
        const std::shared_ptr<QSListItem> item = script.FindListItem(id);
        if (!item)
            continue;
        const QSGenericRect<int> frame(QSStringUtils::ToInt(xml.GetAttribute(kLeft)),
                                       QSStringUtils::ToInt(xml.GetAttribute(kTop)),
                                       QSStringUtils::ToInt(xml.GetAttribute(kWidth)),
                                       QSStringUtils::ToInt(xml.GetAttribute(kHeight)));
        // A card with its frame goes there at once: looking for a free place for every card of
        // a large board would take as long as the rest of the file.
        const bool framed = IsStorableFrame(frame);
        if (board.CreateDefaultItem(item, framed ? &frame : nullptr) && !framed)
            board.PlaceItem(item);
    } while (xml.MoveToNextSibling(kItem));
    // A connector read before its cards took their frames would keep a place between where the
    // cards stood then: once every card is placed, each connector lays itself out between them.
    for (const QSUUID& id : board.GetItemIDs()) {
        const std::shared_ptr<QSItem> link = board.FindItem(id);
        if (link && link->GetItemType() == QSPeerLinkItem::kItemType)
            link->UpdateLayout();
    }
}
