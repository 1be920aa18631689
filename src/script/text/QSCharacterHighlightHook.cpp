/*
 * Colours the speeches of highlighted characters by replacing the foreground colour in a run's
 * style as it is drawn. A run in the script is traced back, paragraph by paragraph, to its cue; a
 * column's cue is read from the column's own start. Both then look the cue's name up in the
 * script's highlight list, and no colour found leaves the style as it was. Print and PDF output is
 * passed over.
 */
#include "script/text/QSCharacterHighlightHook.h"

#include "engine/record/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "script/characters/QSCharacterHighlightList.h"
#include "script/elements/QSElement.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

namespace {

// How far back a dialogue paragraph looks for its cue.
constexpr int kMaxSpeechParagraphs = 100;

bool IsOutput(QSSPText& text) {
    return text.IsPrintOutput() || text.IsPDFOutput() || text.Drawing().IsPrinting();
}

QSGenericRange<int> ParagraphText(QSRozavText& text, int offset) {
    return text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset)));
}

} // namespace

std::optional<QSColor> GetCueHighlightColor(QSSPText& script, const std::string& cue) {
    // The extension is cut off first, so "SAM (V.O.)" gets the colour of "SAM".
    const std::string name = QSCharacterElement::GetNameWithoutExtension(cue, true);
    if (name.empty())
        return std::nullopt;
    const CharacterHighlightInfo entry = script.GetCharacterHighlightList().Lookup(name);
    if (!entry.mHighlighted)
        return std::nullopt;
    return entry.mHighlightColor;
}

std::optional<QSColor> GetSpeechHighlightColor(QSSPText& script, int offset) {
    // Spares scripts without highlights the walk back for each run.
    if (script.GetCharacterHighlightList().Count() == 0)
        return std::nullopt;
    QSGenericRange<int> paragraph = ParagraphText(script, offset);
    // The starting paragraph counts as well, so a cue is found at most 99 paragraphs before it.
    for (int step = 0; step < kMaxSpeechParagraphs; ++step) {
        switch (script.Elements().GetElementTypeInRange(
            QSRangeSpec(paragraph.start, paragraph.start))) {
        case QSElement::kCharacter:
            return GetCueHighlightColor(script, QSCharacterElement::ReadCue(script, paragraph));
        case QSElement::kParenthetical:
        case QSElement::kDialogue:
            if (paragraph.start <= 0)
                return std::nullopt;
            // The offset before the start belongs to the preceding paragraph: from a start of 120,
            // offset 119 is resolved. A start of 0 has none, hence the test above.
            paragraph = ParagraphText(script, paragraph.start - 1);
            break;
        // Any other element ends the speech, so the search cannot run on into an earlier one.
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void HighlightDrawnRun(QSSPText& script, style_info& style, int offset) {
    if (IsOutput(script))
        return;
    if (const std::optional<QSColor> color = GetSpeechHighlightColor(script, offset))
        style.fg_color = ToRozavColor(*color);
}

void HighlightDrawnColumnRun(QSSPText& script, QSRozavText& column, style_info& style) {
    if (IsOutput(script) || script.GetCharacterHighlightList().Count() == 0)
        return;
    if (const std::optional<QSColor> color =
            GetCueHighlightColor(script, QSCharacterElement::ReadCueAt(column, 0)))
        style.fg_color = ToRozavColor(*color);
}
