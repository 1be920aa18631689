/*
 * Collects one record per scene, in steps, and writes the whole report in the step that gathers
 * the last scene. Text before the first scene gets a record of its own, ahead of the others. Once
 * all records exist, the longest and shortest are picked and the column widths measured; the
 * widths feed the indents, the tab stops and the truncation of headings, so they have to be known
 * before anything is written. mRecords stays in script order, because the first appearance of a
 * speaker and the last page are read from it; sorting works on a copy.
 */
#include "reports/generators/QSSceneReport.h"

#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSTagsReportUtils.h"
#include "reports/prefs/QSReportStrings.h"
#include "reports/prefs/QSSceneReportPrefs.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/scenes/QSScene.h"
#include "script/scenes/QSSceneDynamicSceneHeading.h"
#include "script/tags/QSTagCategory.h"
#include "script/tags/QSTagDefinition.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSFontDesc.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <list>

namespace {

namespace range = qs::textinterface::range;
using QSReportStrings::Text;

// The padding of the page and length columns: a fifth of an inch.
const int kColumnPadding = QSInchesToPoints(0.2);
// How far the cast lines stay off the right edge: an inch and a half.
constexpr int kCastRightInset = 108;
constexpr int kCastSize = 10;
constexpr int kBodySize = 12;
// Bits of a font's style. They are combined with or, so adding one keeps what the element's own
// font already has.
constexpr uint64_t kBold = 1;
constexpr uint64_t kItalic = 2;
constexpr uint64_t kUnderline = 4;
constexpr uint64_t kAllCaps = 0x8000;
constexpr int kSceneNumberKind = 0;

// Works on copies, so the element of the settings stays as it is. A size of 0 or less keeps the
// element's size.
QSReportTextStyle Restyled(const QSReportElement& element, int size, uint64_t addedStyle) {
    QSReportTextStyle style(element);
    QSFontSpec font = element.GetFontSpec();
    if (size > 0)
        font.SetSize(size);
    font.SetStyle(font.GetStyle() | addedStyle);
    style.SetFontSpec(font);
    return style;
}

void AddStyleBits(QSReportTextStyle& style, uint64_t bits) {
    QSFontSpec font = style.GetFontSpec();
    font.SetStyle(font.GetStyle() | bits);
    style.SetFontSpec(font);
}

std::string Upper(std::string text) {
    QSStringUtils::ToUpper(text);
    return text;
}

} // namespace

// The sort key of a heading: thousands for the intro, tens for the time of day. EXT at NIGHT gives
// 1010, EXT at DAY 1020, INT at DAY 3020, and INT at any other time 3090. The comparison is exact,
// so "int" or "INT." counts as unknown.
int32_t QSSceneReport::LocationKey(const std::string& intro, const std::string& timeOfDay) {
    int32_t key = 10000;
    if (intro == "EXT")
        key = 1000;
    else if (intro == "I/E")
        key = 2000;
    else if (intro == "INT")
        key = 3000;
    // An unknown intro ignores the time of day, so all such scenes share the key 10090, which
    // SortRecords treats separately.
    if (key == 10000)
        return key + 90;
    if (timeOfDay == "NIGHT")
        return key + 10;
    if (timeOfDay == "DAY")
        return key + 20;
    return key + 90;
}

// The base is built first, so GetElement can already read the settings in this list. Both cast
// styles, the tags and the columns start from element 7 and differ in size and style bits.
QSSceneReport::QSSceneReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                             const std::string& documentTitle)
    : QSReportImp(source, output, prefs, documentTitle), mCaption(GetElement(2)),
      mScene(GetElement(5)), mCastStrong(Restyled(GetElement(7), kCastSize,
                                                  kAllCaps | kBold | kItalic)),
      mCast(Restyled(GetElement(7), kCastSize, kAllCaps)), mHeader(GetElement(8)),
      mFooter(GetElement(9)), mTags(Restyled(GetElement(7), kBodySize, 0)),
      mColumns(Restyled(GetElement(7), kBodySize, kBold)) {
    // Settings of another type, or none, leave the sort order and the tags choice at their
    // defaults.
    if (const auto* scene = dynamic_cast<QSSceneReportPrefs*>(prefs)) {
        mSortBy = scene->GetSortBy();
        mIncludeTags = scene->GetIncludeTags();
    }
    // Decided once for the whole report: captions, widths, tab stops and scene lines must agree on
    // whether there is a number column.
    mSceneNumbers = source.GetTextData().GetSceneNumberMgr().HasParData(kSceneNumberKind);
}

int QSSceneReport::GetActionCount() {
    return SceneCount();
}

std::string QSSceneReport::GetReportName() const {
    return Text(QSReportStrings::kSceneReportName);
}

std::string QSSceneReport::GetProgressCaption() const {
    return Text(QSReportStrings::kSceneReportProgress);
}

std::string QSSceneReport::GetTitleSuffix() const {
    return " -- " + GetReportName();
}

int QSSceneReport::SceneCount() const {
    QSScript* script = GetSource().GetScript();
    return script != nullptr ? script->GetSceneCount() : 0;
}

bool QSSceneReport::HasSceneNumbers() const {
    return mSceneNumbers;
}

// Gathering moves progress forward. A script without scenes has 0 of 0 done after its first step,
// so the report is written at once.
bool QSSceneReport::DoTakeAction(int& progress) {
    GatherScenes(progress);
    const int scenes = SceneCount();
    if (progress >= scenes)
        WriteReport();
    return progress < scenes;
}

void QSSceneReport::GatherScenes(int& progress) {
    const int scenes = SceneCount();
    // Progress is 0 only in the first step. The text before the scenes goes in first, which keeps
    // the records in script order.
    if (progress == 0)
        AddPrologueRecord();
    for (int gathered = 0; gathered < kScenesPerStep && progress < scenes; ++gathered)
        GatherScene(progress++);
    // Extremes and widths depend on every record, so they wait for the step that gathers the last
    // scene.
    if (progress >= scenes) {
        FindExtremes();
        ComputeColumnWidths();
    }
}

// Needs a script. GatherScenes calls it only for an index below SceneCount, which is 0 when there
// is none.
void QSSceneReport::GatherScene(int index) {
    QSSPText& source = GetSource();
    QSScript& script = *source.GetScript();
    const QSScene scene = script.GetScene(index);
    QSSceneRecord record;
    record.mHeading = scene.GetSceneHeading();
    record.mNumber = scene.GetSceneNumber();
    int usableHeight = 0;
    record.mLength = static_cast<double>(scene.GetLengthInPages(usableHeight));
    record.mLengthText = scene.GetLengthText();
    record.mStartPage = scene.GetPageNumberText();
    record.mEndPage = scene.GetEndPageNumberText();
    const QSSceneDynamicSceneHeading parts(scene, script);
    record.mIntro = parts.GetIntro();
    record.mTimeOfDay = parts.GetTime();
    record.mLocation = parts.GetLocation();
    // Counts from 1 in script order; the sort by location uses it to settle equal locations.
    record.mOrder = index + 1;
    record.mLocationKey = LocationKey(record.mIntro, record.mTimeOfDay);
    // The listed cast goes in with a count of 0 before the cues are counted, so that CountSpeaker
    // finds these names and raises their counts.
    AddCastList(record, scene);
    const QSGenericRange<int> sceneRange = scene.GetRange();
    if (sceneRange.IsValid() && !sceneRange.IsEmpty()) {
        std::list<QSUUID> tags;
        QSTagsReportUtils::GetTagDefIdsInRange(script, sceneRange, &tags);
        record.mTags.assign(tags.begin(), tags.end());
    }
    // Has to come before the counting below, which adds to the cast of the last record.
    mRecords.push_back(std::move(record));
    if (sceneRange.IsValid())
        CountParagraphs(sceneRange);
}

void QSSceneReport::AddCastList(QSSceneRecord& record, const QSScene& scene) const {
    QSCastList cast = scene.GetCastList();
    if (cast.GetCount() == 0)
        return;
    const QSScript& script = *GetSource().GetScript();
    if (script.GetCastListSortType() == QSCastList::kSortByUserOrder)
        cast.SortByOrder(script.GetCastListOrder());
    else
        cast.Sort(script.GetCastListSortType());
    // Everyone on the scene's cast list is emphasised, and whoever has no cue in the scene is
    // still written, as "(0)".
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        record.mCast.push_back({member->GetName(), 0, true});
}

// Covers the text before the first scene: if that scene starts at 120, the record spans 0 to 120.
// If it starts at 0 there is no such record. A script without scenes gets one record for its whole
// text, even when the text is empty, so the body always has something to write.
void QSSceneReport::AddPrologueRecord() {
    QSSPText& source = GetSource();
    QSScript* script = source.GetScript();
    const bool hasScenes = script != nullptr && script->GetSceneCount() > 0;
    const QSGenericRange<int> first =
        hasScenes ? script->GetScene(0).GetRange() : QSGenericRange<int>();
    if (hasScenes && first.IsValid() && first.start == 0)
        return;
    const int end = hasScenes && first.IsValid() ? first.start : source.GetTextLength();
    const QSGenericRange<int> prologue(0, end);
    if (hasScenes && prologue.IsEmpty())
        return;
    QSSceneRecord record;
    record.mNumber = "0";
    const int usable = QSScriptUtils::GetUsablePageHeight(source);
    // The length in pages: a height of 324 on a usable height of 648 gives 0.5. A usable height of
    // 0 gives 0 instead of a division by zero.
    record.mLength = usable > 0
                         ? static_cast<double>(QSScriptUtils::GetRangeHeight(source, prologue)) /
                               static_cast<double>(usable)
                         : 0.0;
    record.mLengthText =
        hasScenes ? QSScriptUtils::GetRangeLengthText(source, prologue) : std::string("0");
    record.mStartPage = source.FormatPageNumberAt(source, QSPositionSpec(0));
    record.mEndPage = record.mStartPage;
    mRecords.push_back(std::move(record));
    CountParagraphs(prologue);
}

void QSSceneReport::CountParagraphs(const QSGenericRange<int>& within) {
    QSSPText& source = GetSource();
    const int end = std::min(within.end, source.GetTextLength());
    // ParagraphEnd returns a position past the one it gets as long as that lies inside the text,
    // which the limit above ensures, so the loop ends.
    for (int at = within.start; at < end;) {
        CountSpeaker(at);
        at = ParagraphEnd(at);
    }
}

void QSSceneReport::CountSpeaker(int paragraphStart) {
    QSSPText& source = GetSource();
    if (source.Elements().GetElementTypeInRange(QSRangeSpec(paragraphStart, paragraphStart)) !=
        QSElement::kCharacter)
        return;
    // Cues that differ only in their extension count for the same speaker; the comparison below
    // also ignores case.
    const std::string name = QSCharacterElement::GetNameWithoutExtension(
        QSCharacterElement::ReadCueAt(source, paragraphStart), true);
    std::vector<QSSceneCastEntry>& cast = mRecords.back().mCast;
    const auto sameName = [&name](const QSSceneCastEntry& entry) {
        return QSStringUtils::CompareNoCase(entry.mName, name) == 0;
    };
    const auto here = std::find_if(cast.begin(), cast.end(), sameName);
    if (here != cast.end()) {
        ++here->mCount;
        return;
    }
    // The search includes the current record, but the name is known to be missing there. A speaker
    // who is on no cast list is therefore emphasised only in the first record that has a cue of
    // theirs. This is settled in script order and does not change when the report is sorted.
    const bool listedBefore =
        std::any_of(mRecords.begin(), mRecords.end(), [&](const QSSceneRecord& record) {
            return std::any_of(record.mCast.begin(), record.mCast.end(), sameName);
        });
    cast.push_back({name, 1, !listedBefore});
}

// A negative length means that nothing has been chosen yet. The comparisons are strict, so the
// earliest of equal scenes wins: for lengths 1.5, 3 and 3 the longest is the second record. The
// record for the text before the first scene takes part too.
void QSSceneReport::FindExtremes() {
    for (const QSSceneRecord& record : mRecords) {
        if (mLongest.mLength < 0 || record.mLength > mLongest.mLength)
            mLongest = record;
        if (mShortest.mLength < 0 || record.mLength < mShortest.mLength)
            mShortest = record;
    }
}

void QSSceneReport::ComputeColumnWidths() {
    QSMultiPageText* output = GetOutput();
    if (output != nullptr) {
        QSGraphics graphics = output->MakeGraphics();
        const QSFontSpec font = mScene.GetFontSpec();
        const auto extent = [&](const std::string& text) {
            return graphics.GetTextExtent(text, font).width;
        };
        // Wide enough for the widest length of the report, with a digit to spare.
        int lengthText = 0;
        for (const QSSceneRecord& record : mRecords)
            lengthText = std::max(lengthText, extent(record.mLengthText + "0"));
        mLengthWidth =
            std::max(lengthText + kColumnPadding,
                     extent(Text(QSReportStrings::kSceneLengthCaption)) + kColumnPadding);
        mPageWidth = extent(Text(QSReportStrings::kScenePageCaption)) + kColumnPadding;
        // Without scene numbers the width keeps its initial value, and the number column gets
        // neither a caption nor a stop.
        if (HasSceneNumbers())
            mNumberWidth = extent(Text(QSReportStrings::kSceneNumberCaption));
        // The heading gets what the other columns leave: with indents of 0 and 504 and widths of
        // 20 for the number, 60 for the length and 50 for the page, 374 remain.
        const QSParagraphDesc paragraph = mScene.GetParagraphSpec();
        // A font or indents that leave no room give the heading none, never less.
        mHeadingWidth = std::max(0, paragraph.GetRightIndent() - mNumberWidth -
                                        paragraph.GetLeftIndent() - mLengthWidth - mPageWidth);
    }
    // Comes after the measuring because the cast indent includes the number width. It may run only
    // once per report, since each run would move the indents further in.
    AdjustStyles();
}

void QSSceneReport::AdjustStyles() {
    AddStyleBits(mCaption, kUnderline);
    for (QSReportTextStyle* style : {&mCastStrong, &mCast}) {
        const QSParagraphDesc paragraph = style->GetParagraphSpec();
        style->MergeParagraphDesc(QSParagraphDesc::MakeLeftIndent(
            paragraph.GetLeftIndent() + kReportIndentStep + mNumberWidth));
        // A right indent of 504 becomes 396, which keeps the cast names clear of the page and
        // length columns.
        style->MergeParagraphDesc(
            QSParagraphDesc::MakeRightIndent(paragraph.GetRightIndent() - kCastRightInset));
    }
    AddStyleBits(mCast, kAllCaps);
}

// The stops never stand left of the line's left indent.
void QSSceneReport::SetColumnTabs(QSRozavText& text, const QSReportTextStyle& style) {
    // Only the indents of the style are used. With a right indent of 504 and a length width of 60,
    // page numbers end at 444 and lengths at 503. A line reaches them in the order number,
    // heading, page, length, with one tab between each.
    const QSParagraphDesc paragraph = style.GetParagraphSpec();
    const int left = paragraph.GetLeftIndent();
    const int right = paragraph.GetRightIndent();
    if (HasSceneNumbers())
        AddTab(text, QSTabstop(left + mNumberWidth, QSTabstop::kLeft, false));
    AddTab(text, QSTabstop(std::max(left, right - 1), QSTabstop::kRight, false));
    AddTab(text, QSTabstop(std::max(left, right - mLengthWidth), QSTabstop::kRight, false));
}

// The fields and tabs match those of a scene line, so the same stops place both. The return in
// front sets the captions off from what precedes them.
std::string QSSceneReport::CaptionLine() const {
    std::string line = "\r";
    if (HasSceneNumbers())
        line += Text(QSReportStrings::kSceneNumberCaption) + "\t";
    line += Text(QSReportStrings::kSceneHeadingCaption) + "\t" +
            Text(QSReportStrings::kScenePageCaption) + "\t" +
            Text(QSReportStrings::kSceneLengthCaption) + "\r";
    return line;
}

void QSSceneReport::WriteReport() {
    if (GetOutput() == nullptr)
        return;
    // The title and the first captions go into the body, since the page header is not drawn on the
    // first page; on later pages the header repeats both.
    SetupHeaderAndFooter();
    WriteTitle();
    WriteColumnCaptions();
    WriteBody();
}

void QSSceneReport::SetupHeaderAndFooter() {
    QSHeaderMgr& headers = GetOutput()->GetHeaderMgr();
    headers.SetDrawHeader(true);
    headers.SetDrawFooter(true);
    headers.SetHeaderOnFirstPage(false);
    headers.SetDrawFooterOnFirstPage(true);

    QSRozavText& header = headers.GetOrMakeHeaderText();
    header.Editing().RemoveText(range::DOCUMENT);
    ApplyStyle(header, mHeader);
    header.Editing().InsertAttributedString(MakeStyledText(GetReportTitle()), range::SELECTION,
                                            true);
    const QSParagraphDesc headerParagraph = mHeader.GetParagraphSpec();
    // Indents that leave no room would put the stop left of the line's start, so it never goes
    // below the left indent.
    AddRightTab(header, std::max(headerParagraph.GetLeftIndent(),
                                 headerParagraph.GetRightIndent() - 1));
    header.InsertText("\t", range::SELECTION, false, false);
    header.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel));
    header.InsertText("\r", range::SELECTION, false, false);
    // The paragraph after the title would otherwise keep the page number's stop, and the caption
    // tabs would halt at it.
    ClearTabs(header);
    // The caption line carries the column stops.
    const int captions = header.GetTextLength();
    header.InsertText(CaptionLine(), range::SELECTION, false, false);
    const int end = header.GetTextLength();
    // Selects just the caption line, because AddTab works on the selection and the title line must
    // keep its own stop. Afterwards the selection shrinks to the end again.
    header.Selection().SetSelection(QSRangeSpec(captions, end), false);
    SetColumnTabs(header, mHeader);
    header.Selection().SetSelection(QSRangeSpec(end, end), false);

    QSRozavText& footer = headers.GetOrMakeFooterText();
    footer.Editing().RemoveText(range::DOCUMENT);
    ApplyStyle(footer, mFooter);
    footer.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kDateLabel));
}

void QSSceneReport::WriteColumnCaptions() {
    QSMultiPageText& output = *GetOutput();
    // The style goes first: applying it to the output empties the remembered stops, which the next
    // call fills.
    ApplyStyle(output, mHeader);
    SetColumnTabs(output, mHeader);
    InsertText(CaptionLine());
}

void QSSceneReport::WriteBody() {
    if (mRecords.empty())
        return;
    // Read in script order. After sorting, the last record need not be the one that ends the
    // script.
    const std::string lastPage = mRecords.back().mEndPage;
    std::vector<QSSceneRecord> sorted = mRecords;
    SortRecords(sorted, mSortBy);
    for (const QSSceneRecord& record : sorted)
        WriteSceneEntry(record, false);
    QSMultiPageText& output = *GetOutput();
    // The caption style has to be applied again before each caption, since every scene entry
    // leaves its own styles behind.
    ApplyStyle(output, mCaption);
    InsertText("\r" + Text(QSReportStrings::kLongestSceneCaption) + "\r");
    WriteSceneEntry(mLongest, true);
    ApplyStyle(output, mCaption);
    InsertText("\r" + Text(QSReportStrings::kShortestSceneCaption) + "\r");
    WriteSceneEntry(mShortest, true);
    ApplyStyle(output, mCaption);
    InsertText("\r" + Text(QSReportStrings::kScriptEndsCaption));
    InsertStyledText(lastPage);
}

// Compares the setting with the texts of the string table. A setting that matches none of them
// leaves the records in script order.
void QSSceneReport::SortRecords(std::vector<QSSceneRecord>& records, const std::string& sortBy) {
    using Record = QSSceneRecord;
    // Stable throughout, so that equal keys keep script order from run to run.
    if (sortBy == Text(QSReportStrings::kSceneSortByHeading)) {
        std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
            return Upper(a.mHeading) < Upper(b.mHeading);
        });
    } else if (sortBy == Text(QSReportStrings::kSceneSortShortestFirst)) {
        std::stable_sort(records.begin(), records.end(),
                         [](const Record& a, const Record& b) { return a.mLength < b.mLength; });
    } else if (sortBy == Text(QSReportStrings::kSceneSortLongestFirst)) {
        std::stable_sort(records.begin(), records.end(),
                         [](const Record& a, const Record& b) { return a.mLength > b.mLength; });
    } else if (sortBy == Text(QSReportStrings::kSceneSortByLocation)) {
        std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
            if (a.mLocationKey != b.mLocationKey)
                return a.mLocationKey < b.mLocationKey;
            // Scenes with an unknown intro are grouped by that intro alone; equal ones stay in
            // script order because the sort is stable.
            if (a.mLocationKey == 10000 + 90)
                return Upper(a.mIntro) < Upper(b.mIntro);
            const std::string locationA = Upper(a.mLocation);
            const std::string locationB = Upper(b.mLocation);
            if (locationA != locationB)
                return locationA < locationB;
            return a.mOrder < b.mOrder;
        });
    }
}

void QSSceneReport::WriteSceneEntry(const QSSceneRecord& record, bool summary) {
    QSMultiPageText& output = *GetOutput();
    ApplyStyle(output, mScene);
    SetColumnTabs(output, mScene);
    QSGraphics graphics = output.MakeGraphics();
    // Cut to the width of its column, so that a long heading does not run into the page column.
    const std::string heading =
        graphics.TruncateText(record.mHeading, mHeadingWidth, mScene.GetFontSpec(), false);
    const std::string page =
        graphics.TruncateText(record.mStartPage, mPageWidth, mColumns.GetFontSpec(), false);
    // The text before already ends with a return, so this one makes an empty line between entries.
    InsertText(HasSceneNumbers() ? "\r" + record.mNumber + "\t" : std::string("\r"));
    InsertStyledText(heading);
    ApplyStyle(output, mColumns);
    // The new style dropped the stops. They are set again from the scene style, not the column
    // style, so that the second half of the line uses the same columns as the first.
    SetColumnTabs(output, mScene);
    InsertStyledText("\t" + page);
    InsertText("\t" + record.mLengthText + "\r");
    // The cast and tag lines that follow must not inherit the column stops.
    ClearTabs(output);
    bool first = true;
    for (const QSSceneCastEntry& entry : record.mCast) {
        // Written before the next style is applied, so the comma looks like the name it follows:
        // "ANNA (3), BEN (0)".
        if (!first)
            InsertText(", ");
        first = false;
        ApplyStyle(output, entry.mEmphasised ? mCastStrong : mCast);
        InsertStyledText(entry.mName);
        InsertText(" (" + std::to_string(entry.mCount) + ")");
    }
    if (!record.mCast.empty())
        InsertText("\r");
    if (!summary && mIncludeTags)
        WriteSceneTags(record);
}

// Joins neighbouring tags of one category on a line, such as "Props: Lamp, Knife", and starts a
// new line whenever the category changes. Ids without a definition are skipped.
void QSSceneReport::WriteSceneTags(const QSSceneRecord& record) {
    ApplyStyle(*GetOutput(), mTags);
    QSScript* script = GetSource().GetScript();
    if (script == nullptr) {
        InsertText("\r");
        return;
    }
    QSTagManager& tags = script->GetTagManager();
    QSUUID current = QSUUIDTools::Nil();
    for (const QSUUID& id : record.mTags) {
        const QSTagDefinition* definition = tags.FindDefinition(id);
        if (definition == nullptr)
            continue;
        std::string text;
        if (definition->GetCategoryID() == current) {
            text = ", " + definition->GetName();
        } else {
            InsertText("\r");
            current = definition->GetCategoryID();
            if (const QSTagCategory* category = tags.FindCategory(current)) {
                QSFontSpec font = mTags.GetFontSpec();
                if (const QSFontDesc* look = category->GetFontDesc()) {
                    font.SetTextColor(look->GetTextColor());
                    font.SetBackgroundColor(look->GetBackgroundColor());
                    font.SetStyle(look->GetStyle());
                }
                // InsertTagText takes its font from mTags, so the category's look has to be stored
                // there before the name is written.
                mTags.SetFontSpec(font);
                InsertTagText(category->GetName() + ": ");
            }
            text = definition->GetName();
        }
        InsertTagText(text);
    }
    InsertText("\r");
}

// The tag keeps the report's face but takes its category's colours and style.
void QSSceneReport::InsertTagText(const std::string& text) {
    QSMultiPageText& output = *GetOutput();
    // Noted before the insertion, so that the font reaches only the new text.
    const int start = output.GetTextLength();
    InsertStyledText(text);
    QSFontDesc font(mTags.GetFontSpec());
    font.SetAllValid(true);
    // With the face marked as not valid, the call below leaves alone the face that the converter
    // may have chosen for letters of other writing systems.
    font.SetFontValid(false);
    output.SetFontSpec(font, QSRangeSpec(start, output.GetTextLength()), true);
}
