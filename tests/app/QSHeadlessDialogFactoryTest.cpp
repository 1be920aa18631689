/*
 * Checks that dialogs asked for without a screen turn into text and a fixed answer. Each test
 * gives the factory a string stream, asks for a dialog and compares both the answer and the exact
 * text written. Alerts and questions leave one line starting with "quillstone: "; progress and
 * folder choosers give null and write nothing, so their callers must cope with null.
 */
#include "app/QSHeadlessDialogFactory.h"

#include "core/base/QSDialogType.h"
#include "core/files/QSDirectory.h"
#include "core/ui/QSChooseDirectoryDialog.h"
#include "core/ui/QSProgressDialog.h"
#include "core/ui/QSProgressUpdater.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(QSHeadlessDialogFactoryTest, AnAlertIsOneLineAndTakesTheAnswerThatChangesNothing) {
    // The answer goes with the kind of alert: kinds 0 to 3 give 0, 1, 3 and 1. The informative
    // text follows the message after a blank, and a line break inside a message becomes a blank,
    // which keeps the output to one line.
    const struct Case {
        int kind;
        const char* message;
        const char* informative;
        int answer;
        const char* line;
    } cases[] = {
        {0, "The file is locked.", "", 0, "quillstone: The file is locked.\n"},
        // The margin check's Fix and Ignore: Ignore.
        {1, "The Header or Footer margins are set outside the printable area.", "", 1,
         "quillstone: The Header or Footer margins are set outside the printable area.\n"},
        {2, "Save the changes?", "They are lost otherwise.", 3,
         "quillstone: Save the changes? They are lost otherwise.\n"},
        // Yes, No and Cancel: Cancel.
        {3, "Replace the\nscript?", "", 1, "quillstone: Replace the script?\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new stream for each case, since the comparison covers all that was written.
        std::ostringstream output;
        QSHeadlessDialogFactory factory(output);
        EXPECT_EQ(factory.Alert(c.message, c.informative, c.kind, QSDialogTypeCaution, nullptr,
                                "Fix", "Ignore"),
                  c.answer);
        EXPECT_EQ(output.str(), c.line);
    }
}

TEST(QSHeadlessDialogFactoryTest, AThreeButtonAlertIsOneLineAndAnswersItsCancel) {
    std::ostringstream output;
    QSHeadlessDialogFactory factory(output);
    // The title and the button labels are passed but stay out of the line.
    EXPECT_EQ(factory.AlertWithButtons("Unomit", "Restore the scene?", "", "&Unomit", "&View",
                                       "Cancel", true, true, true, nullptr, nullptr),
              QSDialogFactory::kThirdButton);
    EXPECT_EQ(output.str(), "quillstone: Restore the scene?\n");
}

TEST(QSHeadlessDialogFactoryTest, AQuestionForTextIsOneLineAndCancelled) {
    std::ostringstream output;
    QSHeadlessDialogFactory factory(output);
    // The suggested "12" must not come back as the answer: a cancelled question returns an empty
    // text.
    const QSDialogFactory::StringAnswer answer =
        factory.AskForString("Size:", "Font Size", "12", "OK");
    EXPECT_EQ(answer.response, QSDialogFactory::kCancelled);
    EXPECT_EQ(answer.text, "");
    EXPECT_EQ(output.str(), "quillstone: Size:\n");
}

TEST(QSHeadlessDialogFactoryTest, NoProgressOrChooserIsShown) {
    std::ostringstream output;
    QSHeadlessDialogFactory factory(output);
    EXPECT_EQ(factory.CreateProgressUpdater(), nullptr);
    EXPECT_EQ(factory.CreateProgressDialog(nullptr, QSProgressBarKind::kBusy), nullptr);
    EXPECT_EQ(factory.CreateCancellableProgressDialog("Printing", "Script", nullptr), nullptr);
    EXPECT_EQ(factory.CreateChooseDirectoryDialog(QSDirectory(), "Choose"), nullptr);
    EXPECT_EQ(output.str(), "");
}
