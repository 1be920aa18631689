#include "script/hooks/QSSPTextLineHooks.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/blocks/PgEnginePointStart.h"
#include "engine/styles/PgEngineRunTypes.h"
#include "engine/styles/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "script/elements/QSElement.h"
#include "script/hooks/QSSPTextHooks.h"
#include "script/morecontinued/QSMoreContinued.h"
#include "script/pagemarks/QSScriptParagraphLookups.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSFontMetrics.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The mark stands right after the cue's text, in its font, at the foot of the line's rectangle,
// which also holds the room the paragraph leaves above itself.
void DrawMarkAfter(QSSPText& text, const QSElement& cue, const std::string& mark,
                   const rectangle& line) {
    // Drawing goes on without the mark where no platform draws engine texts.
    QSRozavFactory* factory = QSAbstractSingleton<QSRozavFactory>::Instance();
    if (!factory)
        return;
    QSRozavGraphics graphics(
        std::shared_ptr<QSGraphicsImp>(factory->NewRozavGraphics(text.GetRozavRef())));
    const std::string shown = " " + mark;
    const QSFontSpec& font = cue.GetFontSpec();
    const QSGenericRect<int> lineRect = FromRozavRect(line);
    const int height = std::min(lineRect.height, graphics.GetFontMetrics(font).GetHeight());
    graphics.DrawTextAt(shown, {lineRect.x + lineRect.width, lineRect.y + lineRect.height - height},
                        font, false);
}

// The controls of the paragraph the line begins, drawn on screen only: never into a print or
// a PDF.
void DrawParagraphControls(QSSPText& text, int64_t offset, int64_t length,
                           const rectangle& line) {
    if (text.IsPrintOutput() || text.IsPDFOutput() || text.IsPrinting())
        return;
    const int start = QSClampToInt(offset);
    QSSPParagraphRun* run = text.GetParagraphDataMgr().FindRunAt(QSPositionSpec(start));
    if (!run || run->GetRange().start != start || !run->HasControlsToDraw(text))
        return;
    QSRozavFactory* factory = QSAbstractSingleton<QSRozavFactory>::Instance();
    if (!factory)
        return;
    QSRozavGraphics graphics(
        std::shared_ptr<QSGraphicsImp>(factory->NewRozavGraphics(text.GetRozavRef())));
    run->DrawControls(graphics, text, FromRozavRect(line),
                      QSGenericRange<int>(start, QSClampToInt(offset + length)));
}

} // namespace

void DrawCharacterContinued(rozav_rec* rec, style_walk* walk, int64_t offset, int64_t length,
                            text_block*, point_start*, point_start* lastRun, point_start*,
                            point_start*, const co_ordinate*, const rectangle* rect, int64_t) {
    QSSPText* text = QSScriptTextOf(rec);
    if (text && rect)
        DrawParagraphControls(*text, offset, length, *rect);
    if (!text || !walk || !walk->cur_par || !lastRun || !rect ||
        !(lastRun->flags & kPgRunLastParLine))
        return;
    const QSElement* element = text->FindElementOfParagraphStyle(walk->cur_par->style_sheet_id);
    if (!element || element->GetType() != QSElement::kCharacter)
        return;
    const int at = QSClampToInt(offset);
    const QSSPParagraphRun* run = text->GetParagraphDataMgr().FindRunAt(QSPositionSpec(at));
    if (!run || !run->IsAutoContinued())
        return;
    const std::string mark = text->GetMoreContinued().GetBreakTextWithQuotes(
        QSMoreContinued::kDialogueContinued, text->AreSmartQuotesOn());
    if (mark.empty() ||
        QSCueEndsInMark(QSParagraphTextOf(*text, text->GetParagraphRange(at)), mark))
        return;
    DrawMarkAfter(*text, *element, mark, *rect);
}
