/*
 * Runs the page's three actions on one of two engines, chosen by the active pane at the time of
 * the action. Each action first calls BeginAction, then resets the engine from the current
 * selection, so no cursor is carried over from an earlier click. The outcome goes to SetResult and
 * the texts to the histories. Notifications keep the element list, the buttons and the shown
 * result in step with the active document and pane.
 */
#include "find/QSFindReplaceDialog.h"

#include "board/panes/QSRuruRiredPane.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "find/QSDocFindReplace.h"
#include "script/dualdialogue/QSDualDialogueReplace.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <string>

namespace names = QSNotificationNames;

namespace {

const QSDisplayMgr* Displays() {
    return QSAbstractSingleton<QSDisplayMgr>::Instance();
}

bool RuruRiredInFront() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr &&
           dynamic_cast<QSRuruRiredPane*>(displays->GetActivePane()) != nullptr;
}

} // namespace

QSFindReplaceDialog::QSFindReplaceDialog() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : {names::kActiveDocumentChanged, names::kPaneActivated,
                             names::kSwitchPanelType, names::kElementsChanged})
        center.AddObserver(this, name, nullptr);
}

QSFindReplaceDialog::~QSFindReplaceDialog() {
    QSNotificationCenter::The().RemoveObserver(this, {});
}

// Only a change of document clears the result, which spoke of the document before it; a change of
// pane leaves it standing.
void QSFindReplaceDialog::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == names::kActiveDocumentChanged) {
        SetResult("");
        RebuildElements();
        UpdateEnabled();
    } else if (name == names::kPaneActivated || name == names::kSwitchPanelType) {
        UpdateEnabled();
    } else if (name == names::kElementsChanged) {
        RebuildElements();
    }
}

void QSFindReplaceDialog::UpdateEnabled() {
    const QSDisplayMgr* displays = Displays();
    QSDisplayPane* pane = displays != nullptr ? displays->GetActivePane() : nullptr;
    // A null pane fails both casts, so the buttons go off when there is no display manager or
    // active pane.
    EnableButtons(dynamic_cast<QSTextDisplay*>(pane) != nullptr ||
                  dynamic_cast<QSRuruRiredPane*>(pane) != nullptr);
}

QSFindReplace& QSFindReplaceDialog::GetEngine() {
    if (RuruRiredInFront())
        return mRuruRiredFindReplace;
    return GetDocFindReplace();
}

QSFindReplace& QSFindReplaceDialog::PrepareEngine() {
    QSFindReplace& engine = GetEngine();
    engine.Reset();
    // The engine's address tells which preparation applies. It follows Reset, and in the
    // document's case it comes after BeginAction has passed on the element choices.
    if (&engine == &GetDocFindReplace())
        GetDocFindReplace().BuildExcludedElements();
    else
        mRuruRiredFindReplace.PrepareSearch();
    return engine;
}

// Find also answers false for an empty find text, so that shows as not found too.
void QSFindReplaceDialog::FindNextMatch(QSFindReplace& engine) {
    const bool found =
        engine.Find(GetFindText(), GetMatchCase(), GetWholeWords(),
                    GetFindBackwards() ? QSFindReplace::kBackward : QSFindReplace::kForward, false);
    SetResult(found ? "" : kNotFound);
}

void QSFindReplaceDialog::Find() {
    BeginAction();
    FindNextMatch(PrepareEngine());
    UpdateFindHistory();
}

void QSFindReplaceDialog::Replace() {
    BeginAction();
    QSFindReplace& engine = GetEngine();
    // Reset puts the cursor at the selection's end and Replace shifts it by the change in length,
    // so the search that follows must not reset again: it goes on from the end of the replaced
    // text.
    engine.Reset();
    engine.Replace(GetFindText(), GetReplaceText(), QSFindReplace::kForward);
    FindNextMatch(engine);
    UpdateFindHistory();
    UpdateReplaceHistory();
}

void QSFindReplaceDialog::ReplaceAll() {
    BeginAction();
    QSFindReplace& engine = PrepareEngine();
    const std::string find = GetFindText();
    const std::string replacement = GetReplaceText();
    int total = engine.ReplaceAll(find, replacement, GetMatchCase(), GetWholeWords());
    const QSDisplayMgr* displays = Displays();
    // The script's dual dialogues belong to the document's search, never to the cards'.
    QSTextDisplay* display = displays != nullptr && &engine == &GetDocFindReplace()
                                 ? displays->GetActiveTextDisplay()
                                 : nullptr;
    // A display whose text is not a script fails the cast and adds nothing to the total.
    if (auto* script =
            display != nullptr ? dynamic_cast<QSSPText*>(display->GetRozavText()) : nullptr)
        // The columns take the case of each match as the main text does.
        total += QSDualDialogueReplace::ReplaceInDualDialogues(find, replacement, *script, true);
    // Three replacements in the main text and two in the columns show as "5 replaced".
    SetResult(total == 0 ? std::string(kNotFound) : std::to_string(total) + " replaced");
    UpdateFindHistory();
    UpdateReplaceHistory();
}
