// The status bar's captions of a script document.
#include "document/QSSPDocument.h"

#include "core/strings/QSStringResourceMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSMacroObject.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"

#include <vector>

namespace {

constexpr const char* kTable = "Status Captions";
const QSStringResourceID kHoldForElements(kTable, 0);
const QSStringResourceID kHoldForMoreElements(kTable, 1);

// The names of Command and Control on this platform's keyboards.
constexpr const char* kCommandKeyName = "Ctrl";
constexpr const char* kControlKeyName = "Meta";

// "[Ctrl+1] Scene Heading, [Ctrl+2] Action" for the elements with shortcuts from the first
// to before the last.
std::string ShortcutCaption(QSElementList& elements, int first, int last) {
    std::string caption;
    // Counts the elements that have a shortcut, not list positions, because first and last select
    // by that count. With 15 such elements, the range 0 to 13 takes counts 0 to 12, and a range
    // starting at 13 takes counts 13 and 14, however many elements without a shortcut lie between
    // them.
    int shortcut = 0;
    for (int position = 0; position < elements.GetCount(); ++position) {
        const QSElement& element = elements.ElementAt(position);
        if (element.GetShortcut().empty())
            continue;
        if (shortcut >= first && shortcut < last) {
            if (!caption.empty())
                caption += ", ";
            caption.append("[")
                .append(element.GetShortcut())
                .append("] ")
                .append(element.GetName());
        }
        // Counted for elements outside the range too; otherwise a range that starts above 0 would
        // never be reached.
        ++shortcut;
    }
    return caption;
}

// Puts the keys in the same brackets as a shortcut, so "Ctrl" gives "[Ctrl] " followed by the
// resource text.
std::string Hint(const std::string& keys, const QSStringResourceID& text) {
    std::string hint("[");
    return hint.append(keys).append("] ").append(QSStringResourceMgr::GetString(text));
}

} // namespace

std::string QSSPDocument::GetCommandKeyCaption() const {
    // An empty list of shortcuts gets no separator, which leaves the caption as the hint alone,
    // starting with "[Ctrl+Meta] ".
    std::string caption = ShortcutCaption(GetScript().GetElementList(), 0, kCommandKeyShortcuts);
    if (!caption.empty())
        caption += ", ";
    std::string keys(kCommandKeyName);
    return caption + Hint(keys.append("+").append(kControlKeyName), kHoldForMoreElements);
}

std::string QSSPDocument::GetMoreElementsCaption() const {
    // Starts at the count where GetCommandKeyCaption stops, so no shortcut is shown twice or left
    // out between the two captions. INT32_MAX leaves the range open at its end.
    return ShortcutCaption(GetScript().GetElementList(), kCommandKeyShortcuts, INT32_MAX);
}

std::string QSSPDocument::GetOptionKeyCaption(bool shift, bool command, bool option) const {
    std::string caption;
    const QSSPText* text = GetSPText();
    if (!text)
        return caption;
    // Macros appear in the order the text data holds them. Each entry brings its own closing
    // space, so a caption that is not empty ends in one.
    for (const QSMacroObject& macro : text->GetTextData().GetMacros()) {
        if (macro.MatchesModifiers(shift, command, option))
            caption.append("[").append(macro.GetShortcutKey()).append("] ").append(
                macro.GetName()).append(" ");
    }
    return caption;
}

std::string QSSPDocument::GetStatusHint() const {
    std::string hint;
    if (QSSPText* text = GetSPText()) {
        // Without a script text, or when the range yields no element, the name and its comma are
        // left out and only the hint remains.
        if (const QSElement* element =
                GetScript().GetElementInRange(QSRangeSpec(text->GetSelection())))
            hint = element->GetName().append(", ");
    }
    return hint + Hint(kCommandKeyName, kHoldForElements);
}
