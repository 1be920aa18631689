// The "CharacterHighlighting" element: entries read with their defaults, and the script's
// speakers written with their stored entries.
#include "xml/nodes/QSXMLCharacterHighlightingNode.h"

#include "script/characters/QSCharacterHighlightList.h"
#include "support/script/ScriptTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xml/base/QSXMLUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace qs::test {
namespace {

// "name:colour:on" per entry.
std::string Entries(const QSCharacterHighlightList& list) {
    // The space goes in front of an entry only when there is text already, so an empty list gives
    // an empty string and no space is left over at the end.
    std::string text;
    for (const CharacterHighlightInfo& entry : list)
        text += (text.empty() ? "" : " ") + entry.mCharacterName + ":" +
                QSXMLUtils::ColorToText(entry.mHighlightColor) +
                (entry.mHighlighted ? ":on" : ":off");
    return text;
}

// Reading and writing both work on the fixture's mText, so a call sees the list that the one
// before it left behind. The tests use this to check what happens to existing entries.
class XMLCharacterHighlightingTest : public ScriptTextTest {
protected:
    void Read(const std::string& children) {
        std::unique_ptr<QSXML> xml =
            ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        QSXMLCharacterHighlightingNode(*xml, *mText).Read();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
    }
    std::string Written() {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSXMLCharacterHighlightingNode(*xml, *mText).Write();
        return WrittenElements(*xml);
    }
    std::string Magenta() const {
        // Taken from the list class and turned into text in the same way as the stored colours, so
        // the expectations follow the default if it changes.
        return QSXMLUtils::ColorToText(QSCharacterHighlightList::GetDefaultHighlightColor());
    }
    std::string Red() const { return QSXMLUtils::ColorToText(QSColor(65535, 0, 0)); }
};

TEST_F(XMLCharacterHighlightingTest, ReadsEntriesWithTheirDefaults) {
    // Five entries give three. The second BOB is dropped because the name is taken, while bob is
    // another name since case counts here. An unreadable or missing colour becomes the default,
    // only the exact word Yes turns highlighting on, and an entry with an empty name is skipped.
    Read("<CharacterHighlighting>"
         "<Character Name=\"BOB\" Color=\"" + Red() + "\" Visible=\"Yes\"/>"
         "<Character Name=\"BOB\" Color=\"" + Magenta() + "\" Visible=\"No\"/>"
         "<Character Name=\"bob\" Color=\"not a colour\" Visible=\"yes\"/>"
         "<Character Name=\"\" Visible=\"Yes\"/>"
         "<Character Name=\"ANN\"/>"
         "</CharacterHighlighting>");
    EXPECT_EQ(Entries(mText->GetCharacterHighlightList()),
              "BOB:" + Red() + ":on bob:" + Magenta() + ":off ANN:" + Magenta() + ":off");

    // Without the element the list stays; an empty one empties it.
    Read("");
    // The three entries of the first read are still there, so a file without the element changes
    // nothing.
    EXPECT_EQ(mText->GetCharacterHighlightList().Count(), 3u);
    Read("<CharacterHighlighting/>");
    EXPECT_EQ(mText->GetCharacterHighlightList().Count(), 0u);
}

TEST_F(XMLCharacterHighlightingTest, WritesTheSpeakersOnlyAndRegistersNewOnes) {
    // MARY speaks, ZED does not.
    mText->GetCharacterHighlightList().Add("ZED", true, QSColor(65535, 0, 0));
    // Stored in lower case although the speaker is MARY: writing finds the entry regardless of
    // case and keeps the stored spelling. ZED has an entry too, but no speech, and so must not be
    // written.
    mText->GetCharacterHighlightList().Add("mary", true, QSColor(65535, 0, 0));
    const std::string written = Written();
    // BOB has no entry yet and is written with the default colour and highlighting off. He comes
    // before mary although her entry was there first, so the output does not follow the list's
    // order.
    EXPECT_NE(written.find("<CharacterHighlighting><Character Color=\"" + Magenta() +
                           "\" Name=\"BOB\" Visible=\"No\"/><Character Color=\"" + Red() +
                           "\" Name=\"mary\" Visible=\"Yes\"/></CharacterHighlighting>"),
              std::string::npos)
        << written;
    // Writing also changes the list: BOB is added at the end, and ZED stays in it although he was
    // not written.
    EXPECT_EQ(Entries(mText->GetCharacterHighlightList()),
              "ZED:" + Red() + ":on mary:" + Red() + ":on BOB:" + Magenta() + ":off");

    // Emptied first, since reading leaves the list alone when the element is missing and the old
    // entries could then hide a failure.
    mText->GetCharacterHighlightList() = QSCharacterHighlightList();
    Read(written.substr(written.find("<CharacterHighlighting"),
                        written.rfind("</Quillstone>") - written.find("<CharacterHighlighting")));
    // ZED does not come back, because only speakers reached the XML, and the entries now stand in
    // the order in which they were written.
    EXPECT_EQ(Entries(mText->GetCharacterHighlightList()),
              "BOB:" + Magenta() + ":off mary:" + Red() + ":on");
}

} // namespace
} // namespace qs::test
