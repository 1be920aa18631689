/*
 * Exercises the desktop clipboard, input and colour services, partly on the platform classes and
 * partly through the core's front ends, which reach the objects installed at start-up. The general
 * board is the one shared with other programs through Qt's clipboard. The drag board holds data of
 * its own, but while a QKDropScope lives it answers from the dropped data instead.
 */
#include "platform/desktop/QKClipboard.h"
#include "platform/desktop/QKPlatformColors.h"
#include "platform/desktop/QKPlatformInput.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/events/QSPlatformInput.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSClipboard.h"
#include "text/qt/QKClipboardFormats.h"
#include "text/qt/QKModifierBridge.h"
#include "text/qt/QKStyleBridge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>
#include <QStyleHints>
#include <QUrl>

#include <gtest/gtest.h>

namespace {
// Null becomes "(none)", so a missing type fails a comparison with readable text. The length is
// passed along because the data may contain zero bytes.
std::string TextOf(const QSMemObject* data) {
    return data == nullptr ? "(none)" : std::string(data->GetData(), data->GetLength());
}

// The platform's clipboard is installed by the tests' environment, as at start-up.
class ClipboardTest : public testing::Test {
protected:
    // The boards outlive a single test, so both are emptied to keep one test's data out of the
    // next.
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
    // An empty text has to look like an empty board, not like a text of length zero.
    EXPECT_FALSE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));
}

TEST_F(ClipboardTest, TypesAddUpOnEachBoardAndOtherBoardsTakeNothing) {
    QSMemObject scrap(0, 256);
    // The zero byte in the middle would cut the data short if it were handled as a C string.
    scrap.Write("\x01\x02\x00\x03", 4);
    QSClipboard::PutText("INT. KITCHEN", kQSGeneralClipboard);
    // Set after the text and without clearing, so the board must end up offering both types.
    QSClipboard::SetData(mScrapType, scrap, kQSGeneralClipboard);
    QSClipboard::SetData(mScrapType, scrap, kQSDragClipboard);
    // Board 2 is neither of the two in use: the write is dropped without an error, and the reads
    // below answer null and false.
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

TEST_F(ClipboardTest, DuringADropTheDragBoardReadsTheDropsDataAndItsFirst49Images) {
    QSMemObject own(0, 256);
    own.Write("own", 3);
    // Put on the board first, so that the end of the test can show it was only covered by the drop
    // and not lost.
    QSClipboard::SetData(mScrapType, own, kQSDragClipboard);

    QMimeData dropped;
    QList<QUrl> files = {QUrl::fromLocalFile("/tmp/notes.txt")};
    // Sixty images follow one text file, with png for even numbers and JPG for odd ones. The text
    // file must be left out without using up one of the 49 places, and the capital letters must
    // still count as an image. The list therefore runs from still0.png to still48.png.
    for (int i = 0; i < 60; ++i)
        files.push_back(
            QUrl::fromLocalFile(QString("/tmp/still%1.%2").arg(i).arg(i % 2 ? "JPG" : "png")));
    dropped.setUrls(files);
    dropped.setData(QKClipboardFormatOf(kQSItemBoxClipboardType), "box");
    {
        // The inner block ends the scope before the last check, and dropped is declared outside it
        // so that it outlives the scope.
        const QKDropScope drop(dropped);
        EXPECT_FALSE(QSClipboard::HasData(mScrapType, kQSDragClipboard))
            << "the drop's data, not the board's own";
        EXPECT_EQ(TextOf(QSClipboard::GetData(kQSItemBoxClipboardType, kQSDragClipboard).get()),
                  "box");
        const std::unique_ptr<QSMemObject> paths =
            QSClipboard::GetData(kQSFileListClipboardType, kQSDragClipboard);
        ASSERT_NE(paths, nullptr);
        QSIStream stream(paths.get());
        std::vector<std::string> read;
        // The paths follow one another without a count in front, so reading goes on until the
        // position reaches the length.
        while (paths->GetPosition() < paths->GetLength()) {
            std::string path;
            stream.ReadString(path);
            read.push_back(path);
        }
        ASSERT_EQ(read.size(), 49u);
        EXPECT_EQ(read.front(), "/tmp/still0.png");
        EXPECT_EQ(read.back(), "/tmp/still48.png");
    }
    EXPECT_EQ(TextOf(QSClipboard::GetData(mScrapType, kQSDragClipboard).get()), "own");
}

TEST(PlatformInput, ModifiersMapToTheCoresFlags) {
    // Qt's Control is the core's command flag and Qt's Meta is its control flag, so the names do
    // not line up. Combined modifiers combine their flags, and the keypad modifier adds none.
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
    // From the lowest bit up, the order is left, right, middle, with forward at bit 4. Left and
    // middle give 1 + 4, right and forward give 2 + 16.
    EXPECT_EQ(QKPlatformInput::ToButtonBits(Qt::LeftButton | Qt::MiddleButton), 0b101u);
    EXPECT_EQ(QKPlatformInput::ToButtonBits(Qt::RightButton | Qt::ForwardButton), 0b10010u);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
    // The same 400 milliseconds read as 0.4 seconds here and as 4000 from the core's function,
    // which counts ten units to the millisecond.
    EXPECT_DOUBLE_EQ(QKPlatformInput().GetDoubleClickInterval(), 0.4);
    EXPECT_EQ(QSGetDoubleClickInterval(), 4000u);
}

TEST(PlatformColors, TheSelectionIsThePalettesHighlight) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Highlight, QColor(0x33, 0x66, 0x99));
    QGuiApplication::setPalette(palette);
    // Qt's colour is given with 8 bits a channel and the core uses 16. Each byte is repeated,
    // which is the same as multiplying by 257, so 0x33 becomes 0x3333 and 0xFF would reach the
    // full 0xFFFF.
    EXPECT_EQ(QKPlatformColors().GetSelectedTextBackgroundColor(), QSColor(0x3333, 0x6666, 0x9999));
    // The installed colour object is older than this palette, so the highlight has to be looked up
    // at the time of the call.
    EXPECT_EQ(QSColor::SelectionColor(), QSColor(0x3333, 0x6666, 0x9999));
}
