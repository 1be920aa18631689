/*
 * Mouse, enter and tool-tip events of a view pass through an event filter that looks up the
 * pointer position in a list of rectangles and sets the view's cursor. A stale list is refilled by
 * the owner's callback during that lookup, so a change costs no more than a flag until the pointer
 * matters again.
 */
#include "views/qt/utils/QKCursorRects.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QWidget>

QKCursorRects::QKCursorRects(QWidget* view, Rebuild rebuild)
    : QObject(view), mView(view), mRebuild(std::move(rebuild)) {
    mView->setMouseTracking(true);
    mView->installEventFilter(this);
}

QKCursorRects* QKCursorRects::Of(const QWidget* view) {
    return view ? view->findChild<QKCursorRects*>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void QKCursorRects::Add(const QRect& rect, const QCursor& cursor) {
    if (!rect.isEmpty())
        mEntries.push_back({rect, cursor});
}

void QKCursorRects::UpdateCursorAt(const QPoint& point) {
    if (mStale) {
        // The flag drops before the callback runs, so an Invalidate made during the rebuild is
        // kept and leads to another rebuild at the next event.
        mStale = false;
        mEntries.clear();
        if (mRebuild)
            mRebuild(*this);
    }
    for (auto entry = mEntries.rbegin(); entry != mEntries.rend(); ++entry) {
        if (entry->mRect.contains(point)) {
            mView->setCursor(entry->mCursor);
            return;
        }
    }
    mView->unsetCursor();
}

bool QKCursorRects::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mView)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        UpdateCursorAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Enter:
        UpdateCursorAt(static_cast<QEnterEvent*>(event)->position().toPoint());
        break;
    case QEvent::ToolTip:
        UpdateCursorAt(static_cast<QHelpEvent*>(event)->pos());
        break;
    default:
        break;
    }
    // The filter only watches: false lets the view handle the event as usual.
    return false;
}
