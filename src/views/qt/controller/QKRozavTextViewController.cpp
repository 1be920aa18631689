/*
 * Builds the panel around one text view, with scroll bars, a ruler and page margins, and keeps
 * them in step with the text. News arrives as notifications, as Qt events caught by the event
 * filter and as the text view's signal, and leads to adjustScrollers, FitTextViewToPage or
 * updatePlacards. A scroll bar action moves the text first, and the bars are then set from the
 * text. Zooming by menu, popup or slider ends in ApplyScaling. Layout continues in short timer
 * slices, so page counts are provisional until the last one. The panel may be deleted before the
 * controller, hence the guarded pointers.
 */
#include "views/qt/controller/QKRozavTextViewController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "core/strings/QSStringResource.h"
#include "core/strings/QSStringResourceID.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "editing/find/QSFindDialog.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/controller/QKControlledView.h"
#include "views/qt/controller/QKPlacardOwner.h"
#include "views/qt/controller/QKScrollers.h"
#include "views/qt/ruler/QKRuler.h"
#include "views/qt/ruler/QKRulerToggle.h"
#include "views/qt/ruler/QKRulerView.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/qt/widgets/QKStatusBarControls.h"
#include "views/zoom/QSScalingMenuCommand.h"
#include "views/zoom/QSZoomLadder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace {

using namespace QSNotificationNames;

// Joins the page at the reference offset and the last page: "3 of 120".
const QSStringResourceID kPageOfPages("Quillstone", 218);
// The page placard's title where the text shows no pages.
constexpr unsigned kNoPagesTitle = 238;

// The argument is the answer when no preferences factory is installed; otherwise it is the value
// GetBool starts from.
bool StoredRulerShown(bool unreadable) {
    bool shown = unreadable;
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr)
        QSPreference().GetBool(QSPreferenceKeys::kRulerShown, shown);
    return shown;
}

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QKRozavTextView* QKMakeRozavTextView() {
    return new QKRozavTextView;
}

// The order matters: LayOutPanel places mTextView and creates the scroll bars and ruler view,
// which the ruler and scroller set-up below then uses.
QKRozavTextViewController::QKRozavTextViewController(const std::shared_ptr<QSRozavText>& text,
                                                     const QKTextViewFactory& makeTextView)
    : mView(new QKControlledView), mTextView(makeTextView()) {
    mView->setViewController(this);
    LayOutPanel();
    mTextView->setTheRozavText(text);
    // The pane takes over the view's bounds before adjustScrollers reads the scroll limits that
    // depend on them.
    if (QKRozavTextPP* pane = textPane())
        pane->BoundsChangedWithoutRedraw();

    mScrollerSize = mView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    mRulerHeight = QKRulerView::kDesignedHeight;
    // A null poster cannot be this controller, so the stored ruler setting is read and applied.
    updateRulerVisibility(nullptr);
    // Qt emits actionTriggered for slider actions but not for setValue, so a value set on the bar
    // from the text does not scroll the text again.
    connect(mVerticalScroller, &QScrollBar::actionTriggered, this,
            [this](int action) { ScrollAction(*mVerticalScroller, action); });
    connect(mHorizontalScroller, &QScrollBar::actionTriggered, this,
            [this](int action) { ScrollAction(*mHorizontalScroller, action); });
    adjustScrollers();
    // A change of the text or its selection, however made, may move its end, its pages and the
    // scene and page of the selection.
    connect(mTextView, &QKRozavTextView::shownTextChanged, this, [this] {
        adjustScrollers();
        updatePlacards();
        // A change can leave text that is not laid out yet. This also resumes the work after
        // LayOutSlice gave up because drawing was suspended.
        if (!mLayoutSlices.isActive())
            mLayoutSlices.start();
    });
    // The text is laid out as far as it is shown; the rest follows in slices.
    mLayoutSlices.setSingleShot(true);
    // A zero interval fires when the event loop has handled what is pending; being single-shot,
    // the timer runs again only when a slice asks for it.
    mLayoutSlices.setInterval(0);
    connect(&mLayoutSlices, &QTimer::timeout, this, &QKRozavTextViewController::LayOutSlice);
    mLayoutSlices.start();
    mTextView->setFocus(Qt::OtherFocusReason);
    AddNotifications();
    updatePlacards();
}

QKRozavTextViewController::~QKRozavTextViewController() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
    // If the panel was deleted first, its child widgets went with it, and nothing inside it may be
    // touched.
    if (mView) {
        // The text view and the panel stop reporting here before they are torn down, so their last
        // events are not handled by a half-destroyed controller.
        mTextView->removeEventFilter(this);
        mView->removeEventFilter(this);
        mView->setViewController(nullptr);
        // The ruler stops asking the pane before either goes.
        DetachRuler();
    }
    delete mView.data();
}

void QKRozavTextViewController::LayOutPanel() {
    // The widgets are created without a parent. Adding them to the layouts below gives them one,
    // so in the end mView owns the whole tree and deleting it deletes them all.
    mRulerView = new QKRulerView;
    mRulerView->setFixedHeight(QKRulerView::kDesignedHeight);
    mRulerView->hide();
    mNonRulerView = new QWidget;
    mVerticalScroller = new QScrollBar(Qt::Vertical);
    mHorizontalScroller = new QScrollBar(Qt::Horizontal);
    // The scroll bars are driven from the text; they never take the keyboard from it.
    mVerticalScroller->setFocusPolicy(Qt::NoFocus);
    mHorizontalScroller->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout(mNonRulerView);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The text view in the middle of a well, whose margins keep it no wider than the page.
    mPageWell = new QWidget;
    auto* well = new QHBoxLayout(mPageWell);
    well->setContentsMargins(0, 0, 0, 0);
    well->addWidget(mTextView);
    grid->addWidget(mPageWell, 0, 0);
    grid->addWidget(mVerticalScroller, 0, 1);
    grid->addWidget(mHorizontalScroller, 1, 0);

    auto* column = new QVBoxLayout(mView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The ruler stands over the text view, in a well of the same margins.
    mRulerWell = new QWidget;
    auto* rulerWell = new QHBoxLayout(mRulerWell);
    rulerWell->setContentsMargins(0, 0, 0, 0);
    rulerWell->addWidget(mRulerView);
    column->addWidget(mRulerWell);
    // Only this row has a stretch factor, so extra height goes to the text and its scroll bars,
    // not to the ruler.
    column->addWidget(mNonRulerView, 1);

    mTextView->installEventFilter(this);
    mPageWell->installEventFilter(this);
    mView->installEventFilter(this);
}

void QKRozavTextViewController::AddNotifications() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    const std::shared_ptr<QSRozavText> text = rozavText();
    QSDisplayPane* pane = textPane();
    center.AddObserver(this, kAppearanceChanged, text ? text->AsSubject() : nullptr);
    // The pane is the subject, not the text: another pane on the same text has its own selection
    // and scroll position, which do not concern these placards.
    center.AddObserver(this, kSelectionChanged, pane);
    // The pane reports its scrolls here, where the platform tells its view's controller.
    center.AddObserver(this, kScrollPositionChanged, pane);
    // Registered without a subject because the controllers of other panels post it about
    // themselves; updateRulerVisibility sorts out this controller's own post.
    center.AddObserver(this, kRulerToggled, nullptr);
}

QKRozavTextView* QKRozavTextViewController::rozavTextView() const {
    return mTextView.data();
}

QKRulerView* QKRozavTextViewController::rulerView() const {
    return mRulerView.data();
}

void QKRozavTextViewController::LayOutSlice() {
    constexpr std::chrono::microseconds kSliceLength{4000};
    const std::shared_ptr<QSRozavText> text = rozavText();
    // A text in the middle of a change is laid out once the change shows.
    if (!text || text->IsDrawingSuspended())
        return;
    // Each slice gets a deadline 4 ms ahead. The scroll bars are set after it because the text
    // laid out may have changed the scroll limits.
    const bool done = text->LayOutAhead(std::chrono::steady_clock::now() + kSliceLength);
    adjustScrollers();
    // Arming the timer again instead of looping lets input and painting run between slices. The
    // flag makes the last slice refresh the placards once, instead of every slice doing so.
    if (!done) {
        mPlacardsPartial = true;
        mLayoutSlices.start();
        return;
    }
    // The placards shown meanwhile counted the pages laid out so far.
    if (mPlacardsPartial) {
        mPlacardsPartial = false;
        updatePlacards();
    }
}

// Called when the panel hides and again from the destructor, so it has to cope with a ruler view
// that is gone or has no ruler.
void QKRozavTextViewController::DetachRuler() {
    if (mRulerView && mRulerView->ruler() != nullptr)
        mRulerView->setupWithClient(nullptr);
}

// Runs at each show of the panel and gives the ruler the client that DetachRuler took away at the
// last hide. mAppeared is never reset, so ViewDidResize stops resetting the scroll position after
// the first show.
void QKRozavTextViewController::ViewWillAppear() {
    mAppeared = true;
    mRulerView->setupWithClient(textPane(), hasRulerTabStops());
    if (rozavText())
        adjustScrollers();
}

std::shared_ptr<QSRozavText> QKRozavTextViewController::rozavText() const {
    return mTextView ? mTextView->rozavText() : nullptr;
}

QKRozavTextPP* QKRozavTextViewController::textPane() const {
    return mTextView ? mTextView->displayPane() : nullptr;
}

bool QKRozavTextViewController::isTextSecure() const {
    const std::shared_ptr<QSRozavText> text = rozavText();
    // Without a text the answer is false.
    return text && text->IsReadOnly();
}

void QKRozavTextViewController::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == kRulerToggled)
        updateRulerVisibility(notification.GetSubject());
    else if (name == kScrollPositionChanged)
        scriptDidScroll();
    else if (name == kAppearanceChanged || name == kSelectionChanged)
        updatePlacards();
    // Kept apart from the chain above because a change of appearance needs both the placards and
    // the page margins renewed.
    if (name == kAppearanceChanged)
        FitTextViewToPage();
}

// The type is tested first: a panel being destroyed has lost its own type, and the watched
// pointers must not be read then.
bool QKRozavTextViewController::eventFilter(QObject* watched, QEvent* event) {
    // Resizes work inwards: a new size of the page well changes its margins, which resizes the
    // text view, which then updates the scroll limits in ViewDidResize.
    if (event->type() == QEvent::Resize && watched == mTextView)
        ViewDidResize();
    else if (event->type() == QEvent::Resize && watched == mPageWell)
        FitTextViewToPage();
    else if (event->type() == QEvent::Show && watched == mView)
        ViewWillAppear();
    else if (event->type() == QEvent::Hide && watched == mView)
        DetachRuler();
    // The base class answers false, so the watched widgets still receive each event themselves.
    return QObject::eventFilter(watched, event);
}

// --- Scrolling

void QKRozavTextViewController::adjustScrollers() {
    const std::shared_ptr<QSRozavText> text = rozavText();
    QKRozavTextPP* pane = textPane();
    if (!text || pane == nullptr)
        return;
    // The limits belong to the text, but the position is the one this pane recorded, since another
    // pane may have scrolled the same text elsewhere.
    const QSGenericPoint<int> maximum = text->GetScroller().GetMaxScrollPosition();
    const QSGenericPoint<int> position = pane->GetScrollPosition();
    QKApplyScrollerSetting(*mVerticalScroller,
                           QKScrollerSettingOf(maximum.y, position.y, mTextView->height()));
    QKApplyScrollerSetting(*mHorizontalScroller,
                           QKScrollerSettingOf(maximum.x, position.x, mTextView->width()));
}

void QKRozavTextViewController::ScrollAction(QScrollBar& scroller, int action) {
    const std::shared_ptr<QSRozavText> text = rozavText();
    QKRozavTextPP* pane = textPane();
    if (!text || pane == nullptr)
        return;
    const bool vertical = &scroller == mVerticalScroller;
    const int unit = QKScrollUnitOfAction(action);
    if (unit == kQKScrollToKnob) {
        // While Qt emits the action, sliderPosition() already holds the knob's target but value()
        // still holds the old one. scriptDidScroll then sets the bar from the position the text
        // really reached, which may differ from the target.
        pane->ScrollToCoordinate(vertical, scroller.sliderPosition());
        scriptDidScroll();
    } else if (unit != 0) {
        // The unit goes to the axis of the bar that was used and 0 to the other. An action with
        // unit 0 scrolls nothing, and the knob just returns.
        pane->ScrollBy(vertical ? 0 : unit, vertical ? unit : 0);
    }
    // Qt moves the knob itself after the action: it goes where the text went.
    scroller.setSliderPosition(scroller.value());
}

void QKRozavTextViewController::scriptDidScroll() {
    adjustScrollers();
    updatePlacards();
}

void QKRozavTextViewController::FitTextViewToPage() {
    const std::shared_ptr<QSRozavText> text = rozavText();
    QKRozavTextPP* pane = textPane();
    if (!text || pane == nullptr || !mPageWell)
        return;
    // The page area is in points at 100 %; the view draws it at the text's effective scaling,
    // the zoom at the screen's resolution.
    const double pixels = text->Pages().GetPageAreaBounds().width * pane->GetBaseScaling() / 1000.0;
    // With a page 600 points wide and a scaling of 1500, pixels is 900; a well of 1000 leaves 100
    // spare, so each side gets a margin of 50. A well narrower than the page gives a negative
    // spare and a margin of 0. Rounding the page width up keeps the view from cutting off a
    // fraction of a pixel.
    const int spare = pixels > 0 ? mPageWell->width() - static_cast<int>(std::ceil(pixels)) : 0;
    const int margin = std::max(spare / 2, 0);
    // Both wells get the same margin, or the ruler would no longer stand exactly over the text.
    // Margins that already fit are left alone, which avoids a needless new layout.
    for (QWidget* holder : {mPageWell.data(), mRulerWell.data()}) {
        QLayout* well = holder != nullptr ? holder->layout() : nullptr;
        if (well != nullptr && well->contentsMargins().left() != margin)
            well->setContentsMargins(margin, 0, margin, 0);
    }
}

void QKRozavTextViewController::ViewDidResize() {
    const std::shared_ptr<QSRozavText> text = rozavText();
    QKRozavTextPP* pane = textPane();
    if (!text || pane == nullptr)
        return;
    // Before the panel first shows, the text starts again from its origin at each size, so that
    // no sideways scroll made to bring the selection into a narrower passing size stays.
    if (!mAppeared)
        text->GetScroller().SetScrollPosition({0, 0});
    // The text's visible area is the view's: its scroll limits follow the view's size.
    pane->BoundsChangedWithoutRedraw();
    // Only the focused pane puts its own scroll position and selection back into the text; an
    // unfocused one must not overwrite those of another pane on the same text. The selection is
    // set without drawing, and the position is synchronised last, as the text may have limited the
    // scroll.
    if (pane->IsFocused()) {
        text->GetScroller().ScrollTo(pane->GetScrollPosition());
        const QSResolvedRange kept = pane->GetSelectionRange();
        text->Selection().SetSelection(QSRangeSpec(kept.start, kept.end), false);
        pane->SyncScrollPosition();
    }
    adjustScrollers();
}

// --- Placards

void QKRozavTextViewController::updatePlacards() {
    const std::shared_ptr<QSRozavText> text = rozavText();
    // Page and selection are not read in the middle of a change; the placards are renewed when the
    // change is shown.
    if ((text && text->IsDrawingSuspended()) || !mView || !mView->window())
        return;
    // The window's controller need not own placards, in which case the cast gives null and nothing
    // happens. An owner gets this controller passed so that it can have the placards filled from
    // it.
    auto* owner = dynamic_cast<QKPlacardOwner*>(QKResponderChain::GetController(mView->window()));
    if (owner != nullptr)
        owner->updatePlacards(this);
}

int QKRozavTextViewController::ReferenceOffset(QSRozavText& text) {
    const QSGenericRange<int> selection = text.GetSelection();
    const QSGenericRange<int> visible = text.GetVisibleRange();
    // The ends count as overlapping: a caret at 50 still counts as visible when the visible range
    // is 50 to 90. The answer is then the selection's start.
    if (selection.start <= visible.end && visible.start <= selection.end)
        return selection.start;
    // With the selection scrolled out of sight, the text in the middle of the visible area
    // decides, so the placard follows what the user is looking at.
    const QSGenericRect<int> area = text.GetVisibleBounds();
    return text.Geometry().PositionFromPoint({area.x + area.width / 2, area.y + area.height / 2});
}

// Callers do their one-time set-up, such as filling a popup or connecting a signal, only when this
// answers true.
bool QKRozavTextViewController::TakeControl(QWidget& control) {
    return QKTakeStatusBarControl(control, *this);
}

// The text must be a QSMultiPageText, as the cast is not tested here; updatePagePlacard checks
// that before calling.
std::string QKRozavTextViewController::PagePlacardTitle(QSRozavText& text) {
    auto* paged = dynamic_cast<QSMultiPageText*>(&text);
    if (!paged->IsPageView() && !paged->IsSpeedView())
        return QSStringResource(kNoPagesTitle).GetString();
    int offset = 1;
    // In the active window the text's live selection and visible range count. In another window
    // the text may hold a different pane's selection, so the one this pane recorded is used.
    if (mView->window()->isActiveWindow()) {
        offset = ReferenceOffset(text);
    } else if (const QKRozavTextPP* pane = textPane()) {
        const QSResolvedRange kept = pane->GetSelectionRange();
        // A start beyond the end marks a range that cannot be used, and the first offset stands in
        // for it.
        offset = kept.start > kept.end ? 1 : kept.start;
    }
    // Page indexes start at 0, so with 120 pages the last one is formatted from index 119.
    return paged->FormatPageNumberAt(text, QSPositionSpec(offset)) +
           QSStringResourceMgr::GetString(kPageOfPages) +
           paged->FormatPageNumber(paged->Pages().GetPageCount(false) - 1);
}

void QKRozavTextViewController::updatePagePlacard(QAbstractButton& placard) {
    // Connecting only when the control is newly taken keeps repeated updates from stacking
    // connections, which would run the command several times for one click.
    if (TakeControl(placard)) {
        placard.setChecked(false);
        connect(&placard, &QAbstractButton::clicked, this,
                &QKRozavTextViewController::performGotoPageCommand);
    }
    const std::shared_ptr<QSRozavText> text = rozavText();
    // Casting a null pointer gives null, so this one test covers both a missing text and a text
    // without pages.
    if (!dynamic_cast<QSMultiPageText*>(text.get()) || !mView || !mView->window())
        return;
    placard.setText(ToQString(PagePlacardTitle(*text)));
    placard.update();
}

void QKRozavTextViewController::performGotoPageCommand() {
    // Does nothing when no find dialog is installed.
    if (QSFindDialog* find = QSAbstractSingleton<QSFindDialog>::Instance())
        find->Show(QSFindDialog::kGoToPageNumber);
}

void QKRozavTextViewController::updateZoomPlacard(QComboBox& popup) {
    // Filling the popup and choosing its item change the current index; blocking the signals keeps
    // that from looking like a choice by the user.
    const QSignalBlocker blocked(popup);
    if (TakeControl(popup)) {
        popup.clear();
        for (const QSZoomStep& step : QSZoomLadder::kSteps)
            popup.addItem(QString::fromLatin1(step.label), step.commandTag);
        // activated reports only choices by the user, even of the item already shown. The item's
        // text, such as 150%, is passed on and parsed back into a scaling.
        connect(&popup, &QComboBox::activated, this,
                [this, &popup](int index) { ChangeZoomLevel(popup.itemText(index)); });
    }
    QKRozavTextPP* pane = textPane();
    const int percent = QSZoomPercentOfScaling(pane ? pane->GetScaling() : 0);
    // Items are matched by their label: 150 looks for 150%. A percentage that is not in the list
    // gives index -1, which leaves the popup without a current item.
    popup.setCurrentIndex(popup.findText(QString::number(percent) + QLatin1Char('%')));
}

void QKRozavTextViewController::updateZoomSlider(QSlider& slider) {
    // Unlike the popup's activated signal, valueChanged is also emitted for changes made by code.
    // Without the blocker, setValue below would run zoomSliderChanged, which could change the
    // scaling and report a zoom the user never made.
    const QSignalBlocker blocked(slider);
    if (TakeControl(slider)) {
        slider.setRange(0, 8);
        connect(&slider, &QSlider::valueChanged, this,
                &QKRozavTextViewController::zoomSliderChanged);
    }
    QKRozavTextPP* pane = textPane();
    const int step = QSZoomIndexOfScaling(pane ? pane->GetScaling() : 0);
    slider.setValue(step);
    slider.setAccessibleDescription(ToQString(QSZoomLabelOfIndex(step)));
}

void QKRozavTextViewController::updateNightModeButton(QAbstractButton& button) {
    button.show();
}

void QKRozavTextViewController::updateScenePlacard(QAbstractButton& placard) {
    // This controller has no scene to show, so it gives the placard up instead of filling it.
    QKReleaseStatusBarControl(placard);
}

void QKRozavTextViewController::updateStatusText(QLabel& text) {
    text.hide();
}

// --- Zoom

void QKRozavTextViewController::ApplyScaling(int scaling) {
    // The command changes the scaling first, because the page margins and then the scroll limits
    // are worked out from the new value.
    if (QKRozavTextPP* pane = textPane()) {
        QSScalingMenuCommand(*pane, scaling).Execute();
        FitTextViewToPage();
        // The text's scroll limits follow its scaling.
        adjustScrollers();
    }
}

void QKRozavTextViewController::setZoom(int scaling) {
    // The pane takes the focus before the scaling changes, so typing goes on in the text after a
    // zoom from a menu or the popup.
    if (QKRozavTextPP* pane = textPane())
        pane->Focus();
    ApplyScaling(scaling);
}

void QKRozavTextViewController::ZoomStep(int scaling, const std::string& event) {
    QKRozavTextPP* pane = textPane();
    const int current = pane ? pane->GetScaling() : 0;
    // At the end of the ladder the step may equal the current scaling; nothing is applied then,
    // but the usage event is still sent.
    if (scaling != current)
        setZoom(scaling);
    TrackAnalyticsEvent(event, std::string(), std::string());
}

void QKRozavTextViewController::zoomIn() {
    QKRozavTextPP* pane = textPane();
    ZoomStep(QSZoomNextScaling(pane ? pane->GetScaling() : 0),
             QSUsageEvents::kEventZoom + " Script In");
}

void QKRozavTextViewController::zoomOut() {
    QKRozavTextPP* pane = textPane();
    ZoomStep(QSZoomPreviousScaling(pane ? pane->GetScaling() : 0),
             QSUsageEvents::kEventZoom + " Script Out");
}

void QKRozavTextViewController::zoomSliderChanged(int step) {
    QKRozavTextPP* pane = textPane();
    const int scaling = QSZoomScalingOfIndex(step);
    // Goes to ApplyScaling directly, not through setZoom, so the slider keeps the keyboard focus
    // while it is moved. The placards are refreshed afterwards so that the popup shows the new
    // percentage.
    if (pane != nullptr && scaling != pane->GetScaling()) {
        ApplyScaling(scaling);
        updatePlacards();
    }
    TrackAnalyticsEvent(QSUsageEvents::kEventZoom + " " + QSZoomLabelOfIndex(step), std::string(),
                        std::string());
}

void QKRozavTextViewController::changeZoomLevel(QObject* sender) {
    // Any sender other than an action is ignored. Where no icon text was set, Qt answers the
    // action's text without its mnemonic marks, which suits the parsing in ChangeZoomLevel.
    if (const auto* item = qobject_cast<const QAction*>(sender))
        ChangeZoomLevel(item->iconText());
}

void QKRozavTextViewController::ChangeZoomLevel(const QString& title) {
    const std::string label = title.toStdString();
    // The label is read as a percentage and then converted: 150% becomes 150 and then the scaling
    // for 150 percent.
    const int scaling = QSZoomScalingOfPercent(QSStringUtils::ToInt(label));
    QKRozavTextPP* pane = textPane();
    if (pane != nullptr && scaling != pane->GetScaling())
        setZoom(scaling);
    TrackAnalyticsEvent(QSUsageEvents::kEventZoom + " " + label, std::string(), std::string());
}

// --- Ruler

bool QKRozavTextViewController::isRulerShown() const {
    // Asks isHidden, not isVisible, because isVisible is also false while the window itself is not
    // shown, and the ruler would then count as switched off.
    return mRulerView && !mRulerView->isHidden();
}

void QKRozavTextViewController::showHideRuler(bool show) {
    // Leaving early when nothing changes also keeps RulerChanged below from being told of a change
    // that did not happen.
    if (!mView || show == isRulerShown())
        return;
    // The ruler is marked out of date before it becomes visible, as the text may have changed
    // while it was hidden.
    if (show && mRulerView->ruler() != nullptr)
        mRulerView->ruler()->SetNeedsUpdate();
    mRulerView->setVisible(show);
    mView->update();
    adjustScrollers();
    mRulerView->update();
    mNonRulerView->update();
    // A ruler shown or hidden by hand is not put back when a display mode ends.
    QKRulerToggle().RulerChanged(show);
}

void QKRozavTextViewController::updateRulerVisibility(const QSSubject* poster) {
    // toggleRuler has already changed this controller's ruler when its own post arrives, so only
    // posts of others and the null poster of the constructor go on.
    if (poster == this || !rozavText())
        return;
    showHideRuler(StoredRulerShown(false));
}

void QKRozavTextViewController::toggleRuler() {
    TrackAnalyticsEvent(QSUsageEvents::kEventRuler, std::string(), std::string());
    const bool show = !isRulerShown();
    showHideRuler(show);
    // Stored before the notification is posted, because the other controllers read the preference
    // in updateRulerVisibility; the other order would give them the old value.
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr)
        QSPreference().SetBool(QSPreferenceKeys::kRulerShown, show);
    QSNotificationCenter::The().PostNotification(kRulerToggled, this);
}

// --- Menu items

bool QKRozavTextViewController::validateUserInterfaceItem(QAction& item) {
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

// Answers true when the command was handled here. The named commands are dealt with first, and
// other tags are tried as zoom steps of the ladder.
bool QKRozavTextViewController::updateCommand(QSCommandUIObject& command) {
    const int32_t tag = command.GetTag();
    const std::shared_ptr<QSRozavText> text = rozavText();
    QKRozavTextPP* pane = textPane();
    const int scaling = pane ? pane->GetScaling() : 0;
    switch (tag) {
    case kQSSpeedViewCommand:
        command.SetEnabled(!isTextSecure());
        return true;
    case kQSToggleAlternatesCommand:
        command.SetTitle(QSAppPrefs::The().GetShowAlts() ? "Hide Alts." : "Show Alts.");
        // The cast is null for a missing text as well as for a text that is not a script, so
        // either one disables the item.
        command.SetEnabled(!isTextSecure() && dynamic_cast<QSSPText*>(text.get()) != nullptr);
        return true;
    case kQSToggleRulerCommand:
        command.SetTitle(isRulerShown() ? "Hide Ruler" : "Show Ruler");
        command.SetEnabled(true);
        command.SetChecked(false);
        return true;
    case kQSZoomInCommand:
        command.SetTitle("Zoom In");
        // Disabled only when the scaling equals the last step of the ladder exactly; zooming out
        // is treated the same way at the first step.
        command.SetEnabled(scaling != QSZoomLadder::kSteps.back().scaling);
        command.SetChecked(false);
        return true;
    case kQSZoomOutCommand:
        command.SetTitle("Zoom Out");
        command.SetEnabled(scaling != QSZoomLadder::kSteps.front().scaling);
        command.SetChecked(false);
        return true;
    default:
        break;
    }
    const int32_t stepScaling = QSZoomScalingOfCommand(tag);
    // A scaling of 0 means that the tag is no zoom step. The pane is tested here because the
    // scaling command takes it by reference.
    if (stepScaling == 0 || pane == nullptr)
        return false;
    command.SetTitle(QSZoomLabelOfIndex(QSZoomIndexOfScaling(stepScaling)));
    return QSScalingMenuCommand(*pane, stepScaling).Update(command);
}
