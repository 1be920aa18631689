/*
 * Takes a script window into distraction-free writing and keeps what is needed to undo it. The
 * window's mode deals with full screen and registers one mode for the application, which deals
 * with the palette, the rozov edo and the rulers. Each control follows the same path: leave it
 * alone if it is already out of sight, hide it unless restoring, then keep a restore action under
 * its name. The destructor of the last window's mode unregisters the application's mode.
 */
#include "windows/qt/controllers/QKDistractionFreeMode.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "views/modes/QSDisplayModeMgr.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/controller/QKView.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/modes/QSNavigatorPalette.h"
#include "windows/modes/QSShowHideRozovEdoCommand.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"
#include "windows/qt/wrappers/QKDocumentWindow.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"
#include "windows/wrappers/QSSPWindow.h"

#include <QApplication>

namespace {

using Mode = QKDistractionFreeMode;

// A null view, a view that is not a QKView and a pane without a text controller all give null, so
// callers test only the result.
QKRozavTextViewController* TextControllerOf(const QSView* view) {
    const auto* pane = dynamic_cast<const QKView*>(view);
    return pane != nullptr ? dynamic_cast<QKRozavTextViewController*>(pane->GetViewController())
                           : nullptr;
}

// The controller of the active document window's active text panel, or null.
QKRozavTextViewController* ActiveTextController() {
    const auto* window = dynamic_cast<const QSSPWindow*>(QKDisplayMgr::GetActiveDocumentWindow());
    const QSSplitView* panes = window != nullptr ? window->GetSplitView() : nullptr;
    return panes != nullptr ? TextControllerOf(panes->GetActiveView()) : nullptr;
}

void PostRulerToggled(QSSubject* poster) {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kRulerToggled, poster);
}

} // namespace

// The constructors ask only whether a key is present, so the values of the controls can stay
// empty.
Mode::Settings Mode::DefaultSettings() {
    return {{kNameKey, kName},
            {kFloatingPalette, ""},
            {QSShowHideRozovEdoCommand::kControlName, ""},
            {kRuler, ""},
            {kFullscreen, ""}};
}

bool Mode::IsApplicationPresentingFullScreen() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        // Only document windows count; a dialog or palette that fills the screen does not.
        if (qobject_cast<const QKQuillstoneDocumentWindow*>(widget) != nullptr &&
            widget->isFullScreen())
            return true;
    }
    return false;
}

void Mode::ToggleFullScreen(QWidget& window) {
    // The flag alone, so that a maximized window comes back maximized.
    window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
}

Mode::QKDistractionFreeMode(QKScriptWindowController& controller, QSDisplayModeMgr& modes,
                            const Settings& settings)
    : QSDisplayMode(std::list<Entry>{}), mController(&controller) {
    // Empty settings mean a fresh start. They are replaced by the defaults on the next line, so
    // from there on only this flag tells the two cases apart.
    const bool restoring = !settings.empty();
    const Settings used = restoring ? settings : DefaultSettings();
    // A later window finds the application's mode on and skips this, so the shared controls are
    // not hidden a second time.
    if (!modes.IsModeOn(kModeId))
        modes.Register(std::make_unique<QKAppDistractionFreeMode>(controller, restoring, used));
    // If a document window fills the screen already, this one is left as it is and no restore
    // action is kept. The action toggles, so it must exist only where the mode itself accounts for
    // full screen.
    if (!IsApplicationPresentingFullScreen() && used.contains(kFullscreen)) {
        // The restore action may run after the window is destroyed; the QPointer is null by then
        // and the action does nothing.
        QPointer<QKQuillstoneDocumentWindow> window(&controller.window());
        if (!restoring)
            ToggleFullScreen(*window);
        SetRestoreAction(kFullscreen, [window] {
            if (window != nullptr)
                ToggleFullScreen(*window);
        });
    }
}

Mode::~QKDistractionFreeMode() {
    QSDisplayModeMgr& modes = QSDisplayModeMgr::The();
    if (!modes.IsModeOnAnywhere(kModeId, true))
        modes.Unregister(kModeId);
    // A closing window is not brought forward.
    if (mController != nullptr && !mController->isClosing() && mController->window().isVisible())
        mController->window().activateWindow();
}

void Mode::SaveState() {
    QSPreference().SetStringMap(QSPreferenceKeys::kDisplayMode, {{kNameKey, kName}});
}

Mode::QKAppDistractionFreeMode::QKAppDistractionFreeMode(QKScriptWindowController& controller,
                                                         bool restoring,
                                                         const Settings& settings)
    : QSDisplayMode(std::list<Entry>{}) {
    if (settings.contains(kFloatingPalette))
        HidePalette(restoring);
    if (settings.contains(QSShowHideRozovEdoCommand::kControlName))
        HideRozovEdo(restoring);
    if (settings.contains(kRuler))
        HideRulers(controller, restoring);
}

void Mode::QKAppDistractionFreeMode::HidePalette(bool restoring) {
    QSNavigatorPalette* palette = QSAbstractSingleton<QSNavigatorPalette>::Instance();
    // ShowOrHide flips, so an action kept for a palette that was already hidden would bring up one
    // the mode never hid.
    if (palette == nullptr || !palette->IsShown())
        return;
    if (!restoring)
        palette->ShowOrHide();
    SetRestoreAction(kFloatingPalette, [] {
        // Looked up again when the action runs, because the palette installed on entry may be gone
        // by then.
        if (QSNavigatorPalette* shown = QSAbstractSingleton<QSNavigatorPalette>::Instance())
            shown->ShowOrHide();
    });
}

void Mode::QKAppDistractionFreeMode::HideRozovEdo(bool restoring) {
    if (!QSAppPrefs::The().IsRozovEdoShown())
        return;
    // A rozov edo that could not be hidden (no board, or a board held by another writer) is
    // not flipped back at the end either.
    if (!restoring && !QSShowHideRozovEdoCommand().Execute())
        return;
    // Set after Execute has returned, since Execute detaches the control from all modes.
    SetRestoreAction(QSShowHideRozovEdoCommand::kControlName, [] {
        const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
        // Execute changes nothing without an active script, so in that case the preference is set
        // directly and no notification is posted.
        if (displays != nullptr && displays->GetActiveScript() != nullptr)
            QSShowHideRozovEdoCommand().Execute();
        else
            QSAppPrefs::The().SetRozovEdoShown(true);
    });
}

void Mode::QKAppDistractionFreeMode::HideRulers(QKScriptWindowController& controller,
                                                bool restoring) {
    // Read before any change below and captured by value, so the restore actions bring back the
    // preference as it was on entry and not the false set here.
    const bool kept = QSAppPrefs::The().GetRulerShown(true);
    QKSplitView* panes = controller.splitViewModel();
    // With no split view there is no ruler to switch, so the preference alone is changed and put
    // back.
    if (panes == nullptr) {
        QSAppPrefs::The().SetRulerShown(false);
        SetRestoreAction(kRuler, [kept] { QSAppPrefs::The().SetRulerShown(kept); });
        return;
    }
    for (QSView* view : panes->GetViews()) {
        QKRozavTextViewController* pane = TextControllerOf(view);
        if (pane == nullptr)
            break;
        // A panel whose ruler is already hidden sets no restore action.
        if (!pane->isRulerShown())
            continue;
        if (!restoring) {
            // The preference first, so that the ruler toggle sees the mode's own change.
            QSAppPrefs::The().SetRulerShown(false);
            pane->showHideRuler(false);
            PostRulerToggled(pane);
        }
        // Two panels with rulers set this action twice under one name; both capture the same
        // value, so it makes no difference which of them runs.
        SetRestoreAction(kRuler, [kept] {
            QSAppPrefs::The().SetRulerShown(kept);
            // The active panel is looked up when the action runs, as the panels seen on entry may
            // have been replaced.
            QKRozavTextViewController* active = ActiveTextController();
            if (active != nullptr)
                active->showHideRuler(kept);
            // Without an active panel (the last window in the mode is closing) every panel
            // follows the preference.
            PostRulerToggled(active);
        });
    }
}
