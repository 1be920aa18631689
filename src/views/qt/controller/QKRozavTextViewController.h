// The controller of one text panel: the text view, the ruler above it and the two scroll
// bars beside and below it, laid out in a panel it owns. It keeps the scroll bars in step with
// the text, shows and hides the ruler, steps the zoom along the ladder, fills the window's
// placards when the window asks, and answers the menu items of those features.
#pragma once

#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"
#include "views/qt/controller/QKControlledView.h"
#include "views/qt/widgets/QKStatusBarDelegate.h"
#include "views/qt/controller/QKView.h"
#include "views/qt/widgets/QKCommandValidator.h"

#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class QKRozavTextPP;
class QKRulerView;
class QKRozavTextView;
class QSRozavText;

// Makes the text view of a new panel; a script panel makes its script text view.
using QKTextViewFactory = std::function<QKRozavTextView*()>;
QKRozavTextView* QKMakeRozavTextView();

// Main thread only. The panel lives as long as the controller unless its window deletes it
// first; without a text, scrolling, the placards and the ruler's preference do nothing.
class QKRozavTextViewController : public QObject,
                                  public QSObserver,
                                  public QSSubject,
                                  public QKViewController,
                                  public QKCommandValidator,
                                  public QKUserInterfaceValidations,
                                  public QKStatusBarDelegate {
    Q_OBJECT

public:
    // The text view is bound to the text weakly: the document owns it.
    explicit QKRozavTextViewController(const std::shared_ptr<QSRozavText>& text,
                                       const QKTextViewFactory& makeTextView = QKMakeRozavTextView);
    ~QKRozavTextViewController() override;

    // The panel; its window may take ownership of it.
    QKControlledView* view() const override { return mView.data(); }
    // The ruler, collapsed while it is hidden; its client is the text's pane while the panel
    // is shown.
    QKRulerView* rulerView() const;
    // The text view and its scroll bars, below the ruler.
    QWidget* nonRulerView() const { return mNonRulerView.data(); }
    QKRozavTextView* rozavTextView() const;
    QScrollBar* verticalScroller() const { return mVerticalScroller.data(); }
    QScrollBar* horizontalScroller() const { return mHorizontalScroller.data(); }
    int rulerHeight() const { return mRulerHeight; }
    int scrollerSize() const { return mScrollerSize; }

    std::shared_ptr<QSRozavText> rozavText() const;
    QKRozavTextPP* textPane() const;
    // Whether the ruler shows and sets tab stops for this panel's text.
    virtual bool hasRulerTabStops() const { return true; }
    // The text is read-only; false without a text.
    bool isTextSecure() const;

    void scriptDidScroll();
    // The scroll bars from the text's scroll position and limit and the view's size.
    void adjustScrollers();

    bool isRulerShown() const;
    void showRuler() { showHideRuler(true); }
    void hideRuler() { showHideRuler(false); }
    void showHideRuler(bool show);
    // Follows the stored "Ruler Shown" (off when unreadable); the controller that posted the
    // notification has followed already.
    void updateRulerVisibility(const QSSubject* poster);

    void updateScenePlacard(QAbstractButton& placard) override;
    void updatePagePlacard(QAbstractButton& placard) override;
    void updateZoomPlacard(QComboBox& popup) override;
    void updateZoomSlider(QSlider& slider) override;
    void updateNightModeButton(QAbstractButton& button) override;
    void updateStatusText(QLabel& text) override;

    // Speed view, show alternates, the ruler and the zoom items; false for any other tag.
    bool updateCommand(QSCommandUIObject& command) override;
    // Through updateCommand, unless the application bars the item's command.
    bool validateUserInterfaceItem(QAction& item) override;
    void Notify(const QSNotification& notification) override;

public slots:
    // Asks the window's controller to show this panel's placards; nothing while the text's
    // drawing is suspended or outside a window. A slot, as the keys ask for it once they are
    // done with the text, its selection and its scrolling.
    void updatePlacards();
    // Shows or hides the ruler in every text panel and stores the choice for new ones.
    void toggleRuler();
    // Focuses the panel and scales its text (per mille).
    void setZoom(int scaling);
    // One step along the zoom ladder; the usage event is reported even at the ladder's end.
    void zoomIn();
    void zoomOut();
    // The slider's step (0-8).
    void zoomSliderChanged(int step);
    // A zoom step's menu item (a QAction titled "150%").
    void changeZoomLevel(QObject* sender);
    // The page placard's action: the find window on its go-to page, with page numbers chosen.
    void performGotoPageCommand();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Where the writer is: the selection's start while some of the selection is in view, else
    // the offset at the middle of the visible area.
    static int ReferenceOffset(QSRozavText& text);
    // Connects the control's signals to this controller only once: true when it was not yet
    // set up for this controller, whose earlier target it then forgets. The control is shown
    // and enabled.
    bool TakeControl(QWidget& control);

private:
    void LayOutPanel();
    // The panel is about to show: the ruler follows the pane's selection from now on.
    void ViewWillAppear();
    void DetachRuler();
    void AddNotifications();
    void ScrollAction(QScrollBar& scroller, int action);
    void ViewDidResize();
    // The text view is no wider than the page, which then stands in the middle of the pane.
    void FitTextViewToPage();
    void ZoomStep(int scaling, const std::string& event);
    // The zoom step of the title ("150%").
    void ChangeZoomLevel(const QString& title);
    // Executes the scaling command on the pane's display, without focusing it.
    void ApplyScaling(int scaling);
    std::string PagePlacardTitle(QSRozavText& text);
    // Lays out a slice of the text past what is laid out; the scroll bars follow the pages laid
    // out so far, and the placards once every page is. The next slice waits for the events that
    // came meanwhile, such as keys.
    void LayOutSlice();

    // The window may delete the panel before the controller: every widget is watched.
    QPointer<QKControlledView> mView;
    QPointer<QKRulerView> mRulerView;
    QPointer<QWidget> mNonRulerView;
    // Holds the text view, in the middle when the pane is wider than the page.
    QPointer<QWidget> mPageWell;
    QPointer<QWidget> mRulerWell;
    QPointer<QKRozavTextView> mTextView;
    QPointer<QScrollBar> mVerticalScroller;
    QPointer<QScrollBar> mHorizontalScroller;
    // The ruler's designed height and the scroll bars' thickness, read at set-up.
    int mRulerHeight = 0;
    int mScrollerSize = 0;
    // Started whenever the shown text changes, until the text is laid out to its end.
    QTimer mLayoutSlices;
    // Set while slices remain after the placards were last shown.
    bool mPlacardsPartial = false;
    // Set once the panel has first been shown: its sizes before are passing ones of the layout.
    bool mAppeared = false;
};
