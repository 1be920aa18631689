/*
 * Matches a spoken phrase against the script's list of transitions and types the matching entry as
 * a Transition paragraph. Create compares the phrase with each entry stripped of its outer
 * punctuation, but hands the command the entry in full. Execute notes the caret's element and
 * whether text follows the caret before it changes anything, because the paragraph it splits must
 * get that element back for its remaining text.
 */
#include "views/qt/dictation/QKSpeechToTextTransitionCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/dictation/QKSpeechToTextMatchInternals.h"

#include <utility>

namespace {

// Plain ranges give the same answer in every locale, and a negative char simply fails them,
// whereas the standard character tests are undefined for one.
bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

QKSpeechToTextTransitionCommand::QKSpeechToTextTransitionCommand(std::string phrase,
                                                                 QSScript* script,
                                                                 QKScriptRozavTextView* view,
                                                                 std::string transition)
    : QKSpeechToTextCommand(std::move(phrase), script, view),
      mTransition(std::move(transition)) {}

std::string_view QKSpeechToTextTransitionCommand::Core(std::string_view entry) {
    // Trimmed by hand: a pattern run over the writer's own entries could exhaust the stack on
    // a long one. Bytes outside ASCII are no word characters, so whole characters go.
    size_t first = 0;
    // For "- FADE OUT." first stops at 2 and last at 10, giving "FADE OUT". Only the ends are
    // trimmed; spaces and punctuation between words stay and have to match the phrase.
    while (first < entry.size() && !IsWordCharacter(entry[first]))
        ++first;
    size_t last = entry.size();
    // Bounded by first, so an entry with no word characters gives an empty view.
    while (last > first && !IsWordCharacter(entry[last - 1]))
        --last;
    // The view points into the caller's string and is valid only as long as that string is.
    return entry.substr(first, last - first);
}

std::unique_ptr<QKSpeechToTextCommand>
QKSpeechToTextTransitionCommand::Create(const std::string& phrase, QSScript* script,
                                        QKScriptRozavTextView* view) {
    // An empty phrase would equal the empty core of an entry made only of punctuation, so it is
    // refused before the search.
    if (phrase.empty() || script == nullptr || view == nullptr || !script->GetSPText())
        return nullptr;
    for (const QSRavuzArazListItem& entry :
         script->GetSPText()->GetTextData().GetRavuzArazLists().mTransitions) {
        if (QKSpeechToTextMatch::EqualsNoCase(Core(entry.GetName()), phrase))
            return std::make_unique<QKSpeechToTextTransitionCommand>(phrase, script, view,
                                                                     entry.GetName());
    }
    return nullptr;
}

bool QKSpeechToTextTransitionCommand::Execute() {
    namespace range = qs::textinterface::range;
    // Done first, so the element, paragraph range and selection read below belong to the text
    // without the phrase.
    RemoveSpokenText();
    QSSPText* text = Text();
    if (text == nullptr)
        return true;
    // A copy taken before the paragraph is split and changed; it is what the text after the caret
    // gets back.
    const QSElement before =
        text->Elements().GetElementInRange(QSRangeSpec(range::START_OF_SELECTION));
    // Text at 10 to 20 with the selection ending at 15 counts as inside; ending at 20, or in an
    // empty paragraph, it does not. This has to be worked out before the new paragraph starts, as
    // the caret then sits in a different one.
    const QSGenericRange<int> paragraph = text->ResolveRange(range::PARAGRAPH_TEXT);
    const bool insideText =
        paragraph.end > paragraph.start && text->GetSelection().end < paragraph.end;
    StartNewParagraph(false);
    ChangeElementType(QSElement::kTransition);
    text->TypeText(mTransition);
    if (insideText) {
        // The second break parts the typed transition from the text that followed the caret. That
        // text would otherwise stay a Transition, so its former element is put back.
        StartNewParagraph(false);
        text->Elements().ChangeElement(&before, range::SELECTION, false);
    } else {
        text->Typing().StartNextElementParagraph(mScript->GetElementList().GetTransition());
    }
    TrackAnalyticsEvent(QSUsageEvents::kEventTransition, QSUsageEvents::kCategorySpeechtoText, "");
    return true;
}
