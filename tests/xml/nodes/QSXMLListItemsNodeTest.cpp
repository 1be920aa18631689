/*
 * Feeds list items to the XML node in two ways, through whole script documents read from a fixture
 * file and through a small tree parsed in place, and checks what arrives in the script. The
 * document tests go on to save what was read and look at the text of the ListItems section. A
 * second read and save must then reproduce the first saved file byte for byte. Id turns one digit
 * into a whole identifier and Value unwraps an attribute, so that the expectations can name items
 * and keys briefly.
 */
#include "xml/nodes/QSXMLListItemsNode.h"

#include "core/lists/QSListItem.h"
#include "enginetext/text/QSRozavText.h"
#include "core/lists/QSValueBase.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;
using namespace QSListItemKeys;
namespace range = qs::textinterface::range;

namespace {

constexpr const char* kFixture = "script-with-beats-and-a-connector.qsx";

// Fills every place but the hyphens with the digit, then puts back the characters at 14 and 19,
// which open the third and fourth groups, so that the text keeps the form of a version 4 UUID.
// Id('1') is 11111111-1111-4111-8111-111111111111, the identifier that the saved XML below spells
// out.
QSUUID Id(char digit) {
    std::string text = "00000000-0000-4000-8000-000000000000";
    for (char& c : text)
        if (c != '-')
            c = digit;
    text[14] = '4';
    text[19] = '8';
    return QSUUIDTools::FromString(text);
}

// Dereferences what the item returns for the key without a check, so use it only for keys the item
// is expected to hold.
template <typename T> T Value(const QSListItem& item, const QSAttributeKey<T>& key) {
    return item.GetAttributeValue(key)->GetValue();
}

class QSXMLListItemsNodeTest : public XMLDocumentTest {};

} // namespace

TEST_F(QSXMLListItemsNodeTest, BeatsAndConnectorsReachTheScriptsLists) {
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(kFixture))));
    QSScript& script = document.Get().GetScript();
    // Whole orders are compared, so an extra, missing or misplaced item fails here and not only in
    // the lookups below.
    EXPECT_EQ(script.GetList(1)->GetOrder(), (std::list<QSUUID>{Id('1'), Id('2'), Id('3')}));
    EXPECT_EQ(script.GetList(3)->GetOrder(), (std::list<QSUUID>{Id('5')}));
    EXPECT_EQ(script.GetList(6)->GetOrder(), (std::list<QSUUID>{Id('4')}));

    // The first of two items with one identifier, with a page goal below an eighth long taken
    // as half a page and the position in eighths.
    const QSListItem& opening = *script.FindListItem(Id('1'));
    EXPECT_EQ(Value(opening, kTitle), "Opening");
    // Each channel has 16 bits: 65535 here is the FFFF that starts "#FFFF00000000" in the saved
    // file.
    EXPECT_EQ(Value(opening, kColor), QSColor(65535, 0, 0));
    EXPECT_EQ(opening.GetSubordinateTo().GetKind(), QSSubordinateTo::kPageGoal);
    EXPECT_EQ(Value(opening, kPageGoal), 2.5);
    EXPECT_EQ(Value(opening, kGoalLength), 0.5);
    // The item holds the paragraph style of the outline element, not the level's name, so the
    // expected value is looked up through the element list.
    EXPECT_EQ(Value(opening, kStyleID), script.GetElementList()
                                            .FindElementByName("Outline 3")
                                            ->GetParagraphSpec()
                                            .GetStyleSheetID()
                                            .GetParagraphStyleID());
    QSRozavText& card = *Value(opening, kContent)->GetText();
    EXPECT_EQ(card.GetText(range::DOCUMENT, 0), "The card's text");
    EXPECT_EQ(card.GetFontSpec(QSRangeSpec(0, 3)).GetName(), "Arial");

    // A structure point without a level belongs to the first outline element; an eighth long
    // stays an eighth.
    const QSListItem& turn = *script.FindListItem(Id('2'));
    EXPECT_EQ(Value(turn, kGoalLength), 0.125);
    EXPECT_EQ(Value(turn, kStyleID), script.GetElementList()
                                         .FindElementByName("Outline 1")
                                         ->GetParagraphSpec()
                                         .GetStyleSheetID()
                                         .GetParagraphStyleID());
    EXPECT_EQ(Value(turn, kColor), QSColor::White());
    EXPECT_TRUE(Value(turn, kContent)->GetText()->GetText(range::DOCUMENT, 0).empty());

    // Any relation but a page goal is read and has no effect.
    const QSListItem& aside = *script.FindListItem(Id('3'));
    EXPECT_EQ(aside.GetSubordinateTo().GetKind(), QSSubordinateTo::kNone);
    EXPECT_EQ(Value(aside, kPageGoal), -1.0);

    const QSListItem& link = *script.FindListItem(Id('4'));
    // An item without a colour is told apart from a white one such as Id('2'); saving writes it as
    // the literal text "#RRRRGGGGBBBB".
    EXPECT_EQ(Value(link, kColor), QSColor::kNone);
    // The order matters: the first identifier is saved as StartPoint and the second as EndPoint.
    EXPECT_EQ(Value(link, kPeerLinks), (std::list<QSUUID>{Id('1'), Id('2')}));
    EXPECT_EQ(Value(link, kFrontCap), "None");
    EXPECT_EQ(Value(link, kEndCap), "Arrow");
    EXPECT_FALSE(script.FindListItem(Id('6')));
    EXPECT_FALSE(script.FindListItem(Id('7')));
}

TEST_F(QSXMLListItemsNodeTest, BeatsAndConnectorsAreSavedAndReadBackTheSame) {
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(kFixture))));
    document.Get().SaveToFile(File("saved.qsx"));
    // The searches below run across neighbouring tags, so line breaks and indentation between them
    // must be gone first.
    const std::string saved = WithoutLayout(mFolder.ReadFile("saved.qsx"));
    const size_t start = saved.find("<ListItems>");
    const size_t end = saved.find("</ListItems>");
    // Stops the test here, since substr throws std::out_of_range when it is given npos as its
    // start.
    ASSERT_NE(start, std::string::npos) << saved;
    const std::string items = saved.substr(start, end - start);
    // The scene card's list is not written; a structure point comes back as a beat.
    EXPECT_EQ(items.find("Scene"), std::string::npos) << items;
    EXPECT_EQ(items.find("Structure"), std::string::npos) << items;
    // Attributes stand in the order of their names and numbers carry three decimals, so a goal of
    // 2.5 is "2.500". The match ends at the opening Content tag and leaves the form of the card's
    // text open.
    EXPECT_NE(items.find("<ListItem Color=\"#FFFF00000000\" Id=\"11111111-1111-4111-8111-"
                         "111111111111\" Title=\"Opening\" Type=\"Beat\"><SubordinateTo "
                         "Length=\"0.500\" Level=\"Outline 3\" Number=\"2.500\" Order=\"0\" "
                         "Type=\"PageGoal\"/><Content>"),
              std::string::npos)
        << items;
    EXPECT_NE(items.find("<ListItem Color=\"#RRRRGGGGBBBB\" EndCap=\"Arrow\" EndPoint=\"22222222-"
                         "2222-4222-8222-222222222222\" FrontCap=\"None\" Id=\"44444444-4444-4444-"
                         "8444-444444444444\" StartPoint=\"11111111-1111-4111-8111-111111111111\" "
                         "Type=\"PeerLink\"/>"),
              std::string::npos)
        << items;

    // The comparison is between two saves, not with the fixture, because the first save already
    // changes the form of some items. The raw bytes are compared, layout included.
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    again.Get().SaveToFile(File("again.qsx"));
    EXPECT_EQ(mFolder.ReadFile("again.qsx"), mFolder.ReadFile("saved.qsx"));
}

TEST_F(QSXMLListItemsNodeTest, AScriptWithoutItemsWritesAnEmptyElement) {
    ScriptDocument document;
    document.Get().SaveToFile(File("empty.qsx"));
    EXPECT_NE(mFolder.ReadFile("empty.qsx").find("<ListItems/>"), std::string::npos);
}

TEST_F(QSXMLListItemsNodeTest, NoNotificationIsDeliveredWhileTheItemsAreRead) {
    QSScript script;
    // A script made without a document gets its elements and their styles here, since a page
    // goal's level is resolved to the paragraph style of an outline element.
    QSScriptUtils::MakeDefaultElements(script.GetElementList());
    script.RedefineElementStyles(true);
    const std::unique_ptr<QSXML> xml = ParsedTree(
        "<Quillstone><ListItems><ListItem Id=\"11111111-1111-4111-8111-111111111111\" "
        "Title=\"Opening\" Type=\"Beat\"><SubordinateTo Type=\"PageGoal\" Number=\"1\"/>"
        "</ListItem></ListItems><Next/></Quillstone>");
    // Created after the setup and before the read, so that it sees the notifications of the read
    // alone.
    NotificationRecorder changes({kQSAttributeValueChangeNotification});
    QSXMLListItemsNode(*xml, &script).Read();
    EXPECT_TRUE(changes.mSeen.empty());
    // Shows that the item was really read; without this, a reader that did nothing would also pass
    // the check for silence.
    EXPECT_EQ(Value(*script.FindListItem(Id('1')), kTitle), "Opening");
    // The cursor is back on the root, so that the next section is found.
    EXPECT_TRUE(xml->MoveToChild("Next"));
}
