/*
 * Drags the selection out of a text view and takes drops into it. StartDrag waits in Qt's drag
 * loop and then lets EndDrag reset the state; on the receiving side Enter and Move follow the
 * pointer until Leave or Drop, with the view's caret view marking the drop position. OperationFor
 * chooses between move and copy, and Drop passes the data to ReceiveDrag, which hands it to the
 * pane. mIsLocal and mDragSelection tie the two sides together when a text is dropped on itself.
 */
#include "views/qt/view/QKDragAndDrop.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/streams/QSOStream.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSUserLiason.h"
#include "enginetext/display/QSCursorHider.h"
#include "enginetext/text/QSRozavText.h"
#include "text/qt/QKClipboardFormats.h"
#include "text/ranges/QSPositionSpec.h"
#include "views/qt/utils/QKCursorRects.h"
#include "views/qt/utils/QKRozavCaretView.h"
#include "views/qt/utils/QKViewGeometry.h"
#include "views/qt/view/QKMouseEntry.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKTextDragData.h"
#include "views/qt/view/QKViewLocks.h"

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

// The drop autoscroll's tick, and how far above and below the view it still scrolls.
constexpr int kAutoScrollInterval = 50;
constexpr int kAutoScrollBand = 15;
constexpr int kScrollUnitDown = 1;
constexpr int kScrollUnitUp = 2;
constexpr qreal kDragImageOpacity = 0.4;

const QSFourCharCode kTagsClipboardType(std::string("com.quillstone.scrap.rozav.tags"));

// The types a drop takes, in the order they are looked for.
const std::array<const QSFourCharCode*, 5> kDropTypes = {
    &kQSFileListClipboardType, &kQSItemBoxClipboardType, &kQSRozavScrapClipboardType,
    &kQSPlainTextClipboardType, &kTagsClipboardType};

// Plain text goes to the text as a length-prefixed string.
std::unique_ptr<QSMemObject> LengthPrefixed(const QSMemObject& text) {
    auto data = std::make_unique<QSMemObject>(0, 256);
    {
        // The stream goes out of scope before the position is set back to the start, where the
        // reader finds the length first.
        QSOStream stream(data.get());
        stream.WriteString(std::string(text.GetData(), text.GetLength()));
    }
    data->SetPosition(0);
    return data;
}

// Data that is present but empty counts as none, the same rule that ReceiveDrag applies to each
// type.
bool HasData(const QSFourCharCode& type) {
    const std::unique_ptr<QSMemObject> data = QSClipboard::GetData(type, kQSDragClipboard);
    return data != nullptr && data->GetLength() > 0;
}

} // namespace

// The view is the connection's context object, so the lambda is not called once the view is
// destroyed.
QKDragAndDrop::QKDragAndDrop(QKRozavTextView& view) : mView(view) {
    mAutoScrollTimer.setInterval(kAutoScrollInterval);
    QObject::connect(&mAutoScrollTimer, &QTimer::timeout, &view, [this] { AutoScroll(); });
}

QKDragAndDrop::~QKDragAndDrop() = default;

QRect QKDragAndDrop::DraggingFrame() const {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text)
        return {};
    return QKViewGeometry::ToQRect(text->Geometry().MakeSelectionRegion().GetBounds());
}

QPixmap QKDragAndDrop::DragImage(const QRect& frame) const {
    const QPixmap shown = mView.grab(frame);
    QPixmap faded(shown.size());
    // The ratio is copied before painting so that the picture keeps its size on a dense screen: a
    // frame 100 wide at ratio 2 is 200 pixels in both pixmaps.
    faded.setDevicePixelRatio(shown.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(kDragImageOpacity);
    painter.drawPixmap(0, 0, shown);
    return faded;
}

void QKDragAndDrop::StartDrag(const QPoint& point) {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text)
        return;
    // The range is also stored in the mime data, from which Drop takes it back when the text is
    // dropped on itself.
    mDragSelection = text->GetSelection();
    text->Selection().SetSelection(QSRangeSpec(mDragSelection), false);
    mIsDrag = true;
    mIsLocal = true;
    if (QKCursorRects* rects = QKCursorRects::Of(&mView))
        rects->Invalidate();
    auto* drag = new QDrag(&mView);
    drag->setMimeData(new QKTextDragData(&mView, mDragSelection));
    const QRect frame = DraggingFrame();
    if (!frame.isEmpty()) {
        drag->setPixmap(DragImage(frame));
        // The hot spot is the pressed point within the picture: a press at (120, 45) in a frame
        // that starts at (100, 40) gives (20, 5), so the picture starts out exactly over the text.
        drag->setHotSpot(point - frame.topLeft());
    }
    // This returns when the drag is over, so a drop on this same view has already run through Drop
    // by the time EndDrag is called.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    EndDrag(action, drag->target());
    drag->deleteLater();
}

void QKDragAndDrop::EndDrag(Qt::DropAction action, QObject* target) {
    mIsDrag = false;
    mIsLocal = false;
    if (QKCursorRects* rects = QKCursorRects::Of(&mView))
        rects->Invalidate();
    QSClipboard::Clear(kQSDragClipboard);
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    // Copies, refused drags and drops on other widgets need nothing more. After a move the target
    // may be another view of the same text, so this view's pane takes over the selection and
    // scroll position that the text has now.
    if (action != Qt::MoveAction || qobject_cast<QKRozavTextView*>(target) == nullptr || !text)
        return;
    QKRozavTextPP& pane = *mView.displayPane();
    pane.SetSelection(QSRangeSpec(text->GetSelection()), false);
    pane.SetScrollPosition(text->GetScroller().GetScrollPosition());
    mView.setNeedsDisplay();
}

QKRozavTextView* QKDragAndDrop::SourceOf(const QDropEvent& event) {
    // Data from another program is not of this class, so the cast gives null and the drop counts
    // as foreign.
    const auto* data = qobject_cast<const QKTextDragData*>(event.mimeData());
    return data != nullptr ? data->sourceView() : nullptr;
}

bool QKDragAndDrop::IsSameDocAsSource(const QDropEvent& event) const {
    const QKRozavTextView* source = SourceOf(event);
    // A move deletes the dragged range from this view's text: it must be the text dragged from,
    // not another text shown in the same window.
    return source != nullptr && source->window() == mView.window() &&
           source->rozavText() != nullptr && source->rozavText() == mView.rozavText();
}

Qt::DropAction QKDragAndDrop::OperationFor(const QDropEvent& event) const {
    const QMimeData* data = event.mimeData();
    if (data == nullptr || event.possibleActions() == Qt::IgnoreAction)
        return Qt::IgnoreAction;
    // The first type present decides. Files come first, so a file drop that yields no usable file
    // is refused even if it offers text as well.
    for (const QSFourCharCode* type : kDropTypes) {
        if (!data->hasFormat(QKClipboardFormatOf(*type)))
            continue;
        if (type != &kQSFileListClipboardType)
            return IsSameDocAsSource(event) ? Qt::MoveAction : Qt::CopyAction;
        // The drag board keeps only the image files among the files.
        const QKDropScope drop(*data);
        return HasData(kQSFileListClipboardType) ? Qt::CopyAction : Qt::IgnoreAction;
    }
    return Qt::IgnoreAction;
}

int QKDragAndDrop::DropPosition(const QPoint& point) const {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text)
        return 0;
    const QKDisplayLock display(mView);
    return text->Geometry().PositionFromPoint({point.x(), point.y()});
}

bool QKDragAndDrop::CanDropHere(const QPoint& point) const {
    if (!mIsLocal)
        return true;
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text)
        return false;
    // Both ends count as inside: with 10 to 20 selected, positions 10 through 20 are refused,
    // since text moved there would stay where it is, while 9 and 21 are accepted.
    const int position = DropPosition(point);
    const QSGenericRange<int> selection = text->GetSelection();
    return position < selection.start || position > selection.end;
}

QRect QKDragAndDrop::CaretRect(const QPoint& point) const {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text)
        return {};
    const int position = DropPosition(point);
    const QSGenericRect<int> character = text->GetCharRect(true, true, QSPositionSpec(position));
    const int size = text->GetFontSpec(QSRangeSpec(position)).GetSize();
    const int scaling = text->GetScaling();
    // Scaling is in thousandths: at 1500 a font of size 12 gets a caret 3 wide and 18 high.
    const int width = (2 * scaling) / 1000;
    const int height = (scaling * size) / 1000;
    // The caret stands on the bottom of the character's rectangle, which may be taller than the
    // font: with y 100, height 30 and a caret of 18, it starts at 112.
    return QRect(character.x, character.y + character.height - height, width, height);
}

void QKDragAndDrop::UpdateCaretPositionForDrag(const QPoint& point) {
    QKRozavCaretView* caret = mView.caretView();
    if (!CanDropHere(point)) {
        caret->setDisplayMode(QKRozavCaretView::kHidden);
        return;
    }
    caret->setGeometry(CaretRect(point));
    caret->raise();
    caret->setDisplayMode(QKRozavCaretView::kShown);
}

void QKDragAndDrop::HideCaret() {
    mView.caretView()->setDisplayMode(QKRozavCaretView::kHidden);
}

void QKDragAndDrop::ShowCursor() {
    // The hider was built on a reference to the text, so it goes first, while mHiddenText still
    // keeps that text alive.
    mCursorHider.reset();
    mHiddenText.reset();
}

void QKDragAndDrop::Enter(QDragMoveEvent& event) {
    mView.setFocus(Qt::OtherFocusReason);
    // Coming back ends the scrolling that Leave started, and a hider left from an earlier entry is
    // released before a new one is made.
    mAutoScrollTimer.stop();
    ShowCursor();
    if ((mHiddenText = mView.rozavText()))
        mCursorHider = std::make_unique<QSCursorHider>(*mHiddenText);
    // Qt expects an answer to the enter event itself before it sends moves, so it is handled as
    // the first move.
    Move(event);
}

void QKDragAndDrop::Move(QDragMoveEvent& event) {
    // Set before the caret is updated, because CanDropHere reads it.
    mIsLocal = SourceOf(event) == &mView;
    const QPoint point = event.position().toPoint();
    if (event.possibleActions() != Qt::IgnoreAction)
        UpdateCaretPositionForDrag(point);
    // The answer depends on the data, not on the place: over the dragged selection the caret is
    // merely hidden, and it is Drop that refuses.
    const Qt::DropAction action = OperationFor(event);
    if (action == Qt::IgnoreAction) {
        event.ignore();
        return;
    }
    // The modifier keys never change what a drop does.
    event.setDropAction(action);
    event.accept();
}

void QKDragAndDrop::Leave() {
    // The text's own caret comes back first, so that losing the focus leaves it inactive.
    ShowCursor();
    mView.clearFocus();
    // The pointer may have left over the top or bottom edge; the timer scrolls on while it stays
    // close, and AutoScroll stops it otherwise.
    mAutoScrollTimer.start();
    if (QKCursorRects* rects = QKCursorRects::Of(&mView))
        rects->Invalidate();
    HideCaret();
}

void QKDragAndDrop::DraggingEnded() {
    ShowCursor();
    mAutoScrollTimer.stop();
    mView.mouseEntry().EndDragOfSelection();
    if (QKCursorRects* rects = QKCursorRects::Of(&mView))
        rects->Invalidate();
    HideCaret();
}

void QKDragAndDrop::Drop(QDropEvent& event) {
    const QPoint point = event.position().toPoint();
    const Qt::DropAction action = OperationFor(event);
    if (action == Qt::IgnoreAction || !CanDropHere(point) || event.mimeData() == nullptr) {
        event.ignore();
        DraggingEnded();
        return;
    }
    const bool same = IsSameDocAsSource(event);
    // The range comes from the data, not from this object, because the drag may have begun in
    // another view of the same text.
    if (same)
        mDragSelection = qobject_cast<const QKTextDragData*>(event.mimeData())->dragSelection();
    // A failure is logged here instead of passing through Qt's event handling, and the ignored
    // event keeps the drop from being reported as a move.
    try {
        ReceiveDrag(*event.mimeData(), point, same);
        event.setDropAction(action);
        event.accept();
    } catch (const std::exception& failure) {
        QSLog(std::string("The drop failed: ") + failure.what());
        QSBeep();
        event.ignore();
    }
    DraggingEnded();
}

void QKDragAndDrop::ReceiveDrag(const QMimeData& data, const QPoint& point, bool sameAsSource) {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text)
        return;
    // Worked out before anything changes, so the position given to DropText still counts the
    // characters of a range about to be moved.
    const int position = DropPosition(point);
    QSDragDataMap dropped;
    {
        const QKDropScope drop(data);
        // Unlike OperationFor, this gathers each type that has data. The bytes are moved into the
        // map, which outlives the drop scope.
        for (const QSFourCharCode* type : kDropTypes) {
            std::unique_ptr<QSMemObject> bytes = QSClipboard::GetData(*type, kQSDragClipboard);
            if (bytes == nullptr || bytes->GetLength() == 0)
                continue;
            // Qt offers dropped files' URLs as plain text too: a drop of image files inserts
            // the pictures, never their names.
            if (type == &kQSPlainTextClipboardType &&
                dropped.contains(kQSFileListClipboardType.ToString()))
                continue;
            if (type == &kQSPlainTextClipboardType)
                bytes = LengthPrefixed(*bytes);
            dropped[type->ToString()] = std::move(bytes);
        }
    }
    const QKDisplayLock display(mView);
    // A move takes its text from the selection, so the dragged range is selected again first.
    if (sameAsSource)
        text->Selection().SetSelection(QSRangeSpec(mDragSelection), false);
    const QSUndoRecordingScope recording(*text, kDropAction, false);
    mView.displayPane()->DropText(dropped, position, {.move = sameAsSource, .keepSource = false});
}

void QKDragAndDrop::AutoScroll() {
    // No drag events arrive once the pointer is outside, so each tick asks for its place.
    const QPoint point = mView.mapFromGlobal(QCursor::pos());
    const bool across = point.x() >= 0 && point.x() <= mView.width();
    const bool near =
        point.y() >= -kAutoScrollBand && point.y() <= mView.height() + kAutoScrollBand;
    // For a view 400 high, y may run from -15 to 415: 405 scrolls down, -5 scrolls up, and 420
    // stops the timer until the next Leave.
    if (!across || !near || !mView.rozavText()) {
        mAutoScrollTimer.stop();
        return;
    }
    mView.displayPane()->ScrollByUnit(point.y() >= mView.height() ? kScrollUnitDown : kScrollUnitUp,
                                      true);
}
