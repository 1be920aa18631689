// The engine text drawing itself: through its own graphics or a given one, whole or within a
// rectangle, with hidden text shown or not, and the caret blinking while the text is active.
#include "enginetext/text/QSRozavText.h"

#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSGraphicsSwapper.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/graphics/QSDrawPrepMgr.h"

#include <cmath>

namespace {

// Set while the text draws itself.
constexpr uint64_t kDrawingItselfAttribute = 0x2000000;
constexpr uint64_t kHiddenTextHiddenAttribute = 0x40;
constexpr uint64_t kPrintingAttribute = 0x200000;
constexpr int64_t kCaretShow = 3;
constexpr int64_t kCaretHide = 4;
// The mode the engine displays text in on screen.
constexpr int64_t kDisplayMode = 5;
constexpr int64_t kActiveState = 1;
constexpr int64_t kInactiveState = 2;

} // namespace

void QSRozavText::Draw() {
    // Outside a drawing pass nothing would be drawn: no graphics are made for it.
    if (!PgEngineIsActive(GetRozavRef()))
        return;
    const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
    QSGraphics graphics = MakeGraphics();
    DrawInGraphics(graphics);
}

void QSRozavText::DrawInGraphics(QSGraphics& graphics) {
    DrawClipped(graphics, nullptr);
}

void QSRozavText::DrawInRect(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    DrawClipped(graphics, &rect);
}

void QSRozavText::DrawScaledInRect(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const double scale = GetEffectiveScaling() / 1000.0;
    const QSGenericRect<int> scaled(rect.x, rect.y,
                                    static_cast<int>(std::lround(rect.width / scale)),
                                    static_cast<int>(std::lround(rect.height / scale)));
    DrawInRect(graphics, scaled);
}

void QSRozavText::DrawClipped(QSGraphics& graphics, const QSGenericRect<int>* clip) {
    mem_reference record = GetRozavRef();
    if (!PgEngineIsActive(record))
        return;
    const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
    // Whether the caret shows after the drawing is read before it is hidden for the drawing.
    const int64_t caretAfter =
        (PgEngineGetAttributes(record) & kPgAttrCaretShown) ? kCaretShow : kCaretHide;
    PgEngineDrawCaret(record, kCaretHide);
    const uint64_t attributes = PgEngineGetAttributes(record);
    PgEngineSetAttributes(record, attributes | kDrawingItselfAttribute);
    {
        const QSGraphicsSwapper swapper(record, graphics);
        mem_reference shape = nullptr;
        if (clip) {
            const rectangle area = ToRozavRect(*clip);
            shape = PgEngineNewShape(PgEngineGetRecordGlobals(record)->mem_globals, &area);
        }
        PgEngineDisplayAll(record, nullptr, shape, nullptr, nullptr, kDisplayMode);
        if (shape)
            PgEngineDisposeShape(shape);
        DidDraw();
    }
    const uint64_t after = PgEngineGetAttributes(record);
    PgEngineSetAttributes(record, (after & ~kDrawingItselfAttribute) |
                                      (attributes & kDrawingItselfAttribute));
    PgEngineDrawCaret(record, caretAfter);
}

bool QSRozavText::ShouldDisplayHiddenText() {
    return (PgEngineGetAttributes(GetEffectiveRozavRef()) & kHiddenTextHiddenAttribute) == 0;
}

void QSRozavText::SetShouldDisplayHiddenText(QSRozavHiddenText show) {
    const uint64_t attributes = PgEngineGetAttributes(GetRozavRef());
    PgEngineSetAttributes(GetRozavRef(), show == kShowHiddenText
                                             ? attributes & ~kHiddenTextHiddenAttribute
                                             : attributes | kHiddenTextHiddenAttribute);
    InvalidatePaintSurface();
    Invalidate(kAppearanceReason, false);
}

bool QSRozavText::IsPrinting() {
    return (PgEngineGetAttributes(GetRozavRef()) & kPrintingAttribute) != 0;
}

bool QSRozavText::IsTextActive() {
    int64_t caret = kInactiveState;
    PgEngineGetActiveStates(GetRozavRef(), nullptr, &caret);
    return caret == kActiveState;
}

void QSRozavText::SetActive(bool active) {
    const int64_t state = active ? kActiveState : kInactiveState;
    PgEngineSetActiveStates(GetRozavRef(), state, state, !IsDrawingSuspended());
}

void QSRozavText::Idle() {
    if (!IsTextActive() || !mDrawPrepMgr)
        return;
    // The pane may outlive the text; the task then finds nothing to blink.
    mDrawPrepMgr->DeferDraw([text = weak_from_this()](QSDrawPrepMgr&) {
        if (const std::shared_ptr<QSRozavText> alive = text.lock())
            PgEngineIdle(alive->GetRozavRef());
    });
}
