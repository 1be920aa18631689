// A file with tags of the older form in its user data opens with them converted: categories
// matched by name, colours and styles, instances clamped to their paragraphs; it saves without
// the old blocks and with the tags in their current form.
#include "script/tags/QSLegacyTagImport.h"

#include "core/files/QSFile.h"
#include "script/document/QSScript.h"
#include "script/tags/QSDefaultTagCategories.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "support/xml/documents/XMLDocumentFixture.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

using namespace qs::test;

namespace {

class LegacyTagImportTest : public XMLDocumentTest {
protected:
    static std::uint16_t NumberAt(QSSPText& text, int offset) {
        return static_cast<std::uint16_t>(
            text.GetFontSpec(QSRangeSpec(offset, offset + 1)).GetTagNumber());
    }
    static std::string Names(const QSTagManager& tags, std::uint16_t number) {
        std::string names;
        for (const QSUUID& id : tags.GetDefinitionIDsForTagNumber(number))
            names += (names.empty() ? "" : ",") + tags.FindDefinition(id)->GetName();
        return names;
    }
};

TEST_F(LegacyTagImportTest, TheOlderTagsAreConvertedAndSavedInTheCurrentForm) {
    ScriptDocument document;
    document.Get().ReadXMLFile(
        QSFile(QSFileSpec(FixturePath("script-with-tags-of-the-older-form.qsx"))));
    QSScript& script = document.Get().GetScript();
    QSTagManager& tags = script.GetTagManager();
    QSSPText& text = *document.Get().GetSPText();

    // "PROPS" is the default Props; the blank name is refused and maps nothing.
    EXPECT_EQ(tags.GetCategoryCount(), 30);
    const QSUUID props = QSDefaultTagCategories::Get()[5].GetID();
    const QSTagCategory* wardrobe = tags.FindCategoryByName("Wardrobe Extra", false);
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(wardrobe->GetFontDesc()->GetTextColor(), QSColor(0xFF00, 0, 0xFF00));
    EXPECT_EQ(wardrobe->GetFontDesc()->GetValidStyleMask(), 5u);
    EXPECT_EQ(wardrobe->GetSortOrder(), 30);
    EXPECT_EQ(tags.GetDefinitionCount(), 3);
    ASSERT_NE(tags.FindDefinitionByName("gun", props, false), nullptr);
    const QSTagDefinition* ann = tags.FindDefinitionByName("Ann", wardrobe->GetID(), false);
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->GetLinks(),
              (QSTagDefinition::Links{tags.FindDefinitionByName("gun", props, false)->GetID()}));

    const int action = text.GetParagraphRange(16).start;
    EXPECT_EQ(Names(tags, NumberAt(text, action)), "Ann");
    EXPECT_EQ(Names(tags, NumberAt(text, action + 14)), "gun");
    // Clamped to the paragraph's end.
    EXPECT_EQ(Names(tags, NumberAt(text, action + 30)), "red coat");
    EXPECT_EQ(NumberAt(text, action + 5), 0);
    // Length 0 is the whole paragraph.
    const int line = text.GetParagraphRange(action + 40).start;
    EXPECT_EQ(Names(tags, NumberAt(text, line)), "gun");
    EXPECT_EQ(Names(tags, NumberAt(text, line + 14)), "gun");

    document.Get().SaveToFile(File("saved.qsx"));
    const std::string saved = mFolder.ReadFile("saved.qsx");
    EXPECT_EQ(saved.find("Tagger"), std::string::npos);
    EXPECT_NE(saved.find("<TagDefinition"), std::string::npos);
    EXPECT_NE(saved.find("<Tag Number="), std::string::npos);

    // Opened again, the same tags, and the same bytes once more.
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    EXPECT_EQ(again.Get().GetScript().GetTagManager().GetDefinitions(), tags.GetDefinitions());
    again.Get().SaveToFile(File("again.qsx"));
    EXPECT_EQ(mFolder.ReadFile("again.qsx"), saved);
}

} // namespace
