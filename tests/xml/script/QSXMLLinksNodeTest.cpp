#include "xml/script/QSXMLLinksNode.h"

#include "core/notify/QSNotificationCenter.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace qs::test;

namespace {

constexpr const char* kFixture = "script-with-links-to-cards.qsx";

// Null when the paragraph has no run.
const QSSPParagraphRun* RunAt(QSSPText& text, int offset) {
    return text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(offset));
}

std::set<std::string> Targets(const QSSPParagraphRun& run) {
    std::set<std::string> targets;
    for (const auto& [card, link] : run.GetLinks())
        targets.insert(QSUUIDTools::ToString(link.GetTargetUUID()));
    return targets;
}

class QSXMLLinksNodeTest : public XMLDocumentTest {};

} // namespace

// The fixture: a scene heading linked to two cards, a paragraph linked to a card the file lacks,
// one without links, and one whose links have a wrong "Type", none, or an "Id" that is none.
TEST_F(QSXMLLinksNodeTest, ReadLinksAreKeptAndWrittenBackWhileTheirCardsExist) {
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(kFixture))));
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());

    QSSPText& text = *document.Get().GetSPText();
    // "INT. ROOM - DAY\rA card that was deleted.\rNo links.\rLinks that are no links."
    ASSERT_NE(RunAt(text, 0), nullptr);
    EXPECT_EQ(Targets(*RunAt(text, 0)), (std::set<std::string>{
                                            "11111111-1111-4111-8111-111111111111",
                                            "22222222-2222-4222-8222-222222222222"}));
    ASSERT_NE(RunAt(text, 16), nullptr);
    EXPECT_EQ(Targets(*RunAt(text, 16)),
              (std::set<std::string>{"99999999-9999-4999-8999-999999999999"}));
    EXPECT_EQ(RunAt(text, 41), nullptr);
    // The two "ListItem" links without a usable "Id" name fresh identifiers, which no card has.
    const QSSPParagraphRun* malformed = RunAt(text, 51);
    ASSERT_NE(malformed, nullptr);
    EXPECT_EQ(malformed->GetLinks().size(), 2u);
    for (const std::string& target : Targets(*malformed)) {
        EXPECT_NE(target, "11111111-1111-4111-8111-111111111111");
        EXPECT_NE(target, "22222222-2222-4222-8222-222222222222");
    }

    // Links to cards that exist come back as they were read; a paragraph none of whose cards
    // exists has no "Links", so that saving the file opened again gives the same bytes.
    document.Get().SaveToFile(File("saved.qsx"));
    EXPECT_EQ(mFolder.ReadFile("saved.qsx"), Fixture("script-with-links-to-cards-saved.qsx"));
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    QSSPText& againText = *again.Get().GetSPText();
    ASSERT_NE(RunAt(againText, 0), nullptr);
    EXPECT_EQ(Targets(*RunAt(againText, 0)), Targets(*RunAt(text, 0)));
    again.Get().SaveToFile(File("again.qsx"));
    EXPECT_EQ(mFolder.ReadFile("again.qsx"), mFolder.ReadFile("saved.qsx"));
}

TEST_F(QSXMLLinksNodeTest, NotificationsReachTheirObserversAgainOnceTheLinksAreRead) {
    NotificationRecorder recorder({"Links Read"});
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(kFixture))));
    QSNotificationCenter::The().PostNotification("Links Read", nullptr);
    EXPECT_EQ(recorder.mSeen, std::vector<std::string>{"Links Read"});
}

// Links where no paragraph holds them, at the top of the text and inside one another, are read
// as the others are and harm nothing.
TEST_F(QSXMLLinksNodeTest, LinksOutsideAParagraphAreReadWithoutHarm) {
    mFolder.WriteFile(
        "stray.qsx",
        "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content><Links><Link "
        "Type=\"ListItem\" Id=\"11111111-1111-4111-8111-111111111111\"><Link Type=\"ListItem\"/>"
        "</Link></Links><Paragraph Type=\"Action\"><Text>Here.</Text></Paragraph><Link/></Content>"
        "<ListItems><ListItem Id=\"11111111-1111-4111-8111-111111111111\" Type=\"Beat\"/>"
        "</ListItems></Quillstone>");
    ScriptDocument document;
    document.Get().ReadXMLFile(File("stray.qsx"));
    EXPECT_EQ(document.Get().GetSPText()->GetText(qs::textinterface::range::DOCUMENT, 0), "Here.");
    document.Get().SaveToFile(File("saved.qsx"));
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    again.Get().SaveToFile(File("again.qsx"));
    EXPECT_EQ(mFolder.ReadFile("again.qsx"), mFolder.ReadFile("saved.qsx"));
}
