#include "platform/desktop/QKClipboard.h"
#include "platform/desktop/QKPlatformColors.h"
#include "platform/desktop/QKPlatformInput.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/events/QSPlatformInput.h"
#include "core/ui/QSClipboard.h"
#include "text/qt/QKModifierBridge.h"
#include "text/qt/QKStyleBridge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

#include <gtest/gtest.h>

namespace {
std::string TextOf(const QSMemObject* data) {
    return data == nullptr ? "(none)" : std::string(data->GetData(), data->GetLength());
}

// The platform's clipboard is installed by the tests' environment, as at start-up.
class ClipboardTest : public testing::Test {
protected:
    void SetUp() override {
        QSClipboard::Clear(kQSGeneralClipboard);
        QSClipboard::Clear(kQSDragClipboard);
    }
    const QSFourCharCode mScrapType{std::string("com.quillstone.scrap.rozav")};
};
} // namespace

TEST_F(ClipboardTest, TextOnTheGeneralBoardComesBack) {
    QSClipboard::PutText("Straße 😀", kQSGeneralClipboard);
    EXPECT_TRUE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));
    EXPECT_EQ(TextOf(QSClipboard::GetData(kQSPlainTextClipboardType, kQSGeneralClipboard).get()),
              "Straße 😀");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Straße 😀")
        << "other programs see the text";
}

TEST_F(ClipboardTest, EmptyTextLeavesNoData) {
    QSClipboard::PutText("", kQSGeneralClipboard);
    EXPECT_FALSE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));
}

TEST_F(ClipboardTest, TypesAddUpOnEachBoardAndOtherBoardsTakeNothing) {
    QSMemObject scrap(0, 256);
    scrap.Write("\x01\x02\x00\x03", 4);
    QSClipboard::PutText("INT. KITCHEN", kQSGeneralClipboard);
    QSClipboard::SetData(mScrapType, scrap, kQSGeneralClipboard);
    QSClipboard::SetData(mScrapType, scrap, kQSDragClipboard);
    QSClipboard::SetData(mScrapType, scrap, 2);

    EXPECT_EQ(TextOf(QSClipboard::GetData(mScrapType, kQSGeneralClipboard).get()),
              std::string("\x01\x02\x00\x03", 4));
    EXPECT_EQ(TextOf(QSClipboard::GetData(kQSPlainTextClipboardType, kQSGeneralClipboard).get()),
              "INT. KITCHEN");
    EXPECT_TRUE(QSClipboard::HasData(mScrapType, kQSDragClipboard));
    EXPECT_FALSE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSDragClipboard));
    EXPECT_EQ(QSClipboard::GetData(mScrapType, 2), nullptr);
    EXPECT_FALSE(QSClipboard::HasData(mScrapType, 2));

    QSClipboard::Clear(kQSGeneralClipboard);
    EXPECT_FALSE(QSClipboard::HasData(mScrapType, kQSGeneralClipboard));
    EXPECT_TRUE(QSClipboard::HasData(mScrapType, kQSDragClipboard));
}

TEST(PlatformInput, ModifiersMapToTheCoresFlags) {
    struct Case {
        Qt::KeyboardModifiers modifiers;
        uint32_t flags;
    } cases[] = {
        {Qt::NoModifier, 0},
        {Qt::ShiftModifier, QSPlatformInput::kShiftFlag},
        {Qt::ControlModifier, QSPlatformInput::kCommandFlag},
        {Qt::AltModifier, QSPlatformInput::kOptionFlag},
        {Qt::MetaModifier, QSPlatformInput::kControlFlag},
        {Qt::ShiftModifier | Qt::ControlModifier,
         QSPlatformInput::kShiftFlag | QSPlatformInput::kCommandFlag},
        {Qt::KeypadModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(QKToModifierFlags(c.modifiers), c.flags);
    }
}

TEST(PlatformInput, ButtonsAndTheDoubleClickIntervalComeFromQt) {
    EXPECT_EQ(QKPlatformInput::ToButtonBits(Qt::LeftButton | Qt::MiddleButton), 0b101u);
    EXPECT_EQ(QKPlatformInput::ToButtonBits(Qt::RightButton | Qt::ForwardButton), 0b10010u);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
    EXPECT_DOUBLE_EQ(QKPlatformInput().GetDoubleClickInterval(), 0.4);
    EXPECT_EQ(QSGetDoubleClickInterval(), 4000u);
}

TEST(PlatformColors, TheSelectionIsThePalettesHighlight) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Highlight, QColor(0x33, 0x66, 0x99));
    QGuiApplication::setPalette(palette);
    EXPECT_EQ(QKPlatformColors().GetSelectedTextBackgroundColor(), QSColor(0x3333, 0x6666, 0x9999));
    EXPECT_EQ(QSColor::SelectionColor(), QSColor(0x3333, 0x6666, 0x9999));
}
