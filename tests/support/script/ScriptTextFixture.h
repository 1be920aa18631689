// A script of ten paragraphs built in code, the last without a return, on the engine texts' test
// services: a scene with action, two speeches and a transition, then a second scene.
#pragma once

#include "core/strings/QSStringUtils.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/enginetext/EngineTextFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qs::test {

class ScriptTextTest : public EngineTextTest {
protected:
    struct Paragraph {
        int32_t type;
        std::string text;
    };

    static const std::vector<Paragraph>& TenParagraphs() {
        static const std::vector<Paragraph> paragraphs = {
            {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
            {QSElement::kAction, "Bob cooks."},
            {QSElement::kCharacter, "BOB"},
            {QSElement::kParenthetical, "(quietly)"},
            {QSElement::kDialogue, "Eggs again."},
            {QSElement::kCharacter, "MARY (V.O.)"},
            {QSElement::kDialogue, "Always eggs."},
            {QSElement::kTransition, "CUT TO:"},
            {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
            {QSElement::kAction, "Silence."},
        };
        return paragraphs;
    }

    void SetUp() override { Build(TenParagraphs()); }

    // A new script of the paragraphs, the last without a return.
    void Build(const std::vector<Paragraph>& paragraphs) {
        mScript = std::make_unique<QSScript>();
        mText = mScript->GetSPText().get();
        mStarts = Write(*mScript, paragraphs);
    }

    // The script, with the default elements, holds the paragraphs, the last without a return;
    // answers the start offset of each.
    static std::vector<int> Write(QSScript& script, const std::vector<Paragraph>& paragraphs) {
        QSScriptUtils::MakeDefaultElements(script.GetElementList());
        script.RedefineElementStyles(true);
        QSSPText* text = script.GetSPText().get();
        std::vector<int> starts;
        int at = 0;
        for (const Paragraph& paragraph : paragraphs) {
            const bool last = &paragraph == &paragraphs.back();
            const std::string line = paragraph.text + (last ? "" : "\r");
            text->InsertText(line, QSRangeSpec(at, at), false, false);
            starts.push_back(at);
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        for (size_t n = 0; n < paragraphs.size(); ++n)
            script.ApplyElementOfType(paragraphs[n].type, QSRangeSpec(starts[n], starts[n]));
        return starts;
    }

    // The type of each paragraph's element, in text order.
    static std::vector<int32_t> TenTypes() {
        std::vector<int32_t> types;
        for (const Paragraph& paragraph : TenParagraphs())
            types.push_back(paragraph.type);
        return types;
    }

    std::unique_ptr<QSScript> mScript;
    QSSPText* mText = nullptr;
    // The start offset of each paragraph.
    std::vector<int> mStarts;
};

} // namespace qs::test
