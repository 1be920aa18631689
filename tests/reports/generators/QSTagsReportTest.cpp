// The tags reports, by scene and by tag, over a small tagged script: their whole text against
// listings, categories of equal sort order kept apart, Gun and GUN both listed, tag numbers that
// name no definition, and scripts without scenes or tags.
#include "reports/generators/QSTagsReport.h"
#include "reports/generators/QSTagsReportByTag.h"
#include "reports/generators/QSTagsReportUtils.h"

#include "reports/prefs/QSTagsReportPrefs.h"
#include "script/elements/QSElement.h"
#include "script/tags/QSTagCategory.h"
#include "script/tags/QSTagManager.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "support/reports/ReportListing.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {
namespace {

// Builds a small script, tags words in it, runs a tags report into a new output script and
// compares the outcome as plain text. SetUp builds the paragraphs, Category and Tag fill the
// script's tag manager, and Generate steps the report until it is done. Generate returns two
// listings with a line of two hyphens between them: the paragraphs by element name, then the one
// ReportListing gives. Tests compare the whole with a stored listing, search it, or cut it at that
// line. Tagging has to come before Generate, and the output script stays in the fixture until the
// next Generate call.
std::string ShowLineFeeds(const std::string& text) {
    std::string shown;
    for (char c : text)
        shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    return shown;
}

// Each paragraph as its element's name and its text, line feeds shown.
std::string ListElements(QSSPText& text) {
    std::string listing;
    const int length = text.GetTextLength();
    // There is no loop condition because even an empty text has one paragraph to list. The exit
    // test stands after the listing step, so a last empty paragraph also gets its line.
    for (int at = 0;;) {
        const QSGenericRange<int> paragraph = text.ResolveRange(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(at, at)));
        // A paragraph without an element is listed as "?", which is how the by-scene expectations
        // below come to hold lines starting with "?:".
        const QSElement* element = text.Elements().FindElementInRange(QSRangeSpec(at, at));
        listing += (element != nullptr ? element->GetName() : std::string("?")) + ": " +
                   ShowLineFeeds(text.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0)) +
                   "\n";
        // Stops at the end of the text, or when the resolved range ends before the position asked
        // for, since the loop would then stop moving forward.
        if (paragraph.end >= length || paragraph.end < at)
            break;
        // Steps over the one paragraph break. For "AB", a break and "C", the first range is 0 to
        // 2, the next look is at 3, and the range 3 to 4 reaches the length 4 and ends the loop.
        at = paragraph.end + 1;
    }
    return listing;
}

class TagsReportTest : public ScriptTextTest {
protected:
    // Seven paragraphs, which the tests name by index: 0 stands before the first scene, 1, 3 and 5
    // are headings, and 2, 4 and 6 are the action lines of the house, the garden and the shed.
    void SetUp() override {
        using S = QSElement;
        Build({
            {S::kAction, "A teaser with a knife."},
            {S::kSceneHeading, "INT. HOUSE - DAY"},
            {S::kAction, "A gun, a Banana and an apple."},
            {S::kSceneHeading, "EXT. GARDEN - NIGHT"},
            {S::kAction, "Nothing tagged here."},
            {S::kSceneHeading, "INT. SHED - DAY"},
            {S::kAction, "The gun again, and a rake."},
        });
    }

    // Returns the new category's id, which Tag needs to place definitions under it. Lower sort
    // orders are listed first, and two categories may share one.
    QSUUID Category(const std::string& name, int32_t sortOrder, uint64_t style = 0) {
        const QSUUID id = QSUUIDTools::Generate();
        const QSFontDesc look = QSFontDesc::MakeExactStyle(static_cast<int32_t>(style));
        Tags().InsertCategory(QSTagCategory(name, id, &look, sortOrder));
        return id;
    }
    // Tags the first occurrence of the word in the paragraph.
    QSUUID Tag(int paragraph, const std::string& word, const QSUUID& category,
               const std::string& name) {
        // A name already defined in this category is used again, so tagging "gun" in two scenes as
        // Gun gives two tags of one definition. The same name in another category gets a
        // definition of its own.
        QSUUID id = Tags().FindDefinitionIDByName(name, category, QSUUIDTools::Nil());
        if (id.is_nil())
            id = Tags().CreateDefinition(name, category);
        // The word must occur in the paragraph in the same case, as the result of find is used
        // unchecked. In paragraph 2 "gun" is found at offset 2, so the tag covers start + 2 up to
        // start + 5. Byte offsets serve as text positions here, which holds for the ASCII text of
        // these scripts.
        const int start = mStarts[paragraph] + static_cast<int>(Paragraph(paragraph).find(word));
        Tags().AddTag(id, QSGenericRange<int>(start, start + static_cast<int>(word.size())), false);
        return id;
    }
    std::string Paragraph(int index) {
        const QSGenericRange<int> range = mText->ResolveRange(QSParagraphRangeSpec(
            QSParagraphRangeSpec::kParagraphText, QSRangeSpec(mStarts[index], mStarts[index])));
        return mText->GetText(QSRangeSpec(range.start, range.end), 0);
    }
    QSTagManager& Tags() { return mScript->GetTagManager(); }

    std::string Generate(int32_t format, bool sceneHeadings) {
        QSTagsReportPrefs prefs;
        prefs.SetReportFormat(format);
        prefs.SetIncludeSceneHeadings(sceneHeadings);
        // A new report document each time.
        mOutputScript = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(mOutputScript->GetElementList());
        mOutputScript->RedefineElementStyles(true);
        QSSPText& output = *mOutputScript->GetSPText();
        const std::shared_ptr<QSReportImp> report =
            QSMakeTagsReport(*mText, &output, &prefs, "Pilot.qsx");
        // The report works in steps: TakeAction is called until it returns false, and the output
        // is complete only then.
        int progress = 0;
        while (report->TakeAction(progress)) {
        }
        // The separator can be searched for with its line feed, because the two hyphens in the
        // report's title are followed by a space.
        return ListElements(output) + "--\n" + ReportListing(output);
    }

    // The fixture's tags: props (sort order 2) and wardrobe (1), before and in two scenes.
    void TagFixture() {
        // The garden gets no tag, while Gun is tagged in the house and twice in the shed, the
        // second time on the word "again". The reports therefore meet a scene without tags and a
        // definition repeated within one scene.
        const QSUUID props = Category("Props", 2, 0x1);
        const QSUUID wardrobe = Category("Wardrobe", 1, 0x2);
        Tag(0, "knife", props, "Knife");
        Tag(2, "gun", props, "Gun");
        Tag(2, "Banana", props, "Banana");
        Tag(2, "apple", wardrobe, "apple");
        Tag(6, "gun", props, "Gun");
        Tag(6, "rake", props, "Rake");
        Tag(6, "again", props, "Gun");
    }

    // The string tables and the fake store have to exist before Generate makes its settings
    // object, which loads and stores itself. Being declared first, they also outlive the output
    // script.
    ScopedStringTables mStrings;
    FakePrefsDataStore mStore;
    // Held by the fixture so that a test can look at the report's elements after Generate has
    // returned. The next Generate call destroys it, so pointers into it must not be kept.
    std::unique_ptr<QSScript> mOutputScript;
};

TEST_F(TagsReportTest, ByScene) {
    TagFixture();
    ExpectListing(Generate(QSTagsReportPrefs::kByScene, false), "TagsReportByScene.txt");
}

TEST_F(TagsReportTest, ByTagWithAndWithoutScenes) {
    TagFixture();
    ExpectListing(Generate(QSTagsReportPrefs::kByTag, true), "TagsReportByTag.txt");
    // Reads mOutputScript at the time of the call, so it describes the latest report. The space
    // before a Tag paragraph follows the headings option: 1 with scene headings, 0 without.
    const auto tagSpaceBefore = [this] {
        return mOutputScript->GetSPText()->GetElementList()->FindElementByName("Tag")
            ->GetParagraphSpec().GetSpaceBefore();
    };
    EXPECT_EQ(tagSpaceBefore(), 1);
    // Builds the paragraphs anew and tags them again, so the second report starts from the same
    // input as the first.
    SetUp();
    TagFixture();
    const std::string withoutScenes = Generate(QSTagsReportPrefs::kByTag, false);
    EXPECT_EQ(tagSpaceBefore(), 0);
    // Wardrobe has sort order 1 and so precedes Props with 2, though its tag comes later in the
    // text. Within a category the names are in alphabetical order, and Gun appears once for its
    // three tags.
    EXPECT_EQ(withoutScenes.substr(0, withoutScenes.find("--\n")),
              "Title: Pilot -- Tags Report By Tag\nCategory: Wardrobe\nTag: apple\n"
              "Category: Props\nTag: Banana\nTag: Gun\nTag: Knife\nTag: Rake\n");
}

// Categories of one sort order, as a merged file leaves them, and names that differ only in
// case: each tag stays under its own category, and both Gun and GUN are listed.
TEST_F(TagsReportTest, CategoriesOfOneSortOrderStayApart) {
    const QSUUID props = Category("Props", 3);
    const QSUUID weapons = Category("Weapons", 3);
    Tag(2, "gun", weapons, "GUN");
    Tag(2, "Banana", props, "Banana");
    Tag(2, "apple", weapons, "Apple");
    Tag(6, "gun", props, "Gun");
    Tag(6, "rake", props, "Zebra");

    std::list<QSUUID> ids;
    QSTagsReportUtils::GetTagDefIdsInRange(*mScript, QSGenericRange<int>(0, mText->GetTextLength()),
                                           &ids);
    std::vector<std::string> names;
    for (const QSUUID& id : ids)
        names.push_back(Tags().FindDefinition(id)->GetName());
    // Sorting by sort order and name alone would put Apple first and mix the two categories. Zebra
    // before Apple shows that the category is settled before the name.
    EXPECT_EQ(names, (std::vector<std::string>{"Banana", "Gun", "Zebra", "Apple", "GUN"}));

    const std::string byTag = Generate(QSTagsReportPrefs::kByTag, false);
    EXPECT_EQ(byTag.substr(0, byTag.find("--\n")),
              "Title: Pilot -- Tags Report By Tag\nCategory: Props\nTag: Banana\nTag: Gun\n"
              "Tag: Zebra\nCategory: Weapons\nTag: Apple\nTag: GUN\n");
}

TEST_F(TagsReportTest, NumbersNamingNoDefinitionAddNothing) {
    const QSUUID props = Category("Props", 1);
    Tag(2, "gun", props, "Gun");
    // A number whose list names a definition that is gone, and one of a category that is gone.
    const QSUUID ghost = QSUUIDTools::Generate();
    // The number is real and its list holds one id, but no definition was inserted under that id,
    // so looking it up finds nothing.
    const std::uint16_t lost = Tags().TakeNewTagNumber();
    Tags().AddDefinitionToTagNumber(ghost, lost);
    // The qualified call picks the QSRozavText version even where QSSPText overrides it. It puts
    // the bare tag number on "The" in the shed paragraph.
    mText->QSRozavText::ApplyFontSpec(QSFontDesc::MakeTagNumber(lost),
                                      QSRangeSpec(mStarts[6], mStarts[6] + 3), false);
    const QSUUID orphan = QSUUIDTools::Generate();
    // The definition exists, but its category id is freshly generated and was not inserted as a
    // category.
    Tags().InsertDefinition(QSTagDefinition("Orphan", orphan, QSUUIDTools::Generate(), 0));
    Tags().AddTag(orphan, QSGenericRange<int>(mStarts[4], mStarts[4] + 7), false);

    for (const int32_t format : {QSTagsReportPrefs::kByScene, QSTagsReportPrefs::kByTag}) {
        SCOPED_TRACE(format);
        const std::string listing = Generate(format, true);
        // The valid tag in the house must still be reported. The garden and the shed carry nothing
        // but the broken tags, so their headings must be missing as well.
        EXPECT_NE(listing.find("Gun"), std::string::npos);
        EXPECT_EQ(listing.find("Orphan"), std::string::npos);
        EXPECT_EQ(listing.find("EXT. GARDEN"), std::string::npos);
        EXPECT_EQ(listing.find("INT. SHED"), std::string::npos);
    }
}

TEST_F(TagsReportTest, ScriptsWithoutScenesOrTags) {
    const auto body = [](const std::string& listing) {
        return listing.substr(0, listing.find("--\n"));
    };
    // Without tags: the title alone.
    EXPECT_EQ(body(Generate(QSTagsReportPrefs::kByScene, true)),
              "?: Pilot -- Tags Report By Scene\n?: \n?: \n");
    EXPECT_EQ(body(Generate(QSTagsReportPrefs::kByTag, true)),
              "Title: Pilot -- Tags Report By Tag\n");

    // Without scene headings the whole text is the pre-scene block, and no line break follows.
    Build({{QSElement::kAction, "A knife."}, {QSElement::kAction, "A rake."}});
    const QSUUID props = Category("Props", 1);
    Tag(0, "knife", props, "Knife");
    Tag(1, "rake", props, "Rake");
    // The category line starts with a line feed of its own, shown here as a backslash and an n,
    // and the report ends in an empty paragraph.
    EXPECT_EQ(body(Generate(QSTagsReportPrefs::kByScene, false)),
              "?: Pilot -- Tags Report By Scene\n?: \n?: Before the First Scene\n"
              "General: \\nProps\nGeneral: Knife\nGeneral: Rake\nGeneral: \n");
    // With headings asked for and no scene to name, "Pre-scene" takes the heading's place under
    // each tag.
    EXPECT_EQ(body(Generate(QSTagsReportPrefs::kByTag, true)),
              "Title: Pilot -- Tags Report By Tag\nCategory: Props\nTag: Knife\n"
              "In Scene: Pre-scene\nTag: Rake\nIn Scene: Pre-scene\n");
}

} // namespace
} // namespace qs::test
