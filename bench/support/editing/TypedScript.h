// A script of a number of pages typed paragraph by paragraph through the script's own elements,
// with the fonts of the platform: scenes of heading, action, cue, dialogue and action, about 22
// paragraphs a page. Its caret goes to the end of the first action of the middle page.
#pragma once

#include "core/commands/QSUndoMgr.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"

#include <array>
#include <memory>
#include <string>

namespace qs::bench {

struct TypedScript {
    static constexpr int kParagraphsPerPage = 22;

    explicit TypedScript(int pages) : mScript(std::make_unique<QSScript>()) {
        struct Paragraph {
            int32_t type;
            const char* text;
        };
        static constexpr std::array<Paragraph, 5> kCycle = {{
            {QSElement::kSceneHeading, "INT. KITCHEN - NIGHT"},
            {QSElement::kAction, "She pours the coffee, looks at the clock over the sink and "
                                 "waits for the phone to ring, which it does not."},
            {QSElement::kCharacter, "MARGARET"},
            {QSElement::kDialogue,
             "If he calls, tell him I left an hour ago and that I am not coming back tonight."},
            {QSElement::kAction, "The rain keeps on against the window."},
        }};
        QSScriptUtils::MakeDefaultElements(mScript->GetElementList());
        mScript->RedefineElementStyles(true);
        QSSPText& text = Text();
        const int paragraphs = pages * kParagraphsPerPage;
        // The first action of the scene in the middle.
        const int middleAction = paragraphs / 2 / int(kCycle.size()) * int(kCycle.size()) + 1;
        for (int n = 0; n < paragraphs; ++n) {
            const Paragraph& paragraph = kCycle[size_t(n) % kCycle.size()];
            const int start = text.GetTextLength();
            text.InsertText(std::string(paragraph.text) + "\r", QSRangeSpec(start, start), false,
                            false);
            mScript->ApplyElementOfType(paragraph.type, QSRangeSpec(start, start));
            if (n == middleAction)
                mCaret = text.GetTextLength() - 1;
        }
        if (QSUndoMgr* undo = text.GetUndoMgr())
            undo->ClearUndo();
        mPages = text.Pages().GetPageCount(true);
        text.Selection().SetSelection(QSRangeSpec(mCaret, mCaret), false);
    }

    QSSPText& Text() { return *mScript->GetSPText(); }

    // Takes out what was typed after the caret's place, forgets the undo steps and puts the caret
    // back.
    void PutBack() {
        QSSPText& text = Text();
        const int typed = text.GetSelection().end - mCaret;
        if (typed > 0)
            text.Editing().RemoveText(QSRangeSpec(mCaret, mCaret + typed));
        if (QSUndoMgr* undo = text.GetUndoMgr()) {
            undo->ClearUndo();
            undo->ClearRedo();
        }
        text.Selection().SetSelection(QSRangeSpec(mCaret, mCaret), false);
        text.Pages().GetPageCount(true);
    }

    std::unique_ptr<QSScript> mScript;
    int mCaret = 0;
    int mPages = 0;
};

} // namespace qs::bench
