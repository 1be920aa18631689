// The "TagData" element: categories, definitions with links and tag numbers written and read
// back, damaged parts skipped without losing the rest, and saving that leaves the table alone.
#include "xml/nodes/QSXMLTagDataNode.h"

#include "core/commands/QSUndoMgr.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/TagTestSupport.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xmltree/QSXML.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace qs::test {
namespace {

const std::string kProps = "05c556eb-6bc1-4a3a-b09f-f8b5ba1b6afa";
const std::string kGun = "a0000000-0000-4000-8000-000000000001";
const std::string kKnife = "a0000000-0000-4000-8000-000000000002";
const std::string kCoat = "a0000000-0000-4000-8000-000000000003";

class XMLTagDataTest : public TagScriptTest {
protected:
    std::string Written() {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSXMLTagDataNode(*xml, *mScript).Write();
        return WrittenElements(*xml);
    }
    // Returns the node's answer: true when categories came from the element, false when there were
    // none and the manager was given its defaults.
    bool Read(const std::string& children) {
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        const bool read = QSXMLTagDataNode(*xml, *mScript).Read();
        // The cursor is back on the root, whatever was read.
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
        return read;
    }
    static std::string Category(const std::string& id, const std::string& name) {
        return "<TagCategory Id=\"" + id + "\" Name=\"" + name + "\" Number=\"0\" Style=\"Bold\"/>";
    }
    static std::string Definition(const std::string& id, const std::string& label,
                                  const std::string& category = kProps) {
        return "<TagDefinition Id=\"" + id + "\" CatId=\"" + category + "\" Number=\"0\" Label=\"" +
               label + "\"/>";
    }
    // The number is passed as text so that a case can write one that is no valid tag number, such
    // as 70000 or x.
    static std::string Tag(const std::string& number, const std::string& id) {
        return "<Tag Number=\"" + number + "\"><DefId>" + id + "</DefId></Tag>";
    }
};

TEST_F(XMLTagDataTest, WrittenAndReadBackTheSame) {
    const QSUUID props = QSUUIDTools::FromString(kProps);
    Tags().AddCategory("Props", props, QSFontDesc::MakeTextColor(QSColor(1, 2, 3)), 0);
    const QSUUID gun = QSUUIDTools::FromString(kGun);
    const QSUUID knife = QSUUIDTools::FromString(kKnife);
    Tags().AddDefinition("gun", gun, props, 0);
    Tags().AddDefinition("knife", knife, props, 0);
    Tags().AddLink(gun, knife);
    // The tag made for gun also lists knife, which gun links to, and lists it first.
    const std::uint16_t n =
        Tags().AddTag(gun, QSGenericRange<int>(mStarts[1], mStarts[1] + 3), true);
    const std::string written = Written();
    EXPECT_NE(written.find("<LinkedTo>" + kKnife + "</LinkedTo>"), std::string::npos);
    EXPECT_NE(written.find("<Tag Number=\"" + std::to_string(n) + "\"><DefId>" + kKnife +
                           "</DefId><DefId>" + kGun + "</DefId></Tag>"),
              std::string::npos);

    const std::unique_ptr<QSXML> tree = ParsedTree(written);
    // Copied before SetUp runs again, since the manager they come from is then filled anew.
    const QSTagManager::Categories categories = Tags().GetCategories();
    const QSTagManager::Definitions definitions = Tags().GetDefinitions();
    SetUp();
    // Only numbers the text uses are written, so the text has to carry n again or the last
    // comparison would miss the tag.
    Stamp(mStarts[1], mStarts[1] + 3, n);
    // Cuts out the TagData element alone, as Read adds its own root; 10 is the length of the
    // closing tag.
    EXPECT_TRUE(Read(written.substr(written.find("<TagData"),
                                    written.rfind("</TagData>") + 10 - written.find("<TagData"))));
    EXPECT_EQ(Tags().GetDefinitions(), definitions);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(n), (std::list<QSUUID>{knife, gun}));
    ASSERT_EQ(Tags().GetCategoryCount(), 1);
    EXPECT_EQ(*Tags().FindCategory(props)->GetFontDesc(), *categories.at(props).GetFontDesc());
    EXPECT_EQ(Written(), written);
}

TEST_F(XMLTagDataTest, AnEmptyManagerWritesAnEmptyElementAndReadsTheDefaults) {
    EXPECT_EQ(Written(), "<Quillstone><TagData/></Quillstone>");
    // An element without categories counts as nothing read: the answer is false and the manager
    // ends up with 29 default categories.
    EXPECT_FALSE(Read("<TagData/>"));
    EXPECT_EQ(Tags().GetCategoryCount(), 29);
}

TEST_F(XMLTagDataTest, BadDefinitionsAndTagsAreSkippedAndTheRestRead) {
    // GUN equals gun without regard to case within the same category, so knife is never defined,
    // and tag 4, which names only knife, falls away with it. Of the other numbers, 0, -1 and x are
    // not valid, 70000 is past the 65535 that 16 bits can hold, and 3 names no definition. What is
    // left is gun, coat and the tags 5 and 6.
    EXPECT_TRUE(Read("<TagData><TagCategories>" + Category(kProps, "Props") +
                     "</TagCategories><TagDefinitions>" + Definition(kGun, "gun") +
                     // The same name again in the category, and a category that is not there.
                     Definition(kKnife, "GUN") +
                     Definition("a0000000-0000-4000-8000-000000000009", "x",
                                "b0000000-0000-4000-8000-000000000000") +
                     Definition(kCoat, "coat") + "</TagDefinitions><Tags>" + Tag("0", kGun) +
                     Tag("70000", kGun) + Tag("-1", kGun) + Tag("x", kGun) + "<Tag Number=\"3\"/>" +
                     Tag("4", kKnife) + Tag("5", kCoat) + Tag("6", kGun) + "</Tags></TagData>"));
    EXPECT_EQ(Tags().GetDefinitionCount(), 2);
    EXPECT_NE(Tags().FindDefinition(QSUUIDTools::FromString(kCoat)), nullptr);
    EXPECT_EQ(Tags().GetTagNumberCount(), 2);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(5),
              (std::list<QSUUID>{QSUUIDTools::FromString(kCoat)}));
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(6),
              (std::list<QSUUID>{QSUUIDTools::FromString(kGun)}));
}

TEST_F(XMLTagDataTest, WithoutCategoriesNothingElseIsRead) {
    EXPECT_FALSE(Read("<TagData><TagCategories/><TagDefinitions>" + Definition(kGun, "gun") +
                      "</TagDefinitions></TagData>"));
    // The definition of gun is well formed, but without categories from the element it is not
    // taken.
    EXPECT_EQ(Tags().GetDefinitionCount(), 0);
    EXPECT_EQ(Tags().GetCategoryCount(), 29);
}

TEST_F(XMLTagDataTest, SavingWritesOnlyUsedNumbersAndAnUndoAfterItFindsItsTag) {
    const QSUUID gun = AddProp("gun");
    const std::uint16_t bob =
        Tags().AddTag(gun, QSGenericRange<int>(mStarts[1], mStarts[1] + 3), false);
    // Number 5 is in the table but on no text, which makes two numbers together with bob.
    Tags().AddTag(5, gun, false);
    // With the history empty, the Undo below can only take back the deletion.
    mScript->GetUndoMgr().Clear();
    {
        // The scope has to end before Undo is called, so that the deletion is recorded as one
        // finished step.
        const QSUndoRecordingScope step(*mText, QSRozavUndo::kDeleteAction);
        mText->DeleteText(QSRangeSpec(mStarts[1], mStarts[1] + 4), -1);
    }
    ASSERT_EQ(NumberAt(mStarts[1]), 0);
    // Neither number is on the text now, so the Tags element is left out altogether. The table
    // keeps both, because the undo brings back text that carries bob and must still find its
    // definitions.
    const std::string written = Written();
    EXPECT_EQ(written.find("<Tags>"), std::string::npos);
    EXPECT_EQ(Tags().GetTagNumberCount(), 2);
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(NumberAt(mStarts[1]), bob);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(bob), (std::list<QSUUID>{gun}));
    // The text carries the number again, so the same table now yields a Tag element.
    EXPECT_NE(Written().find("<Tag Number=\"" + std::to_string(bob) + "\">"), std::string::npos);
}

} // namespace
} // namespace qs::test
