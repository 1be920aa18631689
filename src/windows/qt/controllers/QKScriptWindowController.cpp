/*
 * Runs a script document's window: its split panes, the optional strip above them, the status bar
 * placards and the menu commands. The constructor builds the widgets; after that a timer keeps the
 * status caption current, and core notifications refresh the placards and the strip. Commands are
 * answered in updateCommand, and those for the panes go by the sender's tag to the split view
 * found through panes(). The strip moves between its splitter and no parent as it is shown and
 * hidden, which also decides who deletes it. Distraction-free mode is recorded in QSDisplayModeMgr
 * under mDisplayModeOwner, not in a flag here.
 */
#include "windows/qt/controllers/QKScriptWindowController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/events/QSPlatformInput.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "views/modes/QSDisplayModeMgr.h"
#include "views/qt/controller/QKView.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKStatusBarControls.h"
#include "views/qt/widgets/QKStatusBarDelegate.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSSplitView.h"
#include "windows/modes/QSScriptCmdHandler.h"
#include "windows/modes/QSShowHideRozovEdoCommand.h"
#include "windows/qt/controllers/QKDistractionFreeMode.h"
#include "windows/qt/controllers/QKFocusModeButton.h"
#include "windows/qt/controllers/QKFullscreenToggle.h"
#include "windows/qt/controllers/QKRozovEdoViewFactory.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"
#include "windows/qt/display/QKSPSplitView.h"
#include "windows/qt/toolbar/QKBookmarkCtrlToolbarItem.h"
#include "windows/qt/toolbar/QKBookmarkToolbarItem.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/toolbar/QKHighlighterToolbarItem.h"
#include "windows/qt/toolbar/QKRevisionsCtrlToolbarItem.h"
#include "windows/qt/toolbar/QKSegmentedControlToolbarItem.h"
#include "windows/qt/toolbar/QKSplitToolbarItem.h"
#include "windows/qt/toolbar/QKToolbarCommand.h"
#include "windows/qt/toolbar/QKToolbarItemFactory.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/wrappers/QKScriptWindow.h"
#include "windows/wrappers/QSSPWindow.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The virtual key codes of the modifier keys.
constexpr int32_t kCommandKey = 55;
constexpr int32_t kShiftKey = 56;
constexpr int32_t kOptionKey = 58;
constexpr int32_t kControlKey = 59;

// The display mode a window saved when it quit in it. A new window does not start in it, so
// the saved one is dropped rather than left for every later start.
constexpr const char* kDisplayModeKey = QSPreferenceKeys::kDisplayMode;

// The board posts its new height under this name, with its script as subject.
constexpr const char* kOutlineViewSizeChanged = "Outline View Size Changed";
// The least height of the strip while it is shown.
constexpr int kMinRozovEdoHeight = 75;
// The story-map zoom items and their levels.
constexpr std::pair<int32_t, double> kRozovEdoZoomLevels[] = {
    {13130, 25}, {13131, 50}, {13132, 100}, {13133, 200}, {13134, 300}, {13135, 400}};

// Zero stands for "not a zoom item", which works because no entry of the table has that level:
// 13131 gives 50, a tag outside the table gives 0.
double RozovEdoZoomLevelOf(int32_t tag) {
    for (const auto& [command, level] : kRozovEdoZoomLevels)
        if (command == tag)
            return level;
    return 0;
}

// A caption of one character (a lone space) says nothing.
bool SaysNothing(const QString& caption) {
    // Sizes 0 and 1 both count, so an empty string is treated like the lone space that the caption
    // builders return when they have nothing to show.
    return caption.size() < 2;
}

} // namespace

// The strip follows the application's choice to show it, and the board's height.
class QKScriptWindowController::RozovEdoObserver : public QSObserver {
public:
    // Neither registration names a subject, so height notices about other scripts arrive here too
    // and Notify has to compare the subject itself.
    explicit RozovEdoObserver(QKScriptWindowController& controller) : mController(controller) {
        QSNotificationCenter& center = QSNotificationCenter::The();
        center.AddObserver(this, QSNotificationNames::kHidingOrShowingOutlineView, nullptr);
        center.AddObserver(this, kOutlineViewSizeChanged, nullptr);
    }
    ~RozovEdoObserver() override {
        // Instance() may give null, in which case there is no center left to sign off from.
        if (QSNotificationCenter* center = QSNotificationCenter::Instance())
            center->RemoveObserver(this, "");
    }
    // The center is given this object's address, so a copy would not be registered and is ruled
    // out.
    RozovEdoObserver(const RozovEdoObserver&) = delete;
    RozovEdoObserver& operator=(const RozovEdoObserver&) = delete;

    void Notify(const QSNotification& notification) override {
        // The choice to show the strip is the application's, not one script's, so it is handled
        // before the subject is compared.
        if (notification.GetName() == QSNotificationNames::kHidingOrShowingOutlineView) {
            mController.showingHidingRozovEdoView();
            return;
        }
        // The board's own height, once it is shown.
        const QKRozovEdoStrip* strip = mController.rozovEdo();
        const std::shared_ptr<QSSPDocument> document = mController.qsSPDocument();
        // Until the splitter first shares out its height, the strip's is still to be given.
        if (strip == nullptr || !document || mController.mRozovEdoHeightPending ||
            notification.GetSubject() != &document->GetScript())
            return;
        // A board that reports 40 gets 75, one that reports 120 gets 120. The height is remembered
        // even while the strip is hidden, so that the next showing uses it.
        const int height = std::max(strip->displayHeight(), kMinRozovEdoHeight);
        mController.mShownRozovEdoHeight = height;
        // A strip that already has the height is left alone, which spares a new layout of the
        // splitter and the panes below it.
        if (QSAppPrefs::The().IsRozovEdoShown() && strip->height() != height)
            mController.showingHidingRozovEdoView();
    }

private:
    QKScriptWindowController& mController;
};

// Ties the core's notifications to the window's placards.
class QKScriptWindowController::Observer : public QSObserver {
public:
    explicit Observer(QKScriptWindowController& controller) : mController(controller) {
        QSNotificationCenter& center = QSNotificationCenter::The();
        center.AddObserver(this, QSNotificationNames::kDocumentWindowActivated, nullptr);
        center.AddObserver(this, QSNotificationNames::kPaneActivated, nullptr);
        // A board pane's placards tell of its selected cards.
        center.AddObserver(this, QSBeatSelectionChangedMessage::kName, nullptr);
    }
    ~Observer() override {
        if (QSNotificationCenter* center = QSNotificationCenter::Instance())
            center->RemoveObserver(this, "");
    }
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    // Null asks for the active pane of the key window: the notice reaches the observer of each
    // script window, and updatePlacards returns early in those that are not key.
    void Notify(const QSNotification&) override { mController.updatePlacards(nullptr); }

private:
    QKScriptWindowController& mController;
};

// The order of the steps matters: the strip has to exist before showingHidingRozovEdoView can
// place it, and the status bar's widgets before the observer can lead to updatePlacards, which
// writes to them. The document's text serves as the key under which the display mode manager files
// this window's modes.
QKScriptWindowController::QKScriptWindowController(QSSPDocument& document)
    : QKRozavWindowController(std::make_unique<QKScriptWindow>(document)),
      mSplitView(new QKSPSplitView(&QKScriptPaneViewFactory::PaneWidget)),
      mSceneButton(new QPushButton), mStatusText(new QLabel),
      mDistractionFreeButton(new QKFocusModeButton(window())), mUpdateTimer(new QTimer(this)),
      mDisplayModeOwner(document.GetSPText()) {
    window().setCentralWidget(mSplitView);
    // The strip's splitter takes the panes' place when the window is first shown: until then
    // the panes keep the window's own size, which their divider is placed in.
    mRozovEdoSplitView = new QSplitter(Qt::Vertical);
    // Dragging the handle can then not collapse the strip to nothing; it stops at the strip's
    // minimum height.
    mRozovEdoSplitView->setChildrenCollapsible(false);
    // The filter catches the splitter's resize, the moment at which a height that had to wait can
    // be applied.
    mRozovEdoSplitView->installEventFilter(this);
    // Without a factory, or for a script that has no strip, mRozovEdo stays null, and the strip's
    // methods check for that. The pointer is released from its unique_ptr because a Qt parent owns
    // the strip while it is in the splitter.
    if (QKRozovEdoViewFactory* strips = QSAbstractSingleton<QKRozovEdoViewFactory>::Instance())
        mRozovEdo = strips->CreateStrip(document).release();
    if (mRozovEdo != nullptr) {
        mShownRozovEdoHeight = mRozovEdo->displayHeight();
        mRozovEdoObserver = std::make_unique<RozovEdoObserver>(*this);
    }
    showingHidingRozovEdoView();
    mSceneButton->setFlat(true);
    mSceneButton->setFont(placardFont());
    // A click on the button leaves the keyboard focus in the pane where the user is typing.
    mSceneButton->setFocusPolicy(Qt::NoFocus);
    mSceneButton->hide();
    mStatusText->hide();
    statusBar().insertWidget(0, mSceneButton);
    // The stretch of 1 gives the text the room that the scene button leaves.
    statusBar().insertWidget(1, mStatusText, 1);
    // Brought up to date with the placards once the window is active.
    statusBar().addPermanentWidget(mDistractionFreeButton);

    using DialogItem = QKToolbarItemFactory::Item;
    QKToolbarItemFactory* dialogItems = QSAbstractSingleton<QKToolbarItemFactory>::Instance();
    // These items come from a factory that may not be installed. Each one is then left out, and
    // the remaining items keep their order on the toolbar.
    const auto addDialogItem = [this, dialogItems](DialogItem item) {
        if (dialogItems != nullptr)
            dialogItems->AddItem(item, toolbar());
    };
    addDialogItem(DialogItem::kChangeElement);
    addDialogItem(DialogItem::kDualDialogueButton);
    toolbar().addItem(new QKSplitToolbarItem);
    toolbar().addItem(new QKBookmarkToolbarItem);
    toolbar().addItem(new QKHighlighterToolbarItem);
    toolbar().addItem(new QKSegmentedControlStyleItem);
    toolbar().addItem(new QKAlignmentToolbarItem);
    toolbar().addItem(new QKSegmentedControlScriptViewItem);
    addDialogItem(DialogItem::kShowHide);
    addDialogItem(DialogItem::kTrackChanges);
    toolbar().addItem(new QKRevisionsCtrlToolbarItem);
    toolbar().addItem(new QKBookmarkCtrlToolbarItem);
    addDialogItem(DialogItem::kPrintButton);

    connect(mUpdateTimer, &QTimer::timeout, this, &QKScriptWindowController::timerFired);
    // The caption depends on which modifier keys are down, and it is polled: each tick reads the
    // keys anew.
    mUpdateTimer->start(kStatusCaptionInterval);
    mObserver = std::make_unique<Observer>(*this);

    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr)
        QSPreference().Remove(kDisplayModeKey);
}

QKScriptWindowController::~QKScriptWindowController() {
    // Goes first, because its Notify reads the strip that may be deleted next.
    mRozovEdoObserver.reset();
    // A hidden strip, and a splitter never put into the window, have no parent to take them.
    if (mRozovEdo != nullptr && mRozovEdo->parent() == nullptr)
        delete mRozovEdo;
    // Comes after the strip's own check: a splitter that still holds the strip deletes it as its
    // child, and asking the strip for its parent after that would read freed memory.
    if (mRozovEdoSplitView->parent() == nullptr)
        delete mRozovEdoSplitView;
    // A controller that goes without its window closing still takes its mode down.
    if (isInDistractionFreeMode())
        QSDisplayModeMgr::The().Unregister(mDisplayModeOwner, QKDistractionFreeMode::kModeId);
}

std::shared_ptr<QSSPDocument> QKScriptWindowController::qsSPDocument() const {
    // Null when the document is gone and also when it is not a script document, so callers need
    // just the one check.
    return std::dynamic_pointer_cast<QSSPDocument>(rozavDocument());
}

void QKScriptWindowController::timerFired() {
    // The modifier keys are the same for the whole application; without this check, background
    // windows would change their captions too.
    if (isKeyWindow())
        updateShortcutTitle();
}

// Tries the key captions first and falls back to the document's own hint. With no key held the
// builder returns a lone space, so the hint is shown; with the document gone the text becomes
// empty.
void QKScriptWindowController::updateShortcutTitle() {
    QString caption = buildStatusAreaCaption();
    if (SaysNothing(caption)) {
        const std::shared_ptr<QSSPDocument> document = qsSPDocument();
        caption = document ? QString::fromStdString(document->GetStatusHint()) : QString();
    }
    // The timer calls this over and over, so the label is touched only when its text really
    // changes.
    if (mStatusText->text() != caption)
        mStatusText->setText(caption);
}

// A debug caption that says something wins. Otherwise Command without Control gives the command
// caption, Command with Control the further elements, and Option without either the option
// caption, with Shift passed on. Control or Shift alone gives the lone space.
QString QKScriptWindowController::buildStatusAreaCaption() const {
    const QString debugCaption = buildDebugCaption();
    if (!SaysNothing(debugCaption))
        return debugCaption;
    const bool command = QSIsModifierKeyDown(kCommandKey);
    const bool shift = QSIsModifierKeyDown(kShiftKey);
    const bool option = QSIsModifierKeyDown(kOptionKey);
    const bool control = QSIsModifierKeyDown(kControlKey);
    // The leading space keeps the length test honest: a document caption that comes back empty
    // leaves size 1 and counts as nothing, while a single letter makes size 2 and is shown.
    QString caption = QStringLiteral(" ");
    const std::shared_ptr<QSSPDocument> document = qsSPDocument();
    if (!document)
        return caption;
    if (command && !control)
        caption += QString::fromStdString(document->GetCommandKeyCaption());
    else if (command && control)
        caption += QString::fromStdString(document->GetMoreElementsCaption());
    else if (option && !control && !command)
        caption += QString::fromStdString(document->GetOptionKeyCaption(shift, command, option));
    return caption;
}

// Three-key chords choose the caption: Command, Option and Shift give the start of the selection,
// Command, Option and Control the scroll position, Shift, Option and Control the mouse position.
// The tests run in that order, so holding all four keys gives the selection. The lone space tells
// buildStatusAreaCaption to carry on.
QString QKScriptWindowController::buildDebugCaption() const {
    const bool command = QSIsModifierKeyDown(kCommandKey);
    const bool shift = QSIsModifierKeyDown(kShiftKey);
    const bool option = QSIsModifierKeyDown(kOptionKey);
    const bool control = QSIsModifierKeyDown(kControlKey);
    const std::shared_ptr<QSSPDocument> document = qsSPDocument();
    QSSPText* text = document ? document->GetSPText() : nullptr;
    if (command && option && shift)
        return text ? QString::number(text->GetSelection().start) : QStringLiteral(" ");
    if (command && option && control) {
        if (text == nullptr)
            return QStringLiteral(" ");
        const QSGenericPoint<int> position = text->GetScroller().GetScrollPosition();
        return QStringLiteral("%1,%2").arg(position.x).arg(position.y);
    }
    if (shift && option && control) {
        const QPoint screen = QCursor::pos();
        // The same point seen from the window: with the window's origin at 100,50 on the screen, a
        // cursor at 300,200 becomes 200,150.
        const QPoint inWindow = window().mapFromGlobal(screen);
        return QStringLiteral("Screen Location(%1,\t%2)\tWindow Location(%3,\t%4)")
            .arg(screen.x())
            .arg(screen.y())
            .arg(inWindow.x())
            .arg(inWindow.y());
    }
    return QStringLiteral(" ");
}

// Goes through the core's window wrapper rather than mSplitView, since commands and the active
// view belong to the core's split view and mSplitView is just the widget. Null when there is no
// wrapper or it is not a script window's.
QSSplitView* QKScriptWindowController::panes() const {
    const auto* wrapper = dynamic_cast<const QSSPWindow*>(macDocumentWindow());
    return wrapper ? wrapper->GetSplitView() : nullptr;
}

// Null if any link is missing: no split view, no active view, a view that is not a QKView, or a
// controller that is not a QObject.
QObject* QKScriptWindowController::activePaneController() const {
    const QSSplitView* splitView = panes();
    auto* pane = dynamic_cast<QKView*>(splitView ? splitView->GetActiveView() : nullptr);
    return pane ? dynamic_cast<QObject*>(pane->GetViewController()) : nullptr;
}

// A null argument means "the active pane, provided this window is key", and in any other window
// nothing is updated. A controller that is passed in is used whether or not the window is key.
void QKScriptWindowController::updatePlacards(QObject* paneController) {
    if (paneController == nullptr) {
        if (!isKeyWindow())
            return;
        paneController = activePaneController();
    }
    if (auto* delegate = dynamic_cast<QKStatusBarDelegate*>(paneController)) {
        delegate->updateScenePlacard(*mSceneButton);
        delegate->updateStatusText(*mStatusText);
    } else {
        // The pane that filled the button before may have connected its own handler. All receivers
        // are dropped, so a click cannot reach a pane that is no longer the active one.
        disconnect(mSceneButton, &QPushButton::clicked, nullptr, nullptr);
        QKReleaseStatusBarControl(*mSceneButton);
        mSceneButton->setEnabled(false);
        mStatusText->hide();
    }
    mDistractionFreeButton->update(isInDistractionFreeMode());
    // The base gets the controller found above, not the null that may have been passed in.
    QKRozavWindowController::updatePlacards(paneController);
}

// The window's own commands are tested first and the panes get what is left. True means that the
// command was answered, even if the answer is "disabled"; false lets the caller look elsewhere.
bool QKScriptWindowController::updateCommand(QSCommandUIObject& command) {
    if (command.GetTag() == kQSDistractionFreeCommand) {
        command.SetEnabled(true);
        command.SetChecked(
            QSDisplayModeMgr::The().IsModeOnAnywhere(QKDistractionFreeMode::kModeId, false));
        return true;
    }
    if (command.GetTag() == kQSHideRozovEdoCommand)
        return QSShowHideRozovEdoCommand().Update(command);
    // Enabled under the same two conditions that targetScriptLength checks before it acts. The
    // command is claimed even when they fail, so it is not offered to the panes.
    if (command.GetTag() == kQSTargetScriptLengthCommand) {
        command.SetEnabled(QSAbstractSingleton<QSScriptCmdHandler>::Instance() != nullptr &&
                           qsSPDocument() != nullptr);
        return true;
    }
    if (updateRozovEdoZoomCommand(command))
        return true;
    if (updateNightModeCommand(command) || updateToolbarCommand(command))
        return true;
    QSSplitView* splitView = panes();
    return splitView != nullptr && splitView->UpdateCommand(command);
}

void QKScriptWindowController::toggleRozovEdo() {
    QSShowHideRozovEdoCommand().Execute();
}

void QKScriptWindowController::targetScriptLength() {
    QSScriptCmdHandler* const commands = QSAbstractSingleton<QSScriptCmdHandler>::Instance();
    const std::shared_ptr<QSSPDocument> document = qsSPDocument();
    // The event is tracked only after this test, so a request that cannot be carried out is not
    // counted.
    if (commands == nullptr || !document)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventMenuTargetSL, "", "");
    commands->AskForTargetScriptLength(document->GetScript());
}

void QKScriptWindowController::toggleToolbarShown() {
    // A toolbar shown or hidden by hand is not put back when the mode ends.
    QKToolbarCommand().DetachFromMode(mDisplayModeOwner, QSDisplayModeMgr::kAllModes);
    QKDocumentWindowController::toggleToolbarShown();
}

void QKScriptWindowController::performSplitViewCommand(QObject* sender) {
    // The number of the command travels as a property of the sender. A null sender, or one without
    // the property, leaves the variant invalid and nothing is run.
    const QVariant tag = sender ? sender->property(QKNSWindow::kTagProperty) : QVariant();
    if (QSSplitView* splitView = panes(); splitView != nullptr && tag.isValid())
        splitView->ExecuteCommand(tag.toInt());
}

// The counted way into performSplitViewCommand: it records a usage event for the tag, then runs
// the command. A tag outside the table is run all the same, without an event.
void QKScriptWindowController::processSplitViewCommand(QObject* sender) {
    static const std::map<int, const std::string*> kUsageEvents = {
        {kQSSplitStackedCommand, &QSUsageEvents::kEventSplitHorizontally},
        {kQSSplitSideBySideCommand, &QSUsageEvents::kEventSplitVertically},
        {kQSUnsplitCommand, &QSUsageEvents::kEventUnsplitPanels},
        {kQSSwapPanelsCommand, &QSUsageEvents::kEventSwapPanels},
        {kQSIndexCardsScriptViewCommand, &QSUsageEvents::kEventIndexCardsScript},
        {kQSIndexCardsViewCommand, &QSUsageEvents::kEventIndexCardsSummary},
        {kQSOutlineViewCommand, &QSUsageEvents::kEventSceneView}};
    const QVariant tag = sender ? sender->property(QKNSWindow::kTagProperty) : QVariant();
    if (!tag.isValid())
        return;
    if (const auto event = kUsageEvents.find(tag.toInt()); event != kUsageEvents.end())
        TrackAnalyticsEvent(*event->second, "", "");
    performSplitViewCommand(sender);
}

void QKScriptWindowController::processViewSegmentedControl(QObject* sender) {
    // Runs the command without the usage event that processSplitViewCommand records.
    performSplitViewCommand(sender);
}

bool QKScriptWindowController::validateUserInterfaceItem(QAction& item) {
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

// --- Distraction-free mode

QKSplitView* QKScriptWindowController::splitViewModel() const {
    // Same path as panes(), with one more cast: the result is null if the split view is not a
    // QKSplitView.
    const auto* wrapper = dynamic_cast<const QSSPWindow*>(macDocumentWindow());
    return wrapper != nullptr ? dynamic_cast<QKSplitView*>(wrapper->GetSplitView()) : nullptr;
}

// The manager is asked each time, so the answer stays right when the mode is ended from elsewhere.
bool QKScriptWindowController::isInDistractionFreeMode() const {
    return mDisplayModeOwner != nullptr &&
           QSDisplayModeMgr::The().IsModeOn(mDisplayModeOwner, QKDistractionFreeMode::kModeId);
}

// Registering a mode object turns the mode on and unregistering it turns it off. Only turning it
// on is tracked as a usage event.
void QKScriptWindowController::toggleDistractionFreeMode() {
    if (mDisplayModeOwner == nullptr)
        return;
    QSDisplayModeMgr& modes = QSDisplayModeMgr::The();
    if (isInDistractionFreeMode()) {
        modes.Unregister(mDisplayModeOwner, QKDistractionFreeMode::kModeId);
    } else {
        modes.Register(mDisplayModeOwner, std::make_unique<QKDistractionFreeMode>(
                                              *this, modes, QKDistractionFreeMode::Settings()));
        TrackAnalyticsEvent(QSUsageEvents::kEventFocusModeOn, "", "");
    }
    // Reads the state back from the manager instead of assuming that the toggle worked.
    mDistractionFreeButton->update(isInDistractionFreeMode());
}

// Once the window has left full screen, the mode no longer has that change to undo, so it is
// detached from the mode. If the mode is still on and the toolbar is visible, the toolbar is
// hidden and its return is tied to the end of the mode.
void QKScriptWindowController::windowDidExitFullScreen() {
    QKFullscreenToggle().DetachFromMode(mDisplayModeOwner, QKDistractionFreeMode::kModeId);
    if (!isInDistractionFreeMode() || toolbar().isHidden())
        return;
    // Has to come before SetRestoreAction: toggleToolbarShown detaches the toolbar from all modes,
    // which would undo a restore action set earlier.
    toggleToolbarShown();
    QSDisplayModeMgr::The().SetRestoreAction(
        mDisplayModeOwner, QKDistractionFreeMode::kModeId, QKDistractionFreeMode::kToolbar,
        [controller = QPointer<QKScriptWindowController>(this)] {
            // The action is kept by the manager and may run after this controller is deleted; the
            // QPointer is null by then and nothing happens.
            if (controller != nullptr)
                controller->toggleToolbarShown();
        });
}

void QKScriptWindowController::windowWillClose() {
    // Stopped first, so that no tick rebuilds the caption from a document that is closing.
    mUpdateTimer->stop();
    // The completion list is a window of its own: it would stay on screen without its script.
    QSRavuzArazMgr::HideShownList();
    QKRozavWindowController::windowWillClose();
    // Its restore actions put back what the mode took away; the window, closing now, is no
    // longer the active one they bring forward or show the ruler in.
    if (isInDistractionFreeMode())
        QSDisplayModeMgr::The().Unregister(mDisplayModeOwner, QKDistractionFreeMode::kModeId);
}

// --- The rozov edo strip

void QKScriptWindowController::showingHidingRozovEdoView() {
    // Safe to repeat: it brings the splitter in line with the application's choice, whatever the
    // state before. It is called at construction, when the splitter enters the window, when the
    // choice changes and when the board's height does.
    if (mRozovEdo == nullptr)
        return;
    const bool inSplitter = mRozovEdoSplitView->indexOf(mRozovEdo) >= 0;
    if (QSAppPrefs::The().IsRozovEdoShown()) {
        // Index 0 puts the strip above the panes, whether or not they are in the splitter yet. A
        // strip already there is not inserted again.
        if (!inSplitter)
            mRozovEdoSplitView->insertWidget(0, mRozovEdo);
        mRozovEdo->setMinimumHeight(kMinRozovEdoHeight);
        mRozovEdo->show();
        // With factors 0 and 1, a change of the window's height goes to the panes and the strip
        // keeps its own.
        mRozovEdoSplitView->setStretchFactor(0, 0);
        mRozovEdoSplitView->setStretchFactor(1, 1);
        applyRozovEdoHeight();
        return;
    }
    if (!inSplitter)
        return;
    // Read before the strip is hidden, while the splitter still has its size. A strip dragged to
    // 180 is remembered as 180 and comes back at that height; with no sizes to read, the old value
    // stays.
    mShownRozovEdoHeight = mRozovEdoSplitView->sizes().value(0, mShownRozovEdoHeight);
    mRozovEdo->hide();
    // Takes the strip out of the splitter. From here on no Qt parent owns it, and the destructor
    // deletes it unless it is shown again.
    mRozovEdo->setParent(nullptr);
}

// Splits the height between strip and panes. In a splitter 600 high with a handle of 5, a strip of
// 120 leaves 600 - 120 - 5 = 475 for the panes. With a height of 80 and a strip of 75 the rest is
// 0, so nothing is set and eventFilter tries again at the next resize.
void QKScriptWindowController::applyRozovEdoHeight() {
    const int height = std::max(mShownRozovEdoHeight, kMinRozovEdoHeight);
    const int rest = mRozovEdoSplitView->height() - height - mRozovEdoSplitView->handleWidth();
    // A splitter not laid out yet would share its sizes out in proportion.
    mRozovEdoHeightPending = rest <= 0;
    if (mRozovEdoHeightPending)
        return;
    // Stacked panes keep their divider where it was, rather than a share of the height the
    // strip takes.
    const QList<int> panes = mSplitView->sizes();
    const bool stacked = mSplitView->orientation() == Qt::Vertical && panes.size() == 2;
    // The panes' sizes had to be read before this call, because it resizes their splitter and may
    // move the divider.
    mRozovEdoSplitView->setSizes({height, rest});
    if (!stacked || mSplitView->sizes().size() != 2)
        return;
    const QList<int> now = mSplitView->sizes();
    const int total = now.value(0) + now.value(1);
    // If the upper pane was 200 high and 475 remain for both, they become 200 and 275. When the
    // total is not above 200 the old place no longer fits, and the divider stays where the resize
    // put it.
    if (now.value(0) != panes.value(0) && total > panes.value(0))
        mSplitView->setSizes({panes.value(0), total - panes.value(0)});
}

void QKScriptWindowController::installRozovEdoSplitView() {
    // Works once: afterwards the central widget is the strip's splitter, so later show events
    // change nothing. Without a strip the panes stay the central widget.
    if (mRozovEdo == nullptr || window().centralWidget() != mSplitView)
        return;
    // The panes are released first, because QMainWindow deletes a central widget that is replaced
    // while still set.
    window().takeCentralWidget();
    mRozovEdoSplitView->addWidget(mSplitView);
    window().setCentralWidget(mRozovEdoSplitView);
    // Run again now that the panes share the splitter, so that the strip's height is worked out
    // against them.
    showingHidingRozovEdoView();
}

bool QKScriptWindowController::eventFilter(QObject* watched, QEvent* event) {
    // Just watches: the event is not consumed here and goes on to the base in every case.
    if (watched == &window() && event->type() == QEvent::Show)
        installRozovEdoSplitView();
    // Acts only while a height is waiting. Once applyRozovEdoHeight succeeds the flag is cleared,
    // and later resizes leave a strip that the user has dragged as it is.
    if (watched == mRozovEdoSplitView && event->type() == QEvent::Resize &&
        mRozovEdoHeightPending && mRozovEdo != nullptr &&
        mRozovEdoSplitView->indexOf(mRozovEdo) == 0)
        applyRozovEdoHeight();
    return QKRozavWindowController::eventFilter(watched, event);
}

bool QKScriptWindowController::updateRozovEdoZoomCommand(QSCommandUIObject& command) const {
    const double level = RozovEdoZoomLevelOf(command.GetTag());
    // Not a zoom item, so updateCommand goes on to its next candidates.
    if (level == 0)
        return false;
    const bool shown = mRozovEdo != nullptr && QSAppPrefs::The().IsRozovEdoShown();
    command.SetEnabled(shown);
    // The exact comparison suits whole-number levels. A zoom between the items, such as 75, checks
    // none of them, and neither does the -1 of a board that is gone.
    command.SetChecked(shown && mRozovEdo->zoomLevel() == level);
    return true;
}

void QKScriptWindowController::changeZoomRozovEdoLevel(QObject* sender) {
    const QVariant tag = sender ? sender->property(QKNSWindow::kTagProperty) : QVariant();
    // Tag 13132 sets the level to 100. Without a strip or a tag nothing changes.
    if (mRozovEdo != nullptr && tag.isValid())
        mRozovEdo->setZoomLevel(RozovEdoZoomLevelOf(tag.toInt()));
}
