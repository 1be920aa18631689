/*
 * Checks that a swapper makes a text's engine record draw on other graphics for as long as it
 * lives, then puts the old context back. One constructor wraps a painter, the other takes over
 * finished graphics.
 */
#include "views/qt/utils/QKGraphicsSwapper.h"

#include "core/base/QSException.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/text/QSRozavText.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "text/qt/QKGraphicsImp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// The lock lasts until the return expression is done; only the pointer's value leaves, to be
// compared and not used.
void* PortContext(const QSRozavText& text) {
    return PgEngineRecordLock(text.GetRozavRef())->port.context;
}

TEST(QKGraphicsSwapperTest, TheRecordDrawsOnThePaintersGraphicsUntilTheSwapperEnds) {
    QSRozavText text(nullptr, nullptr, nullptr, true);
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    void* const before = PortContext(text);
    {
        const QKRozavUtils::QKGraphicsSwapper swapper(text.GetRozavRef(), &painter,
                                                      QRectF(0, 0, 40, 20));
        EXPECT_NE(PortContext(text), before);
        auto* imp = dynamic_cast<QKGraphicsImp*>(swapper.GetGraphics().GetImp());
        ASSERT_NE(imp, nullptr);
    }
    EXPECT_EQ(PortContext(text), before);
}

TEST(QKGraphicsSwapperTest, GivenGraphicsAreTakenOverAndNoneIsRefused) {
    QSRozavText text(nullptr, nullptr, nullptr, true);
    auto graphics = std::make_unique<QSGraphics>(std::make_shared<QKGraphicsImp>());
    const QSGraphics* given = graphics.get();
    const QKRozavUtils::QKGraphicsSwapper swapper(text.GetRozavRef(), std::move(graphics));
    // The same address shows that the object itself was taken over and not copied.
    EXPECT_EQ(&swapper.GetGraphics(), given);
    EXPECT_THROW(QKRozavUtils::QKGraphicsSwapper(text.GetRozavRef(), nullptr), QSException);
}

} // namespace
