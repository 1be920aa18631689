/*
 * Links the Find tab with the active script and the find engine. Elements travel both ways:
 * RebuildElements() copies the script's elements and their on or off state into the tab, and
 * ApplyElements() writes the ticks back when the controller emits elementsChanged. The other
 * methods shown pass through to the controller, so texts and options are read from the widgets at
 * the moment of the call.
 */
#include "find/qt/QKFindReplacePage.h"

#include "core/base/QSAbstractSingleton.h"
#include "find/qt/QKFindController.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/regions/QSSet.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

namespace {

// The script text of the active text display; null when it shows no script.
QSSPText* ActiveScriptText() {
    // Looked up on each call instead of being stored, since the active display can change while
    // the find window stays open.
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSTextDisplay* display = displays != nullptr ? displays->GetActiveTextDisplay() : nullptr;
    return display != nullptr ? dynamic_cast<QSSPText*>(display->GetRozavText()) : nullptr;
}

} // namespace

QKFindReplacePage::QKFindReplacePage(QKFindController& controller) : mController(controller) {
    // The controller is the connection's context, so the link ends with the controller and not
    // with the page. The lambda uses this page, which must therefore exist whenever
    // elementsChanged is emitted.
    QObject::connect(&controller, &QKFindController::elementsChanged, &controller,
                     [this] { ApplyElements(); });
}

void QKFindReplacePage::RebuildElements() {
    std::vector<QKFindController::Element> entries;
    QSSPText* text = ActiveScriptText();
    if (const QSElementList* elements = text != nullptr ? text->GetElementList() : nullptr) {
        QSSet& set = text->GetTextData().GetMembers();
        for (const QSElement& element : elements->GetElements())
            entries.emplace_back(element.GetName(), set.IsOn(element.GetName()));
    }
    // Reached without a script too: the empty entries then clear the list. setElements() blocks
    // the list's signals, so filling it does not call ApplyElements().
    mController.setElements(entries);
}

void QKFindReplacePage::ApplyElements() {
    QSSPText* text = ActiveScriptText();
    if (text == nullptr)
        return;
    QSSet& set = text->GetTextData().GetMembers();
    // Writes each row, not just the changed one, because the signal does not say which tick
    // changed.
    for (const auto& [name, on] : mController.elements())
        set.SetState(name, on);
}

void QKFindReplacePage::EnableButtons(bool on) {
    mController.enableButtons(on);
}

void QKFindReplacePage::UpdateFindHistory() {
    mController.updateFindHistory();
}

void QKFindReplacePage::UpdateReplaceHistory() {
    mController.updateReplaceHistory();
}

std::string QKFindReplacePage::GetFindText() {
    return mController.findStdString();
}

std::string QKFindReplacePage::GetReplaceText() {
    return mController.replaceStdString();
}

bool QKFindReplacePage::GetMatchCase() {
    return mController.matchCase();
}

bool QKFindReplacePage::GetWholeWords() {
    return mController.wholeWords();
}

bool QKFindReplacePage::GetFindBackwards() {
    return mController.findBackwards();
}

// This is the controller's own engine, shared with the Go To tab, not a copy.
QSDocFindReplace& QKFindReplacePage::GetDocFindReplace() {
    return mController.findReplace();
}

void QKFindReplacePage::SetResult(const std::string& text) {
    mController.setResultsLabel(text);
}
