/*
 * Runs the connector command on the fixture's board of four cards and reads the outcome back from
 * the board and from the fixture's logs. A test sets the connectors and the selection, executes
 * the command, then compares the remaining links, their caps, the undo actions opened and the
 * tokens requested. Setup goes through the same board as the command, so the logs a test counts
 * are emptied between setup and execution. Connecting depends on the order of the beats, while
 * disconnecting depends on which ends or which clicked item are named.
 */
#include "board/ruru/QSInsertConnectorCommand.h"

#include "board/clipboard/QSListItemStream.h"
#include "board/model/QSBoardCommandNumbers.h"
#include "board/ruru/RuruEditFixture.h"
#include "script/document/QSScript.h"

#include <gtest/gtest.h>

using qs::test::Calls;
using qs::test::RuruEditTest;
using qs::test::TokenRecorder;

namespace QSBC = QSBoardCommands;

// Adds to the fixture a way to replace the whole set of connectors and a way to read their caps.
// Connectors are recognised by item type 6, the type the fixture's Link gives them.
class ConnectorCommandTest : public RuruEditTest {
protected:
    // Every connector gone, then these made, each "from>to".
    void Links(const std::vector<std::pair<std::string, std::string>>& links) {
        for (const QSUUID& id : mBoard->GetItemIDs())
            if (mScript.FindListItem(id)->GetType() == 6)
                mBoard->RemoveItemByID(id);
        // The old connectors are gone by now, so an empty list simply leaves the board without
        // any.
        for (const auto& [from, to] : links)
            Link(from, to);
    }
    using RuruEditTest::Links;
    // Each connector with its caps: "from>to front/end".
    Calls Caps() {
        Calls caps;
        // The result follows the board's own item order, so a comparison with it also checks the
        // order in which connectors were made.
        for (const QSUUID& id : mBoard->GetItemIDs()) {
            const std::shared_ptr<QSListItem> link = mScript.FindListItem(id);
            if (link->GetType() != 6)
                continue;
            // The first peer is the end a connector starts from and the last is the one it leads
            // to; the front cap belongs to the first.
            const auto ends = link->GetAttributeValue(QSListItemKeys::kPeerLinks)->GetValue();
            caps.push_back(NameOf(ends.front()) + ">" + NameOf(ends.back()) + " " +
                           link->GetAttributeValue(QSListItemKeys::kFrontCap)->GetValue() + "/" +
                           link->GetAttributeValue(QSListItemKeys::kEndCap)->GetValue());
        }
        return caps;
    }
};

TEST_F(ConnectorCommandTest, ConnectLinksTheFirstBeatToEachOtherWithTheCommandsCaps) {
    // The caps are written front/end. With c leading, "Arrow/None" puts the arrow at c's end of
    // both connectors.
    struct Case {
        int command;
        const char* caps;
    } cases[] = {
        {QSBC::kConnect, "None/None"},
        {QSBC::kConnectArrow, "Arrow/None"},
        {QSBC::kConnectReverseArrow, "None/Arrow"},
        {QSBC::kConnectBothArrows, "Arrow/Arrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Connectors left by the previous case would otherwise appear in Caps() beside the new
        // ones.
        Links({});
        mUndo.clear();
        mEvents.clear();
        // The selection is newest first: c leads.
        Select({"a", "b", "c"});
        // Emptied after the selection is made, so that the count below covers the requests of
        // Execute alone.
        mTokens.mRequested.clear();
        QSInsertConnectorCommand command(mBoard.get(), c.command, nullptr);
        EXPECT_TRUE(command.Execute());
        const std::string caps = c.caps;
        // The leading beat is joined to the others in selection order, newest first: b before a.
        // There is no connector between a and b.
        EXPECT_EQ(Caps(), (Calls{"c>b " + caps, "c>a " + caps}));
        // Both connectors share one undo action, though each asks for its own token.
        EXPECT_EQ(mUndo, Calls{"action 1050"});
        EXPECT_EQ(mTokens.Count("PasteItem"), 2);
        EXPECT_EQ(mEvents, (Calls{"ConnectBeat", "ConnectBeat", "ConnectBeat"}));
        // With several connectors made, the identifier reported is that of the last one, c>a.
        EXPECT_EQ(command.GetMadeID(), mBoard->FindPeerLink(Find("c"), Find("a"))->GetID());
    }
}

// A collaborator receives the new connector as the token carries it when it completes.
class CapsAtCompletion : public TokenRecorder {
public:
    // The handler is attached before the token is passed on, because the base call may already
    // complete it.
    bool RequestToken(QSDisplayBoardBase* target, QSBaseToken& token) override {
        if (token.GetName() == "PasteItem")
            token.SetCompletionHandler([this](QSBaseToken& done) {
                // The cast relies on "PasteItem" tokens being of this type, with the item stream
                // as parameter 0. The cap is read inside the handler, so it is the value at
                // completion and not the one at the request.
                const auto& carried = static_cast<QSSubscriberDelegateToken<QSDisplayBoard>&>(done);
                const auto* stream =
                    static_cast<const QSListItemStream*>(carried.GetParam(0).GetValue());
                mCaps.push_back(stream->GetListItem()
                                    ->GetAttributeValue(QSListItemKeys::kFrontCap)
                                    ->GetValue());
            });
        return TokenRecorder::RequestToken(target, token);
    }
    Calls mCaps;
};

TEST_F(ConnectorCommandTest, ANewConnectorCarriesItsCapsWhenItsTokenCompletes) {
    CapsAtCompletion tokens;
    mBoard->SetCommandDelegate(&tokens);
    Select({"a", "b"});
    QSInsertConnectorCommand(mBoard.get(), QSBC::kConnectArrow, nullptr).Execute();
    // The local recorder dies at the end of this test, before the fixture's destructor runs, so
    // the board is given back a delegate that lives longer.
    mBoard->SetCommandDelegate(&mTokens);
    // A single entry means one token completed. Caps applied only after completion would come too
    // late to be recorded here.
    EXPECT_EQ(tokens.mCaps, Calls{"Arrow"});
}

TEST_F(ConnectorCommandTest, ConnectTakesItsOwnBeatsBeforeTheSelectionAndNeedsTwo) {
    Select({"a", "b"});
    QSInsertConnectorCommand own(mBoard.get(), QSBC::kConnect, nullptr);
    // Beats added to the command lead in the order they were added, so d comes first; in a
    // selection the last one named leads.
    own.AddItem(Find("d"));
    own.AddItem(Find("c"));
    own.Execute();
    EXPECT_EQ(Links(), Calls{"d>c"});

    // With one beat there is nothing to join: the earlier d>c stays the only connector and the
    // made identifier stays nil.
    Select({"a"});
    QSInsertConnectorCommand alone(mBoard.get(), QSBC::kConnect, nullptr);
    alone.Execute();
    EXPECT_EQ(Links(), Calls{"d>c"});
    EXPECT_TRUE(alone.GetMadeID().is_nil());
}

TEST_F(ConnectorCommandTest, DisconnectRemovesWhatTheSelectionOrTheClickedItemNames) {
    // Each case starts from the chain a>b, b>c, c>d. With a, b and d selected only a>b has both
    // ends in the selection, so it alone goes. With a and d no connector joins the two, so those
    // touching either one go, leaving b>c.
    struct Case {
        const char* what;
        std::vector<std::string> selected;
        const char* clicked;
        Calls left;
    } cases[] = {
        {"one beat: all of its connectors", {"b"}, nullptr, {"c>d"}},
        {"nothing selected: the clicked beat's", {}, "c", {"a>b"}},
        {"nothing selected: the clicked connector", {}, "c>d", {"a>b", "b>c"}},
        {"several: those between them", {"a", "b", "d"}, nullptr, {"b>c", "c>d"}},
        {"several without any between: each one's", {"a", "d"}, nullptr, {"b>c"}},
        {"nothing at all", {}, nullptr, {"a>b", "b>c", "c>d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Links({{"a", "b"}, {"b", "c"}, {"c", "d"}});
        Select(c.selected);
        std::shared_ptr<QSListItem> clicked;
        if (c.clicked != nullptr) {
            const std::string name = c.clicked;
            // A name with '>' stands for a connector. The fixed positions work because card names
            // are one letter: "c>d" gives "c" and "d".
            if (name.find('>') == std::string::npos) {
                clicked = mScript.FindListItem(Find(name));
            } else {
                const QSUUID from = Find(name.substr(0, 1));
                const QSUUID to = Find(name.substr(2));
                clicked = mScript.FindListItem(mBoard->FindPeerLink(from, to)->GetID());
            }
        }
        mUndo.clear();
        mTokens.mRequested.clear();
        QSInsertConnectorCommand(mBoard.get(), QSBC::kDisconnect, clicked).Execute();
        EXPECT_EQ(Links(), c.left);
        // One removal token is expected for each connector gone: selecting b leaves one of three,
        // so two tokens.
        EXPECT_EQ(mTokens.Count("RemoveItem"), static_cast<int>(3 - c.left.size()));
        // The action is opened even when nothing is removed, as in the last case.
        EXPECT_EQ(mUndo, Calls{"action 1051"});
    }
}
