/*
 * Writes the tags report from a sorted set of details, one per tag and scene. The constructor adds
 * the report's element types to the output and collects the details, so the step count is known
 * before the first step. The sort order does the grouping: a step compares its detail with the one
 * before and writes a category or tag line only where that changes, then a scene line if the
 * settings ask for it. AppendParagraph finds the element types by name, so they must be in the
 * output's list before the first paragraph is written.
 */
#include "reports/generators/QSTagsReportByTag.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSTagsReportUtils.h"
#include "reports/prefs/QSTagsReportPrefs.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagCategory.h"
#include "script/tags/QSTagDefinition.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

namespace range = qs::textinterface::range;

namespace {

// These names serve both to create the element types and to find them again, so the two uses have
// to match.
constexpr const char* kTitle = "Title";
constexpr const char* kCategory = "Category";
constexpr const char* kTag = "Tag";
constexpr const char* kInScene = "In Scene";
constexpr const char* kPreScene = "Pre-scene";

struct ElementType {
    const char* mName;
    const char* mPaginateAs;
    const char* mReturnKey;
    int32_t mAlignment;
    double mLeftInches;
    int32_t mSpaceBefore;
    uint64_t mStyle;
    int32_t mSize;
};

// Indents are given in inches and stored in points: the right indent of 7.5 becomes 540, a left
// indent of 1.5 becomes 108.
QSElement MakeElement(const ElementType& type) {
    QSElement element;
    element.SetName(type.mName);
    element.SetPaginateAs(type.mPaginateAs);
    element.SetReturnKey(type.mReturnKey);
    element.SetShortcut("");
    // A reference into the element, so the settings below reach the element that is returned.
    QSParagraphSpec& paragraph = element.GetParagraphSpec();
    paragraph.SetAlignment(type.mAlignment);
    paragraph.SetLeftIndent(QSInchesToPoints(type.mLeftInches));
    paragraph.SetRightIndent(QSInchesToPoints(7.5));
    paragraph.SetSpaceBefore(type.mSpaceBefore);
    paragraph.SetNewPage(false);
    paragraph.SetSpacing(0);
    element.GetFontSpec().SetStyle(type.mStyle);
    element.GetFontSpec().SetSize(type.mSize);
    return element;
}

} // namespace

bool QSTagReportDetail::operator<(const QSTagReportDetail& other) const {
    // The cast turns a sort order of -1 into 4294967295, which places it after 0, 1 and so on.
    const auto order = static_cast<uint32_t>(mCategorySortOrder);
    const auto otherOrder = static_cast<uint32_t>(other.mCategorySortOrder);
    if (order != otherOrder)
        return order < otherOrder;
    if (mCategoryName != other.mCategoryName)
        return mCategoryName < other.mCategoryName;
    if (mCategoryID != other.mCategoryID)
        return mCategoryID < other.mCategoryID;
    if (mTagName != other.mTagName) {
        const int noCase = QSStringUtils::CompareNoCase(mTagName, other.mTagName);
        return noCase != 0 ? noCase < 0 : mTagName < other.mTagName;
    }
    // Compared as signed values, so -1, the text before the first scene, precedes scene 0. Details
    // equal up to here are one entry to the set.
    return mSceneIndex < other.mSceneIndex;
}

QSTagsReportByTag::QSTagsReportByTag(QSSPText& source, QSMultiPageText* output,
                                     QSReportPrefs* prefs, const std::string& documentTitle)
    : QSTagsReportImp(source, output, prefs, documentTitle) {
    TrackAnalyticsEvent(QSUsageEvents::kEventTagsReportByTag, QSUsageEvents::kCategoryTags, "");
    AddElementTypes();
    CollectReportDetails();
    // Taken after collecting, because begin() of the still empty set would be its end.
    mNext = mDetails.begin();
}

bool QSTagsReportByTag::IncludesSceneHeadings() const {
    const auto* prefs = dynamic_cast<const QSTagsReportPrefs*>(GetPrefs());
    return prefs != nullptr && prefs->GetIncludeSceneHeadings();
}

void QSTagsReportByTag::AddElementTypes() {
    QSSPText* output = GetScriptOutput();
    if (output == nullptr || output->GetElementList() == nullptr)
        return;
    // With scene lines on, a tag is set off from the scenes listed above it; without them the tags
    // follow one another closely.
    const int32_t tagSpace = IncludesSceneHeadings() ? 1 : 0;
    const ElementType types[] = {
        {kTitle, "Scene Heading", kCategory, 1, 1.5, 1, 0x8001, 18},
        {kCategory, "Scene Heading", kTag, 1, 1.5, 1, 0x8001, 12},
        {kTag, "Scene Heading", kInScene, 0, 1.5, tagSpace, 0x8000, 12},
        {kInScene, "Action", kInScene, 0, 2.0, 0, 0x8000, 12},
    };
    // Works on a copy and hands back the whole list, so the element types the document already has
    // are kept.
    QSElementList elements(*output->GetElementList());
    for (const ElementType& type : types)
        elements.AppendElement(MakeElement(type));
    output->Elements().ReplaceElements(elements, true);
}

void QSTagsReportByTag::CollectReportDetails() {
    QSScript* script = GetSourceScript();
    if (script == nullptr)
        return;
    const QSTagManager& tags = script->GetTagManager();
    // Index -1 stands for the text before the first scene, so that text is searched even in a
    // script without scenes.
    for (int index = -1; index < script->GetSceneCount(); ++index) {
        const QSGenericRange<int> range =
            index < 0 ? GetPreSceneRange() : script->GetSceneRange(index);
        std::uint16_t lastNumber = 0;
        QSTagsReportUtils::VisitTagNumbers(*script, range, [&](std::uint16_t number) {
            // Skips a number equal to the one just visited, and 0 at the start. The sequence 4, 4,
            // 0, 4 is looked up for the first 4, for 0 and for the last 4; the set then drops what
            // the last one repeats.
            if (number == std::exchange(lastNumber, number))
                return;
            // One tag number can stand for several definitions, and each gives a detail of its
            // own.
            for (const QSUUID& id : tags.GetDefinitionIDsForTagNumber(number)) {
                const QSTagDefinition* definition = tags.FindDefinition(id);
                const QSTagCategory* category =
                    definition != nullptr ? tags.FindCategory(definition->GetCategoryID())
                                          : nullptr;
                if (category == nullptr)
                    continue;
                // The names are stored as strings in the detail, so writing the report needs the
                // script again only for scene headings.
                mDetails.insert(QSTagReportDetail{index, definition->GetName(),
                                                  category->GetName(), category->GetSortOrder(),
                                                  category->GetID()});
            }
        });
    }
}

bool QSTagsReportByTag::DoTakeAction(int& progress) {
    // Puts the place in the set back to its start, so a run from step 0 writes the full report.
    // With no details, the header, footer and title are still written before the step returns
    // false.
    if (progress == 0) {
        WritePageHeaderAndFooter();
        AppendParagraph(GetReportTitle(), kTitle);
        mNext = mDetails.begin();
        mPrevious = nullptr;
    }
    if (mNext == mDetails.end())
        return false;
    const QSTagReportDetail& detail = *mNext;
    // For Gun in scenes 2 and 5 and Hat in scene 2, all under Props, the steps write Props and
    // Gun, then no category or tag line, then Hat. A new category writes its tag line too, even if
    // the tag's name equals the previous one.
    if (mPrevious == nullptr || mPrevious->mCategoryID != detail.mCategoryID) {
        AppendParagraph(detail.mCategoryName, kCategory);
        AppendParagraph(detail.mTagName, kTag);
    } else if (mPrevious->mTagName != detail.mTagName) {
        AppendParagraph(detail.mTagName, kTag);
    }
    // With scene headings off, a step for a further scene of the same tag writes nothing but still
    // counts as a step.
    if (IncludesSceneHeadings())
        AppendParagraph(
            detail.mSceneIndex < 0
                ? std::string(kPreScene)
                : GetSourceScript()->GetScene(detail.mSceneIndex).GetNumberedSceneHeading(),
            kInScene);
    // Points into the set, whose elements stay where they are; a copy of the detail isn't needed.
    mPrevious = &detail;
    ++mNext;
    const int old = progress++;
    // With three details, the steps return true, true and false.
    return old < static_cast<int>(mDetails.size()) - 1;
}

void QSTagsReportByTag::AppendParagraph(const std::string& text, const std::string& elementName) {
    QSMultiPageText* output = GetOutput();
    if (output == nullptr)
        return;
    output->Selection().SetSelection(range::END_OF_DOCUMENT, false);
    // Measured before the return goes in. At length 10 the return takes position 10 and the new
    // paragraph starts at 11; in an empty output no return is written and the paragraph starts at
    // 0.
    const int length = output->GetTextLength();
    int start = 0;
    if (length > 0) {
        output->InsertText("\r", range::SELECTION, false, false);
        start = length + 1;
    }
    InsertStyledText(text);
    QSSPText* script = GetScriptOutput();
    if (script == nullptr || script->GetElementList() == nullptr)
        return;
    // The empty range at the paragraph's start picks the paragraph to change. If the name isn't
    // found, the text stays in the element type it was inserted with.
    if (const QSElement* element = script->GetElementList()->FindElementByName(elementName))
        script->Elements().ChangeElement(element, QSRangeSpec(start, start), false);
}
