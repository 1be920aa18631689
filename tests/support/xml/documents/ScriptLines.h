// Script paragraphs as their element and characters, for the tests that fill a script with
// paragraphs and read its paragraphs back.
#pragma once

#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qs::test {

struct ScriptLine {
    int32_t type;
    std::string text;
    bool operator==(const ScriptLine&) const = default;
};

inline void PrintTo(const ScriptLine& line, std::ostream* out) {
    *out << "{" << line.type << ", \"" << line.text << "\"}";
}

// Appends the paragraphs, each with its element.
inline void AppendLines(QSSPDocument& document, const std::vector<ScriptLine>& lines) {
    QSSPText& text = *document.GetSPText();
    for (const ScriptLine& line : lines) {
        const int start = text.GetTextLength() == 0 ? 0 : text.GetTextLength() + 1;
        const std::string characters = (start == 0 ? "" : "\r") + line.text;
        text.InsertText(characters, QSRangeSpec(text.GetTextLength(), text.GetTextLength()), false,
                        false);
        document.GetScript().ApplyElementOfType(line.type, QSRangeSpec(start, start));
    }
}

// Every paragraph of the text with its element, without its return.
inline std::vector<ScriptLine> LinesOf(QSSPText& text) {
    std::vector<ScriptLine> lines;
    text.Elements().VisitElements(
        QSDirection::kForward, text.ResolveRange(QSDocumentRangeSpec()),
        [&](const QSGenericRange<int>& paragraph, int32_t type, const QSElement&) {
            std::string characters = text.GetText(QSRangeSpec(paragraph), 0);
            if (!characters.empty() && characters.back() == '\r')
                characters.pop_back();
            lines.push_back({type, characters});
            return kVisitContinue;
        });
    return lines;
}

} // namespace qs::test
