/*
 * Measures and draws the header labels embedded in a text, each shown as a name in a grey frame.
 * Measure works out the label's size from the font at its place, writes it into the engine record
 * and keeps the font under that record. Draw looks the font up again, because its message brings a
 * rectangle and a line start but no style walk. Both do nothing for an object without a label
 * name.
 */
#include "enginetext/headers/QSEmbeddedHeaderMsgHandler.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "engine/blocks/PgEnginePointStart.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int kActualSize = 1000;
// Room between the name and its frame, on each side.
constexpr int kLabelPadding = 2;
const QSColor kLabelFrameColor(0xA0A0, 0xA0A0, 0xA0A0);

// The name the object shows; empty for an object that is no label.
std::string LabelName(const QSRozavEmbeddedRef& object) {
    // The field type is read only from an object of the header field kind; other kinds get the
    // empty name, at which Measure and Draw stop.
    if (object.GetKind() != QSEmbeddedHeaderObject::kHeaderFieldKind)
        return {};
    return QSEmbeddedHeaderObject::GetLabelName(
        QSEmbeddedHeaderObject::ReadFieldType(object.GetEmbedRecord()));
}

// A graphics over the text's own device; null when no factory is installed or it makes no
// implementation.
std::unique_ptr<QSGraphics> GraphicsOf(QSRozavText& text) {
    QSRozavFactory* factory = QSAbstractSingleton<QSRozavFactory>::Instance();
    if (factory == nullptr)
        return nullptr;
    std::shared_ptr<QSGraphicsImp> imp(factory->NewRozavGraphics(text.GetRozavRef()));
    if (!imp)
        return nullptr;
    auto graphics = std::make_unique<QSGraphics>(std::move(imp));
    graphics->SetScale(kActualSize);
    return graphics;
}

// A text that is not shown yet has no device to measure on; an offscreen one measures alike.
std::unique_ptr<QSGraphics> MeasuringGraphicsOf(QSRozavText& text) {
    // An exception here is not an error for the caller: it leads to the text's own device, just as
    // a null offscreen graphics does.
    try {
        if (std::unique_ptr<QSGraphics> offscreen = QSGraphics::CreateOffscreen()) {
            offscreen->SetScale(kActualSize);
            return offscreen;
        }
    } catch (const QSException&) {
        // No graphics maker is installed: the text's own device is all there is.
    }
    return GraphicsOf(text);
}

// The font of the run the walk stands at.
QSFontSpec FontAt(style_walk* walk) {
    QSFontSpec font;
    // A walk that stands at no run gives the default font.
    if (walk == nullptr || walk->cur_style == nullptr || walk->cur_font == nullptr)
        return font;
    const QSRozavStyleRun run(walk);
    // A missing name or a size of 0 or less leaves the default font's value in place.
    if (const std::string name = run.GetFontName(); !name.empty())
        font.SetName(name);
    if (const int size = run.GetPointSize(); size > 0)
        font.SetSize(size);
    font.SetStyle(run.GetStyleBits());
    font.SetTextColor(run.GetTextColor());
    return font;
}

} // namespace

void QSEmbeddedHeaderMsgHandler::Measure(QSRozavText& text, const QSRozavEmbeddedRef& object,
                                         const QSEmbedMessage& message) {
    const std::string name = LabelName(object);
    if (name.empty())
        return;
    const QSFontSpec font = FontAt(static_cast<style_walk*>(message.mFirst));
    // Kept before the graphics is asked for, so Draw finds the font even when nothing could be
    // measured. A later measuring replaces it.
    mFonts[object.GetEmbedRecord()] = font;
    const std::unique_ptr<QSGraphics> graphics = MeasuringGraphicsOf(text);
    if (!graphics)
        return;
    const QSGenericDimension<int> extent = graphics->GetTextExtent(name, font);
    const QSFontMetrics metrics = graphics->GetFontMetrics(font);
    pg_embed_rec* record = message.mObject;
    // The height includes the descent. A name 50 wide in a font with ascent 12 and descent 3 gives
    // width 54, height 15 and descent 3.
    record->width = std::max(0, extent.width) + 2 * kLabelPadding;
    record->height = std::max(0, metrics.GetAscent() + metrics.GetDescent());
    record->descent = std::max(0, metrics.GetDescent());
    // The style holds its own ascent and descent in 16 bits, so the values are clamped before the
    // cast. In the same example the ascent is 15 less 3, which is 12.
    if (style_info* style = record->cur_style) {
        style->ascent = static_cast<int16_t>(
            std::clamp<int64_t>(record->height - record->descent, 0, INT16_MAX));
        style->descent = static_cast<int16_t>(std::clamp<int64_t>(record->descent, 0, INT16_MAX));
    }
}

void QSEmbeddedHeaderMsgHandler::Draw(QSRozavText& text, const QSRozavEmbeddedRef& object,
                                      const QSGenericRect<int>& frame,
                                      const QSEmbedMessage& message) {
    const std::string name = LabelName(object);
    const auto* line = static_cast<const point_start*>(message.mSecond);
    // The line start is needed for the baseline and the record for the scale, so without either
    // nothing is drawn.
    if (name.empty() || line == nullptr || message.mRecord == nullptr)
        return;
    const std::unique_ptr<QSGraphics> graphics = GraphicsOf(text);
    if (!graphics)
        return;
    // The frame is scaled already; the name is drawn at the text's scale.
    const double scale = PgEngineScaleRatio(message.mRecord->scale);
    // The default font serves for a label that was not measured by this handler.
    QSFontSpec font;
    if (const auto kept = mFonts.find(object.GetEmbedRecord()); kept != mFonts.end())
        font = kept->second;
    // At a ratio of 1.5 a size of 12 becomes 18. The lower bound of 1 keeps a strongly reduced
    // label from rounding to size 0.
    font.SetSize(std::max(1, static_cast<int>(std::lround(font.GetSize() * scale))));
    const QSFontMetrics metrics = graphics->GetFontMetrics(font);
    // The line's baseline is a distance up from the frame's bottom and is not scaled yet. With a
    // frame at y 100, 30 high, a baseline of 4 and a ratio of 1.5, it lies at 130 less 6, which is
    // 124.
    const int baseline =
        frame.y + frame.height - static_cast<int>(std::lround(line->baseline * scale));
    const int padding = static_cast<int>(std::lround(kLabelPadding * scale));
    // The box follows the font's height around the baseline, not the frame's height, so on a line
    // made taller by other text it still fits closely around the name.
    const QSGenericRect<int> box(frame.x, baseline - metrics.GetAscent(), frame.width,
                                 metrics.GetAscent() + metrics.GetDescent());
    graphics->DrawRect(box, QSPen(kLabelFrameColor, QSPen::kSolid), QSBrush(true, 0));
    graphics->DrawTextAt(name, {frame.x + padding, baseline - metrics.GetAscent()}, font, false);
}
