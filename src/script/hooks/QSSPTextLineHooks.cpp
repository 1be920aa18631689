#include "script/hooks/QSSPTextLineHooks.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/blocks/PgEnginePointStart.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElement.h"
#include "script/embedded/QSDualDialogueColumnText.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scenes/QSSceneNumberPlaces.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "script/text/QSSPTextHooks.h"
#include "script/text/QSSceneNumberMgr.h"
#include "script/text/QSScriptParagraphLookups.h"
#include "text/graphics/QSFontMetrics.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Graphics that draw into the text's current port; none where no platform draws engine texts,
// and drawing then goes on without what the hooks add beside the lines.
std::optional<QSRozavGraphics> PortGraphics(QSSPText& text) {
    QSRozavFactory* factory = QSAbstractSingleton<QSRozavFactory>::Instance();
    if (!factory)
        return std::nullopt;
    return QSRozavGraphics(
        std::shared_ptr<QSGraphicsImp>(factory->NewRozavGraphics(text.GetRozavRef())));
}

// The engine hands a line to its hooks in port coordinates, scaled; the graphics scale what they
// draw as the record does, so the hooks place things unscaled.
rectangle Unscaled(const rozav_rec* rec, rectangle rect) {
    const scale_factor inverse{rec->scale_origin, -rec->scale};
    PgEngineScaleRect(&inverse, nullptr, &rect);
    return rect;
}

// The mark stands right after the cue's text, in its font, at the foot of the line's rectangle,
// which also holds the room the paragraph leaves above itself.
void DrawMarkAfter(QSSPText& text, const QSElement& cue, const std::string& mark,
                   const rectangle& line) {
    const std::optional<QSRozavGraphics> port = PortGraphics(text);
    if (!port)
        return;
    QSRozavGraphics graphics = *port;
    const std::string shown = " " + mark;
    const QSFontSpec& font = cue.GetFontSpec();
    const QSGenericRect<int> lineRect = FromRozavRect(line);
    const int height = std::min(lineRect.height, graphics.GetFontMetrics(font).GetHeight());
    graphics.DrawTextAt(shown, {lineRect.x + lineRect.width, lineRect.y + lineRect.height - height},
                        font, false);
}

// The controls of the paragraph the line begins, drawn on screen only: never into a print or
// a PDF.
void DrawParagraphControls(QSSPText& text, int64_t offset, int64_t length, const rectangle& line) {
    if (text.IsPrintOutput() || text.IsPDFOutput() || text.Drawing().IsPrinting())
        return;
    const int start = QSClampToInt(offset);
    QSSPParagraphRun* run =
        text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(start));
    if (!run || run->GetRange().start != start || !run->HasControlsToDraw(text))
        return;
    const std::optional<QSRozavGraphics> port = PortGraphics(text);
    if (!port)
        return;
    QSRozavGraphics graphics = *port;
    run->DrawControls(graphics, text, FromRozavRect(line),
                      QSGenericRange<int>(start, QSClampToInt(offset + length)));
}

// The marker of the notes anchored in the paragraph, beside its first line, with their count
// when there are several; on screen only, and not while notes are hidden.
void DrawNoteMarkers(QSSPText& text, int64_t offset, const point_start* firstRun,
                     const rectangle& line) {
    if (text.IsPrintOutput() || text.IsPDFOutput() || text.Drawing().IsPrinting())
        return;
    const QSScriptNoteRunsMgr* runs = text.ScriptNotes().GetScriptNoteRunsMgr();
    const auto& notes = text.ScriptNotes().GetScriptNoteMgr();
    if (!runs || runs->IsEmpty() || !notes || notes->AreNotesHidden() || !firstRun ||
        !(firstRun->flags & kPgRunFirstParLine))
        return;
    const std::vector<QSScriptNoteRunsMgr::RunPtr> anchored =
        runs->GetRunsInRange(text.GetParagraphRange(QSClampToInt(offset)));
    if (anchored.empty())
        return;
    const std::optional<QSRozavGraphics> port = PortGraphics(text);
    if (!port)
        return;
    QSRozavGraphics graphics = *port;
    anchored.front()->Draw(graphics, text, FromRozavRect(line),
                           static_cast<int>(anchored.size()));
}

// The heading's number in the margins of its page, at the foot of its first line, in the font
// of the scene-number options.
void DrawSceneNumbers(QSSPText& text, rozav_rec* rec, int at, const point_start& firstRun,
                      const rectangle& line) {
    const QSSceneNumberMgr& numbers = text.GetTextData().GetSceneNumberMgr();
    if (!text.HookState().ShouldDrawSceneNumbers() ||
        (!numbers.GetShowNumbersOnLeft() && !numbers.GetShowNumbersOnRight()))
        return;
    const std::string number =
        numbers.GetSceneNumberAtParagraph(QSSceneNumberMgr::kNumber, QSPositionSpec(at));
    if (number.empty())
        return;
    const std::optional<QSRozavGraphics> port = PortGraphics(text);
    if (!port)
        return;
    QSRozavGraphics graphics = *port;
    rectangle page;
    PgEngineGetPageRect(rec, rec->page_area, firstRun.page_rect_index, &page);
    const QSGenericRect<int> pageRect =
        FromRozavRect(Unscaled(rec, PgEngineDocumentToPort(rec, page)));
    const QSGenericRect<int> lineRect = FromRozavRect(line);
    const QSFontSpec& font = numbers.GetFontSpec();
    const int height = std::min(lineRect.height, graphics.GetFontMetrics(font).GetHeight());
    const QSSceneNumberPlaces places(numbers, pageRect.x, lineRect.y + lineRect.height - height,
                                     height, graphics.GetTextExtent(number, font).width);
    for (const std::optional<QSGenericRect<int>>& place : {places.mLeft, places.mRight})
        if (place)
            graphics.DrawTextAt(number, {place->x, place->y}, font, false);
}

// What the text's command delegate adds to a drawn line (during a session, the other writers'
// carets, which it draws through the record).
void DrawDelegateAdditions(QSSPText& text, int64_t offset, int64_t length) {
    QSSPTextCommandDelegate* delegate = text.GetCommandDelegate();
    if (delegate == nullptr)
        return;
    delegate->DrawLineGlitterHook(
        &text, QSGenericRange<int>(QSClampToInt(offset), QSClampToInt(offset + length)));
}

} // namespace

void DrawCharacterContinued(rozav_rec* rec, style_walk* walk, int64_t offset, int64_t length,
                            text_block*, point_start* firstRun, point_start* lastRun, point_start*,
                            point_start*, const co_ordinate*, const rectangle* rect,
                            int64_t flag) {
    // A dual dialogue's column notes its revised lines for the script's margin.
    if (QSDualDialogueColumnText* column = QSDualDialogueColumnText::Of(rec)) {
        column->DidDrawLine(firstRun);
        return;
    }
    QSSPText* text = QSScriptTextOf(rec);
    if (text)
        text->RevisionMarks().DrawLineMark(rec, firstRun, QSClampToInt(offset),
                                           QSClampToInt(offset + length));
    if (!text || !rect)
        return;
    const rectangle line = Unscaled(rec, *rect);
    DrawParagraphControls(*text, offset, length, line);
    DrawNoteMarkers(*text, offset, firstRun, line);
    // Drawing mode 1 is left to the engine alone.
    if (flag != 1)
        DrawDelegateAdditions(*text, offset, length);
    if (!walk || !walk->cur_par)
        return;
    const QSElement* element =
        text->Elements().FindElementOfParagraphStyle(walk->cur_par->style_sheet_id);
    if (!element)
        return;
    const int at = QSClampToInt(offset);
    if (element->GetType() == QSElement::kSceneHeading) {
        if (firstRun && (firstRun->flags & kPgRunFirstParLine))
            DrawSceneNumbers(*text, rec, at, *firstRun, line);
        return;
    }
    if (element->GetType() != QSElement::kCharacter || !lastRun ||
        !(lastRun->flags & kPgRunLastParLine))
        return;
    const QSSPParagraphRun* run =
        text->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(at));
    if (!run || !run->IsAutoContinued())
        return;
    const std::string mark = text->BreakSettings().GetMoreContinued().GetBreakTextWithQuotes(
        QSMoreContinued::kDialogueContinued, text->AreSmartQuotesOn());
    if (mark.empty() ||
        QSCueEndsInMark(QSParagraphTextOf(*text, text->GetParagraphRange(at)), mark))
        return;
    DrawMarkAfter(*text, *element, mark, line);
}
