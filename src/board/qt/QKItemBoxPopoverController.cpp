/*
 * Keeps one frame of live cards in step with what a data source answers, and decides when it
 * appears and goes. showPopoverInView shows it at once, while resetInView starts a timer whose
 * expireTimer looks at the pointer first. Both lead to Show, which has updateStack rebuild the
 * cards if sortStack finds a changed order, then places the frame and starts filtering the
 * application's events. close undoes this and also clears the order, so that the next updateStack
 * builds its cards again.
 */
#include "board/qt/QKItemBoxPopoverController.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/qt/QKItemBox.h"
#include "core/lists/QSListItem.h"
#include "core/prefs/QSExperimentalSettings.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kControllerName = "QKItemBoxPopoverController";

QRect ToQRect(const QSGenericRect<int>& rect) {
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

bool QKItemBoxPopoverController::ShowsOnClick() {
    return QSGetExperimentalSetting(QSExperimentalKeys::kOutlineEditorPresentation,
                                    QSExperimentalBuiltIns::kOutlineEditorPresentation) ==
           QSExperimentalValues::kOnClick;
}

QKItemBoxPopoverController* QKItemBoxPopoverController::ForWindow(QWidget* window) {
    if (window == nullptr)
        return nullptr;
    // The object name set in the constructor is what finds the controller again among the window's
    // direct children, and so keeps a window to one of them.
    if (auto* found = window->findChild<QKItemBoxPopoverController*>(
            kControllerName, Qt::FindDirectChildrenOnly))
        return found;
    return new QKItemBoxPopoverController(window);
}

QKItemBoxPopoverController::QKItemBoxPopoverController(QWidget* window)
    : QObject(window), mWindow(window), mPointer([] { return QCursor::pos(); }) {
    setObjectName(kControllerName);
    mFrame = new QFrame(window);
    mFrame->setFrameShape(QFrame::StyledPanel);
    mFrame->setAutoFillBackground(true);
    mFrame->hide();
    mStack = new QVBoxLayout(mFrame);
    mStack->setContentsMargins(0, 0, 0, 0);
    mStack->setSpacing(0);
    mStack->setAlignment(Qt::AlignBottom);
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, [this] { expireTimer(mRepeating); });
    resetDataSource();
}

QKItemBoxPopoverController::~QKItemBoxPopoverController() {
    qApp->removeEventFilter(this);
}

void QKItemBoxPopoverController::showPopoverInView(QWidget* view, int preferredEdge,
                                                   QSItemBoxPopoverDatasource datasource) {
    mPreferredEdge = preferredEdge;
    // The old rectangle and the shown state are read before the data source is replaced and close
    // runs, since both steps change the answer.
    const QRect old = sourceRect();
    const bool same = datasource.mGetRect && old == ToQRect(datasource.mGetRect()) && isShown();
    mDatasource = std::move(datasource);
    if (ShowsOnClick() || view != mPositioningView)
        close();
    mPositioningView = view;
    if (mDatasource.mGetListItemIDs && mDatasource.mGetListItemIDs().empty())
        return;
    if (same) {
        // The built-in presentation has closed it: a second request hides the popover.
        resetDataSource();
        return;
    }
    Show(getPositioningRect());
}

bool QKItemBoxPopoverController::resetInView(QWidget* view, int preferredEdge,
                                             QSItemBoxPopoverDatasource datasource) {
    mPreferredEdge = preferredEdge;
    mDatasource = std::move(datasource);
    if (view != mPositioningView) {
        mPositioningView = view;
        close();
    }
    // A running timer reads the data source just stored at its next timeout, so moving within one
    // view does not restart the wait. For another view close has already stopped it.
    if (mTimer.isActive())
        return false;
    mRepeating = false;
    mTimer.setSingleShot(true);
    mTimer.start(kExpiryInterval);
    return true;
}

void QKItemBoxPopoverController::resetDataSource() {
    mDatasource.mGetRect = [] { return QSGenericRect<int>{0, 0, 0, 0}; };
    mDatasource.mGetListItemIDs = [] { return std::set<QSUUID>(); };
    mDatasource.mUpdateCursor = [] {};
}

void QKItemBoxPopoverController::expireTimer(bool repeating) {
    if (!mPositioningView)
        return;
    const QRect rect = getPositioningRect();
    QWidget* window = mPositioningView->window();
    bool keep = false;
    if (window == nullptr || window->isVisible())
        keep = PointerIn(*mPositioningView, rect) ||
               (mFrame->isVisible() && PointerIn(*mFrame, mFrame->rect()));
    if (keep && updateStack()) {
        Show(rect);
        // The first check that finds the pointer in place turns the one-shot wait into a repeating
        // one, which runs until close stops the timer.
        if (!repeating) {
            mRepeating = true;
            mTimer.setSingleShot(false);
            mTimer.start(kExpiryInterval);
        }
        return;
    }
    const bool wasShown = isShown();
    close();
    if (wasShown && window != nullptr && window->isVisible()) {
        // The view decides anew what the pointer is over.
        const QPoint global = mPointer();
        const QPointF local = mPositioningView->mapFromGlobal(QPointF(global));
        QEnterEvent entered(local, local, QPointF(global));
        QCoreApplication::sendEvent(mPositioningView, &entered);
    }
}

bool QKItemBoxPopoverController::PointerIn(const QWidget& widget, const QRect& rect) const {
    // The rectangle 0, 0, 0, 0 of a reset data source reaches here from getPositioningRect with a
    // width of -2: it is empty, so the pointer is not in it.
    return !rect.isEmpty() && rect.contains(widget.mapFromGlobal(mPointer()));
}

bool QKItemBoxPopoverController::updateStack() {
    const std::shared_ptr<QSDisplayBoard> board = mDatasource.mBoard.lock();
    if (!board)
        return false;
    double width = 0;
    // sortStack also answers false for an unchanged order. The cards in the stack then stay as
    // they are, so Show can call this again right after expireTimer has without building them
    // twice.
    if (!sortStack(width))
        // An order that changed to empty leaves nothing to show.
        return !mOrder.IsEmpty() && !mCards.empty();
    std::vector<QKItemBox*> made;
    std::vector<std::weak_ptr<QSItem>> focused;
    for (const auto& [place, id] : mOrder.GetOrder()) {
        const std::shared_ptr<QSItem> item = mOrder.FindItem(id);
        const std::shared_ptr<QSListItem> listItem =
            item && id != QSUUIDTools::Nil() ? board->FindListItem(id) : nullptr;
        if (!listItem)
            continue;
        auto* card = new QKItemBox(item, listItem, nullptr, mFrame);
        card->SynchToData(true);
        // The popover's cards are live while it shows them.
        const auto same = [&item](const std::weak_ptr<QSItem>& held) {
            // Neither pointer ordering before the other means that both share one owner. This
            // holds for expired items too, which lock could not compare.
            return !held.owner_before(item) && !item.owner_before(held);
        };
        // The popover records an item only if it had no focus or got it from the popover before.
        // One focused elsewhere stays out of the list, so DropCards does not take that focus away.
        if (!item->HasFocus() || std::any_of(mFocused.begin(), mFocused.end(), same)) {
            item->SetFocused(true);
            focused.push_back(item);
        }
        card->setFixedSize(card->size());
        card->show();
        made.push_back(card);
    }
    // The old cards are still in the stack here; Show and expireTimer both close on false, which
    // drops them.
    if (made.empty())
        return false;
    // The old stack's cards go, unfocusing only those the new stack does not show.
    for (const std::weak_ptr<QSItem>& item : focused)
        std::erase_if(mFocused, [&item](const std::weak_ptr<QSItem>& held) {
            return !held.owner_before(item) && !item.owner_before(held);
        });
    // DropCards works on the old mCards and mFocused, so it has to run before the new lists are
    // moved in.
    DropCards();
    mCards = std::move(made);
    mFocused = std::move(focused);
    for (QKItemBox* card : mCards)
        mStack->addWidget(card);
    mFrame->setFixedWidth(static_cast<int>(std::ceil(width)));
    mFrame->adjustSize();
    return true;
}

bool QKItemBoxPopoverController::sortStack(double& maxWidth) {
    const std::shared_ptr<QSDisplayBoard> board = mDatasource.mBoard.lock();
    if (!board)
        return false;
    QSItemBoxPopoverOrder order;
    if (mDatasource.mGetListItemIDs)
        for (const QSUUID& id : mDatasource.mGetListItemIDs())
            maxWidth = std::max(maxWidth, order.AddItem(id, *board));
    if (order == mOrder)
        return false;
    mOrder = std::move(order);
    return !mOrder.IsEmpty();
}

QRect QKItemBoxPopoverController::getPositioningRect() const {
    const QRect source = sourceRect();
    // A source at x 10 with width 50 gives x 11 and width 48, columns 11 to 58. A source of width
    // 2 or less becomes empty.
    return QRect(source.x() + 1, source.y(), source.width() - 2, source.height());
}

QRect QKItemBoxPopoverController::sourceRect() const {
    return mDatasource.mGetRect ? ToQRect(mDatasource.mGetRect()) : QRect();
}

void QKItemBoxPopoverController::clear() {
    mOrder.Clear();
}

void QKItemBoxPopoverController::close() {
    clear();
    mTimer.stop();
    mRepeating = false;
    const bool wasShown = mShown;
    mShown = false;
    mFrame->hide();
    DropCards();
    qApp->removeEventFilter(this);
    if (wasShown && mDatasource.mUpdateCursor)
        mDatasource.mUpdateCursor();
}

void QKItemBoxPopoverController::DropCards() {
    for (QKItemBox* card : mCards) {
        mStack->removeWidget(card);
        card->hide();
        // Deletion waits for the event loop, because an Escape press on its way to a card can
        // itself lead here through eventFilter and close.
        card->deleteLater();
    }
    mCards.clear();
    // The cards the popover focused are shown unfocused again on their own board.
    for (const std::weak_ptr<QSItem>& focused : mFocused)
        if (const std::shared_ptr<QSItem> item = focused.lock())
            item->SetFocused(false);
    mFocused.clear();
}

bool QKItemBoxPopoverController::isShown() const {
    return mShown;
}

void QKItemBoxPopoverController::Show(const QRect& rect) {
    if (!updateStack()) {
        close();
        return;
    }
    Place(rect);
    mFrame->show();
    mFrame->raise();
    // The timer's repeated calls refresh and move the frame, but the event filter and the cursor
    // callback belong to the first showing only.
    if (!mShown) {
        mShown = true;
        qApp->installEventFilter(this);
        if (mDatasource.mUpdateCursor)
            mDatasource.mUpdateCursor();
    }
}

void QKItemBoxPopoverController::Place(const QRect& rect) {
    if (!mWindow)
        return;
    const QRect inWindow =
        mPositioningView ? QRect(mPositioningView->mapTo(mWindow, rect.topLeft()), rect.size())
                         : rect;
    const QSize size = mFrame->sizeHint().boundedTo(mWindow->size());
    int x = inWindow.center().x() - size.width() / 2;
    // QRect's bottom is the last row inside: a source at y 100 with height 20 ends at 119, so the
    // frame starts at 120. In a window 200 high a frame of 90 would reach 210, so it goes to 100 -
    // 90 = 10 instead.
    int y = inWindow.bottom() + 1;
    // Above the source when the window ends first.
    if (y + size.height() > mWindow->height())
        y = inWindow.top() - size.height();
    x = std::clamp(x, 0, std::max(0, mWindow->width() - size.width()));
    y = std::clamp(y, 0, std::max(0, mWindow->height() - size.height()));
    mFrame->setGeometry(x, y, size.width(), size.height());
}

bool QKItemBoxPopoverController::eventFilter(QObject* watched, QEvent* event) {
    if (!isShown())
        return false;
    // The filter sees key presses for the whole application. Returning true consumes Escape, so
    // its target does not get it, while a mouse press below still goes on to its own.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Presses also pass here for objects that are not widgets, such as a QWindow. The cast
        // gives null for those, and they do not close the popover.
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool ours = widget != nullptr &&
                          (widget == mFrame || mFrame->isAncestorOf(widget) ||
                           (mPositioningView && (widget == mPositioningView.data() ||
                                                 mPositioningView->isAncestorOf(widget))));
        // The positioning view's own clicks ask for the popover themselves.
        if (widget != nullptr && !ours)
            close();
    }
    return false;
}
