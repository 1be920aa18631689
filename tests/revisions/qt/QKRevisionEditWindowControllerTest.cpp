/*
 * Opens the editor on a revision set, works its controls and checks what reaches the set and which
 * events are recorded. The controls are filled from the set when the editor is built, and the set
 * is written when the changes are accepted, so a set must be prepared before its editor. Events
 * are gathered per field and come out in a fixed order. Dialogs and analytics go to fakes that
 * write into the fixture's lists.
 */
#include "revisions/qt/QKRevisionEditWindowController.h"

#include "core/ui/QSDialogFactory.h"
#include "script/revisions/QSRevisionObject.h"
#include "script/revisions/QSRevisionPageColors.h"
#include "support/core/EventRecorder.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "text/formats/QSFontSpec.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

using Editor = QKRevisionEditWindowController;

class QKRevisionEditWindowControllerTest : public ::testing::Test {
protected:
    QKRevisionEditWindowControllerTest() {
        mRevision.SetName("Blue");
        // The colour at index 1 is the set's starting colour; choosing that index again later
        // counts as no change.
        mRevision.SetID(2);
        mRevision.SetPageColor(GetRevisionPageColorAt(1));
    }

    QSRevisionObject mRevision;
    // Declared before the fake that is given it, so the list is built first and destroyed last.
    // The same holds for mEvents and mTracker.
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

TEST_F(QKRevisionEditWindowControllerTest, TheControlsShowTheSet) {
    // The underline's kind is part of the style bits: the dotted bit checks the underline segment
    // and also picks "Dotted" in the pop-up.
    mRevision.SetStyle(QSFontSpec::kBold | QSFontSpec::kDottedUnderline);
    mRevision.SetFullRevision(true);
    mRevision.SetMark("#");
    Editor editor(mRevision);
    EXPECT_TRUE(editor.segment(Editor::kBoldSegment).isChecked());
    EXPECT_TRUE(editor.segment(Editor::kUnderlineSegment).isChecked());
    EXPECT_FALSE(editor.segment(Editor::kStrikethroughSegment).isChecked());
    EXPECT_EQ(editor.underlinePopUp().currentText().toStdString(), "Dotted");
    EXPECT_TRUE(editor.underlinePopUp().isEnabled());
    EXPECT_EQ(editor.pageStylePopUp().currentText().toStdString(), "Full Draft");
    EXPECT_EQ(editor.revisionPageColorPopUp().count(), 10);
    EXPECT_EQ(editor.revisionPageColorPopUp().currentText().toStdString(), "Blue");
    EXPECT_EQ(editor.revisionMarkTextField().text().toStdString(), "#");

    // Switching underline off takes the dotted kind with it, so only bold is left in the style.
    // One event is recorded, for the switch and not for the kind.
    editor.segment(Editor::kUnderlineSegment).click();
    EXPECT_FALSE(editor.underlinePopUp().isEnabled());
    editor.acceptChanges();
    EXPECT_EQ(mRevision.GetStyle(), QSFontSpec::kBold);
    EXPECT_EQ(mEvents, std::vector<std::string>{"UnderlineOnOff"});
}

// Turning underline on gives one event, and a kind other than the regular one adds a second: 0 to
// regular records UnderlineOnOff, 0 to dotted records ChangeUndStyle as well. Going from one kind
// to another records only the latter.
TEST_F(QKRevisionEditWindowControllerTest, StyleChangesRecordTheirCodes) {
    struct Case {
        const char* name;
        int32_t before;
        int32_t after;
        std::vector<std::string> events;
    } const cases[] = {
        {"another underline",
         QSFontSpec::kUnderline,
         QSFontSpec::kWordUnderline,
         {"ChangeUndStyle"}},
        {"regular on", 0, QSFontSpec::kUnderline, {"UnderlineOnOff"}},
        {"dotted on", 0, QSFontSpec::kDottedUnderline, {"UnderlineOnOff", "ChangeUndStyle"}},
        {"bold and strikethrough",
         QSFontSpec::kBold,
         QSFontSpec::kStrikeout,
         {"BoldOnOff", "StrikethruOnOff"}},
        {"unchanged", QSFontSpec::kBold, QSFontSpec::kBold, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the editor is built, since the change is measured against the style the
        // set had then.
        mRevision.SetStyle(c.before);
        mEvents.clear();
        Editor editor(mRevision);
        editor.logTextStyleChange(c.after);
        // Logging alone is not enough to compare: Report is what passes the gathered codes to the
        // tracker.
        editor.analytics().Report();
        EXPECT_EQ(mEvents, c.events);
    }
}

TEST_F(QKRevisionEditWindowControllerTest, OnlyWhatChangedIsWrittenAndRecorded) {
    {
        Editor editor(mRevision);
        editor.revisionPageColorPopUp().setCurrentIndex(1);
        editor.acceptChanges();
        EXPECT_TRUE(mEvents.empty()) << "the page colour the set has already";
    }
    Editor editor(mRevision);
    editor.revisionSetTextField().setText("Second Blue");
    editor.revisionPageColorPopUp().setCurrentIndex(3);
    editor.pageStylePopUp().setCurrentIndex(Editor::kFullDraft);
    editor.chooseTextColor(QColor(255, 0, 0));
    editor.revisionMarkTextField().setText("**");
    editor.acceptChanges();
    // Label, page colour, showing, text colour, mark: colour comes before mark, and each field
    // appears once.
    EXPECT_EQ(mEvents, (std::vector<std::string>{"EditLabel", "ChangePageColor", "ChangeShowOn",
                                                 "ChangeColor", "EditMark"}));
    EXPECT_EQ(mRevision.GetName(), "Second Blue");
    EXPECT_EQ(mRevision.GetPageColor(), GetRevisionPageColorAt(3));
    EXPECT_TRUE(mRevision.IsFullRevision());
    // Qt's components run to 255 and QSColor's to 65535, so full red, 255, becomes 65535.
    EXPECT_EQ(mRevision.GetTextColor(), QSColor(65535, 0, 0));
    EXPECT_EQ(mRevision.GetMark(), "**");
    // A new mark has a new width, so the set has to be flagged for measuring again.
    EXPECT_TRUE(mRevision.NeedsMarkMeasuring());
}

TEST_F(QKRevisionEditWindowControllerTest, ABlankLabelKeepsTheWindowOpen) {
    Editor editor(mRevision);
    editor.show();
    // Spaces and tabs count as blank, so OK shows a message and does not close.
    editor.revisionSetTextField().setText(" \t ");
    editor.okButton().click();
    EXPECT_TRUE(editor.isVisible());
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_NE(mLog[0].find("Please enter a label."), std::string::npos);

    // The blanks and the carriage return around the label are trimmed, and the field itself then
    // shows the trimmed text.
    editor.revisionSetTextField().setText("  Pink\r ");
    editor.okButton().click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), 1);
    EXPECT_EQ(editor.revisionSetTextField().text().toStdString(), "Pink");
}

TEST_F(QKRevisionEditWindowControllerTest, TheModalRunWritesOnlyOnOK) {
    const auto run = [this](const char* label, bool accept) {
        // Queued before the editor opens, because the modal run blocks until it is closed. The
        // timer fires inside that run, when the editor is the active modal widget.
        QTimer::singleShot(0, [label, accept] {
            auto* editor = qobject_cast<Editor*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            editor->revisionSetTextField().setText(label);
            (accept ? editor->okButton() : editor->cancelButton()).click();
        });
        Editor::showEditorWithRevision(mRevision, nullptr);
    };
    // Cancel runs first, so that the name is still "Blue" to compare with.
    run("Cancelled", false);
    EXPECT_EQ(mRevision.GetName(), "Blue");
    run("Accepted", true);
    EXPECT_EQ(mRevision.GetName(), "Accepted");
}

} // namespace
