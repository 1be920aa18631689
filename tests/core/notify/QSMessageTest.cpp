/*
 * Builds messages directly and checks the strings, items and board they answer, with no dispatcher
 * or centre in between. A name decides which listeners a message reaches, so the first test
 * collects the names in a set, where a repeated one shows as a failed insert. The second test
 * takes two families, beat status and board update, whose members share one name, and applies the
 * same set technique to their status and update texts. A new kind is covered only once it is added
 * to one of the tables here.
 */
#include "core/notify/QSMessage.h"

#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSSubject.h"
#include "script/notes/QSScriptNoteMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

// Observers register for a kind's name and tell the kinds apart by it: every kind answers the
// name it declares, no two kinds share one, and only the members of a family (below) answer
// their family's name.
TEST(QSMessage, EveryKindAnswersANameOfItsOwn) {
    const QSUUID id = QSUUIDTools::Generate();
    QSSceneTableRow row;
    row.mKind = 3;
    struct Case {
        std::shared_ptr<QSMessage> message;
        const char* name;
    };
    // A family appears here once, through one member paired with the name its base declares:
    // QSBeatAddedMessage answers QSBeatStatusChangedMessage::kName. A second member would answer
    // the same name and fail the uniqueness check below.
    const Case cases[] = {
        {std::make_shared<QSWatermarkChangedMessage>("DRAFT"), QSWatermarkChangedMessage::kName},
        {std::make_shared<QSTabKeyMessage>(true), QSTabKeyMessage::kName},
        {std::make_shared<QSNavigateSceneMessage>(4), QSNavigateSceneMessage::kName},
        {std::make_shared<QSSelectSceneMessage>(-1), QSSelectSceneMessage::kName},
        {std::make_shared<QSSelectScriptNoteMessage>(2), QSSelectScriptNoteMessage::kName},
        {std::make_shared<QSNavigateScriptNoteMessage>(2), QSNavigateScriptNoteMessage::kName},
        {std::make_shared<QSNavigateScriptNoteNoScrollMessage>(2),
         QSNavigateScriptNoteNoScrollMessage::kName},
        {std::make_shared<QSSelectCharacterArcMessage>("ANNA"), QSSelectCharacterArcMessage::kName},
        {std::make_shared<QSSelectActElementMessage>(), QSSelectActElementMessage::kName},
        {std::make_shared<QSNavigateParagraphMessage>(row), QSNavigateParagraphMessage::kName},
        {std::make_shared<QSSelectParagraphMessage>(row), QSSelectParagraphMessage::kName},
        {std::make_shared<QSBeatAddedMessage>(id), QSBeatStatusChangedMessage::kName},
        {std::make_shared<QSUpdateBoardAddItemMessage>(std::list<QSUUID>{id}, nullptr),
         QSUpdateBoardMessage::kName},
        {std::make_shared<QSDidUpdateItem>(id, id), QSDidUpdateItem::kName},
        {std::make_shared<QSShowLinkMessage>(nullptr), QSShowLinkMessage::kName},
        {std::make_shared<QSScriptNoteDeletedMessage>(1), QSScriptNoteDeletedMessage::kName},
        {std::make_shared<QSDidShowScriptNoteDialogMessage>(1),
         QSDidShowScriptNoteDialogMessage::kName},
        {std::make_shared<QSCloseScriptNotePopoverMessage>(1),
         QSCloseScriptNotePopoverMessage::kName},
        {std::make_shared<QSBeatSelectionChangedMessage>(), QSBeatSelectionChangedMessage::kName},
        {std::make_shared<QSClearBufferedMessages>(nullptr, std::vector<std::string>{}),
         QSClearBufferedMessages::kName},
        {std::make_shared<QSSprintProgressMessage>("10 min", true), QSSprintProgressMessage::kName},
    };
    std::set<std::string> names;
    for (const Case& c : cases) {
        // Adds the expected name to a failure's output, since the same checks run for all rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message->GetName(), c.name);
        EXPECT_FALSE(c.message->GetName().empty());
        // The second value of insert is false when the set already holds the name, so the later of
        // two equal names fails here.
        EXPECT_TRUE(names.insert(c.message->GetName()).second) << "a second kind answers it";
        // None of the kinds in the table fills the parameter, even those built from a text such as
        // "DRAFT".
        EXPECT_EQ(c.message->GetParam(), "");
    }

    // The centre wraps a bare name (and parameter) in a generic message.
    const QSGenericMessage generic(QSNotificationNames::kDocModified, "p");
    EXPECT_EQ(generic.GetName(), QSNotificationNames::kDocModified);
    EXPECT_EQ(generic.GetParam(), "p");
}

// The members of a family share its name and are told apart by their status or update text.
TEST(QSMessage, FamiliesDifferInTheirStatusAndUpdateTexts) {
    const QSUUID id = QSUUIDTools::Generate();
    const std::shared_ptr<QSBeatStatusChangedMessage> beats[] = {
        std::make_shared<QSBeatAddedMessage>(id),
        std::make_shared<QSBeatRemovedMessage>(std::list<QSUUID>{id, id}),
        std::make_shared<QSBeatSubToMessage>(),
    };
    // Lives outside the loop so that each status is compared with those of the messages before it.
    std::set<std::string> statuses;
    for (const auto& beat : beats) {
        EXPECT_EQ(beat->GetName(), QSBeatStatusChangedMessage::kName);
        EXPECT_TRUE(statuses.insert(beat->GetStatus()).second) << beat->GetStatus();
    }
    EXPECT_EQ(beats[0]->GetItems(), std::list<QSUUID>{id});
    // The same id passed twice gives two entries: the list is not reduced to distinct items.
    EXPECT_EQ(beats[1]->GetItems().size(), 2u);
    EXPECT_TRUE(beats[2]->GetItems().empty());

    // The board is needed for its address alone, which the updates must hand back unchanged.
    QSSubject board;
    const std::list<QSUUID> items{id};
    // All are built with the same items and board, so the update text has to tell them apart.
    const std::shared_ptr<QSUpdateBoardMessage> updates[] = {
        std::make_shared<QSUpdateBoardAddItemMessage>(items, &board),
        std::make_shared<QSUpdateBoardRemoveItemMessage>(items, &board),
        std::make_shared<QSUpdateBoardDisplayChangeItemMessage>(items, &board),
        std::make_shared<QSUpdateBoardSubToItemMessage>(items, &board),
        std::make_shared<QSUpdateBoardInvalidateDisplayMessage>(items, &board),
        std::make_shared<QSUpdateBoardDragItemsMessage>(items, &board, 7),
        std::make_shared<QSUpdateBoardShowBoardItem>(items, &board),
    };
    std::set<std::string> kinds;
    for (const auto& update : updates) {
        SCOPED_TRACE(update->GetUpdate());
        EXPECT_EQ(update->GetName(), QSUpdateBoardMessage::kName);
        EXPECT_TRUE(kinds.insert(update->GetUpdate()).second) << "a second kind answers it";
        EXPECT_EQ(update->GetBoard(), &board);
        EXPECT_EQ(update->GetItems(), items);
    }
}
