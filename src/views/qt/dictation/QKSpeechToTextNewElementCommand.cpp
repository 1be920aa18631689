/*
 * Turns a phrase that names a script element into a change of the paragraph's element. Create
 * settles the name, from the script's element list or else from a table of spoken forms, and
 * checks whether the selection lies inside existing text. If it does, the name becomes
 * kInvalidElement and Execute only removes the phrase. Create therefore has to run while the
 * phrase is still selected.
 */
#include "views/qt/dictation/QKSpeechToTextNewElementCommand.h"

#include "core/strings/QSTextEditUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/dictation/QKSpeechToTextMatchInternals.h"

#include <utility>

namespace {

// One spoken form and the element name it stands for; several forms may lead to the same element,
// as "Scene Heading" and "seen heading" do.
struct SpokenElement {
    const char* spoken;
    const char* element;
};

// In the order they are tried.
constexpr SpokenElement kSpokenElements[] = {
    {"Scene Heading", "Scene Heading"}, {"seen heading", "Scene Heading"},
    {"Dialog", "Dialogue"},             {"Cast List", "Cast List"},
    {"New Act", "New Act"},             {"End of Act", "End of Act"},
    {"in the fact", "End of Act"},      {"Segment Title", "Segment Title"},
};

// Whether more than one character of the paragraph's text, blanks at its end left out, follows
// the selection, in a paragraph that begins before it: the phrase was dictated inside the text.
bool SitsInsideParagraphText(QSSPText& text) {
    const QSGenericRange<int> selection = text.GetSelection();
    const QSGenericRange<int> paragraph = text.GetParagraphRange(selection.start);
    const std::string words = text.GetText(QSRangeSpec(paragraph), 0);
    const size_t kept = QSStringUtils::TrimRight(words).size();
    // The trimmed characters are ASCII, one text unit each.
    const int textEnd = paragraph.end - static_cast<int>(words.size() - kept);
    // In a paragraph from 0 to 20 that ends in two blanks, textEnd is 18. A selection from 5 to 12
    // is inside, as 13 < 18; one that ends at 17 is not, so a single character after the phrase,
    // such as a full stop, does not count.
    return paragraph.start < selection.start && selection.end + 1 < textEnd;
}

} // namespace

QKSpeechToTextNewElementCommand::QKSpeechToTextNewElementCommand(std::string phrase,
                                                                 QSScript* script,
                                                                 QKScriptRozavTextView* view,
                                                                 std::string elementName)
    : QKSpeechToTextCommand(std::move(phrase), script, view),
      mElementName(std::move(elementName)) {}

std::unique_ptr<QKSpeechToTextCommand>
QKSpeechToTextNewElementCommand::Create(const std::string& phrase, QSScript* script,
                                        QKScriptRozavTextView* view) {
    if (view == nullptr || script == nullptr || phrase.empty())
        return nullptr;
    std::string name;
    if (script->GetElementList().FindElementByName(phrase) != nullptr) {
        name = phrase;
    } else {
        for (const SpokenElement& spoken : kSpokenElements) {
            if (QKSpeechToTextMatch::EqualsNoCase(phrase, spoken.spoken)) {
                name = spoken.element;
                break;
            }
        }
        if (name.empty())
            return nullptr;
    }
    // A command is returned here too, not null, so that the phrase counts as a command and its
    // words are taken out of the text.
    if (const std::shared_ptr<QSSPText>& text = script->GetSPText();
        text && SitsInsideParagraphText(*text))
        name = kInvalidElement;
    return std::make_unique<QKSpeechToTextNewElementCommand>(phrase, script, view,
                                                             std::move(name));
}

bool QKSpeechToTextNewElementCommand::Execute() {
    RemoveSpokenText();
    QSSPText* text = Text();
    if (text == nullptr || mElementName == kInvalidElement)
        return true;
    // When IsParentheticalEmpty answers true, no break is typed and the paragraph at the caret
    // itself changes its element.
    if (!text->Typing().IsParentheticalEmpty())
        StartNewParagraph(false);
    // If the script has no element of this name, the paragraph keeps its own, and the phrase still
    // counts as carried out.
    if (const QSElement* element =
            mScript->GetElementList().FindElementByLocalizedName(mElementName))
        text->Elements().ChangeElement(element, qs::textinterface::range::SELECTION, false);
    return true;
}
