/*
 * Checks the chat window and the session sheets by themselves, with no session behind them. The
 * chat tests feed hand-made packets and user lists to a dialog whose controller is an empty weak
 * pointer, then read back its transcript, rows and button texts. The sheet tests fill in names,
 * rooms and documents and watch when the confirming buttons become enabled. Real key events are
 * used where the handling of typing matters, such as Return in the message field or capitals in a
 * room.
 */
#include "collabedit/qt/QKCollabChatDialog.h"
#include "collabedit/qt/QKCollabSheets.h"

#include "collabedit/controller/QSCollabPayloads.h"
#include "support/core/FakePreferences.h"
#include "views/qt/widgets/QKTextField.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace QSCollabPacketType;

namespace {

// The payload carries the name first and the kind second. The window reads them by position, so
// the order matters.
QSCollabPacket Status(const std::string& name, const std::string& kind) {
    return QSCollabPacket(kStatus, QSCollabPayloadWriter().String(name).String(kind).Bytes(), 1);
}

QSCollabPacket Chat(const std::string& name, const std::string& text) {
    return QSCollabPacket(kChat, QSCollabPayloadWriter().String(name).String(text).Bytes(), 1);
}

// The colour is the same for each user, so rows can differ only by name and editing role.
QSSessionUser User(const std::string& name, bool editing) {
    QSSessionUser user;
    user.name = name;
    user.isEditing = editing;
    user.color = QSColor::kBlue;
    return user;
}

class QKCollabChatDialogTest : public ::testing::Test {
protected:
    // The empty weak pointer never yields a controller: a posted message goes nowhere, and closing
    // has nobody to ask about.
    QKCollabChatDialogTest() : dialog(std::weak_ptr<QSCollabChatController>()) {}
    FakePreferences preferences;
    QKCollabChatDialog dialog;
};

} // namespace

TEST_F(QKCollabChatDialogTest, TheTranscriptFollowsItsRules) {
    struct Case {
        const char* name;
        bool guest;
        std::vector<QSCollabPacket> packets;
        const char* transcript;
    };
    // The first status after Open is replaced by the opening message whatever it says, so Bob's
    // joining does not show in the first case. Cases about later statuses therefore begin with an
    // empty one to use it up. A chat message does not bring the opening message, as the last case
    // shows.
    const Case cases[] = {
        {"a guest's first status is the opening message", true,
         {Status("Bob", kUserAdd)}, "You have joined Session ID: ROOM2345"},
        {"the host's opening message", false, {Status("Bob", kDisconnect)},
         "You are now hosting Session ID: ROOM2345\nShare the Session ID with your "
         "collaborators\n\"Refresh\" synchronizes guests' copies"},
        {"later ones by kind, set apart by an empty line", true,
         {Status("", ""), Status("Bob", kUserAdd), Status("Bob", kControlChange),
          Status("Bob", kUserLost), Status("Bob", kDisconnect)},
         "You have joined Session ID: ROOM2345\n\nBob has joined the session\n\nBob has "
         "editing role\n\nBob was disconnected from the session\n\nBob has left the session"},
        {"the own name shows only a request for the role", true,
         {Status("", ""), Status("Anna", kUserAdd), Status("Anna", kControlRequest)},
         "You have joined Session ID: ROOM2345\n\nAnna has requested editing role"},
        {"unknown and empty kinds add nothing", true,
         {Status("", ""), Status("Bob", "file"), QSCollabPacket(kStatus, 1)},
         "You have joined Session ID: ROOM2345"},
        {"a message, and one without a name that adds nothing", true,
         {Chat("Bob", "Hello"), Chat("", "lost")}, "Bob\nHello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One dialog serves all the cases and the whole transcript is compared, so Open has to
        // clear what the case before left.
        dialog.Open(c.guest, "ROOM2345");
        dialog.SetRoomName("ROOM2345");
        dialog.SetCurrentUser("Anna");
        // Keeps the window's own complaints about odd packets out of the test output. Each capture
        // has to be closed before the next case, since Google Test allows one at a time.
        testing::internal::CaptureStderr();
        for (const QSCollabPacket& packet : c.packets)
            packet.GetType() == kChat ? dialog.ShowChat(packet) : dialog.ShowStatus(packet);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(dialog.GetTranscript().toStdString(), c.transcript);
    }
}

TEST_F(QKCollabChatDialogTest, TheWritersAndTheButtonsFollowTheEditingRole) {
    dialog.Open(true, "ROOM2345");
    dialog.SetCurrentUser("anna");
    // The current user is listed first although Bob has the lower key, and the pencil sign marks
    // whoever holds the editing role.
    dialog.SetUsers({{1, User("Bob", true)}, {2, User("anna", false)}, {3, User("Cleo", false)}});
    EXPECT_EQ(dialog.GetUserRows(), (QStringList{"anna", "Bob \u270E", "Cleo"}));
    auto* window = dialog.GetWindow();
    ASSERT_NE(window, nullptr);
    // Looks the buttons up anew at each call, so it also holds when the window replaces them. The
    // texts are compared in the order in which the window created its buttons.
    const auto buttonTexts = [&] {
        QStringList texts;
        for (auto* button : window->findChildren<QToolButton*>())
            texts << button->text();
        return texts;
    };
    EXPECT_EQ(buttonTexts(), (QStringList{"Leave", "Sound", "Edit"}));
    // Now the user of this window has the role: "Leave" gives way to "End" and "Edit" to
    // "Refresh".
    dialog.SetUsers({{2, User("anna", true)}});
    EXPECT_EQ(buttonTexts(), (QStringList{"End", "Sound", "Refresh"}));

    dialog.SetScriptName("Pilot.qsx");
    EXPECT_EQ(dialog.GetScriptName(), "Shared Script: Pilot");
    dialog.SetScriptName("Pilot");
    EXPECT_EQ(dialog.GetScriptName(), "Shared Script: Pilot");

    // Shift+Return starts a new line of the message; Return posts it and empties the field,
    // also when nothing could be sent.
    QKTextField* message = nullptr;
    for (auto* field : window->findChildren<QKTextField*>())
        if (field->placeholderText() == "Message")
            message = field;
    ASSERT_NE(message, nullptr);
    message->setPlainText("anyone");
    // Setting the text leaves the cursor at the start. Without this move the field would end up as
    // "\nthere?anyone".
    message->moveCursor(QTextCursor::End);
    QTest::keyClick(message, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(message, "there?");
    EXPECT_EQ(message->toPlainText(), "anyone\nthere?");
    QTest::keyClick(message, Qt::Key_Return);
    EXPECT_TRUE(message->toPlainText().isEmpty());
    EXPECT_TRUE(dialog.IsSoundOn());
    dialog.ToggleSound();
    EXPECT_FALSE(dialog.IsSoundOn());
    // Without its chat the window closes without asking.
    EXPECT_TRUE(dialog.CanClose());
}

TEST(QKCollabSheetsTest, ConfirmingWaitsForANameThatIsNotBlank) {
    QKCollabHostSheet host("localhost", nullptr);
    EXPECT_FALSE(host.ConfirmButton()->isEnabled());
    host.NameField()->setText("   ");
    EXPECT_FALSE(host.ConfirmButton()->isEnabled());
    // Blanks around a name are cut off, so "  Anna " counts as "Anna", while blanks alone count as
    // no name.
    host.NameField()->setText("  Anna ");
    EXPECT_TRUE(host.ConfirmButton()->isEnabled());
    EXPECT_EQ(host.GetName(), "Anna");

    // The name is already filled in, so the empty room is what keeps the button disabled.
    QKCollabJoinSheet join("localhost", "Anna", nullptr);
    EXPECT_FALSE(join.ConfirmButton()->isEnabled());
    // The room turns to capitals as it is typed, and keeps its hyphen and its space.
    QTest::keyClicks(join.RoomField(), "ab-12 x");
    EXPECT_EQ(join.RoomField()->text(), "AB-12 X");
    EXPECT_TRUE(join.ConfirmButton()->isEnabled());
    join.NameField()->setText(" \t");
    EXPECT_FALSE(join.ConfirmButton()->isEnabled());
}

TEST(QKCollabSheetsTest, TheSessionSheetListsTheDocumentsToHost) {
    std::vector<QKCollabSheetDocument> documents = {
        {"Pilot.qsx", QSFileSpec("/scripts/Pilot.qsx"), false, false},
        {"Notes.rtf", QSFileSpec("/scripts/Notes.rtf"), true, true},
    };
    // The sheet gets its documents through a callback that refers to the local vector, which
    // therefore has to outlive the sheet.
    QKCollabSessionSheet sheet("localhost", "Anna", [&] { return documents; }, nullptr, nullptr,
                               nullptr);
    EXPECT_EQ(sheet.DocumentList()->count(), 2);
    EXPECT_EQ(sheet.NewFromTemplateButton(), nullptr);
    // A rich-text document in front is not chosen: hosting waits for a choice.
    EXPECT_TRUE(sheet.GetScript().IsEmpty());
    EXPECT_FALSE(sheet.HostButton()->isEnabled());
    sheet.DocumentList()->setCurrentRow(0);
    EXPECT_TRUE(sheet.HostButton()->isEnabled());
    EXPECT_EQ(sheet.GetScript().GetPath(), "/scripts/Pilot.qsx");
    // A chosen script is not enough: a blank name disables hosting again.
    sheet.NameField()->setText(" ");
    EXPECT_FALSE(sheet.HostButton()->isEnabled());

    sheet.NameField()->setText("Anna");
    EXPECT_FALSE(sheet.JoinButton()->isEnabled());
    QTest::keyClicks(sheet.RoomField(), "ab cd");
    EXPECT_TRUE(sheet.JoinButton()->isEnabled());
    // The typed "ab cd" becomes "AB CD" in the field, and GetRoomID then writes the space as %20.
    EXPECT_EQ(sheet.GetRoomID(), "AB%20CD");
}
