#include "board/items/QSRozovEdoTextPlacement.h"

#include "platform/graphics/QKGraphicsImpFactory.h"
#include "support/core/ScopedFake.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKGraphicsImp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <string>
#include <vector>

namespace {

using QSRozovEdoTextPlacement::MeasuringScope;
using QSRozovEdoTextPlacement::PlaceText;

struct Placement {
    std::string text;
    QSGenericRect<int> rect;
};

// Short and wrapped headings, a block too narrow for one word and an empty text, in blocks of
// the strip's sizes.
const std::vector<Placement>& Placements() {
    static const std::vector<Placement> placements = {
        {"INT. KITCHEN - NIGHT", {10, 0, 240, 40}},
        {"EXT. THE LONG ROAD OUT OF TOWN PAST THE QUARRY - CONTINUOUS", {0, 5, 120, 60}},
        {"WIDE", {3, 3, 6, 30}},
        {"", {0, 0, 50, 20}},
        {"Beat: she finds the letter", {100, 20, 80, 12}},
    };
    return placements;
}

std::vector<QSGenericRect<int>> PlaceAll(QSGraphics& fallback) {
    std::vector<QSGenericRect<int>> boxes;
    const QSFontSpec font;
    for (const Placement& placement : Placements())
        boxes.push_back(PlaceText(placement.text, placement.rect, font, fallback));
    return boxes;
}

} // namespace

TEST(RozovEdoTextPlacement, TextsMeasuredOnAScopesContextGetTheBoxesOfFreshContexts) {
    const ScopedFake<QSGraphicsImpFactory, QKGraphicsImpFactory> makers;
    // The paint's own context is scaled, as a zoomed strip's is: it is not what is measured on.
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.scale(2.0, 2.0);
    QSGraphics paint(std::make_shared<QKGraphicsImp>(&painter, QRectF(0, 0, 200, 100)));

    const std::vector<QSGenericRect<int>> fresh = PlaceAll(paint);
    std::vector<QSGenericRect<int>> scoped;
    std::vector<QSGenericRect<int>> nested;
    {
        MeasuringScope outer;
        scoped = PlaceAll(paint);
        ASSERT_NE(outer.GetOffscreen(), nullptr);
        {
            MeasuringScope inner;
            nested = PlaceAll(paint);
        }
        // Back in the outer scope once the inner one is gone.
        EXPECT_EQ(PlaceAll(paint), fresh);
    }
    EXPECT_EQ(scoped, fresh);
    EXPECT_EQ(nested, fresh);
    // No scope is left behind: each text gets a fresh context again.
    EXPECT_EQ(PlaceAll(paint), fresh);
}
