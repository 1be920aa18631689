/*
 * Checks that, once the engine's text services are installed, the initial value of a text
 * attribute is an empty engine text, while that of a scrap text stays null.
 */
#include "enginetext/text/QSRozavAttributeTextFactory.h"

#include "core/lists/QSAttributeValue.h"
#include "enginetext/QSEngineTextServices.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;

using QSRozavAttributeTextFactoryTest = EngineTextTest;

TEST_F(QSRozavAttributeTextFactoryTest, TextValuesStartAsEngineTextsInTheirDefaultFont) {
    const ScopedService<QSAttributeTextFactory> holder;
    QSInstallEngineTextServices();
    const std::shared_ptr<QSRozavText> text =
        QSAttributeValueTraits<std::shared_ptr<QSRozavText>>::Initial();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetTextLength(), 0);
    // Text goes in first so that the font is read from typed characters and not from an empty
    // range.
    text->InsertText("typed", qs::textinterface::range::SELECTION, false, false);
    EXPECT_EQ(text->GetFontSpec(qs::textinterface::range::DOCUMENT).GetName(), "Arial");
    EXPECT_EQ(QSAttributeValueTraits<std::shared_ptr<QSSPScrapText>>::Initial(), nullptr);
}
