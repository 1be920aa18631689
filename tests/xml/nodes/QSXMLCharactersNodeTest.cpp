// The "Characters" element: default columns and traits, the trait data read, written and
// merged, and the chart options' filter sets with their current set.
#include "xml/nodes/QSXMLCharactersNode.h"

#include "core/filters/QSFilterSetManager.h"
#include "script/characters/QSTraitManager.h"
#include "script/document/QSScript.h"
#include "support/script/ScriptTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xml/nodes/QSXMLFilterSetsNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The test without the element expects this as the identifier of the default Role trait. The other
// tests reuse it as the ID of a Role trait in their own files.
constexpr const char* kRole = "338d378b-5235-40ad-8102-0dbe0b32ff84";
// Identifiers for two trait values, fixed so that a holder's reference can be matched to the value
// it names.
constexpr const char* kLead = "00000000-0000-4000-8000-000000000001";
constexpr const char* kExtra = "00000000-0000-4000-8000-000000000002";

// Reads the children into the script; the cursor is back on the root.
void Read(QSScript& script, const std::string& children, bool merge = false) {
    // The empty Next element stands after the children as a marker. It can be found as a child of
    // the root, so moving to it afterwards fails if the reader leaves the cursor further down.
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
    if (merge)
        QSXMLCharactersNode(*xml, script).ReadForMerge();
    else
        QSXMLCharactersNode(*xml, script).Read();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    EXPECT_TRUE(xml->MoveToChild("Next"));
}

// The written "Characters" element alone.
std::string Written(QSScript& script) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLCharactersNode(*xml, script).Write();
    const std::string written = WrittenElements(*xml);
    const size_t start = written.find("<Characters");
    // The cut runs from the start tag up to the closing tag of the root, so the result can go
    // straight back into Read as its children. Without a "Characters" element the start would be
    // npos and substr would throw.
    return written.substr(start, written.rfind("</Quillstone>") - start);
}

// Holders refer to values by identifier, so a holder's attribute has meaning only together with a
// value given in the traits part.
std::string Traits(const std::string& traits, const std::string& holders = "") {
    return "<Characters><CharacterTraitData><Traits>" + traits + "</Traits><Holders>" + holders +
           "</Holders></CharacterTraitData></Characters>";
}

std::string Chart(const std::string& sets) {
    return "<Characters><ChartOptions Identifier=\"InclusivityAnalysis\"><FilterSets>" + sets +
           "</FilterSets></ChartOptions></Characters>";
}

// Null means that the script has no manager for the chart at all, which the tests tell apart from
// a manager without sets.
const QSFilterSetManagerBase* Manager(const QSScript& script) {
    return script.FindFilterSetManager(QSXMLCharactersNode::kChartIdentifier);
}

// New scripts need the engine texts' test services.
class XMLCharactersTest : public qs::test::ScriptTextTest {};

TEST_F(XMLCharactersTest, WithoutTheElementTheDefaultColumnsAndTheirTraits) {
    QSScript script;
    Read(script, "");
    const std::vector<QSTableColumnSetting> columns =
        script.GetTableColumns(QSXMLCharactersNode::kTable);
    // This has to be an assertion, since the lines below index up to column 11.
    ASSERT_EQ(columns.size(), 12u);
    EXPECT_EQ(columns[0], QSTableColumnSetting("Character", 150, ""));
    EXPECT_EQ(columns[7], QSTableColumnSetting("Occupation", 85, "TraitColumnType"));
    EXPECT_EQ(columns[11], QSTableColumnSetting("Non-Speaking Scenes", 138, ""));
    EXPECT_EQ(script.GetTableSortColumn(QSXMLCharactersNode::kTable), "Character");
    EXPECT_TRUE(script.GetTableSortOrder(QSXMLCharactersNode::kTable));
    EXPECT_EQ(script.GetCharacterTraits().GetTraits().size(), 7u);
    // The default trait comes with a fixed identifier, not a newly made one.
    EXPECT_EQ(QSUUIDTools::ToString(script.GetCharacterTraits().FindTraitID("Role")), kRole);
    EXPECT_EQ(Manager(script), nullptr);
}

// Covers what the reader refuses as well as what it keeps: a repeated name, an empty name, a
// malformed identifier and references to values that do not exist.
TEST_F(XMLCharactersTest, TraitDataIsReadTrimmedAndWrittenBack) {
    QSScript script;
    Read(script, Traits(std::string("<Trait Name=\"Role\" ID=\"") + kRole +
                            "\" Type=\"text\"><Attributes><Attribute ID=\"" + kLead +
                            "\"> \tLead \t</Attribute></Attributes></Trait>"
                            "<Trait Name=\"ROLE\" ID=\"00000000-0000-4000-8000-0000000000aa\">"
                            "<Attributes><Attribute ID=\"" + kExtra +
                            "\">Extra</Attribute></Attributes></Trait>"
                            "<Trait Name=\"\" ID=\"00000000-0000-4000-8000-0000000000bb\"/>"
                            "<Trait Name=\"Mood\" ID=\"not an identifier\"/>",
                        std::string("<Holder Name=\"JOHN\"><Attributes><Attribute ID=\"") +
                            kLead + "\"/><Attribute ID=\"" + kExtra +
                            "\"/><Attribute ID=\"00000000-0000-4000-8000-0000000000cc\"/>"
                            "</Attributes></Holder><Holder Name=\"NOBODY\"><Attributes>"
                            "<Attribute ID=\"00000000-0000-4000-8000-0000000000cc\"/>"
                            "</Attributes></Holder>"));
    const QSTraitManager& traits = script.GetCharacterTraits();
    // Two of the four traits stay. ROLE is Role again, as names are compared without regard to
    // case, and the empty name is refused. Mood is kept although its ID is no identifier.
    EXPECT_EQ(traits.GetTraits().size(), 2u);
    // The spaces and tabs around Lead in the file are gone.
    EXPECT_EQ(traits.GetValueNames("Role"), (std::vector<std::string>{"Lead"}));
    EXPECT_TRUE(traits.HasTrait("Mood"));
    // The refused trait's value is kept under its own identifier, and JOHN's value of it with
    // it; the identifier nothing holds is left out.
    EXPECT_EQ(traits.GetCharacterValue("JOHN", "Role"), "Lead");
    // Of JOHN's three references the one ending in cc matches no value and is dropped, which
    // leaves Lead and the value of the refused ROLE.
    EXPECT_EQ(traits.GetCharacters().at("JOHN").size(), 2u);
    // The one reference NOBODY has matches no value, so no entry is made for the name.
    EXPECT_FALSE(traits.HasCharacter("NOBODY"));

    const std::string written = Written(script);
    // Compared as one string, so the order of the attributes counts too: the file read above gives
    // Name before ID, the written one ID before Name.
    EXPECT_NE(written.find(std::string("<Trait ID=\"") + kRole +
                           "\" Name=\"Role\" Type=\"text\"><Attributes><Attribute ID=\"" + kLead +
                           "\">Lead</Attribute></Attributes></Trait>"),
              std::string::npos)
        << written;
    // Read into a new script and written again: the same bytes.
    QSScript again;
    Read(again, written);
    EXPECT_EQ(Written(again), written);
}

TEST_F(XMLCharactersTest, AScriptWithoutTraitsWritesAnEmptyTraitElement) {
    QSScript script;
    // The script was never read into, so it has no traits. The defaults come with reading a
    // document that lacks the element, not with a new script.
    const std::string written = Written(script);
    EXPECT_NE(written.find("<CharacterTraitData/>"), std::string::npos) << written;
    EXPECT_NE(written.find("<ChartOptions Identifier=\"InclusivityAnalysis\"/>"),
              std::string::npos)
        << written;
    QSScript read;
    Read(read, written);
    // An empty trait element counts as data and leaves the script without traits, where a missing
    // "Characters" element would have brought in the seven defaults.
    EXPECT_TRUE(read.GetCharacterTraits().GetTraits().empty());
    // Chart options without sets make no manager, so that saving again writes the same; an
    // empty "FilterSets" makes an empty one.
    EXPECT_EQ(Manager(read), nullptr);
    Read(read, Chart(""));
    ASSERT_NE(Manager(read), nullptr);
    EXPECT_TRUE(Manager(read)->GetAll().empty());
}

// Merging matches traits by name, keeps the script's own identifier and spelling, and must keep
// values apart when both scripts use one identifier for different things.
TEST_F(XMLCharactersTest, TraitsOfASecondScriptAreMergedIn) {
    QSScript script;
    QSTraitManager& traits = script.GetCharacterTraits();
    traits.AddTrait("Role");
    traits.AddTrait("Age");
    QSUUID old;
    // The identifier made here is put into the other script's text below, which forces the clash
    // between Old of Age and Extra of Role.
    traits.AddValue("Old", "Age", &old);
    const QSUUID role = traits.FindTraitID("Role");
    // The other script's Role has another identifier, and its value Extra Age's Old's.
    Read(script,
         Traits(std::string("<Trait Name=\"role\" ID=\"") + kRole +
                    "\"><Attributes><Attribute ID=\"" + QSUUIDTools::ToString(old) +
                    "\">Extra</Attribute></Attributes></Trait>",
                "<Holder Name=\"ANN\"><Attributes><Attribute ID=\"" +
                    QSUUIDTools::ToString(old) + "\"/></Attributes></Holder>"),
         true);
    // The file's "role" with its own ID joined the existing trait; neither the identifier nor the
    // capital letter changed.
    EXPECT_EQ(traits.FindTraitID("Role"), role);
    EXPECT_EQ(traits.GetTraitName("ROLE"), "Role");
    // ANN's reference has to follow Extra to wherever the merge put it. Taken as it stands in the
    // file, it would name Old, a value of Age, and the next expectation would fail.
    EXPECT_EQ(traits.GetCharacterValue("ANN", "Role"), "Extra");
    EXPECT_EQ(traits.GetCharacterValue("ANN", "Age"), "");
    EXPECT_EQ(traits.FindValueID("Age", "Old"), old);
}

TEST_F(XMLCharactersTest, FilterSetsKeepTheirDefaultAsCurrent) {
    QSScript script;
    // Each set gets three filters, of which the two Count filters differ only in their Match. The
    // match takes no part in the comparison, so a set ends up with two filters.
    const auto set = [](const char* first, const char* attributes) {
        return std::string("<FilterSet") + attributes +
               "><Filter Name=\"Trait\" Index=\"0\" Value=\"" + first +
               "\"><Match>Lead</Match></Filter><Filter Name=\"Count\" Value=\"MIN\">"
               "<Match>2</Match></Filter><Filter Name=\"Count\" Value=\"MIN\"><Match>5</Match>"
               "</Filter></FilterSet>";
    };
    Read(script, Chart(set("Role", "") + set("Gender", " Default=\"Yes\"") + "<FilterSet/>" +
                       set("Age", " Default=\"No\"")));
    const QSFilterSetManagerBase* manager = Manager(script);
    ASSERT_NE(manager, nullptr);
    // Four sets are in the file; the empty one adds nothing.
    ASSERT_EQ(manager->GetAll().size(), 3u);
    // Gender is neither the first nor the last set, so taking either of those as the current one
    // would show. Default="No" on Age does not count as a choice.
    const QSFilterSet* current = manager->GetCurrent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->size(), 2u);
    EXPECT_EQ(current->count(QSFilter("Trait", 0, "Gender", nullptr)), 1u);
    // The first of two equal filters stays.
    const auto count = current->find(QSFilter("Count", 0, "MIN", nullptr));
    ASSERT_NE(count, current->end());
    ASSERT_TRUE(count->mValue);
    // The nested Match has become a filter of its own, hanging from mValue with its text as the
    // key.
    EXPECT_EQ(count->mValue->mKey, "2");

    const std::string written = Written(script);
    size_t defaults = 0;
    // Counts the Default attributes: the current set carries one and the others are written
    // without it.
    for (size_t at = written.find("Default="); at != std::string::npos;
         at = written.find("Default=", at + 1))
        ++defaults;
    EXPECT_EQ(defaults, 1u) << written;
    QSScript again;
    Read(again, written);
    EXPECT_EQ(Written(again), written);
    EXPECT_EQ(Manager(again)->GetCurrent()->count(QSFilter("Trait", 0, "Gender", nullptr)), 1u);
}

TEST_F(XMLCharactersTest, DeepNestingStopsAndATopLevelMatchIsAFilterOfItsValue) {
    std::string nested = "<Match>deepest</Match>";
    // Each pass wraps what is there already, so F0 ends up innermost and F39 outermost. With the
    // Match inside F0 that makes 41 levels.
    for (int depth = 0; depth < 40; ++depth)
        nested = "<Filter Name=\"F" + std::to_string(depth) + "\" Index=\"" +
                 std::to_string(depth) + "\" Value=\"v\">" + nested + "</Filter>";
    QSScript script;
    Read(script, Chart("<FilterSet>" + nested + "<Match>alone</Match></FilterSet>"));
    const QSFilterSet* set = Manager(script)->GetCurrent();
    ASSERT_NE(set, nullptr);
    // The whole nest counts as one filter, and the Match beside it is the other.
    ASSERT_EQ(set->size(), 2u);
    EXPECT_EQ(set->count(QSFilter("alone")), 1u);
    const auto top = set->find(QSFilter("F39", 39, "v", nullptr));
    ASSERT_NE(top, set->end());
    // The top filter counts as level 1 and each mValue link adds one, so the chain ends at the
    // limit and the levels below it are cut off, not the filter as a whole.
    int depth = 1;
    for (const QSFilter* filter = &*top; filter->mValue; filter = filter->mValue.get())
        ++depth;
    EXPECT_EQ(depth, QSXMLFilterSetsNode::kMaxDepth);
}

} // namespace
