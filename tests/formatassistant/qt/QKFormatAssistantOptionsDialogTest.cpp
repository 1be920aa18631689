/*
 * Runs the real Qt options dialog and acts on its window while it is open, then checks the answer
 * and the state of the two boxes. Because Run blocks until the dialog ends, the action is queued
 * beforehand and carried out by the dialog's own event loop.
 */
#include "formatassistant/qt/QKFormatAssistantOptionsDialog.h"

#include "formatassistant/qt/QKFormatAssistantOptionsWindowController.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the dialog while the writer acts on its open window.
int RunActing(QKFormatAssistantOptionsDialog& dialog,
              const std::function<void(QKFormatAssistantOptionsWindowController&)>& act) {
    QKFormatAssistantOptionsWindowController& window = dialog.GetWindowController();
    // A timer of 0 fires as soon as the event loop inside Run turns, so it has to be set before
    // Run is called. The window is the timer's context object, so the action is dropped if the
    // window is destroyed first.
    QTimer::singleShot(0, &window, [&window, act] { act(window); });
    return dialog.Run();
}

} // namespace

TEST(QKFormatAssistantOptionsDialogTest, OKAnswersZeroWithTheBoxesAsTheWriterLeftThem) {
    QKFormatAssistantOptionsDialog dialog;
    dialog.SetScanBeforePrinting(true);
    dialog.SetAlwaysAskBeforePrinting(false);
    EXPECT_EQ(RunActing(dialog,
                        [](QKFormatAssistantOptionsWindowController& window) {
                            // Shows that the value set before opening reached the box. Each click
                            // then flips its box: scan goes from on to off, ask from off to on.
                            EXPECT_TRUE(window.scanBeforePrintingCheck().isChecked());
                            window.scanBeforePrintingCheck().click();
                            window.alwaysAskBeforePrintingCheck().click();
                            window.ok();
                        }),
              QSFormatAssistantOptionsDialogImp::kOK);
    EXPECT_FALSE(dialog.GetScanBeforePrinting());
    EXPECT_TRUE(dialog.GetAlwaysAskBeforePrinting());
}

TEST(QKFormatAssistantOptionsDialogTest, CancelEscapeAndClosingAnswerOne) {
    const std::function<void(QKFormatAssistantOptionsWindowController&)> ways[] = {
        [](QKFormatAssistantOptionsWindowController& window) { window.cancel(); },
        [](QKFormatAssistantOptionsWindowController& window) {
            QTest::keyClick(&window, Qt::Key_Escape);
        },
        [](QKFormatAssistantOptionsWindowController& window) { window.close(); },
    };
    for (const auto& way : ways) {
        // Each way ends its dialog, so the next one needs a new dialog.
        QKFormatAssistantOptionsDialog dialog;
        EXPECT_EQ(RunActing(dialog, way), QSFormatAssistantOptionsDialogImp::kCancel);
    }
}

TEST(QKFormatAssistantOptionsDialogTest, ABoxInTheMixedStateReadsOff) {
    QKFormatAssistantOptionsDialog dialog;
    QKFormatAssistantOptionsWindowController& window = dialog.GetWindowController();
    window.scanBeforePrintingCheck().setTristate(true);
    // Qt's isChecked() is true for a partly checked box, so the getters must look for the fully
    // checked state to read it as off.
    window.scanBeforePrintingCheck().setCheckState(Qt::PartiallyChecked);
    window.alwaysAskBeforePrintingCheck().setTristate(true);
    window.alwaysAskBeforePrintingCheck().setCheckState(Qt::PartiallyChecked);
    // The boxes can be read without running the dialog.
    EXPECT_FALSE(dialog.GetScanBeforePrinting());
    EXPECT_FALSE(dialog.GetAlwaysAskBeforePrinting());
}
