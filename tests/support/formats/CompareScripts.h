// Scripts of a few paragraphs for the comparison tests, and a reading of a compared text as its
// runs: shared text plain, deleted text as [-…-], inserted text as {+…+}.
#pragma once

#include "core/prefs/QSColor.h"
#include "formats/compare/QSCompareDocument.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontSpec.h"

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

class CompareScriptsTest : public ScriptTextTest {
protected:
    void SetUp() override {}

    // A new script of the paragraphs, the last without a return.
    std::unique_ptr<QSScript> MakeScript(const std::vector<Paragraph>& paragraphs) {
        Build(paragraphs);
        return std::move(mScript);
    }
    std::unique_ptr<QSScript> MakeScript(const std::vector<std::string>& actions) {
        std::vector<Paragraph> paragraphs;
        for (const std::string& text : actions)
            paragraphs.push_back({QSElement::kAction, text});
        return MakeScript(paragraphs);
    }

    // The result text's runs as marked text; a return reads "|". Text in any other colour or on
    // a background other than white reads "?".
    static std::string Marked(QSSPText& text) {
        std::string out;
        int kind = -1;
        const auto close = [&] {
            if (kind == QSCompareDocument::kDeleted)
                out += "-]";
            else if (kind == QSCompareDocument::kInserted)
                out += "+}";
        };
        const int length = text.GetTextLength();
        for (int at = 0; at < length; ++at) {
            const QSFontDesc font = text.GetFontSpec(QSRangeSpec(at, at + 1));
            const bool struck = (font.GetStyle() & QSFontSpec::kStrikeout) != 0;
            int here = -2;
            if (font.GetBackgroundColor() == QSColor::White()) {
                if (font.GetTextColor() == QSCompareDocument::DeletedColor() && struck)
                    here = QSCompareDocument::kDeleted;
                else if (font.GetTextColor() == QSCompareDocument::InsertedColor() && !struck)
                    here = QSCompareDocument::kInserted;
                else if (font.GetTextColor() == QSCompareDocument::CommonColor() && !struck)
                    here = QSCompareDocument::kCommon;
            }
            if (here != kind) {
                close();
                kind = here;
                if (kind == QSCompareDocument::kDeleted)
                    out += "[-";
                else if (kind == QSCompareDocument::kInserted)
                    out += "{+";
                else if (kind == -2)
                    out += "?";
            }
            const std::string unit = text.GetText(QSRangeSpec(at, at + 1), 0);
            out += unit == "\r" ? "|" : unit;
        }
        close();
        return out;
    }
};

} // namespace qs::test
