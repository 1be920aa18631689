// The engine text drawing itself: through its own graphics or a given one, whole or within a
// rectangle, with hidden text shown or not, and the caret blinking while the text is active.
#include "enginetext/text/QSRozavTextDrawing.h"

#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSGraphicsSwapper.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/graphics/QSDrawPrepMgr.h"

#include <cmath>

namespace {

constexpr uint64_t kHiddenTextHiddenAttribute = 0x40;
constexpr uint64_t kPrintingAttribute = 0x200000;
constexpr int64_t kCaretShow = 3;
constexpr int64_t kCaretHide = 4;
// The mode the engine displays text in on screen.
constexpr int64_t kDisplayMode = 5;
constexpr int64_t kActiveState = 1;
constexpr int64_t kInactiveState = 2;

} // namespace

// Calls nest: only the first one makes the engine hold its changes, and each needs its own
// ResumeDrawing. The count rises even without a record.
void QSRozavTextDrawing::SuspendDrawing() {
    if (mSuspendCount++ == 0 && mText.GetRozavRef())
        PgEngineHoldChanges(mText.GetRozavRef());
}

// After two suspends the first resume only lowers the count to 1; the second reaches 0, releases
// the held changes and, if asked, redraws. A call with the count already at 0 releases nothing but
// can still redraw.
void QSRozavTextDrawing::ResumeDrawing(bool redraw) {
    mem_reference record = mText.GetRozavRef();
    int& count = mSuspendCount;
    if (count > 0 && --count == 0 && record)
        PgEngineReleaseChanges(record, redraw && mPaintSurface.IsValid());
    if (redraw && count == 0 && mText.mDrawPrepMgr && PgEngineIsActive(record))
        mText.Draw();
    // Pending invalidations go out only once no suspension is left, and after the text has drawn
    // itself.
    if (redraw && count == 0)
        mInvalidation.SendPending();
}

// While drawing is suspended every requested mode is replaced by kNoDraw, so callers can pass the
// mode they want without checking the count.
int64_t QSRozavTextDrawing::EffectiveDrawMode(int64_t mode) const {
    return mSuspendCount > 0 ? QSRozavTextDrawing::kNoDraw : mode;
}

void QSRozavTextDrawing::PrepareDrawing() {
    if (mText.mDrawPrepMgr && !mText.IsDrawingSuspended())
        mText.mDrawPrepMgr->PrepareDraw();
}

void QSRozavTextDrawing::Draw() {
    // Outside a drawing pass nothing would be drawn: no graphics are made for it.
    if (!PgEngineIsActive(mText.GetRozavRef()))
        return;
    // This scope opens before the graphics are made and lasts through the drawing; DrawClipped
    // opens another one inside it.
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    QSGraphics graphics = mText.MakeGraphics();
    mText.DrawInGraphics(graphics);
}

void QSRozavTextDrawing::DrawInGraphics(QSGraphics& graphics) {
    DrawClipped(graphics, nullptr);
}

void QSRozavTextDrawing::DrawInRect(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    DrawClipped(graphics, &rect);
}

// The scaling is in thousandths, so 2000 gives a scale of 2.0 and a 300 by 101 rectangle becomes
// 150 by 51, halves rounding away from zero. Only the size is divided; x and y pass through
// unchanged.
void QSRozavTextDrawing::DrawScaledInRect(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const double scale = mText.GetEffectiveScaling() / 1000.0;
    const QSGenericRect<int> scaled(rect.x, rect.y,
                                    static_cast<int>(std::lround(rect.width / scale)),
                                    static_cast<int>(std::lround(rect.height / scale)));
    DrawInRect(graphics, scaled);
}

// The path shared by whole and clipped drawing; a null clip leaves the shape null, so the display
// is not limited to a rectangle. An inactive record draws nothing and keeps its caret as it is.
void QSRozavTextDrawing::DrawClipped(QSGraphics& graphics, const QSGenericRect<int>* clip) {
    mem_reference record = mText.GetRozavRef();
    if (!PgEngineIsActive(record))
        return;
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    // Whether the caret shows after the drawing is read before it is hidden for the drawing.
    const int64_t caretAfter =
        (PgEngineGetAttributes(record) & kPgAttrCaretShown) ? kCaretShow : kCaretHide;
    PgEngineDrawCaret(record, kCaretHide);
    {
        // The swapper lives only in this block: the text and DidDraw run with the given graphics
        // in place, and the caret is drawn again after the swapper is gone.
        const QSGraphicsSwapper swapper(record, graphics);
        mem_reference shape = nullptr;
        if (clip) {
            const rectangle area = ToRozavRect(*clip);
            // The shape is made from the record's own memory globals and belongs to this function,
            // which disposes it right after the display call.
            shape = PgEngineNewShape(PgEngineGetRecordGlobals(record)->mem_globals, &area);
        }
        PgEngineDisplayAll(record, nullptr, shape, nullptr, nullptr, kDisplayMode);
        if (shape)
            PgEngineDisposeShape(shape);
        mText.DidDraw();
    }
    PgEngineDrawCaret(record, caretAfter);
}

// The attribute bit means hidden, so the answer is its inverse. It is read from the record that
// layout queries use, while the setter writes to the text's own record.
bool QSRozavTextDrawing::ShouldDisplayHiddenText() {
    const uint64_t attributes = PgEngineGetAttributes(mText.GetEffectiveRozavRef());
    return (attributes & kHiddenTextHiddenAttribute) == 0;
}

void QSRozavTextDrawing::SetShouldDisplayHiddenText(bool show) {
    const uint64_t attributes = PgEngineGetAttributes(mText.GetRozavRef());
    // Only this one bit changes: from 0x41, showing hidden text gives 0x01, and hiding it again
    // gives 0x41.
    PgEngineSetAttributes(mText.GetRozavRef(), show ? attributes & ~kHiddenTextHiddenAttribute
                                                    : attributes | kHiddenTextHiddenAttribute);
    mText.InvalidatePaintSurface();
    mText.Invalidate(QSRozavTextInvalidation::kAppearanceReason, false);
}

bool QSRozavTextDrawing::IsPrinting() {
    return (PgEngineGetAttributes(mText.GetRozavRef()) & kPrintingAttribute) != 0;
}

// The caret's state alone decides; the highlight's is not asked for.
bool QSRozavTextDrawing::IsTextActive() {
    int64_t caret = kInactiveState;
    PgEngineGetActiveStates(mText.GetRozavRef(), nullptr, &caret);
    return caret == kActiveState;
}

// Highlight and caret change together, and the engine is told to draw the change at once unless
// drawing is suspended.
void QSRozavTextDrawing::SetActive(bool active) {
    const int64_t state = active ? kActiveState : kInactiveState;
    PgEngineSetActiveStates(mText.GetRozavRef(), state, state, !mText.IsDrawingSuspended());
}

// Blinking is put off to the draw manager instead of being done here, so an inactive text or one
// without a manager queues nothing.
void QSRozavTextDrawing::Idle() {
    if (!mText.IsTextActive() || !mText.mDrawPrepMgr)
        return;
    // The pane may outlive the text; the task then finds nothing to blink.
    mText.mDrawPrepMgr->DeferDraw([text = mText.weak_from_this()](QSDrawPrepMgr&) {
        // The locked pointer keeps the text alive until the engine call returns, and the record is
        // looked up only now, when the task runs.
        if (const std::shared_ptr<QSRozavText> alive = text.lock())
            PgEngineIdle(alive->GetRozavRef());
    });
}
