/*
 * Runs the parts of a document window that do not depend on one kind of pane: status bar controls,
 * toolbar, night-mode palette, and the reactions to activation, closing and full screen. Window
 * events come in through an event filter, and changes of the sprint timer through an observer that
 * refreshes the button. The active pane's controller fills the page and zoom controls in
 * updatePlacards, which remembers that controller so that it can be disconnected later. What needs
 * the window's wrapper asks macDocumentWindow and copes with null.
 */
#include "windows/qt/controllers/QKDocumentWindowController.h"

#include "windows/display/QSThemeCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "core/prefs/QSAppPrefs.h"
#include "script/text/QSSceneNumberMgr.h"
#include "sprint/QSSprintMgr.h"
#include "sprint/QSSprintTimerCommand.h"
#include "sprint/QSSprintTimerController.h"
#include "views/find/QSParDataFinder.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/qt/widgets/QKStatusBarControls.h"
#include "views/qt/widgets/QKStatusBarDelegate.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/wrappers/QKDocumentWindow.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>

namespace {

constexpr int kDefaultWidth = 800;
// Clear of the screen's left edge, as windows cascade from there.
constexpr int kDefaultLeftInset = 2;
constexpr int kPlacardPointSize = 9;
constexpr int kZoomSliderWidth = 96;

// The night-mode look of the window's own controls; the text views draw with the theme's colours.
QPalette NightPalette() {
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor disabledText(128, 128, 128);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(90, 160, 240));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    // The bevel shades derive from the window colour, so they follow a change to it: 53 becomes
    // about 79 with lighter(150) and about 42 with darker(125).
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(125));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    // Setting a colour without a group sets it for all groups, the disabled one included, so these
    // must come after the general text colours or they would be overwritten.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

} // namespace

// Keeps the sprint-timer button in step with the timer and with the display manager's active
// document, which the manager changes after the window announced its activation.
class QKDocumentWindowController::SprintObserver : public QSObserver {
public:
    explicit SprintObserver(QKDocumentWindowController& controller) : mController(controller) {
        QSNotificationCenter& center = QSNotificationCenter::The();
        center.AddObserver(this, QSNotificationNames::kUpdateSprintTimerStatusBar, nullptr);
        center.AddObserver(this, QSSprintProgressMessage::kName, nullptr);
        center.AddObserver(this, QSNotificationNames::kActiveDocumentChanged, nullptr);
    }
    // Takes back the registrations made under this object's address. The center is fetched through
    // Instance and tested, so a missing one is simply passed over.
    ~SprintObserver() override {
        if (QSNotificationCenter* center = QSNotificationCenter::Instance())
            center->RemoveObserver(this, "");
    }
    // A copy would not be registered itself, yet its destructor would run the removal.
    SprintObserver(const SprintObserver&) = delete;
    SprintObserver& operator=(const SprintObserver&) = delete;

    // The three notifications need no telling apart, because the button's whole state is worked
    // out anew each time.
    void Notify(const QSNotification&) override { mController.updateSprintTimerStatusBarButton(); }

private:
    QKDocumentWindowController& mController;
};

// The controls are made without a parent. Adding them to the toolbar area and the status bar gives
// them one inside the window, which then deletes them, so the controller holds plain pointers and
// must not delete them itself.
QKDocumentWindowController::QKDocumentWindowController(
    std::unique_ptr<QKQuillstoneDocumentWindow> window)
    : mWindow(std::move(window)), mPageButton(new QPushButton), mZoomPopup(new QComboBox),
      mZoomSlider(new QSlider(Qt::Horizontal)), mNightModeButton(new QToolButton),
      mSprintTimerButton(new QToolButton), mToolbar(new QKDocumentToolbar) {
    mWindow->addToolBar(Qt::TopToolBarArea, mToolbar);
    mWindow->installEventFilter(this);
    QKResponderChain::SetController(mWindow.get(), this);
    connect(mWindow.get(), &QKQuillstoneDocumentWindow::windowWillClose, this,
            [this] { windowWillClose(); });

    mPageButton->setFlat(true);
    mPageButton->setFont(placardFont());
    mZoomPopup->setFont(placardFont());
    mZoomSlider->setFixedWidth(kZoomSliderWidth);
    mNightModeButton->setText(tr("Night"));
    mNightModeButton->setCheckable(true);
    mNightModeButton->setAutoRaise(true);
    for (QWidget* placard :
         std::initializer_list<QWidget*>{mPageButton, mZoomPopup, mZoomSlider, mNightModeButton}) {
        // The pane controllers show what they fill.
        placard->hide();
        // A click on a control must not take the keyboard focus away from the text being written.
        placard->setFocusPolicy(Qt::NoFocus);
        statusBar().addPermanentWidget(placard);
    }
    connect(mNightModeButton, &QToolButton::clicked, this,
            &QKDocumentWindowController::toggleNightMode);
    mNightModeButton->setChecked(QSAppPrefs::The().IsNightMode());
    // Kept out of the loop above: this button belongs to the window and not to a pane, so it is
    // not hidden at the start.
    mSprintTimerButton->setCheckable(true);
    mSprintTimerButton->setAutoRaise(true);
    mSprintTimerButton->setFocusPolicy(Qt::NoFocus);
    mSprintTimerButton->setToolTip(tr("Writing Sprint"));
    statusBar().addPermanentWidget(mSprintTimerButton);
    connect(mSprintTimerButton, &QToolButton::clicked, this,
            &QKDocumentWindowController::showSprintTimer);
    // The observers call back into the controls, so they are made once the controls exist. They
    // hear only of later changes, hence the direct update after each.
    mSprintObserver = std::make_unique<SprintObserver>(*this);
    updateSprintTimerStatusBarButton();
    mThemeObserver = std::make_unique<QKThemeObserver>(*this);
    refreshTheme();
    // A new window starts at the default frame, not at the size its widgets ask for (a few
    // lines of script); a frame the document kept is restored over it.
    setToDefaultFrame();
}

QKDocumentWindowController::~QKDocumentWindowController() {
    // Done while the window still exists, so events sent as it is torn down no longer reach a
    // controller whose members are going.
    mWindow->removeEventFilter(this);
}

// Null here, and callers are written for it: a dynamic_cast of null gives null, so textDisplay
// returns null and windowWillClose marks no wrapper.
QSSubject* QKDocumentWindowController::macDocumentWindow() const {
    return nullptr;
}

QSTextDisplay* QKDocumentWindowController::textDisplay() const {
    auto* wrapper = dynamic_cast<QKDocumentWindow*>(macDocumentWindow());
    return wrapper != nullptr ? wrapper->GetActiveTextDisplay() : nullptr;
}

// The bookmarks are collected anew on each call, so the search works on the text as it stands.
// Without an active text display nothing happens.
void QKDocumentWindowController::goToBookmarkNamed(const std::string& name) {
    QSTextDisplay* display = textDisplay();
    if (display == nullptr)
        return;
    QSParDataFinder bookmarks;
    bookmarks.CollectParData(QSSceneNumberMgr::kBookmark, display);
    bookmarks.Find(name, *display);
}

// Fills the height of the screen's usable area at a fixed width: an area of 1920 by 1040 at 0, 0
// gives a window 800 wide and 1040 high at 2, 0. Without a screen or with an empty area the window
// keeps its geometry.
void QKDocumentWindowController::setToDefaultFrame() {
    const QScreen* screen = mWindow->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    mWindow->setGeometry(area.x() + kDefaultLeftInset, area.y(), kDefaultWidth, area.height());
}

// Works on a copy of the application's font, so only the size differs and the application's own
// font is unchanged.
QFont QKDocumentWindowController::placardFont() {
    QFont font = QApplication::font();
    font.setPointSize(kPlacardPointSize);
    return font;
}

// Takes both the palette and the button from the preference, so it can be called at any time and
// repeated without harm.
void QKDocumentWindowController::refreshTheme() {
    const bool night = QSAppPrefs::The().IsNightMode();
    // An empty palette sets no colour, so the window takes the application's again.
    mWindow->setPalette(night ? NightPalette() : QPalette());
    mNightModeButton->setChecked(night);
}

// Only the preference is flipped here; the palette and the button are brought in line by
// refreshTheme.
void QKDocumentWindowController::toggleNightMode() {
    QSThemeCommand(kQSNightModeCommand).Execute();
}

void QKDocumentWindowController::showSprintTimer() {
    // The click has already flipped the checkable button, so its mark is set back to the timer's
    // real state before the command runs.
    mSprintTimerButton->setChecked(QSSprintMgr::Instance().IsTimerRunning());
    QSSprintTimerCommand().Execute();
}

// The check mark follows IsRunning while the text follows IsSprintActive, so an active sprint that
// is not running shows its time unchecked. With 12:30 remaining the title is "Sprint 12:30";
// without a timer it is "Sprint", unchecked.
void QKDocumentWindowController::updateSprintTimerStatusBarButton() {
    const std::shared_ptr<QSSprintTimerController> timer = QSSprintMgr::Instance().GetTimer();
    mSprintTimerButton->setChecked(timer && timer->IsRunning());
    QString title = tr("Sprint");
    if (timer && timer->IsSprintActive())
        title += ' ' + QString::fromStdString(timer->GetRemainingText());
    mSprintTimerButton->setText(title);
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    // The button needs an active document, which is why the observer also listens for a change of
    // it.
    mSprintTimerButton->setEnabled(displays != nullptr && displays->GetActiveDocument() != nullptr);
}

void QKDocumentWindowController::toggleToolbarShown() {
    TrackAnalyticsEvent(QSUsageEvents::kEventShowHideToolbar, "", "");
    // isHidden reports the toolbar's own flag, whereas isVisible would also be false while the
    // window itself is not on screen.
    mToolbar->setVisible(mToolbar->isHidden());
    mWindow->update();
}

void QKDocumentWindowController::updatePlacards(QObject* paneController) {
    // A null controller fails the cast too and takes the branch that releases the controls.
    if (auto* delegate = dynamic_cast<QKStatusBarDelegate*>(paneController)) {
        delegate->updatePagePlacard(*mPageButton);
        delegate->updateZoomPlacard(*mZoomPopup);
        delegate->updateZoomSlider(*mZoomSlider);
        delegate->updateNightModeButton(*mNightModeButton);
        // Remembered for the other branch, which needs it to cut the connections this controller
        // made.
        mPlacardTarget = paneController;
    } else {
        for (QWidget* placard :
             std::initializer_list<QWidget*>{mPageButton, mZoomPopup, mZoomSlider}) {
            // The pane controller that last filled them no longer answers them; released, they
            // are taken and connected afresh when that controller's pane is active again.
            if (mPlacardTarget)
                disconnect(placard, nullptr, mPlacardTarget, nullptr);
            QKReleaseStatusBarControl(*placard);
            placard->setEnabled(false);
        }
        // Cleared after the loop and not inside it, as each of the three controls needs it for its
        // own disconnect.
        mPlacardTarget = nullptr;
        // Only hidden, not released: its click is connected to this window controller and stays
        // valid whichever pane is active.
        mNightModeButton->hide();
    }
    mNightModeButton->setChecked(QSAppPrefs::The().IsNightMode());
    updateSprintTimerStatusBarButton();
}

// Only watches: the base class returns false, so the window still handles the event itself.
bool QKDocumentWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mWindow.get()) {
        switch (event->type()) {
        case QEvent::WindowActivate:
            windowDidBecomeKey();
            break;
        case QEvent::WindowDeactivate:
            windowDidResignKey();
            break;
        // Also sent when the window is maximized or minimized; windowDidChangeState sorts out the
        // changes that concern full screen.
        case QEvent::WindowStateChange:
            windowDidChangeState();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void QKDocumentWindowController::windowDidBecomeKey() {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocumentWindowActivated,
                                                      macDocumentWindow());
}

void QKDocumentWindowController::windowWillClose() {
    // Set before the wrapper is marked, so anything that marking sets off finds the window closing
    // already.
    mClosing = true;
    // From now on the window answers no question about the active document.
    if (auto* wrapper = dynamic_cast<QKDocumentWindow*>(macDocumentWindow()))
        wrapper->MarkClosing();
}

void QKDocumentWindowController::windowDidChangeState() {
    const bool fullScreen = mWindow->isFullScreen();
    // The member still holds the state before this event. Going from full screen to normal gives
    // true, while maximizing a normal window gives false and passes without effect.
    const bool left = !fullScreen && mPresentingFullScreen;
    if (fullScreen && !mPresentingFullScreen)
        TrackAnalyticsEvent(QSUsageEvents::kEventEnterFullScreen, "", "");
    // Updated before windowDidExitFullScreen runs, so that the handler, or an event it causes,
    // sees the new state and does not count the exit twice.
    mPresentingFullScreen = fullScreen;
    if (left)
        windowDidExitFullScreen();
}

QStatusBar& QKDocumentWindowController::statusBar() const {
    return *mWindow->statusBar();
}

bool QKDocumentWindowController::isKeyWindow() const {
    return mWindow->isActiveWindow();
}

// For another tag the result is false and the element stays untouched, because the theme command
// is asked only after the tag matches.
bool QKDocumentWindowController::updateNightModeCommand(QSCommandUIObject& command) {
    return command.GetTag() == kQSNightModeCommand &&
           QSThemeCommand(kQSNightModeCommand).Update(command);
}

bool QKDocumentWindowController::updateToolbarCommand(QSCommandUIObject& command) const {
    if (command.GetTag() != kQSToggleToolbarCommand)
        return false;
    command.SetEnabled(true);
    // The title names what choosing the item will do, by the same isHidden test that
    // toggleToolbarShown uses, so the two cannot disagree.
    command.SetTitle(mToolbar->isHidden() ? "Show Toolbar" : "Hide Toolbar");
    return true;
}
