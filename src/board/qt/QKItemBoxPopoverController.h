// The card popover of a document window: a frame over the window that stacks one live card per
// list item a caller names, ordered by their place in the script, below the source rectangle it
// points at (above it when the window ends first). Shown on request it stays until the next
// request, Escape or a click elsewhere; shown after hovering it is checked every half second and
// closes once the pointer has left both the source rectangle and the popover.
#pragma once

#include "board/popover/QSItemBoxPopoverDatasource.h"
#include "board/popover/QSItemBoxPopoverOrder.h"

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QKItemBox;
class QSItem;
class QVBoxLayout;

class QKItemBoxPopoverController : public QObject {
    Q_OBJECT
public:
    // The edge callers prefer: below the source rectangle.
    static constexpr int kMaxYEdge = 3;
    // How often a hovered popover checks where the pointer is, in milliseconds.
    static constexpr int kExpiryInterval = 500;

    // The built-in presentation: a click shows the popover, a second click hides it (the other
    // presentation shows it on hovering).
    static bool ShowsOnClick();
    // The window's one controller, made as a child of the window on first request; null
    // without a window.
    static QKItemBoxPopoverController* ForWindow(QWidget* window);

    explicit QKItemBoxPopoverController(QWidget* window);
    ~QKItemBoxPopoverController() override;

    // Shows the cards at once. With the built-in presentation the popover closes first, so a
    // second request for the source that shows hides it.
    void showPopoverInView(QWidget* view, int preferredEdge, QSItemBoxPopoverDatasource datasource);
    // Shows the cards after half a second of hovering; true when that wait was started.
    bool resetInView(QWidget* view, int preferredEdge, QSItemBoxPopoverDatasource datasource);
    // The data source answers nothing from now on; its board stays.
    void resetDataSource();
    // The timer's check: repeating is false for the first, one-shot wait.
    void expireTimer(bool repeating);
    // Builds the cards again when the order changed; false when there is nothing to show.
    bool updateStack();
    // Orders the data source's list items anew, raising maxWidth to the widest card; true when
    // the order changed to one that is not empty.
    bool sortStack(double& maxWidth);
    // The source rectangle less a point at each side; sourceRect as the data source has it.
    QRect getPositioningRect() const;
    QRect sourceRect() const;
    void clear();
    void close();

    bool isShown() const;
    QFrame* stackView() const { return mFrame; }
    const std::vector<QKItemBox*>& cards() const { return mCards; }
    const QSItemBoxPopoverOrder& order() const { return mOrder; }
    bool isTimerActive() const { return mTimer.isActive(); }
    // Where the pointer stands, in global coordinates; the cursor's place unless replaced.
    void setPointerSource(std::function<QPoint()> pointer) { mPointer = std::move(pointer); }

protected:
    // Escape, or a press outside the popover and its positioning view, closes it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fills the stack and shows it relative to the rectangle; closes when nothing shows.
    void Show(const QRect& rect);
    void Place(const QRect& rect);
    void DropCards();
    bool PointerIn(const QWidget& widget, const QRect& rect) const;

    QPointer<QWidget> mWindow;
    QPointer<QWidget> mPositioningView;
    int mPreferredEdge = kMaxYEdge;
    QTimer mTimer;
    bool mRepeating = false;
    QSItemBoxPopoverOrder mOrder;
    QSItemBoxPopoverDatasource mDatasource;
    QFrame* mFrame = nullptr;
    QVBoxLayout* mStack = nullptr;
    std::vector<QKItemBox*> mCards;
    // The items the popover focused for its cards, unfocused again when the cards go.
    std::vector<std::weak_ptr<QSItem>> mFocused;
    bool mShown = false;
    std::function<QPoint()> mPointer;
};
