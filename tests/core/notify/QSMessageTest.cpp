#include "core/notify/QSMessage.h"

#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSScriptNoteMessages.h"
#include "core/notify/QSSubject.h"

#include <gtest/gtest.h>

#include <memory>

// Observers tell the kinds apart by name and, within a family, by the status or update text.
TEST(QSMessage, EveryKindAnswersItsName) {
    const QSUUID id = QSUUIDTools::Generate();
    QSSceneTableRow row;
    row.mKind = 3;
    struct Case {
        std::shared_ptr<QSMessage> message;
        const char* name;
    };
    const Case cases[] = {
        {std::make_shared<QSGenericMessage>("Doc Modified", "p"), "Doc Modified"},
        {std::make_shared<QSWatermarkChangedMessage>("DRAFT"), "Watermark Changed"},
        {std::make_shared<QSTabKeyMessage>(true), "Tab Key Received"},
        {std::make_shared<QSNavigateSceneMessage>(4), "navigate scene"},
        {std::make_shared<QSSelectSceneMessage>(-1), "Navigator Selected Scene"},
        {std::make_shared<QSSelectScriptNoteMessage>(2), "Select ScriptNote"},
        {std::make_shared<QSNavigateScriptNoteMessage>(2), "Navigate ScriptNote"},
        {std::make_shared<QSNavigateScriptNoteNoScrollMessage>(2),
         "Navigate ScriptNote, no scroll"},
        {std::make_shared<QSSelectCharacterArcMessage>("ANNA"), "Select Character Arc"},
        {std::make_shared<QSSelectActElementMessage>(), "Act Element Selected In Navigator"},
        {std::make_shared<QSNavigateParagraphMessage>(row), "navigate paragraph"},
        {std::make_shared<QSSelectParagraphMessage>(row), "select paragraph"},
        {std::make_shared<QSBeatAddedMessage>(id), "Beat Status Changed"},
        {std::make_shared<QSBeatRemovedMessage>(), "Beat Status Changed"},
        {std::make_shared<QSUpdateBoardAddItemMessage>(std::list<QSUUID>{id}, nullptr),
         "Update Boards"},
        {std::make_shared<QSUpdateBoardDragItemsMessage>(std::list<QSUUID>{}, nullptr, 9),
         "Update Boards"},
        {std::make_shared<QSDidUpdateItem>(id, id), "Did update ListItem"},
        {std::make_shared<QSShowLinkMessage>(nullptr), "Show Linked List Item"},
        {std::make_shared<QSScriptNoteDeletedMessage>(1), "ScriptNote Deleted"},
        {std::make_shared<QSDidShowScriptNoteDialogMessage>(1), "Did Show ScriptNote Dialog"},
        {std::make_shared<QSCloseScriptNotePopoverMessage>(1), "Close Script Note Popover"},
        {std::make_shared<QSBeatSelectionChangedMessage>(), "Board Item Selection Changed"},
        {std::make_shared<QSClearBufferedMessages>(nullptr, std::vector<std::string>{}),
         "Clear the Messages Specified in This Message"},
        {std::make_shared<QSSprintProgressMessage>("10 min", true),
         "Sprint Progress Updated Message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message->GetName(), c.name);
    }
    EXPECT_EQ(cases[0].message->GetParam(), "p");
    EXPECT_EQ(cases[1].message->GetParam(), "");
}

TEST(QSMessage, FamiliesDifferInTheirStatusAndUpdateTexts) {
    const QSUUID id = QSUUIDTools::Generate();
    QSBeatAddedMessage added(id);
    QSBeatRemovedMessage removed(std::list<QSUUID>{id, id});
    EXPECT_EQ(added.GetName(), removed.GetName());
    EXPECT_EQ(added.GetStatus(), "Beat Status Changed: Added");
    EXPECT_EQ(removed.GetStatus(), "Beat Status Changed: Removed");
    EXPECT_EQ(QSBeatSubToMessage().GetStatus(), "Beat Status Changed: SubTo changed");
    EXPECT_EQ(added.GetItems(), std::list<QSUUID>{id});
    EXPECT_EQ(removed.GetItems().size(), 2u);

    QSSubject board;
    const std::list<QSUUID> items{id};
    struct Case {
        std::shared_ptr<QSUpdateBoardMessage> message;
        const char* update;
    };
    const Case cases[] = {
        {std::make_shared<QSUpdateBoardAddItemMessage>(items, &board), "Update Boards: Add"},
        {std::make_shared<QSUpdateBoardRemoveItemMessage>(items, &board), "Update Boards: Remove"},
        {std::make_shared<QSUpdateBoardDisplayChangeItemMessage>(items, &board),
         "Update Boards: Display Changed"},
        {std::make_shared<QSUpdateBoardSubToItemMessage>(items, &board),
         "UpdateBoards: SubordinateTo Changed"},
        {std::make_shared<QSUpdateBoardInvalidateDisplayMessage>(items, &board),
         "Update Boards: Invalidate Display"},
        {std::make_shared<QSUpdateBoardDragItemsMessage>(items, &board, 7),
         "Update Boards: Items Dragged"},
        {std::make_shared<QSUpdateBoardShowBoardItem>(items, &board),
         "UpdateBoards: ShowBoardItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.update);
        EXPECT_EQ(c.message->GetUpdate(), c.update);
        EXPECT_EQ(c.message->GetBoard(), &board);
        EXPECT_EQ(c.message->GetItems(), items);
    }
}
