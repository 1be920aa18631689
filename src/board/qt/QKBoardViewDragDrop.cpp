// Drags from and drops on the board view. As a source the view carries the selected cards'
// identifiers while the board drags its selection underneath; as a target it takes its own
// cards back (a move), files, script text, plain text and RTF, and hands them to the board.
#include "board/clipboard/QSItemBoxDragData.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/qt/QKBoardView.h"
#include "board/qt/QKBoardViewDragItem.h"
#include "board/qt/QKItemBox.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/events/QSMouseEvent.h"
#include "core/streams/QSOStream.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKClipboardFormats.h"
#include "text/qt/QKGraphicsImp.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>
#include <ctime>

namespace {

// The types a drop takes, in the order they are looked for; the view writes only the first.
const std::array<const QSFourCharCode*, 5> kSupportedTypes = {
    &kQSItemBoxClipboardType, &kQSFileListClipboardType, &kQSRozavScrapClipboardType,
    &kQSPlainTextClipboardType, &kQSRichTextClipboardType};

// The board kinds a drop of cards is judged for: the Ruru Rired by its cards' moves, the
// Rozov Edo by the pointer.
constexpr int kRuruRiredKind = 0;
constexpr int kRozovEdoKind = 2;
// Within this band inside the visible area a drag of cards leaves the view where it is; nearer
// the edge or beyond it, the view scrolls.
constexpr int kAutoScrollBand = 25;

QSGenericPoint<int> Truncated(const QPointF& point) {
    return {static_cast<int>(point.x()), static_cast<int>(point.y())};
}

std::unique_ptr<QSMemObject> MemoryOf(const std::string& bytes) {
    auto memory = std::make_unique<QSMemObject>(0, 256);
    memory->Write(bytes.data(), static_cast<int32_t>(bytes.size()));
    memory->SetPosition(0);
    return memory;
}

// Plain text goes to the board as one length-prefixed string.
std::unique_ptr<QSMemObject> LengthPrefixed(const QSMemObject& text) {
    auto data = std::make_unique<QSMemObject>(0, 256);
    {
        QSOStream stream(data.get());
        stream.WriteString(std::string(text.GetData(), text.GetLength()));
    }
    data->SetPosition(0);
    return data;
}

std::string BytesOf(const QMimeData& data, const QSFourCharCode& type) {
    const QByteArray bytes = data.data(QKClipboardFormatOf(type));
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool HasDragData(const QMimeData& data, const QSFourCharCode& type) {
    const QKDropScope drop(data);
    return QSClipboard::HasData(type, kQSDragClipboard);
}

} // namespace

QKBoardViewDragItem* QKBoardView::GetDragItem() const {
    return mDragView.data();
}

std::string QKBoardView::ItemBoxData() const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board || board->GetTrackingMode() != QSDisplayBoard::kDragging)
        return {};
    const std::deque<QSUUID> selected = board->GetSelectedItemIDs();
    QSScript* script = board->GetScript();
    std::list<QSUUID> ids;
    for (auto id = selected.rbegin(); id != selected.rend(); ++id) {
        // A card whose list item cannot be found keeps its own identifier, so that the count
        // stays true.
        const std::shared_ptr<QSListItem> item =
            script != nullptr ? script->FindBoardListItem(*id, board->GetSubscriberID()) : nullptr;
        ids.push_back(item ? item->GetUUID() : *id);
    }
    return QSItemBoxDragData::Write(ids);
}

QSGenericRect<int> QKBoardView::SelectionFrame() const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return {0, 0, 0, 0};
    std::optional<QSGenericRect<int>> frame;
    for (const QSUUID& id : board->GetSelectedItemIDs()) {
        const std::shared_ptr<QSItem> item = board->FindItem(id);
        if (!item)
            continue;
        const QSGenericRect<int>& r = item->GetRect();
        if (!frame) {
            frame = r;
            continue;
        }
        const int left = std::min(frame->x, r.x);
        const int top = std::min(frame->y, r.y);
        const int right = std::max(frame->x + frame->width, r.x + r.width);
        const int bottom = std::max(frame->y + frame->height, r.y + r.height);
        frame = QSGenericRect<int>(left, top, right - left, bottom - top);
    }
    return frame.value_or(QSGenericRect<int>(0, 0, 0, 0));
}

QPixmap QKBoardView::GroupDragImage(const QSGenericRect<int>& frame) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    const double zoom = GetZoomFactor();
    QPixmap image(std::max(1, static_cast<int>(std::lround(frame.width * zoom))),
                  std::max(1, static_cast<int>(std::lround(frame.height * zoom))));
    image.fill(Qt::transparent);
    if (!board)
        return image;
    // Both live editors are pictured afresh first.
    CacheEditor({});
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    painter.translate(-frame.x, -frame.y);
    QSGraphics graphics(std::make_shared<QKGraphicsImp>(
        &painter, QRectF(frame.x, frame.y, frame.width, frame.height)));
    const std::list<QSUUID> ids = board->GetItemIDs();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const std::shared_ptr<QSItem> item = board->FindItem(*id);
        if (!item || !item->IsSelected())
            continue;
        const auto cached = mItemBoxMap.find(*id);
        const QSGenericRect<int> r = item->GetRect();
        if (cached != mItemBoxMap.end() && !cached->second.picture.isNull()) {
            painter.drawPixmap(QRectF(r.x, r.y, r.width, r.height), cached->second.picture,
                               QRectF(cached->second.picture.rect()));
        } else if (cached == mItemBoxMap.end() && item->HasCardView()) {
            // A selected card out of view has no picture yet: it is drawn as the board draws
            // a card without one.
            item->DrawBackground(graphics, r);
        } else {
            continue;
        }
        item->DrawBorder(graphics, r);
    }
    return image;
}

void QKBoardView::BeginDragSession(const QMouseEvent& event) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board || mDraggingSession || board->GetTrackingMode() != QSDisplayBoard::kDragging)
        return;
    const std::string bytes = ItemBoxData();
    const std::unique_ptr<QSMemObject> memory = MemoryOf(bytes);
    QSClipboard::SetData(kQSItemBoxClipboardType, *memory, kQSDragClipboard);
    auto* mime = new QMimeData;
    mime->setData(QKClipboardFormatOf(kQSItemBoxClipboardType),
                  QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(mime);
    const QSGenericRect<int> frame = SelectionFrame();
    const QPointF frameOrigin = BoardToView({frame.x, frame.y});
    if (board->UsesGroupDragImage()) {
        drag->setPixmap(GroupDragImage(frame));
        drag->setHotSpot((event.position() - frameOrigin).toPoint());
    } else if (!board->GetSelectedItemIDs().empty()) {
        const QSUUID first = board->GetSelectedItemIDs().front();
        const std::shared_ptr<QSItem> item = board->FindItem(first);
        QKItemBox* box = GetSubViewFrom(first);
        if (box != nullptr)
            CacheEditor({box});
        const auto cached = mItemBoxMap.find(first);
        if (item && cached != mItemBoxMap.end()) {
            delete mDragView.data();
            mDragView = new QKBoardViewDragItem(cached->second.picture, this);
            mDragView->hide();
            const QSGenericRect<int>& r = item->GetRect();
            const QPointF at = BoardToView({r.x, r.y});
            mDragView->setGeometry(
                QRectF(at, QSizeF(r.width, r.height) * GetZoomFactor()).toRect());
            mDragView->setXOffset(ViewToBoard(event.position()).x - r.x);
        }
    }
    mDragOrigin = mMouseDownInView;
    mDraggingSession = true;
    // Other programs copy the cards' identifiers; the program's own views move the cards.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    mDraggingSession = false;
    delete mDragView.data();
    QSClipboard::Clear(kQSDragClipboard);
    if (const std::shared_ptr<QSDisplayBoard> ended = GetBoard()) {
        // The board's gesture ends where the pointer was let go.
        const QSMouseEvent up(false, false, false, static_cast<uint64_t>(std::clock()), 1,
                              ViewToBoard(mapFromGlobal(QCursor::pos())), 0);
        ended->MouseUp(up);
    }
    StopAutoScroll();
    SyncData(false);
    update();
    if (action == Qt::IgnoreAction || action == Qt::MoveAction)
        MakeSelfFirstResponder();
    if (drag)
        drag->deleteLater();
}

void QKBoardView::DragSessionMovedTo(const QPointF& point) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    const QSGenericPoint<int> previous = board->GetLastDragPoint();
    const QSGenericPoint<int> p = ViewToBoard(point);
    const QSGenericRect<int> visible = GetVisibleRect();
    board->TrackMouseDrag(p, &visible);
    SyncData(false);
    const bool inBand = p.x >= visible.x + kAutoScrollBand && p.y >= visible.y + kAutoScrollBand &&
                        p.x < visible.GetRight() - kAutoScrollBand &&
                        p.y < visible.GetBottom() - kAutoScrollBand;
    if (inBand)
        StopAutoScroll();
    else
        StartAutoScroll();
    // The card under the pointer is highlighted while the cards are dragged over it.
    const auto redrawCardAt = [&](const QSGenericPoint<int>& at) {
        if (const std::shared_ptr<QSListItem> under = board->FindItemAtPoint(at, nullptr))
            SetNeedsDisplayForItem(under->GetUUID());
    };
    redrawCardAt(previous);
    if (board->GetTrackingMode() == QSDisplayBoard::kDragging)
        MoveDragImageToPoint(p);
    redrawCardAt(p);
}

void QKBoardView::MoveDragImageToPoint(const QSGenericPoint<int>& point) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board || board->UsesGroupDragImage() || !mDragView)
        return;
    mDragView->hide();
    const QSGenericRect<int> visible = GetVisibleRect();
    if (point.x < visible.x || point.y < visible.y || point.x >= visible.x + visible.width ||
        point.y >= visible.y + visible.height)
        return;
    // The pointer keeps its place across the card and stands at the card's top edge.
    const QSGenericPoint<int> origin =
        board->ApplySnapToGrid({point.x - mDragView->xOffset(), point.y});
    mDragView->move(BoardToView(origin).toPoint());
    mDragView->show();
    mDragView->raise();
    mDragView->update();
}

const QSFourCharCode* QKBoardView::FirstSupportedType(const QMimeData& data) const {
    for (const QSFourCharCode* type : kSupportedTypes)
        if (data.hasFormat(QKClipboardFormatOf(*type)))
            return type;
    return nullptr;
}

Qt::DropAction QKBoardView::EnteringOperation(const QMimeData& data) const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return Qt::IgnoreAction;
    switch (board->GetTrackingMode()) {
    case QSDisplayBoard::kLasso:
        return Qt::IgnoreAction;
    case QSDisplayBoard::kResizing:
        return Qt::MoveAction;
    default:
        break;
    }
    const QSFourCharCode* type = FirstSupportedType(data);
    if (type == nullptr)
        return Qt::IgnoreAction;
    return type == &kQSFileListClipboardType ? Qt::LinkAction : Qt::MoveAction;
}

bool QKBoardView::PrepareForDrag(const QMimeData& data, const QSFourCharCode& type,
                                 const QPointF& point) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return false;
    const int mode = board->GetTrackingMode();
    if (mode == QSDisplayBoard::kLasso || mode == QSDisplayBoard::kResizing)
        return false;
    const QSGenericPoint<int> pointer = ViewToBoard(point);
    board->SetLastDragPoint(pointer);
    if (&type == &kQSFileListClipboardType && HasDragData(data, type))
        return true;
    if (&type == &kQSItemBoxClipboardType) {
        // Data from other programs is taken only in the exact form this view writes.
        const std::optional<std::list<QSUUID>> ids =
            QSItemBoxDragData::Read(BytesOf(data, kQSItemBoxClipboardType));
        if (!ids)
            return false;
        switch (board->GetBoardItemType()) {
        case kRuruRiredKind: {
            if (ids->empty())
                return false;
            const QSGenericPoint<int> origin = Truncated(mDragOrigin);
            const QSGenericPoint<int> moved{pointer.x - origin.x, pointer.y - origin.y};
            for (const QSUUID& id : *ids)
                if (!board->CanMoveItemBy(id, moved))
                    return false;
            return true;
        }
        case kRozovEdoKind: {
            const QSGenericRect<int> area = board->GetDisplayArea();
            return pointer.x >= area.x && pointer.x < area.x + area.width &&
                   pointer.y >= area.y && pointer.y < area.y + area.height;
        }
        default:
            return false;
        }
    }
    // A file list whose files the board cannot take is still a list.
    if (&type == &kQSFileListClipboardType)
        return data.hasUrls() && !data.urls().isEmpty();
    return HasDragData(data, type);
}

bool QKBoardView::ReceiveDrag(const QMimeData& data, const QSFourCharCode& type,
                              bool sameAsSource) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return false;
    const int mode = board->GetTrackingMode();
    std::unique_ptr<QSMemObject> bytes;
    {
        const QKDropScope drop(data);
        bytes = QSClipboard::GetData(type, kQSDragClipboard);
    }
    if (!bytes || bytes->GetLength() == 0)
        return false;
    if (&type == &kQSItemBoxClipboardType &&
        !QSItemBoxDragData::Read(std::string(bytes->GetData(), bytes->GetLength())))
        return false;
    if (&type == &kQSPlainTextClipboardType)
        bytes = LengthPrefixed(*bytes);
    // A drop from this view comes while the board drags its selection, one from elsewhere while
    // no gesture runs; anything else is refused, and the program goes on.
    if ((sameAsSource && mode != QSDisplayBoard::kDragging) ||
        (!sameAsSource && mode != QSDisplayBoard::kNoTracking)) {
        QSLog(std::string("UnexpectedDragModeException: isSameAsSource needs to be updated") +
              (sameAsSource ? "?" : ""));
        return false;
    }
    QSDragDataMap map;
    map[type.ToString()] = std::move(bytes);
    const bool dropped =
        board->DropData(map, Truncated(mDragOrigin), board->GetLastDragPoint(), sameAsSource);
    // Cards from elsewhere may have made an empty board full.
    if (!sameAsSource)
        emit EmptyChanged();
    if (dropped || !board->EditsItemsInPlace())
        ReleaseEditor();
    update();
    return true;
}

void QKBoardView::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void QKBoardView::dragMoveEvent(QDragMoveEvent* event) {
    // Qt tells a source nothing of its drag's moves: the view carries its own drag on here.
    if (mDraggingSession && event->source() == this) {
        try {
            DragSessionMovedTo(event->position());
        } catch (const std::exception& failure) {
            // No exception may leave an event handler: this step of the drag is dropped.
            QSLog(std::string("A drag on the board failed: ") + failure.what());
        }
    }
    const QMimeData* data = event->mimeData();
    Qt::DropAction action = data != nullptr ? EnteringOperation(*data) : Qt::IgnoreAction;
    // A source that does not offer the operation still gets a copy.
    if (action != Qt::IgnoreAction && !(event->possibleActions() & action))
        action = (event->possibleActions() & Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void QKBoardView::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
}

void QKBoardView::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    const QSFourCharCode* type = data != nullptr ? FirstSupportedType(*data) : nullptr;
    // Only a drag this view started is a move of the board's own cards.
    const bool same = mDraggingSession && event->source() == this;
    bool taken = false;
    try {
        taken = type != nullptr && PrepareForDrag(*data, *type, event->position()) &&
                ReceiveDrag(*data, *type, same);
    } catch (const std::exception& failure) {
        // No exception may leave an event handler: the drop is refused.
        QSLog(std::string("The drop on the board failed: ") + failure.what());
        taken = false;
    }
    if (!taken) {
        event->ignore();
        return;
    }
    event->setDropAction(same ? Qt::MoveAction : event->proposedAction());
    event->accept();
}
