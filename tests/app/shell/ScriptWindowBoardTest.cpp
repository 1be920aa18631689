// The Board menu of a script's window, chosen as the writer chooses it: its items act on the Ruru
// Rired when its pane is in front, each new beat below the card selected last, and are off while
// the script pane is, where Edit ▸ Insert Image… and View's zoom steps act on the script.
#include "app/shell/QKSPDocument.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/qt/QKItemBox.h"
#include "board/qt/QKTextEditControl.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/lists/QSListItem.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "views/qt/edit/QKRozavControl.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// BoardItem compares these numbers with the tag property of the menu's actions. They must equal
// the tags the window gives its Board items, or the lookup returns null and the tests stop at
// their null checks.
constexpr int32_t kNewBeat = 2800;
constexpr int32_t kNewBeatFromImage = 5013;
constexpr int32_t kBoardZoom50 = 13123;

class ScriptWindowBoardTest : public DocumentWindowFixture {
protected:
    ScriptWindowBoardTest() {
        // The tests save and reopen the script, so they work on a copy and leave the shared test
        // data as it was. Without copy options, copy_file throws if radio.qsx already exists in
        // the folder.
        fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "menu-walk.qsx", Script());
    }
    fs::path Script() const { return mFolder.Path() / "radio.qsx"; }

    // The Board menu's item of the command, in the menu or its submenus.
    static QAction* BoardItem(QKQuillstoneDocumentWindow& window, int32_t command) {
        // The search is limited to the Board menu because Edit has an item with the same command
        // as kNewBeatFromImage. A search of the whole window could return that one instead.
        QMenu* board = window.menuWithTag(QKQuillstoneDocumentWindow::kBoardMenuTag);
        QList<QMenu*> menus = board->findChildren<QMenu*>();
        // findChildren returns only descendants, so the Board menu itself has to be added for its
        // own items to be searched.
        menus.prepend(board);
        for (QMenu* menu : menus) {
            // An action without the tag property reads as 0 here, so a command of 0 would match
            // the first untagged item or separator.
            for (QAction* item : menu->actions())
                if (item->property(QKNSWindow::kTagProperty).toInt() == command)
                    return item;
        }
        return nullptr;
    }
    // Null when the script has no board at this place or it is of another type; callers assert on
    // the result before using it.
    static std::shared_ptr<QSDisplayBoard> RuruRiredOf(QKSPDocument& document) {
        return std::dynamic_pointer_cast<QSDisplayBoard>(
            document.GetSPDocument().GetScript().GetBoard(1, 0));
    }
    static int ObjectsIn(QSRozavText& text) {
        int count = 0;
        text.Embedded().VisitEmbeddedRefs(QSDirection::kForward, {0, text.GetTextLength()},
                                          [&count](const QSRozavEmbeddedRef&, int) { ++count; });
        return count;
    }
    // Brings the Ruru Rired's pane to the front, as View ▸ Ruru Rired does.
    static void ShowRuruRired(QKSPDocument& document) {
        // A failed ASSERT in this helper returns from the helper only, and the calling test runs
        // on. The helper has to return void for ASSERT to compile.
        ASSERT_TRUE(Choose(document, WindowOf(document).itemWithTag(kQSOtherViewCommand)));
        QCoreApplication::processEvents();
    }
};

TEST_F(ScriptWindowBoardTest, TheBoardsItemsAreOffInTheScriptPane) {
    QKSPDocument* document = Open<QKSPDocument>(Script());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    // Focus in the script's text view shows that the script pane is in front, the condition under
    // which the items have to be off.
    ASSERT_NE(qobject_cast<QKRozavTextView*>(window.focusWidget()), nullptr);
    const std::string text = TextOf(*document);
    for (const int32_t command : {kNewBeat, kNewBeatFromImage, kBoardZoom50}) {
        SCOPED_TRACE(command);
        QAction* item = BoardItem(window, command);
        ASSERT_NE(item, nullptr);
        // Validation covers how the menu shows the item; performItem below covers the command
        // being refused even when it is called without that check.
        EXPECT_FALSE(QKMenuValidation::ValidateItem(*item, &window));
        EXPECT_FALSE(window.performItem(item));
    }
    EXPECT_EQ(TextOf(*document), text);
    // An unchanged text would not reveal a picture panel that opened and was then dismissed, so
    // the log is searched as well.
    EXPECT_TRUE(std::none_of(mLog.begin(), mLog.end(), [](const std::string& entry) {
        return entry.starts_with("open panel");
    })) << "no picture was asked for";
    // Edit's item of the same command is the script's.
    EXPECT_TRUE(QKMenuValidation::ValidateItem(*window.itemWithTag(kQSInsertImageCommand),
                                               &window));
}

TEST_F(ScriptWindowBoardTest, NewBeatsHideNoCardAndOneFromAnImageShowsIt) {
    QKSPDocument* document = Open<QKSPDocument>(Script());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    ShowRuruRired(*document);
    const std::shared_ptr<QSDisplayBoard> board = RuruRiredOf(*document);
    ASSERT_NE(board, nullptr);
    // Each new card stands at the left, below the one before, whether that one is still
    // selected or a click on the free board took the selection away.
    const auto newCard = [&](int32_t command, const QSGenericRect<int>* above) {
        // A lambda that returns a value can't use ASSERT, so failures here are recorded and the
        // run goes on. With nothing selected the result is the nil ID, which the callers test for
        // before they look up the card.
        const QSUUID made = [&] {
            EXPECT_TRUE(Choose(*document, BoardItem(window, command)));
            QCoreApplication::processEvents();
            const std::deque<QSUUID> selected = board->GetSelectedItemIDs();
            EXPECT_EQ(selected.size(), 1u) << "the new card is selected";
            return selected.empty() ? QSUUIDTools::Nil() : selected.front();
        }();
        const std::shared_ptr<QSItem> card = board->FindItem(made);
        EXPECT_NE(card, nullptr);
        if (card && above != nullptr) {
            EXPECT_EQ(card->GetRect().x, above->x);
            // Touching edges pass: below a card at y 100 with height 80, the new one may start at
            // 180 or lower, but not at 179.
            EXPECT_GE(card->GetRect().y, above->y + above->height);
        }
        return made;
    };

    const QSUUID first = newCard(kNewBeat, nullptr);
    ASSERT_FALSE(first.is_nil());
    const QSGenericRect<int> firstFrame = board->FindItem(first)->GetRect();
    // The second card is made with nothing selected and the third while the second is still
    // selected, so both cases of the placement are covered.
    board->UnSelectAllItems();
    const QSUUID second = newCard(kNewBeat, &firstFrame);
    ASSERT_FALSE(second.is_nil());
    const QSGenericRect<int> secondFrame = board->FindItem(second)->GetRect();

    const fs::path picture = mFolder.Path() / "fader.png";
    QImage fader(40, 30, QImage::Format_RGB32);
    fader.fill(Qt::darkCyan);
    ASSERT_TRUE(fader.save(QString::fromStdString(picture.string())));
    // The answer to the open panel has to be in place before the command runs, since the panel is
    // asked for while the command is carried out.
    mDialogs->mOpenChoice = {picture.string()};
    const QSUUID third = newCard(kNewBeatFromImage, &secondFrame);
    ASSERT_FALSE(third.is_nil());
    // The same ID leads to two objects: FindItem gives the card with its frame on the board,
    // FindListItem the beat with its title and content.
    const std::shared_ptr<QSListItem> beat = board->FindListItem(third);
    const auto* content = beat->GetAttributeValue(QSListItemKeys::kContent);
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->GetValue(), nullptr);
    const std::shared_ptr<QSRozavText> body = content->GetValue()->GetSharedText();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(ObjectsIn(*body), 1) << "the picture is in the new beat";
    EXPECT_EQ(ObjectsIn(*document->GetRozavDocument()->GetRozavText()), 0)
        << "and not in the script";
    // The card on the board shows its body with the picture.
    const QList<QKItemBox*> boxes = window.findChildren<QKItemBox*>();
    const auto shown = std::find_if(boxes.begin(), boxes.end(), [&third](QKItemBox* box) {
        return box->GetID() == third;
    });
    ASSERT_NE(shown, boxes.end());
    // The cast gives null both when the box has no control for the content and when that control
    // is of another kind.
    auto* field = qobject_cast<QKRozavControl*>(
        (*shown)->ControlForAttributeName(QSListItemKeys::kContent.GetName()));
    ASSERT_NE(field, nullptr) << "the card shows no body";
    ASSERT_NE(field->textEdit().GetRozavText(), nullptr);
    // The count is taken from the text held by the card's own editor, as the beat's text checked
    // above doesn't prove that the card displays the picture.
    EXPECT_EQ(ObjectsIn(*field->textEdit().GetRozavText()), 1);
}

TEST_F(ScriptWindowBoardTest, ACardsTitleBeingTypedAsksBeforeClosingAndSavesWithTheScript) {
    QKSPDocument* document = Open<QKSPDocument>(Script());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    ShowRuruRired(*document);
    const std::shared_ptr<QSDisplayBoard> board = RuruRiredOf(*document);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Choose(*document, BoardItem(window, kNewBeat)));
    QCoreApplication::processEvents();
    ASSERT_EQ(board->GetSelectedItemIDs().size(), 1u);
    const QSUUID card = board->GetSelectedItemIDs().front();
    // Making the beat changes the document. Saving first gives a clean start, so that a modified
    // state further down can come only from the typing.
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "saveDocument")));
    ASSERT_FALSE(document->IsModified());

    const QList<QKItemBox*> boxes = window.findChildren<QKItemBox*>();
    const auto shown = std::find_if(boxes.begin(), boxes.end(),
                                    [&card](QKItemBox* box) { return box->GetID() == card; });
    ASSERT_NE(shown, boxes.end());
    auto* title = qobject_cast<QKTextEditControl*>(
        (*shown)->ControlForAttributeName(QSListItemKeys::kTitle.GetName()));
    ASSERT_NE(title, nullptr);
    board->FindItem(card)->SetEditState(title->editControlID());
    title->setFocus();
    // With the caret at the end, the typed letters are added to whatever title the new beat has.
    // The check further down therefore looks for "Dawn" within the title and not for an equal
    // string.
    title->setSelectionToEnd();
    QTest::keyClicks(title, "Dawn");
    // Nothing is in the card's beat yet, nor in the history: the window still knows of it.
    EXPECT_TRUE(document->IsModified());
    mDialogs->mPress = "Cancel";
    // Clearing the log leaves only what the closing adds, so exactly one question can be expected.
    mLog.clear();
    EXPECT_FALSE(window.close());
    EXPECT_EQ(QuestionsOf(mLog).size(), 1u);
    EXPECT_TRUE(window.isVisible());

    // Return ends the editing and moves the title from the control into the beat, where the next
    // lines read it and the save can write it.
    QTest::keyClick(title, Qt::Key_Return);
    const std::string typed =
        board->FindListItem(card)->GetAttributeValue(QSListItemKeys::kTitle)->GetValue();
    ASSERT_NE(typed.find("Dawn"), std::string::npos) << typed;
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "saveDocument")));
    EXPECT_FALSE(document->IsModified());
    // Closing first makes the second Open read the file from disk. From here on, the window, title
    // and boxes of the first opening are not used again.
    Close(*document);

    document = Open<QKSPDocument>(Script());
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->IsModified());
    const std::shared_ptr<QSDisplayBoard> reopened = RuruRiredOf(*document);
    ASSERT_NE(reopened, nullptr);
    // Finding the beat by the ID it had before closing shows that IDs are kept in the saved file.
    ASSERT_NE(reopened->FindListItem(card), nullptr);
    EXPECT_EQ(reopened->FindListItem(card)->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(),
              typed);
}

} // namespace
