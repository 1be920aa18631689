// A synthetic script for the script benchmarks: scenes of heading, action, cue, dialogue and
// action repeated, with a paragraph run on every scene heading and cue, its element styles
// defined straight in the engine as a document's reader finds them.
#pragma once

#include "support/script/ScriptTemplate.h"

#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/utility/PgEngineUtility.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "support/enginetext/HeadlessGraphics.h"

#include <array>
#include <memory>
#include <string>

namespace qs::bench {

struct Paragraph {
    int32_t type;
    std::u16string text;
};

inline const std::array<Paragraph, 5> kCycle = {{
    {QSElement::kSceneHeading, u"INT. KITCHEN - NIGHT\r"},
    {QSElement::kAction, u"She pours the coffee, looks at the clock over the sink and waits for "
                         u"the phone to ring, which it does not.\r"},
    {QSElement::kCharacter, u"MARGARET\r"},
    {QSElement::kDialogue, u"If he calls, tell him I left an hour ago and that I am not coming "
                           u"back tonight.\r"},
    {QSElement::kAction, u"The rain keeps on against the window.\r"},
}};

// The elements' style sheets defined straight in the engine, so that no fonts need measuring.
inline void DefineElementStyles(QSScript& script) {
    QSSPText& text = *script.GetSPText();
    const engine_globals& globals = *PgEngineGetRecordGlobals(text.GetRozavRef());
    for (QSElement& element : script.GetElementList().GetElements()) {
        style_info style = globals.default_style;
        font_record font = globals.default_font;
        SetFontNameOf(font, "Courier Quillstone");
        par_info format = globals.default_par;
        format.left_indent = element.GetParagraphSpec().GetLeftIndent();
        element.GetParagraphSpec().SetStyleSheetID(
            QSStyleSheetID(int(PgEngineAddNamedStyle(text.GetRozavRef(), &style, &font)),
                           int(PgEngineAddNamedParInfo(text.GetRozavRef(), &format)), true));
    }
    script.GetElementList().RebuildLookups();
}

// Appends one paragraph of the given element at the end of the script text.
inline void AppendParagraph(QSScript& script, int32_t type, const std::u16string& text) {
    QSSPText& spText = *script.GetSPText();
    const int start = spText.GetTextLength();
    spText.QSRozavText::InsertText16(text + u"\r", QSRangeSpec(start), false, false);
    const QSElement* element = script.GetElementList().GetElementOfType(type);
    spText.QSRozavText::ApplyStyleSheet(element->GetParagraphSpec().GetStyleSheetID(),
                                        QSRangeSpec(start, spText.GetTextLength()));
}

// Fills a script of its own elements with the paragraphs of the cycle, as BuildScript does.
inline void FillScript(QSScript& script, int paragraphs);

inline std::unique_ptr<QSScript> BuildScript(int paragraphs) {
    QSInstallHeadlessGraphics();
    InstallScriptTemplate();
    QSInstallHeadlessRozavFactory();
    auto script = std::make_unique<QSScript>();
    FillScript(*script, paragraphs);
    return script;
}

inline void FillScript(QSScript& target, int paragraphs) {
    QSScript* const script = &target;
    QSScriptUtils::MakeDefaultElements(script->GetElementList());
    DefineElementStyles(*script);
    QSSPText& text = *script->GetSPText();
    // The page marks' lines are measured through the platform, which benchmarks do without.
    QSMoreContinued marks = text.BreakSettings().GetMoreContinued();
    for (int index = 0; index < QSMoreContinued::kBreakCount; ++index)
        marks.SetBreakEnabled(index, false);
    text.BreakSettings().SetMoreContinued(marks);
    text.SetCommandDelegate(nullptr);
    text.SuspendDrawing();
    for (int n = 0; n < paragraphs; ++n) {
        const Paragraph& paragraph = kCycle[size_t(n) % kCycle.size()];
        const int start = text.GetTextLength();
        text.QSRozavText::InsertText16(paragraph.text, QSRangeSpec(start), false, false);
        const QSElement* element = script->GetElementList().GetElementOfType(paragraph.type);
        text.QSRozavText::ApplyStyleSheet(element->GetParagraphSpec().GetStyleSheetID(),
                                          QSRangeSpec(start, text.GetTextLength()));
        if (paragraph.type == QSElement::kSceneHeading || paragraph.type == QSElement::kCharacter)
            text.GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), start);
    }
    text.ResumeDrawing(false);
}

} // namespace qs::bench
