/*
 * Runs the colour picker against a real QColorDialog. Each answer is registered before the call
 * that opens the panel, because that call returns only with the chosen colour. The tests follow a
 * colour into the panel, back out after accepting, and through a cancel.
 */
#include "dialogs/qt/colors/QKColorPicker.h"

#include "support/platform/dialogs/AnswerNextDialog.h"

#include <gtest/gtest.h>

#include <QColorDialog>

TEST(QKColorPicker, AnswersTheColourChosenOrInvalidAfterCancel) {
    QKColorPicker picker;
    AnswerNextDialog<QColorDialog>([](QColorDialog& panel) {
        EXPECT_EQ(panel.currentColor(), QColor(0x12, 0xAB, 0x0F));
        // On the way back each byte is repeated to fill 16 bits: 0x80 becomes 0x80 * 0x101 =
        // 0x8080.
        panel.setCurrentColor(QColor(0xFF, 0x80, 0x01));
        panel.accept();
    });
    // The panel keeps 8 bits a component: 0x12 stands for 0x1212 on the 16-bit scale.
    EXPECT_EQ(picker.ChooseColor(QSColor(0x1212, 0xABAB, 0x0F0F)), QSColor(0xFFFF, 0x8080, 0x0101));

    // "None" starts on white; Cancel answers the invalid colour.
    AnswerNextDialog<QColorDialog>([](QColorDialog& panel) {
        EXPECT_EQ(panel.currentColor(), QColor(Qt::white));
        panel.reject();
    });
    EXPECT_EQ(picker.ChooseColor(QSColor::kNone), QSColor::kInvalid);
}

TEST(QKColorPicker, PickStartsFromNoneWithoutAColourAndLeavesThePickersOwnColour) {
    QKColorPicker picker;
    EXPECT_EQ(picker.GetColor(), QSColor::kBlack);
    picker.SetColor(QSColor::kRed);
    AnswerNextDialog<QColorDialog>([](QColorDialog& panel) {
        EXPECT_EQ(panel.currentColor(), QColor(Qt::white)) << "preset to None";
        panel.accept();
    });
    // Accepting the untouched preset answers white, a real colour, and not None.
    EXPECT_EQ(picker.Pick(nullptr), QSColor::kWhite);
    AnswerNextDialog<QColorDialog>([](QColorDialog& panel) { panel.reject(); });
    // Cancel is recognisable by -1 in each component, which no colour on the 16-bit scale has.
    const QSColor cancelled = picker.Pick(nullptr);
    EXPECT_EQ(cancelled.GetRed(), -1);
    EXPECT_EQ(cancelled.GetGreen(), -1);
    EXPECT_EQ(cancelled.GetBlue(), -1);
    EXPECT_EQ(picker.GetColor(), QSColor::kRed);
}
