#include "board/xml/QSXMLDisplayBoardsNode.h"

#include "board/items/QSRozovEdoBeatItem.h"
#include "board/model/QSItem.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptBoardFactory.h"
#include "support/xml/documents/XMLDocumentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <string>

using namespace qs::test;

namespace {

using Rect = QSGenericRect<int>;

constexpr const char* kFirst = "11111111-1111-4111-8111-111111111111";
constexpr const char* kSecond = "22222222-2222-4222-8222-222222222222";
constexpr const char* kBoardID = "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa";

class QSXMLDisplayBoardsNodeTest : public XMLDocumentTest {
protected:
    static std::shared_ptr<QSBeatDisplayBoard> RuruRiredOf(QSSPDocument& document) {
        return std::dynamic_pointer_cast<QSBeatDisplayBoard>(
            document.GetScript().GetBoard(QSScriptBoardFactory::kRuruRired, 0));
    }
    static Rect FrameOf(const QSBeatDisplayBoard& board, const char* id) {
        const std::shared_ptr<QSItem> card = board.FindItem(QSUUIDTools::FromString(id));
        return card ? card->GetRect() : Rect(-1, -1, -1, -1);
    }
    // The fixture read into the document, and what it saves.
    std::string ReadAndSave(ScriptDocument& document, const std::string& fixture) {
        document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(fixture))));
        document.Get().SaveToFile(File("saved.qsx"));
        return mFolder.ReadFile("saved.qsx");
    }
};

} // namespace

TEST_F(QSXMLDisplayBoardsNodeTest, TwoBeatsReadBackAtTheirPlacesAndSaveByteForByte) {
    ScriptDocument document;
    const std::string saved = ReadAndSave(document, "two-beats.qsx");
    const auto board = RuruRiredOf(document.Get());
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->IsInitialized());
    EXPECT_EQ(QSUUIDTools::ToString(board->GetSubscriberID()), kBoardID);
    EXPECT_EQ(document.Get().GetScript().GetListType(board->GetSubscriberID()), 0);
    EXPECT_EQ(board->GetItemCount(), 2);
    EXPECT_EQ(FrameOf(*board, kFirst), Rect(40, 80, 240, 100));
    EXPECT_EQ(FrameOf(*board, kSecond), Rect(400, 80, 300, 140));
    EXPECT_EQ(board->GetZoomLevel(), 75.0);
    EXPECT_EQ(board->GetStoredScrollPosition(), QSGenericPoint<int>(120, 60));
    EXPECT_EQ(saved, Fixture("two-beats-saved.qsx"));

    ScriptDocument again;
    EXPECT_EQ(ReadAndSave(again, "two-beats-saved.qsx"), saved);
}

TEST_F(QSXMLDisplayBoardsNodeTest, OutOfRangeValuesLeaveTheBoardAndPlaceTheirCards) {
    ScriptDocument document;
    const std::string saved = ReadAndSave(document, "board-settings-out-of-range.qsx");
    const auto board = RuruRiredOf(document.Get());
    ASSERT_NE(board, nullptr);
    // The malformed identifier gives way to the board's own.
    EXPECT_FALSE(board->GetSubscriberID().is_nil());
    EXPECT_EQ(board->GetSubscriberID(), document.Get().GetScript().GetListID(0));
    EXPECT_EQ(board->GetZoomLevel(), 150.0);
    // A minus sign makes no point.
    EXPECT_EQ(board->GetStoredScrollPosition(), QSGenericPoint<int>(0, 0));
    EXPECT_EQ(board->GetDisplayArea(), Rect(0, 0, 24000, 10000));
    // Without a width, and past the bounds, the board places the card down its diagonal; at the
    // bounds the frame is taken under the rule of the Ruru Rired's cards (never left of the
    // origin, at most 1000 across, at least its grid down with the bottom edge kept), and a
    // repeated card keeps its first frame.
    EXPECT_EQ(FrameOf(*board, kFirst), Rect(32, 32, 240, 100));
    EXPECT_EQ(FrameOf(*board, kSecond), Rect(64, 64, 240, 100));
    EXPECT_EQ(FrameOf(*board, "33333333-3333-4333-8333-333333333333"), Rect(0, 999965, 1000, 40));
    EXPECT_EQ(board->GetItemCount(), 3);
    const std::string expected =
        "<DisplayBoard Height=\"10000\" Id=\"" + QSUUIDTools::ToString(board->GetSubscriberID()) +
        "\" ScrollOrigin=\"0,0\" Type=\"Beat\" Width=\"24000\" ZoomLevel=\"150.000\">";
    EXPECT_NE(saved.find(expected), std::string::npos) << saved;
}

// Boards whose first layout moves what the file says, read, saved, read again and saved again:
// the second save writes what the first did.
TEST_F(QSXMLDisplayBoardsNodeTest, ABoardLaidOutOnReadingSavesTheSameTwice) {
    const struct {
        const char* file;
        Rect firstCard;
    } cases[] = {
        // A connector listed before its cards lies between them as they end up.
        {"connector-before-its-cards.qsx", Rect(400, 400, 240, 100)},
        // A card too narrow for its place by the board's edge, beside a placed card and joined
        // to it by a connector without a frame, stays on the board.
        {"connector-to-a-narrow-card.qsx", Rect(0, 80, 180, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptDocument document;
        const std::string saved = ReadAndSave(document, c.file);
        const auto board = RuruRiredOf(document.Get());
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(FrameOf(*board, kFirst), c.firstCard);

        mFolder.WriteFile("first-save.qsx", saved);
        ScriptDocument again;
        again.Get().ReadXMLFile(File("first-save.qsx"));
        again.Get().SaveToFile(File("second-save.qsx"));
        EXPECT_EQ(mFolder.ReadFile("second-save.qsx"), saved);
    }
}

TEST_F(QSXMLDisplayBoardsNodeTest, BoardsTheScriptLacksAreKeptAsReadAfterItsOwn) {
    ScriptDocument document;
    const std::string saved = ReadAndSave(document, "boards-the-script-lacks.qsx");
    const auto board = RuruRiredOf(document.Get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(QSUUIDTools::ToString(board->GetSubscriberID()), kBoardID);
    // A level that is no number leaves the zoom; a second Ruru Rired is none of this board's.
    EXPECT_EQ(board->GetZoomLevel(), 100.0);
    EXPECT_EQ(FrameOf(*board, kFirst), Rect(40, 80, 240, 100));
    // The Rozov Edo takes its identifier, height and beat; its width and scene cards come from
    // the script.
    const auto strip = std::dynamic_pointer_cast<QSRozovEdoDisplayBoard>(
        document.Get().GetScript().GetBoard(QSScriptBoardFactory::kRozovEdo, 0));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(QSUUIDTools::ToString(strip->GetSubscriberID()),
              "bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb");
    EXPECT_EQ(strip->GetContentArea().height, 800);
    EXPECT_EQ(strip->GetBeatIDs(), std::list<QSUUID>{QSUUIDTools::FromString(kFirst)});
    EXPECT_EQ(saved, Fixture("boards-the-script-lacks-saved.qsx"));

    ScriptDocument again;
    EXPECT_EQ(ReadAndSave(again, "boards-the-script-lacks-saved.qsx"), saved);
}

// The strip lays its beats out by their page goals, so a file names them alone; a beat without
// a goal or a paragraph has no place on the strip and is not named again.
TEST_F(QSXMLDisplayBoardsNodeTest, TheStripKeepsTheBeatsAFileShowsOnItInTheirOrder) {
    ScriptDocument document;
    const std::string saved = ReadAndSave(document, "strip-beats.qsx");
    QSScript& script = document.Get().GetScript();
    const auto strip = std::dynamic_pointer_cast<QSRozovEdoDisplayBoard>(
        script.GetBoard(QSScriptBoardFactory::kRozovEdo, 0));
    ASSERT_NE(strip, nullptr);
    const QSUUID first = QSUUIDTools::FromString(kFirst);
    const QSUUID second = QSUUIDTools::FromString(kSecond);
    const QSUUID loose = QSUUIDTools::FromString("33333333-3333-4333-8333-333333333333");
    EXPECT_EQ(strip->GetBeatIDs(), (std::list<QSUUID>{second, first}));
    // The midpoint is on the strip alone, the loose idea on the Ruru Rired alone.
    const std::shared_ptr<QSItem> midpoint = strip->FindItem(second);
    ASSERT_NE(midpoint, nullptr);
    EXPECT_EQ(midpoint->GetItemType(), QSRozovEdoBeatItem::kItemType);
    EXPECT_EQ(RuruRiredOf(document.Get())->FindItem(second), nullptr);
    EXPECT_EQ(strip->FindItem(loose), nullptr);
    EXPECT_EQ(FrameOf(*RuruRiredOf(document.Get()), "33333333-3333-4333-8333-333333333333"),
              Rect(400, 80, 240, 100));

    const std::string board = "<DisplayBoard Height=\"75\" Id=\"bbbbbbbb-bbbb-4bbb-8bbb-"
                              "bbbbbbbbbbbb\" ScrollOrigin=\"0,0\" Type=\"RozovEdo\" "
                              "Width=\"2000\" ZoomLevel=\"100.000\">\n"
                              "      <Item Id=\"" +
                              std::string(kSecond) + "\"/>\n      <Item Id=\"" + kFirst +
                              "\"/>\n    </DisplayBoard>";
    EXPECT_NE(saved.find(board), std::string::npos) << saved;

    mFolder.WriteFile("first-save.qsx", saved);
    ScriptDocument again;
    again.Get().ReadXMLFile(File("first-save.qsx"));
    again.Get().SaveToFile(File("second-save.qsx"));
    EXPECT_EQ(mFolder.ReadFile("second-save.qsx"), saved);
}

// A strip that keeps its first settings is still written once it shows a beat, and the beat is
// on it again after the file is opened.
TEST_F(QSXMLDisplayBoardsNodeTest, AStripWithItsFirstSettingsIsWrittenOnceItShowsABeat) {
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath("two-beats.qsx"))));
    document.Get().SaveToFile(File("before.qsx"));
    EXPECT_EQ(mFolder.ReadFile("before.qsx").find("Type=\"RozovEdo\""), std::string::npos);

    QSScript& script = document.Get().GetScript();
    const auto strip = std::dynamic_pointer_cast<QSRozovEdoDisplayBoard>(
        script.GetBoard(QSScriptBoardFactory::kRozovEdo, 0));
    ASSERT_NE(strip, nullptr);
    const QSUUID first = QSUUIDTools::FromString(kFirst);
    ASSERT_GE(script.SetListItemPageGoal(first, 4, nullptr, 8), 0);
    ASSERT_FALSE(strip->AddBeatCard(script.FindListItem(first)).is_nil());
    document.Get().SetModified(true);
    document.Get().SaveToFile(File("after.qsx"));

    ScriptDocument again;
    again.Get().ReadXMLFile(File("after.qsx"));
    const auto reopened = std::dynamic_pointer_cast<QSRozovEdoDisplayBoard>(
        again.Get().GetScript().GetBoard(QSScriptBoardFactory::kRozovEdo, 0));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetBeatIDs(), std::list<QSUUID>{first});
    EXPECT_EQ(reopened->GetSubscriberID(), strip->GetSubscriberID());
}

// Texts beside elements in a kept board and in a kept section: the line breaks a save puts
// before the elements after them are not added to the texts again at the next save.
TEST_F(QSXMLDisplayBoardsNodeTest, KeptMixedContentSavesTheSameBytesEveryTime) {
    ScriptDocument document;
    const std::string saved =
        ReadAndSave(document, "kept-board-and-section-with-mixed-content.qsx");
    EXPECT_NE(saved.find("<Item Id=\"1\"/>&gt;text\n      <Item Id=\"2\"/>"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("<Almanac>before\n    <Entry/>&gt;between\n    <Entry/>after"),
              std::string::npos)
        << saved;

    mFolder.WriteFile("first-save.qsx", saved);
    ScriptDocument again;
    again.Get().ReadXMLFile(File("first-save.qsx"));
    again.Get().SaveToFile(File("second-save.qsx"));
    EXPECT_EQ(mFolder.ReadFile("second-save.qsx"), saved);
}

TEST_F(QSXMLDisplayBoardsNodeTest, AnIdentifierOfAnotherListLeavesThatList) {
    ScriptDocument document;
    QSScript& script = document.Get().GetScript();
    const QSUUID selection = script.GetListID(QSScript::kSelectionListType);
    std::string text = Fixture("two-beats.qsx");
    text.replace(text.find(kBoardID), std::string(kBoardID).size(),
                 QSUUIDTools::ToString(selection));
    mFolder.WriteFile("selection-id.qsx", text);
    document.Get().ReadXMLFile(File("selection-id.qsx"));
    const auto board = RuruRiredOf(document.Get());
    EXPECT_NE(board->GetSubscriberID(), selection);
    EXPECT_EQ(script.GetListType(selection), QSScript::kSelectionListType);
    EXPECT_EQ(FrameOf(*board, kFirst), Rect(40, 80, 240, 100));
}

TEST_F(QSXMLDisplayBoardsNodeTest, TheBoardsExampleKeepsItsCardsAndLinksAndSavesItsOwnBytes) {
    const std::filesystem::path example =
        std::filesystem::path(QS_SOURCE_DIR) / "examples/boards.qsx";
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(example)));
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
    const auto board = RuruRiredOf(document.Get());
    ASSERT_NE(board, nullptr);
    // Four cards, then the two links between them.
    EXPECT_EQ(board->GetItemCount(), 6);
    EXPECT_EQ(FrameOf(*board, "b1a7c0de-0003-4b0a-8d00-000000000003"), Rect(680, 80, 240, 120));
    EXPECT_EQ(board->GetItemIDs().back(),
              QSUUIDTools::FromString("b1a7c0de-0006-4b0a-8d00-000000000006"));
    document.Get().SetModified(true);
    document.Get().SaveToFile(File("boards.qsx"));
    std::ifstream in(example, std::ios::binary);
    EXPECT_EQ(mFolder.ReadFile("boards.qsx"), std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST_F(QSXMLDisplayBoardsNodeTest, MutatedBoardsAreReadOrRefusedNeverACrash) {
    std::ifstream in(std::filesystem::path(QS_SOURCE_DIR) / "examples/boards.qsx",
                     std::ios::binary);
    const std::string valid{std::istreambuf_iterator<char>(in), {}};
    // The mutations fall on the boards' half of the file.
    const std::string::size_type boards = valid.find("<ListItems>");
    ASSERT_NE(boards, std::string::npos);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const std::string mutated = valid.substr(0, boards) + Mutated(valid.substr(boards), seed);
        mFolder.WriteFile("mutated.qsx", mutated);
        ScriptDocument document;
        try {
            document.Get().ReadXMLFile(File("mutated.qsx"));
            document.Get().SaveToFile(File("saved.qsx"));
        } catch (const QSException& failure) {
            EXPECT_FALSE(failure.GetMessage().empty());
        }
    }
}
