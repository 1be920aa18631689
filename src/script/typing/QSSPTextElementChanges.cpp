// The element changes of the typing commands: an empty paragraph opened for a new element, the
// cue put back before the rest of a split speech, a macro's element, text and transition in one
// step, and the question an omitted scene asks when it is activated.
#include "script/text/QSSPTextTyping.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/strings/QSStringResourceID.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSDialogFactory.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSMacroObject.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSTypingUndoActions.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <string>

namespace {

// The unomit question of the "Quillstone" table and its three answers.
const QSStringResourceID kUnomitQuestion("Quillstone", 290);
const QSStringResourceID kUnomitAnswer("Quillstone", 277);
const QSStringResourceID kViewAnswer("Quillstone", 276);
const QSStringResourceID kCancelAnswer("Quillstone", 75);

bool HasLowerCase(const std::u16string& text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return u_islower(c); });
}

// Goes through std::string because that is what ToUpper changes in place; the caller's text stays
// as it is.
std::u16string UpperCased(const std::u16string& text) {
    std::string upper = QSStringUtils::FromU16String(text);
    QSStringUtils::ToUpper(upper);
    return QSStringUtils::ToU16String(upper);
}

} // namespace

// Returns the offset of an empty paragraph, which is the current one if it has no text. The
// returns go in at the selection, not at the position passed, so the caret must already stand
// there, as it does in HandleElementShortcut.
int QSSPTextTyping::OpenEmptyParagraph(const QSPositionSpec& position) {
    const QSDrawPrepGuard scope(mText.GetDrawPrepMgr(), !mText.IsDrawingSuspended());
    const int at = mText.ResolvePosition(position);
    const QSGenericRange<int> paragraph = GetParagraphTextAt(at);
    if (paragraph.IsEmpty())
        return at;
    mText.InsertText("\r", qs::textinterface::range::SELECTION, false, false);
    // With text at 10 to 20 and the caret at 10, one return pushes the text down and the empty
    // paragraph is at 10.
    if (paragraph.start >= at)
        return at;
    // In the middle a second return is needed to part the new paragraph from the rest. At 15 the
    // returns land at 15 and 16, the empty paragraph is at 16 and the rest starts at 17. At 20 a
    // single return is enough and the result is 21.
    if (at < paragraph.end)
        mText.InsertText("\r", qs::textinterface::range::SELECTION, false, false);
    return at + 1;
}

// Writes the cue at position + 1, where the caller must have an empty paragraph waiting. Each
// false result comes before the first change to the text, so the caller can simply take that
// paragraph out again.
bool QSSPTextTyping::InsertCharacterCue(int position) {
    QSElementList* elements = mText.GetElementList();
    if (!elements || !elements->GetCharacter())
        return false;
    const QSGenericRange<int> paragraph = GetParagraphTextAt(position);
    std::string cue;
    // If the paragraph at the position is itself a cue, its text is repeated; otherwise the search
    // goes back from just before the paragraph, held at 0 for the first one.
    if (mText.Elements().GetElementTypeInRange(QSRangeSpec(paragraph.start)) ==
        QSElement::kCharacter) {
        cue = mText.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
    } else {
        const QSScript::Speaker speaker = mText.GetScript()->FindPreviousCharacterName(
            QSPositionSpec(std::max(paragraph.start - 1, 0)), true);
        // A negative start means that no earlier speaker was found.
        if (speaker.mStart < 0)
            return false;
        cue = speaker.mName;
    }
    mText.InsertText(cue, QSRangeSpec(position + 1), false, false);
    mText.Elements().ChangeElement(elements->GetCharacter(), QSRangeSpec(position + 1), false);
    return true;
}

// Works in a fixed order: the element first, then the text fitted to its surroundings, then the
// transition in a paragraph of its own. The trigger is what the user typed to call the macro; it
// is empty for a shortcut or an accepted proposal, and then gives no capitals to follow.
void QSSPTextTyping::RunMacro(const QSMacroObject& macro, const std::string& trigger) {
    // A macro without text does nothing at all, even if it names an element or a transition.
    if (macro.GetText().empty())
        return;
    StSuspendTextDrawing suspension(mText, true);
    const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kMacro);
    const int start = mText.GetSelection().start;
    const QSElementList* elements = mText.GetElementList();
    const QSElement* element = elements ? elements->FindElementByName(macro.GetElement()) : nullptr;
    const QSElement* transition =
        elements ? elements->FindElementByName(macro.GetTransition()) : nullptr;

    bool elementChanged = false;
    // A paragraph that already has the macro's element is typed into where the caret stands.
    if (element &&
        element != mText.Elements().FindElementInRange(qs::textinterface::range::SELECTION)) {
        const QSGenericRange<int> paragraph = GetParagraphTextAt(start);
        if (!paragraph.IsEmpty()) {
            // Moving to the end first keeps the text after the caret whole; a return at the caret
            // would split the paragraph.
            mText.Selection().SetSelection(QSRangeSpec(paragraph.end), false);
            mText.InsertText("\r", qs::textinterface::range::SELECTION, false, false);
        }
        mText.Elements().ChangeElement(element, qs::textinterface::range::SELECTION, false);
        elementChanged = true;
    }

    std::u16string text = QSStringUtils::ToU16String(macro.GetText());
    // Asked at each use rather than once, because the element change above and the caret's place
    // decide which style applies.
    const auto capitalsAtSelection = [this] {
        return mText.GetFontSpec(qs::textinterface::range::SELECTION)
            .HasStyle(QSFontSpec::kAllCaps);
    };
    if (macro.HasFlag(QSMacroObject::kSmartReplace)) {
        // Drops one of two meeting spaces: " the" typed after "of " becomes "the". After an
        // element change the text opens a paragraph, so its space stays. A macro of one space can
        // become empty here, which the later tests for empty text allow for.
        if (!elementChanged && text.front() == u' ' && start > 0 &&
            mText.Editing().GetCharBefore(mText.GetSelection().start) == u' ')
            text.erase(0, 1);
        // Capitals within the macro's own text count as intended and keep its first letter from
        // being changed below.
        const bool upper = std::any_of(text.begin(), text.end(),
                                       [](char16_t c) { return u_isalpha(c) && !u_islower(c); });
        const std::u16string typed = QSStringUtils::ToU16String(trigger);
        // A trigger without a lower-case letter counts as capitals: "NY" turns "New York" into
        // "NEW YORK". Digits alone count too.
        const bool typedInCapitals = !typed.empty() && !HasLowerCase(typed);
        if (typedInCapitals) {
            text = UpperCased(text);
        } else {
            const auto firstLower = std::find_if(typed.begin(), typed.end(),
                                                 [](char16_t c) { return u_islower(c); });
            // Index 1 means that just the first character is not lower case: "Ny" turns "new york"
            // into "New york", while "ny" gives 0 and "NYc" gives 2, and both leave the text
            // alone. An empty trigger gives 0 as well.
            if (firstLower - typed.begin() == 1 && !upper && !text.empty())
                text[0] = static_cast<char16_t>(u_toupper(text[0]));
            // Text made upper case here equals its own capitals, so the test further down types it
            // with the style left on.
            if (capitalsAtSelection())
                text = UpperCased(text);
        }
    }
    if (text.empty())
        return;
    const std::string typed = QSStringUtils::FromU16String(text);
    if (capitalsAtSelection() && UpperCased(text) != text) {
        // The capitals style would show the text in capitals: it is typed without the style,
        // which the selection then takes again.
        mText.SetFontSpec(QSFontDesc::MakeRemoveStyle(static_cast<int32_t>(QSFontSpec::kAllCaps)),
                          qs::textinterface::range::SELECTION, true);
        mText.TypeText(typed);
        mText.SetFontSpec(QSFontDesc::MakeExactStyle(static_cast<int32_t>(QSFontSpec::kAllCaps)),
                          qs::textinterface::range::SELECTION, true);
    } else {
        mText.TypeText(typed);
    }

    if (transition) {
        // The transition goes after the whole paragraph, so text behind the caret is not carried
        // into it.
        mText.Selection().SetSelection(
            QSRangeSpec(GetParagraphTextAt(mText.GetSelection().start).end), false);
        mText.InsertText("\r", qs::textinterface::range::SELECTION, false, false);
        mText.Elements().ChangeElement(transition, qs::textinterface::range::SELECTION, false);
    }
}

// The first button unomits the scene and the second opens it for editing while it stays omitted.
// Any other answer changes nothing.
void QSSPTextTyping::PromptUnomit(const QSPositionSpec& position) {
    const int answer = QSAbstractSingleton<QSDialogFactory>::The().AlertWithButtons(
        "Unomit", QSStringResourceMgr::GetString(kUnomitQuestion), std::string(),
        "&" + QSStringResourceMgr::GetString(kUnomitAnswer),
        "&" + QSStringResourceMgr::GetString(kViewAnswer),
        QSStringResourceMgr::GetString(kCancelAnswer), true, true, true, nullptr, nullptr);
    if (answer == QSDialogFactory::kSecondButton) {
        if (mText.ScriptNotes().GetScriptNoteMgr())
            mText.ScriptNotes().GetScriptNoteMgr()->EditOmittedScene(position);
        return;
    }
    if (answer != QSDialogFactory::kFirstButton || !mText.GetScript())
        return;
    // The scene list is rebuilt before FindSceneIndex looks up the position, so that the index
    // fits the text as it is now.
    mText.GetScript()->RebuildSceneList();
    TrackAnalyticsEvent(QSUsageEvents::kEventUnomit, QSUsageEvents::kCategoryOmitScene, "");
    const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kUnomit);
    QSScript* script = mText.GetScript();
    QSScene scene = script->GetScene(script->FindSceneIndex(mText.ResolvePosition(position)));
    scene.Unomit();
}
