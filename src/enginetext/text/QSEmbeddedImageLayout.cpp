#include "enginetext/text/QSEmbeddedImageLayout.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/blocks/PgEnginePointStart.h"
#include "engine/device/PgEngineDevice.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDecodedImage.h"
#include "text/graphics/QSGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kActualSize = 1000;
// The room a picture takes at most on either side, whatever size a file gives it: what a line's
// heights hold, and short of the widths at which the engine's line building stops ending.
constexpr int kLargestSide = INT16_MAX;
const QSColor kEmptyFrameColor(0xA0A0, 0xA0A0, 0xA0A0);

QSGenericDimension<int> ShownSize(QSRozavText& text, const QSEmbeddedImage& image) {
    if (!text.Embedded().GetShowImages())
        return {0, 0};
    // An object that names no image keeps the room it was given.
    const QSGenericDimension<int> size =
        image.GetId().is_nil() ? image.QSEmbeddedData::GetSize() : image.GetSize();
    return {std::clamp(size.width, 0, kLargestSide), std::clamp(size.height, 0, kLargestSide)};
}

} // namespace

void QSMeasureEmbeddedImage(QSRozavText& text, mem_reference embed, pg_embed_rec* record) {
    const QSEmbeddedImage image(embed);
    const QSGenericDimension<int> size = ShownSize(text, image);
    record->width = size.width;
    record->height = size.height;
    record->descent = 0;
    if (style_info* style = record->cur_style) {
        style->ascent = static_cast<int16_t>(size.height);
        style->descent = 0;
    }
}

void QSDrawEmbeddedImage(QSRozavText& text, mem_reference embed, const QSGenericRect<int>& frame,
                         const rozav_rec* rec, const point_start* line) {
    const QSEmbeddedImage image(embed);
    const QSGenericDimension<int> size = ShownSize(text, image);
    if (size.width <= 0 || size.height <= 0 || !line || !rec)
        return;
    const double scale = PgEngineScaleRatio(rec->scale);
    const int height = static_cast<int>(std::lround(size.height * scale));
    const int baseline =
        frame.y + frame.height - static_cast<int>(std::lround(line->baseline * scale));
    const QSGenericRect<int> room(frame.x, baseline - height, frame.width, height);
    QSRozavFactory* factory = QSAbstractSingleton<QSRozavFactory>::Instance();
    if (factory == nullptr)
        return;
    // The frame is scaled already: the graphics draw at the port's own size.
    QSGraphics graphics(
        std::shared_ptr<QSGraphicsImp>(factory->NewRozavGraphics(text.GetRozavRef())));
    graphics.SetScale(kActualSize);
    const std::shared_ptr<QSImage> record = image.GetImage();
    const std::shared_ptr<const QSDecodedImage> decoded = record ? record->GetDecoded() : nullptr;
    if (decoded != nullptr)
        graphics.DrawDecodedImage(*decoded, room);
    else
        graphics.DrawRect(room, QSPen(kEmptyFrameColor, QSPen::kSolid), QSBrush(true, 0));
}
