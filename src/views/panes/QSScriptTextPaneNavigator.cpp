/*
 * Turns a scene, page or note into a text range and moves the display's selection there. Scenes
 * and pages go through NavigateToRange, which reveals, selects and scrolls; notes are selected
 * directly. Each move looks the text up afresh from the pane and ends quietly when there is none.
 */
#include "views/panes/QSScriptTextPaneNavigator.h"

#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "views/panes/QSTextDisplay.h"

namespace range = qs::textinterface::range;

std::unique_ptr<QSPaneNavigator> QSPaneNavigator::Create(QSDisplayPane* pane) {
    // dynamic_cast of a null pane gives null, so a null pane falls through to the test below.
    if (dynamic_cast<QSTextDisplay*>(pane) != nullptr)
        return std::make_unique<QSScriptTextPaneNavigator>(*pane);
    return pane != nullptr ? pane->CreateNavigator() : nullptr;
}

// Defined here because the header only declares QSPaneNavigator, and destroying a unique_ptr needs
// the complete type.
std::unique_ptr<QSPaneNavigator> QSDisplayPane::CreateNavigator() {
    return nullptr;
}

QSTextDisplay* QSScriptTextPaneNavigator::GetDisplay() const {
    return dynamic_cast<QSTextDisplay*>(&mPane);
}

QSSPText* QSScriptTextPaneNavigator::GetScriptText() const {
    QSTextDisplay* display = GetDisplay();
    return display != nullptr ? dynamic_cast<QSSPText*>(display->GetTextInterface()) : nullptr;
}

void QSScriptTextPaneNavigator::NavigateToRange(const QSGenericRange<int>& target) {
    QSSPText* text = GetScriptText();
    if (text == nullptr)
        return;
    QSTextDisplay& display = *GetDisplay();
    const QSDrawPrepGuard drawing(&display, true);
    // Hidden text is shown before the scroll, which has to work on the final layout; one hideable
    // paragraph in the range is enough to turn it on.
    text->Elements().VisitElements(
        QSDirection::kForward, target,
        [&](const QSGenericRange<int>&, int32_t, const QSElement& element) {
            if (element.GetParagraphSpec().GetCanHide())
                text->SetShouldDisplayHiddenText(QSRozavText::kShowHiddenText);
            return kVisitContinue;
        });
    display.SetSelection(QSRangeSpec(target), false);
    display.ShowRange(0, range::SELECTION);
}

void QSScriptTextPaneNavigator::NavigateToScene(int sceneIndex) {
    QSSPText* text = GetScriptText();
    if (text == nullptr || text->GetScript() == nullptr)
        return;
    const QSScene scene = text->GetScript()->GetScene(sceneIndex);
    const int start = scene.IsValid() ? scene.GetRange().start : 0;
    NavigateToRange(QSGenericRange<int>(start, start));
}

void QSScriptTextPaneNavigator::NavigateToPage(int page) {
    QSSPText* text = GetScriptText();
    if (text == nullptr)
        return;
    NavigateToRange(page >= 0 ? text->ResolveRange(QSPageRangeSpec(page))
                              : QSGenericRange<int>(0, 0));
}

// Selects without a drawing scope and without revealing hidden text.
void QSScriptTextPaneNavigator::NavigateToScriptNote(int noteId, bool selectParagraph) {
    QSSPText* text = GetScriptText();
    const QSScriptNoteRunsMgr* runs = text ? text->ScriptNotes().GetScriptNoteRunsMgr() : nullptr;
    const auto run = runs ? runs->GetRun(noteId) : nullptr;
    if (!run)
        return;
    // The run was reached through the display's text, so the display cannot be null here.
    QSTextDisplay& display = *GetDisplay();
    const QSGenericRange<int> anchor = run->GetRange();
    if (selectParagraph) {
        // ShowRange follows the selection, so a caret at the paragraph's start is set first and
        // the note after it. For a note at 130 to 140 in a paragraph from 100, the scroll goes to
        // 100 and 130 to 140 ends up selected. Without selectParagraph no scroll is asked for.
        display.SetSelection(QSRangeSpec(text->GetParagraphRange(anchor.start).start), false);
        display.ShowRange(1, range::SELECTION);
    }
    display.SetSelection(QSRangeSpec(anchor), false);
}
