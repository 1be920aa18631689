/*
 * Runs the navigator's menu commands on the window held by QSNavigator. One kind toggles a palette
 * and titles itself by the palette's state; the other makes sure the navigator is open and
 * switches it to a fixed tab. Both finish with ReportChanged and return true, even when there is
 * no window to act on.
 */
#include "navigator/window/QSPaletteCommands.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/strings/QSStringResource.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "views/modes/QSDisplayModeMgr.h"

// Covers all display modes at once, so it does not matter which one is on when the command runs.
void QSCommonPaletteCommand::ReportChanged() {
    DetachFromMode(QSDisplayModeMgr::kAllModes);
}

bool QSCommonPaletteCommand::Execute() {
    ReportChanged();
    return true;
}

bool QSHideShowPaletteCommand::Execute() {
    if (QSFloatingPalette* palette = GetPalette()) {
        if (palette->IsVisible())
            palette->Hide();
        else
            palette->Show();
    }
    ReportChanged();
    return true;
}

bool QSHideShowPaletteCommand::Update(QSCommandUIObject& element) {
    const QSFloatingPalette* palette = GetPalette();
    element.SetEnabled(true);
    // A missing palette counts as hidden and gets the show title.
    element.SetTitle(palette != nullptr && palette->IsVisible() ? GetHideText() : GetShowText());
    return true;
}

QSFloatingPalette* QSShowHideNavigatorCommand::GetPalette() const {
    return QSNavigator::The().GetNavigatorWindow();
}

std::string QSShowHideNavigatorCommand::GetHideText() const {
    return QSStringResource(kHideTextID).GetString();
}

std::string QSShowHideNavigatorCommand::GetShowText() const {
    return QSStringResource(kShowTextID).GetString();
}

bool QSShowTabPaletteCommand::Execute() {
    if (QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow()) {
        // Show only when hidden, as a second Show would reload the table and move the frame for
        // nothing.
        if (!window->IsVisible())
            window->Show();
        window->SelectTab(mTab);
        // Asked for after SelectTab, so that the dynamic refreshed is the one of the new tab and
        // not of the tab being left.
        if (QSDynamic* dynamic = window->GetCurrentDynamic())
            dynamic->Refresh();
    }
    ReportChanged();
    return true;
}

// This and the constructors below differ only in the tab they hand over, which has to be one of
// the window's tab constants because Execute passes it to SelectTab unchanged.
QSShowSceneNavigatorCommand::QSShowSceneNavigatorCommand()
    : QSShowTabPaletteCommand(QSNavigatorWindow::kScenesTab) {}

QSShowNoteNavigatorCommand::QSShowNoteNavigatorCommand()
    : QSShowTabPaletteCommand(QSNavigatorWindow::kScriptNotesTab) {}

QSShowCharacterNavigatorCommand::QSShowCharacterNavigatorCommand()
    : QSShowTabPaletteCommand(QSNavigatorWindow::kCharactersTab) {}

QSShowTagsNavigatorCommand::QSShowTagsNavigatorCommand()
    : QSShowTabPaletteCommand(QSNavigatorWindow::kTagsTab) {}
