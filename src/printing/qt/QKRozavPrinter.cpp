/*
 * Draws one page of a text with the QPainter behind the print context. PrintPage points the text's
 * engine at that painter, works out the area left from the first line down, and returns the next
 * offset the engine gives. PrintingState holds the text's print scaling meanwhile.
 */
#include "printing/qt/QKRozavPrinter.h"

#include "core/base/QSException.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "text/graphics/QSPrintContext.h"
#include "text/qt/QKGraphicsImp.h"

namespace {
constexpr int64_t kDrawDirect = 1;

// Puts the text's scaling and drawing back however the page ends.
class PrintingState {
public:
    PrintingState(QSMultiPageText& text, int scaling)
        : mText(text), mSavedScaling(text.GetEffectiveScaling()) {
        // Drawing stops before the scaling changes and resumes only after the old scaling is back,
        // so the print scaling is not drawn on screen.
        mText.SuspendDrawing();
        mText.SetEffectiveScaling(scaling);
    }
    ~PrintingState() {
        mText.SetEffectiveScaling(mSavedScaling);
        mText.ResumeDrawing(false);
    }
    // A copy would put the scaling back and resume drawing a second time.
    PrintingState(const PrintingState&) = delete;
    PrintingState& operator=(const PrintingState&) = delete;

private:
    QSMultiPageText& mText;
    int mSavedScaling;
};
} // namespace

int QKRozavPrinter::PrintPage(QSMultiPageText& text, QSPrintContext& context, int offset) {
    QSGraphics graphics = context.GetGraphics();
    auto* qtGraphics = dynamic_cast<QKGraphicsImp*>(graphics.GetImp());
    // Checked before the painter or the text is touched, so there is nothing to undo when this
    // raises.
    if (!qtGraphics || !qtGraphics->GetContext())
        throw QSException("The printed page has nothing to draw with.", 0);
    QPainter& painter = *qtGraphics->GetContext();
    painter.save();
    const mem_reference record = text.GetRozavRef();
    int64_t next = 0;
    {
        const std::unique_ptr<QSRozavDrawingGuard> guard = QSRozavDrawingGuard::Make(record);
        const PrintingState state(text, graphics.GetScale());
        QKEngineDevice device(&painter);
        pg_port port;
        PgEngineGetPort(record, &port);
        // The port is filled from the text's record, then its context is replaced so that the
        // engine draws through the painter.
        port.context = &device;
        // The line at the offset lands where the page holds it: the printable area's top is
        // the page's top, and the line's place below it comes from the layout.
        QSGenericRect<int> page = context.GetPrintableRect();
        const int lineTop = static_cast<int>(PgEngineLineTopInPage(record, offset));
        page.y += lineTop;
        page.height -= lineTop;
        const rectangle area = ToRozavRect(page);
        try {
            next = PgEngineDrawPage(record, &port, offset, &area, kDrawDirect);
        } catch (...) {
            painter.restore();
            throw;
        }
    }
    painter.restore();
    return static_cast<int>(next);
}
