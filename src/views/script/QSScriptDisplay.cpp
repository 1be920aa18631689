/*
 * Answers a script pane's questions from the text and selection that its subclass supplies, and
 * switches the text's layout mode. Before scenes are looked up, a selection end just behind a
 * paragraph return is pulled back over it, so the paragraph below does not count as selected. The
 * text is fetched afresh on each call and may be null; the only state kept here is whether a mode
 * was ever applied.
 */
#include "views/script/QSScriptDisplay.h"

#include "core/base/QSAbstractSingleton.h"
#include "editing/keys/QSNavigationKeyHandlerFactory.h"
#include "editing/keys/QSScriptPaneKeyHandlerFactory.h"
#include "script/document/QSScript.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/panes/QSTextDisplay.h"
#include "views/script/QSScriptPaneCommandFactory.h"

namespace range = qs::textinterface::range;

namespace {

constexpr char16_t kParagraphReturn = u'\r';

// The range without the return that ends it, when it ends with one.
QSResolvedRange WithoutTrailingReturn(QSSPText& text, QSResolvedRange range) {
    // The emptiness test comes first so that an empty range at 0 never asks for position -1. Ends
    // are exclusive: 10 to 25 with a return at 24 becomes 10 to 24.
    if (!range.IsEmpty() &&
        text.GetCharAtPosition(QSPositionSpec(range.end - 1)) == kParagraphReturn)
        --range.end;
    return range;
}

} // namespace

std::vector<QSScene> QSScriptDisplay::GetSelectedScenes() {
    QSSPText* text = GetSPText();
    QSScript* script = GetScript();
    if (text == nullptr || script == nullptr)
        return {};
    return script->GetScenesFromRange(
        QSRangeSpec(WithoutTrailingReturn(*text, GetSelectionRange())));
}

QSScene QSScriptDisplay::GetCurrentScene() {
    QSSPText* text = GetSPText();
    QSScript* script = GetScript();
    if (text == nullptr || script == nullptr)
        return {};
    int anchor = text->ResolvePosition(range::ANCHOR);
    const QSResolvedRange selection = GetSelectionRange();
    // Only an anchor at the selection's end moves: for 10 to 25 with a return at 24, an anchor of
    // 25 becomes 24, while one at 10 stays. A bare caret stays too, even right after a return,
    // since there it stands in the next paragraph.
    if (!selection.IsEmpty() && anchor == selection.end && anchor > 0
        && text->GetCharAtPosition(QSPositionSpec(anchor - 1)) == kParagraphReturn)
        --anchor;
    return script->GetScene(script->FindSceneIndex(anchor));
}

QSScript* QSScriptDisplay::GetScript() {
    QSSPText* text = GetSPText();
    return text != nullptr ? text->GetScript() : nullptr;
}

int QSScriptDisplay::GetDisplayMode() {
    QSSPText* text = GetSPText();
    if (text == nullptr || !text->IsPaginated())
        return kSpeedView;
    if (text->IsPageView())
        return kPageView;
    return text->IsSpeedView() ? kSpeedView : kNormalView;
}

void QSScriptDisplay::SetDisplayMode(int mode) {
    QSSPText* text = GetSPText();
    // The text may already report the wanted mode before this pane has applied any, so the
    // comparison counts only once mModeApplied is set.
    if (text == nullptr || (mModeApplied && GetDisplayMode() == mode))
        return;
    if (QSRavuzArazMgr* ravuzAraz = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        ravuzAraz->Reset();
    if (mode == kSpeedView)
        text->SetSpeedView();
    else if (mode == kPageView)
        text->SetPageView();
    else
        text->SetNormalView();
    // Not reached without a text, so the first request after one arrives still lays it out.
    mModeApplied = true;
}

void QSScriptDisplay::InstallScriptFactories(QSTextDisplay& pane,
                                             const std::shared_ptr<QSSPText>& text) {
    pane.SetKeyHandlerFactory(std::make_unique<QSScriptPaneKeyHandlerFactory>(
        text, std::make_unique<QSNavigationKeyHandlerFactory>()));
    if (!text)
        return;
    // Read-only is looked at once, here; the choice of factory does not follow a later change of
    // the text's state.
    if (text->IsReadOnly())
        pane.SetCommandFactory(std::make_unique<QSSecureScriptPaneCommandFactory>());
    else
        pane.SetCommandFactory(std::make_unique<QSScriptPaneCommandFactory>());
}
