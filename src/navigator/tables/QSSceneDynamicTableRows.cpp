// The Scenes table's rows: gathered from the script in one forward walk, filtered, compared,
// and followed to and from the rest of the program.
#include "navigator/tables/QSSceneDynamicTableDelegate.h"

#include "core/lists/QSListItem.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "navigator/tables/QSDynamicTable.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/links/QSSPLink.h"
#include "script/runs/QSCastList.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/scenes/QSScene.h"
#include "script/scenes/QSSceneDynamicSceneHeading.h"
#include "script/scenes/QSSceneRangeSpec.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSAttributedString.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "views/panes/QSScriptPaneInterface.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

using Data = QSNavDynamicTableDelegateData::Data;


// Reads a leading decimal number and ignores what follows it, so "12A" gives 12. Empty text, a
// leading space or plus sign, or a number too large for int gives the fallback.
int ParseInt(const std::string& text, int fallback) {
    int value = fallback;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last != text.data() ? value : fallback;
}

// A row without an "Order" cell gives -1, which FindItem rejects because real orders start at 1.
int OrderOf(const QSTableTypes::Row& row) {
    return ParseInt(QSTableLookups::GetCellText(row, "Order"), -1);
}

std::string ParagraphText(QSSPText& text, const Data& item) {
    return text.GetText(QSRangeSpec(item.mStart, item.mEnd), 0);
}

// 0 speaking, 1 non-speaking, 2 absent, in display and export forms alike.
int PresenceRank(const QSTableTypes::Row& row, const std::string& column) {
    // Display rows carry presence as a sort value (9 or 10) with empty text, export rows as a word
    // with no sort value. Both are tested here, so these constants and words must stay in step
    // with what GetSceneRow writes.
    const QSTableTypes::Cell cell = QSTableLookups::FindCell(row, column);
    if (cell.mSortValue == 9 || cell.mText == "Speaking")
        return 0;
    if (cell.mSortValue == 10 || cell.mText == "Non-Speaking")
        return 1;
    return 2;
}

// The arc beat's plain text up to its first carriage return.
std::string ArcBeatText(const QSCastMember& member) {
    std::string text = member.GetArcBeat().GetText();
    const std::size_t end = text.find('\r');
    return end == std::string::npos ? text : text.substr(0, end);
}

// The card the item's paragraph is linked to first, or null.
std::shared_ptr<QSListItem> LinkedItem(QSSPText& text, const Data& item) {
    const QSSPParagraphRun* run =
        text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(item.mStart));
    // Both a position without a run and a run without links mean no card, and begin() below must
    // not be reached on an empty container.
    if (run == nullptr || run->GetLinks().empty())
        return nullptr;
    qs::link::SPLink<QSListItem> link = run->GetLinks().begin()->second;
    return link.Resolve();
}

} // namespace

// The reference points into the vector mRows holds, or into a shared empty one before the first
// gathering. It must not be kept across a call to GatherItems, which swaps the vector for a new
// one.
const std::vector<Data>& QSSceneDynamicTableDelegate::GetItems() const {
    static const std::vector<Data> none;
    return mRows ? *mRows : none;
}

// Without a table the filter is empty, and the Passes... methods let everything through on an
// empty filter.
std::string QSSceneDynamicTableDelegate::FilterOf(const QSDynamicTable* table) {
    return table != nullptr ? table->GetFilterText() : std::string();
}

void QSSceneDynamicTableDelegate::RefreshData(QSScript* script) {
    GatherItems(script, false);
}

// Rebuilds the item list by visiting the text paragraph by paragraph. Items come out in rising
// mStart order, which GetActRow's binary search and FindRowForParagraph's early stop both depend
// on.
void QSSceneDynamicTableDelegate::GatherItems(QSScript* script, bool scenesOnly) {
    auto items = std::make_shared<std::vector<Data>>();
    // The new vector is installed before the checks, so a missing script or text leaves an empty
    // table rather than the former rows. The old vector is let go, not changed, so a holder of its
    // shared pointer can go on reading it.
    mRows = items;
    if (script == nullptr || !script->GetSPText())
        return;
    QSSPText& text = *script->GetSPText();
    // Only a starting size: acts and outline headings come on top and may make the vector grow.
    // The max keeps a negative count from turning into a huge unsigned one.
    items->reserve(static_cast<std::size_t>(std::max(script->GetSceneCount(), 0)));
    int scene = 0;
    int paragraph = 0;
    const int length = text.GetTextLength();
    for (int offset = 0; offset < length; ++paragraph) {
        Data item;
        item.mValid = true;
        bool keep = true;
        switch (text.Elements().GetElementTypeInRange(QSRangeSpec(offset, offset))) {
        case QSElement::kSceneHeading:
            item.mKind = Data::kScene;
            // For a scene mIndex is its ordinal among the scenes, as GetSceneRow passes to
            // GetScene. For the other kinds it is the ordinal among all paragraphs, so an index
            // means something only together with its kind.
            item.mIndex = scene++;
            break;
        case QSElement::kNewAct:
            item.mKind = Data::kNewAct;
            item.mIndex = paragraph;
            break;
        case QSElement::kEndOfAct:
            item.mKind = Data::kEndOfAct;
            item.mIndex = paragraph;
            break;
        case QSElement::kOutline1:
        case QSElement::kOutline2:
        case QSElement::kOutline3:
        case QSElement::kOutline4:
            item.mKind = Data::kOutlineHeading;
            item.mIndex = paragraph;
            break;
        default:
            keep = false;
            break;
        }
        if (keep && (!scenesOnly || item.mKind == Data::kScene)) {
            // Only a kept item's paragraph is resolved: most paragraphs are no item.
            const QSGenericRange<int> range = text.ResolveRange(QSParagraphRangeSpec(
                QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset)));
            item.mStart = range.start;
            item.mEnd = range.end;
            items->push_back(item);
        }
        // The step uses the range of the default paragraph spec, not the kParagraphText range
        // stored in the item. If it ends at or before the offset, say 40 for offset 40, the next
        // offset is still 41 and the loop ends in time.
        const int end =
            text.ResolveRange(QSParagraphRangeSpec(QSRangeSpec(offset, offset))).end;
        // Every paragraph moves the walk on, even one the text answers oddly for.
        offset = std::max(end, offset + 1);
    }
}

int QSSceneDynamicTableDelegate::GetRowCount(QSScript*) const {
    return static_cast<int>(GetItems().size());
}

// An item number outside the list gives kNoItemKind, so callers can ask without checking the count
// first.
int QSSceneDynamicTableDelegate::GetItemKind(int item) const {
    const std::vector<Data>& items = GetItems();
    return item >= 0 && item < static_cast<int>(items.size()) ? items[item].mKind : kNoItemKind;
}

int QSSceneDynamicTableDelegate::GetItemIndex(int item) const {
    const std::vector<Data>& items = GetItems();
    return item >= 0 && item < static_cast<int>(items.size())
               ? static_cast<int>(items[item].mIndex)
               : -1;
}

// Builds one row and numbers it. An empty row means the index is out of range, the script is gone,
// the scene is no longer valid or the filter turned the item down.
QSTableTypes::Row QSSceneDynamicTableDelegate::GetRowAt(int index, QSScript* script,
                                                        QSDynamicTable* table, bool forExport) {
    // A copy: building a row may refresh what the items come from.
    const std::shared_ptr<std::vector<Data>> items = mRows;
    if (!items || script == nullptr || index < 0 || index >= static_cast<int>(items->size()))
        return {};
    QSTableTypes::Row row = GetRow((*items)[index], script, table, forExport);
    // "Order" is the item's place in the unfiltered list plus one, so a filter leaves gaps: with
    // the second of three items hidden, the rows carry 1 and 3. FindItem relies on this to get
    // back from a row to its item.
    if (!row.empty())
        row.emplace_back("Order", std::to_string(index + 1), QSDynamicTableCell::kNoSortValue);
    return row;
}

QSTableTypes::Row QSSceneDynamicTableDelegate::GetRow(const Data& item, QSScript* script,
                                                      QSDynamicTable* table, bool forExport) {
    // The row builders below dereference the script's text without a check of their own, so this
    // test has to come first.
    if (script == nullptr || !script->GetSPText())
        return {};
    switch (item.mKind) {
    case Data::kScene:
        return GetSceneRow(item, *script, table, forExport);
    case Data::kOutlineHeading:
    case Data::kTextParagraph:
        return GetParagraphRow(item, *script, table);
    case Data::kEndOfAct:
    case Data::kNewAct:
        return GetActRow(item, *script, table);
    default:
        return {};
    }
}

QSTableTypes::Row QSSceneDynamicTableDelegate::GetSceneRow(const Data& item, QSScript& script,
                                                           QSDynamicTable* table,
                                                           bool forExport) {
    // The scene is looked up by ordinal at the time of building. The item may be older than the
    // script's present state, hence the validity test.
    const QSScene scene = script.GetScene(static_cast<int>(item.mIndex));
    // The filter runs before any cell is built, so a hidden scene costs no heading, length or cast
    // work.
    if (!scene.IsValid() || !PassesSceneFilter(FilterOf(table), &script, scene, table))
        return {};
    QSTableTypes::Row row;
    const auto add = [&row](const char* column, std::string text) {
        row.emplace_back(column, std::move(text), QSDynamicTableCell::kNoSortValue);
    };
    row.push_back(BuildTitle(script, item, scene.GetTitle()));
    const QSSceneDynamicSceneHeading heading(scene, script);
    add("Intro", heading.GetIntro());
    add("Location", heading.GetLocation());
    add("Time", heading.GetTime());
    add("Color", scene.GetColor().GetColor().ToHexString());
    add("Scene #", scene.GetSceneNumber());
    add("Page", scene.GetPageNumberText());
    // The export form is a decimal number of pages, the display form the text of
    // GetSceneLengthText, which can use the measurements cached while rows are being built.
    if (forExport) {
        int pageHeight = 0;
        add("Length", FormatExportLength(scene.GetLengthInPages(pageHeight)));
    } else {
        add("Length", GetSceneLengthText(*script.GetSPText(), scene));
    }
    // The cast list is built only for the columns that show it.
    const QSCastList cast = GetCharacterColumns().empty() && GetCharacterArcColumns().empty()
                                ? QSCastList()
                                : scene.GetCastList();
    for (const std::string& character : GetCharacterColumns()) {
        // Exports name the presence in words, since an image number would say nothing outside the
        // table. A character in neither group gets an empty cell, which PresenceRank counts as
        // absent.
        if (forExport) {
            add(character.c_str(), QSCastListUtils::IsSpeakingInScene(character, scene)
                                       ? "Speaking"
                                   : QSCastListUtils::IsNonSpeakingInScene(character, scene)
                                       ? "Non-Speaking"
                                       : "");
            continue;
        }
        // The display cell has no text: its sort value tells speaking (9) from non-speaking (10).
        // A character not in the cast keeps kNoSortValue. The first cast member with the name
        // decides.
        float image = QSDynamicTableCell::kNoSortValue;
        for (auto member = cast.Begin(); member != cast.End(); ++member) {
            if (member->GetName() == character) {
                image = member->IsSpeaking() ? 9 : 10;
                break;
            }
        }
        row.emplace_back(character, std::string(), image);
    }
    for (const std::string& arc : GetCharacterArcColumns()) {
        // The character's name is the column name less its last six characters. That length is
        // tied to the arc suffix, which Selected finds through kArcSuffix, so a change of suffix
        // must be made in both places.
        const std::string name = arc.substr(0, arc.size() - 6);
        std::string beat;
        for (auto member = cast.Begin(); member != cast.End(); ++member) {
            if (member->GetName() == name) {
                beat = ArcBeatText(*member);
                break;
            }
        }
        row.emplace_back(arc, std::move(beat), QSDynamicTableCell::kNoSortValue);
    }
    return row;
}

// Makes the row of an outline heading or text paragraph. The paragraph's own text must pass the
// filter first; a linked card's title must then pass as well, so a heading with a card can be
// hidden by either.
QSTableTypes::Row QSSceneDynamicTableDelegate::GetParagraphRow(const Data& item,
                                                               QSScript& script,
                                                               QSDynamicTable* table) {
    if (!PassesRangeFilter(FilterOf(table), &script, {item.mStart, item.mEnd}, table))
        return {};
    QSSPText& text = *script.GetSPText();
    QSTableTypes::Row row;
    // An outline heading linked to a card shows the card's colour and page.
    if (const std::shared_ptr<QSListItem> linked =
            item.mKind == Data::kOutlineHeading ? LinkedItem(text, item) : nullptr) {
        if (!PassesItemFilter(FilterOf(table), &script, *linked, table))
            return {};
        row.push_back(BuildTitle(script, item, std::string()));
        const auto* color = linked->GetAttributeValue(QSListItemKeys::kColor);
        row.emplace_back("Color", color != nullptr ? color->GetValue().ToHexString() : "",
                         QSDynamicTableCell::kNoSortValue);
        const auto* page = linked->GetAttributeValue(QSListItemKeys::kPage);
        // A missing, infinite or NaN page counts as 0. The clamp keeps the value well inside what
        // long long can hold, as converting an out-of-range double is undefined.
        const double number = page != nullptr && std::isfinite(page->GetValue())
                                  ? std::clamp(page->GetValue(), -1.0e9, 1.0e9)
                                  : 0.0;
        // The stored page counts from zero and may have a fraction: 2.4 is shown as "3", and a
        // card without a page as "1".
        row.emplace_back("Page", std::to_string(static_cast<long long>(std::floor(number)) + 1),
                         QSDynamicTableCell::kNoSortValue);
        return row;
    }
    row.push_back(BuildTitle(script, item, std::string()));
    row.emplace_back("Page", text.FormatPageNumberAt(text, QSPositionSpec(item.mStart)),
                     QSDynamicTableCell::kNoSortValue);
    return row;
}

// Makes the row of an act marker. The filter looks at the marker's own text only, while the length
// is that of the stretch found by the walk below.
QSTableTypes::Row QSSceneDynamicTableDelegate::GetActRow(const Data& item, QSScript& script,
                                                         QSDynamicTable* table) {
    if (!PassesRangeFilter(FilterOf(table), &script, {item.mStart, item.mEnd}, table))
        return {};
    QSSPText& text = *script.GetSPText();
    // The stretch the act marker opens.
    QSGenericRange<int> span(item.mStart, item.mStart);
    const QSElement element =
        text.Elements().GetElementInRange(QSRangeSpec(item.mStart, item.mStart));
    // The next marker of the same kind closes the stretch at the latest: the walk need not look
    // past its first character.
    int last = text.GetTextLength();
    const std::vector<Data>& items = GetItems();
    // The binary search finds the first item that starts after this one, so the marker never finds
    // itself as the next of its kind.
    const auto after = std::upper_bound(
        items.begin(), items.end(), item.mStart,
        [](int start, const Data& other) { return start < other.mStart; });
    const auto next = std::find_if(after, items.end(),
                                   [&](const Data& other) { return other.mKind == item.mKind; });
    // With markers of one kind at 100 and 900, the walk covers 100 to 901. The extra character
    // takes in the start of the next marker, and the min keeps the end inside the text.
    if (next != items.end())
        last = std::min(last, next->mStart + 1);
    bool found = false;
    text.Elements().VisitElementRanges(
        QSDirection::kForward, element, {item.mStart, last},
        [&](const QSGenericRange<int>& range, int32_t, const QSElement&) {
            // Only the first range reported is taken. The flag holds to that even if the visitor
            // is called again after it has asked to stop.
            if (!found)
                span = range;
            found = true;
            return kVisitStop;
        });
    QSTableTypes::Row row;
    row.push_back(BuildTitle(script, item, ParagraphText(text, item)));
    row.emplace_back("Page", text.FormatPageNumberAt(text, QSPositionSpec(item.mStart)),
                     QSDynamicTableCell::kNoSortValue);
    row.emplace_back("Scene #",
                     text.GetTextData().GetSceneNumberMgr().GetSceneNumberAtParagraph(
                         QSSceneNumberMgr::kNumber, QSPositionSpec(item.mStart)),
                     QSDynamicTableCell::kNoSortValue);
    row.emplace_back("Length", GetRangeLengthText(text, span),
                     QSDynamicTableCell::kNoSortValue);
    return row;
}

// Opens a stretch of building in which line measurements and the omitted-scene answer are kept
// between rows. They go by text offset, so the text must not change before EndBuildingRows.
void QSSceneDynamicTableDelegate::BeginBuildingRows() {
    mLines.clear();
    mAnyOmitted.reset();
    mMeasuring = true;
}

// Measuring is switched off and the caches are emptied, so later lengths come from the text as it
// then stands and no offsets outlive the text they were taken from.
void QSSceneDynamicTableDelegate::EndBuildingRows() {
    mMeasuring = false;
    mLines.clear();
    mAnyOmitted.reset();
}

// Outside a build the script's own calculation is used. During a build, line heights are summed
// from a cache keyed by line start, so an act's length and the lengths of the scenes inside it
// share their measurements.
std::string QSSceneDynamicTableDelegate::GetRangeLengthText(QSSPText& text,
                                                            const QSGenericRange<int>& range) {
    if (!mMeasuring)
        return QSScriptUtils::GetRangeLengthText(text, range);
    // The script's walk, line by line, each line measured once.
    const int end = std::min(range.end, text.GetTextLength());
    int height = 0;
    for (int at = range.start; at < end;) {
        // One lookup serves both cases: a new offset gets an entry that is filled in at once, a
        // known one comes back already measured.
        auto [line, added] = mLines.try_emplace(at);
        if (added) {
            line->second.mEnd = text.GetLineRange(at).end;
            line->second.mHeight = text.Formats().GetLineHeightAt(at);
        }
        // A line counts with its full height even if the range ends inside it.
        height += line->second.mHeight;
        // A line that does not move past its own start would repeat for ever, so the sum stops
        // there after counting it once.
        if (line->second.mEnd <= at)
            break;
        at = line->second.mEnd;
    }
    return QSScriptUtils::FormatEighths(height, QSScriptUtils::GetUsablePageHeight(text));
}

// Gives the scene's own text outside a build and the cached line measurement during one. The two
// paths have to give the same text for a scene, since rows built either way are compared by it.
std::string QSSceneDynamicTableDelegate::GetSceneLengthText(QSSPText& text, const QSScene& scene) {
    if (!mMeasuring)
        return scene.GetLengthText();
    // A heading outside the text means the scene has no place to measure from, and the length is
    // "0", as for an omitted scene or an invalid range.
    const int heading = scene.GetParagraphIndex();
    if (heading < 0 || heading > text.GetTextLength())
        return "0";
    // A text without an omitted scene spares each scene the look for one.
    if (!mAnyOmitted)
        mAnyOmitted = text.Embedded().VisitEmbeddedRefsWhile(
            QSDirection::kForward, {0, text.GetTextLength()},
            [](const QSRozavEmbeddedRef& object, int) {
                return object.GetKind() == QSEmbeddedRef::kOmittedScene;
            });
    if (*mAnyOmitted && scene.IsOmitted())
        return "0";
    // Up to the next scene, or an act break before it.
    const QSGenericRange<int> range =
        text.ResolveRange(QSSceneRangeSpec(QSRangeSpec(heading, heading), true));
    if (!range.IsValid())
        return "0";
    return GetRangeLengthText(text, range);
}

// Builds the "Title" cell: an indent, then the given title or, if that is empty, the paragraph's
// text. Paragraphs other than scenes that come without a title also get styled text.
QSTableTypes::Cell QSSceneDynamicTableDelegate::BuildTitle(QSScript& script, const Data& item,
                                                           const std::string& title) const {
    QSSPText& text = *script.GetSPText();
    int level = text.Elements()
                    .GetElementInRange(QSRangeSpec(item.mStart, item.mStart))
                    .GetParagraphSpec()
                    .GetOutlineLevel();
    const bool bodyIndented =
        QSGetExperimentalSetting(QSExperimentalKeys::kNavigatorOutlineBodyIndent,
                                 QSExperimentalBuiltIns::kNavigatorOutlineBodyIndent) ==
        QSExperimentalValues::kMaxLevel;
    // With this setting, body paragraphs are treated as level 4 and so get no indent at all.
    if (level <= 0 && bodyIndented)
        level = 4;
    std::string whole;
    // Level 4 has no indent and each level under it adds two spaces: level 1 gets six, level 0
    // eight. The clamp keeps odd levels within these bounds.
    for (int step = std::clamp(level, 0, 4); step < 4; ++step)
        whole += "  ";
    const std::string indent = whole;
    whole += title.empty() ? ParagraphText(text, item) : title;
    QSTableTypes::Cell cell("Title", whole, QSDynamicTableCell::kNoSortValue);
    // Scenes stay plain even when their title is empty. Act rows pass their text as the title and
    // so normally stay plain too.
    if (!title.empty() || item.mKind == Data::kScene)
        return cell;
    // An outline paragraph's title keeps its own looks after the indent.
    const QSAttributedString own =
        text.Editing().GetAttributedString(QSRangeSpec(item.mStart, item.mEnd), false, false);
    // The styled text is used only if it reads exactly like the plain one. Otherwise the cell
    // would show something other than the text it is compared by.
    if (indent + own.GetText() != whole)
        return cell;
    cell.mAttributedText.Append(indent, QSFontDesc());
    cell.mAttributedText.Append(own);
    cell.mFlag = true;
    return cell;
}

namespace {

// Builds a scene's search text part by part, each lower-cased by itself and ended by the
// separator, which is no character of UTF-8. With a filter it stops at the first part that
// completes an occurrence: the parts after it, the dearest among them, are never built.
bool BuildSearchText(QSScript& script, const QSScene& scene, const std::string& filter,
                     std::string& search) {
    bool found = false;
    const auto part = [&](std::string text) {
        if (found)
            return;
        const std::size_t before = search.size();
        QSStringUtils::ToLower(text);
        search += text;
        // The separator keeps a filter from matching across the end of one part and the start of
        // the next.
        search += QSSceneDynamicTableDelegate::kFilterSeparator;
        if (filter.empty())
            return;
        // Only the occurrences that end in the new part are new.
        const std::size_t from = before >= filter.size() ? before - filter.size() + 1 : 0;
        found = search.find(filter, from) != std::string::npos;
    };
    part(std::to_string(script.GetSceneIndex(scene) + 1));
    part(scene.GetSceneNumber());
    part(scene.GetSceneHeading());
    part(scene.GetTitle());
    part(scene.GetPageNumberText());
    // The check inside part comes too late to save work, as its argument is computed before the
    // call. The costlier texts are therefore guarded out here.
    if (!found)
        part(scene.GetLengthText());
    if (!found)
        part(scene.GetSummaryText());
    if (found)
        return true;
    const QSCastList cast = scene.GetCastList();
    for (auto member = cast.Begin(); member != cast.End() && !found; ++member) {
        part(member->GetName());
        part(member->GetArcBeat().GetText());
    }
    return found;
}

} // namespace

// With an empty filter the build never stops early, so the text holds all the parts; the returned
// flag has no meaning here and is dropped.
std::string QSSceneDynamicTableDelegate::GetSceneSearchText(QSScript& script,
                                                            const QSScene& scene) {
    std::string search;
    BuildSearchText(script, scene, std::string(), search);
    return search;
}

bool QSSceneDynamicTableDelegate::PassesSceneFilter(const std::string& filter, QSScript* script,
                                                    const QSScene& scene, QSDynamicTable*) {
    // An empty filter must be answered here, because BuildSearchText would return false for it and
    // hide all the scenes.
    if (filter.empty() || script == nullptr)
        return true;
    std::string search;
    return BuildSearchText(*script, scene, filter, search);
}

// Tests a card by its title alone; a card without one is matched as an empty string.
bool QSSceneDynamicTableDelegate::PassesItemFilter(const std::string& filter, QSScript*,
                                                   const QSListItem& item, QSDynamicTable*) {
    if (filter.empty())
        return true;
    const auto* title = item.GetAttributeValue(QSListItemKeys::kTitle);
    return mRangeFilter.Matches(filter, title != nullptr ? title->GetValue() : std::string());
}

bool QSSceneDynamicTableDelegate::PassesRangeFilter(const std::string& filter, QSScript* script,
                                                    const QSGenericRange<int>& range,
                                                    QSDynamicTable*) {
    // Without a script or text there is nothing to test against, and the item is let through
    // rather than hidden.
    if (filter.empty() || script == nullptr || !script->GetSPText())
        return true;
    QSSPText& text = *script->GetSPText();
    return mRangeFilter.Matches(filter, text.GetText(QSRangeSpec(range.start, range.end), 0));
}

// Rounds up to the next eighth of a page: 1.3 pages are 10.4 eighths, which become 11 and print as
// "1.375".
std::string QSSceneDynamicTableDelegate::FormatExportLength(float pages) {
    const float eighths = std::ceil(pages * 8.0F) * 0.125F;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0.3f", static_cast<double>(eighths));
    return buffer;
}

// Turns a length such as "2 3/8" into 19 eighths, "3/8" into 3 and "2" into 16. What follows the
// slash is not read, and parts that are no number count as 0.
int QSSceneDynamicTableDelegate::ParseLengthInEighths(const std::string& text) {
    int pages = 0;
    int eighths = 0;
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        pages = ParseInt(text, 0);
    } else {
        // The last space before the slash parts the pages from the eighths. Without a space the
        // text is a bare fraction and pages stays 0.
        const std::size_t space = text.rfind(' ', slash);
        if (space != std::string::npos)
            pages = ParseInt(text.substr(0, space), 0);
        const std::size_t from = space == std::string::npos ? 0 : space + 1;
        eighths = ParseInt(text.substr(from, slash - from), 0);
    }
    return pages * 8 + eighths;
}

// Tells whether row a sorts after row b in ascending order. Ties fall back to the script order, so
// rows with different orders never compare as equal, and a row is never after itself.
bool QSSceneDynamicTableDelegate::IsAfter(const QSTableTypes::Row& a, const QSTableTypes::Row& b,
                                          const std::string& column) const {
    const std::string key = column.empty() ? "Order" : column;
    const bool byOrder = OrderOf(a) > OrderOf(b);
    // Page and scene numbers are texts that may hold letters and would put "10" before "9". They
    // follow the script, so its order stands in for them; an empty column name sorts the same way.
    if (key == "Order" || key == "Page" || key == "Scene #")
        return byOrder;
    if (std::find(GetCharacterColumns().begin(), GetCharacterColumns().end(), key) !=
        GetCharacterColumns().end()) {
        const int first = PresenceRank(a, key);
        const int second = PresenceRank(b, key);
        // A lower rank comes first, so ascending order puts speaking scenes before non-speaking
        // ones and absences last.
        return first != second ? first > second : byOrder;
    }
    const std::string first = QSTableLookups::GetCellText(a, key);
    const std::string second = QSTableLookups::GetCellText(b, key);
    if (first == second)
        return byOrder;
    if (key == "Length") {
        const int x = ParseLengthInEighths(first);
        const int y = ParseLengthInEighths(second);
        // Different texts can stand for the same length, such as "1" and "8/8", so equal values
        // also need the fallback.
        return x != y ? x > y : byOrder;
    }
    const int compared = QSStringUtils::CompareNoCase(first, second);
    return compared != 0 ? compared > 0 : byOrder;
}

// Maps a row back to its item through the one-based "Order" cell. The pointer is good only until
// the items are gathered again, and a row older than the last gathering can lead to a different
// item.
const Data* QSSceneDynamicTableDelegate::FindItem(const QSTableTypes::Row& row) const {
    const std::vector<Data>& items = GetItems();
    const int order = OrderOf(row);
    if (order < 1 || order > static_cast<int>(items.size()) ||
        items[order - 1].mKind == Data::kNone)
        return nullptr;
    return &items[order - 1];
}

void QSSceneDynamicTableDelegate::DoubleClicked(const QSTableTypes::Row& row,
                                                const QSTableTypes::ColumnDesc&) {
    if (const Data* item = FindItem(row)) {
        const QSNavigateParagraphMessage message(*item);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    }
}

void QSSceneDynamicTableDelegate::Selected(const QSTableTypes::Row& row,
                                           const QSTableTypes::ColumnDesc& column) {
    const Data* item = FindItem(row);
    if (item == nullptr)
        return;
    QSNotificationCenter& center = QSNotificationCenter::The();
    // The copy is needed because a receiver of the messages below may have the items gathered
    // again, which would leave the pointer dangling before the last use of the kind.
    const Data copy = *item;
    if (copy.mKind == Data::kEndOfAct || copy.mKind == Data::kNewAct) {
        const QSSelectActElementMessage message;
        center.DispatchNotification(QSNotification(&message, nullptr));
        // An act click sends its own message, which is given no item, and neither of the two
        // messages that follow.
        return;
    }
    const QSSelectParagraphMessage select(copy);
    center.DispatchNotification(QSNotification(&select, nullptr));
    if (copy.mKind != Data::kScene)
        return;
    // Only a character or arc column names a character.
    std::string character;
    const std::string& name = column.mName;
    if (std::find(GetCharacterColumns().begin(), GetCharacterColumns().end(), name) !=
        GetCharacterColumns().end())
        character = name;
    else if (std::find(GetCharacterArcColumns().begin(), GetCharacterArcColumns().end(), name) !=
             GetCharacterArcColumns().end())
        character = name.substr(0, name.find(kArcSuffix));
    // Sent for any column of a scene row. A column that names no character gives an empty name, so
    // the receivers hear of that click too.
    const QSSelectCharacterArcMessage arc(character);
    center.DispatchNotification(QSNotification(&arc, nullptr));
}

// Turns an item number into the row on screen, or -1 if the item is out of range or filtered out.
// The row is built in display form because it is looked up among rows that are on display.
int QSSceneDynamicTableDelegate::FindDisplayRowOfItem(QSDynamicTable& table,
                                                      const QSSortedRows& rows, int item) {
    QSScript* script = table.GetScript();
    if (item < 0 || item >= GetRowCount(script) || rows.IsEmpty())
        return -1;
    const QSTableTypes::Row row = GetRowAt(item, script, &table, false);
    const int at = row.empty() ? -1 : rows.Find(row);
    if (at < 0)
        return -1;
    // The sorted rows are held in ascending order and a descending table shows them from the end:
    // of 5 rows, position 1 is shown as row 3.
    return table.IsAscending() ? at : rows.Count() - 1 - at;
}

// Chooses the row to show after a notification: by item for scene and navigation messages, by text
// position for the others. It gives kNothingToDo only when the table has no script, and -1 when no
// row fits.
int QSSceneDynamicTableDelegate::FindRowForNotification(const QSSortedRows& rows,
                                                        const QSNotification* notification,
                                                        QSScriptPaneInterface* pane,
                                                        QSDynamicTable& table) {
    QSScript* script = table.GetScript();
    if (script == nullptr)
        return kNothingToDo;
    const std::string name = notification != nullptr ? notification->GetName() : std::string();
    const QSMessage* message = notification != nullptr ? notification->GetMessage() : nullptr;
    const std::vector<Data>& items = GetItems();
    if (name == QSSelectSceneMessage::kName) {
        const auto* select = dynamic_cast<const QSSelectSceneMessage*>(message);
        if (select == nullptr || select->GetScene() < 0 || rows.IsEmpty())
            return -1;
        for (std::size_t item = 0; item < items.size(); ++item) {
            // The kind is tested along with the index because acts and outline headings keep
            // paragraph ordinals in the same field, and these can equal a scene's ordinal.
            if (items[item].mKind == Data::kScene && items[item].mIndex == select->GetScene())
                return FindDisplayRowOfItem(table, rows, static_cast<int>(item));
        }
        return -1;
    }
    if (name == "Buffered Selected Scene Changed Message") {
        if (pane == nullptr)
            return -1;
        const std::vector<QSScene> selected = pane->GetSelectedScenes();
        if (selected.empty())
            return -1;
        return FindRowForParagraph(table, rows, selected.front().GetParagraphIndex());
    }
    if (name == QSNavigateParagraphMessage::kName) {
        const auto* navigate = dynamic_cast<const QSNavigateParagraphMessage*>(message);
        if (navigate == nullptr)
            return -1;
        const Data& wanted = navigate->GetRow();
        for (std::size_t item = 0; item < items.size(); ++item) {
            if (items[item].mKind == wanted.mKind && items[item].mIndex == wanted.mIndex)
                return FindDisplayRowOfItem(table, rows, static_cast<int>(item));
        }
        return -1;
    }
    if (name == "scene properties changed") {
        if (items.empty())
            return -1;
        // The notification cannot be null here, as its name has just matched. A parameter that is
        // no number becomes -1, a position before all the items.
        return FindRowForParagraph(table, rows, ParseInt(notification->GetParam(), -1));
    }
    // Any other notification, or none at all, follows the start of the pane's current selection.
    if (pane == nullptr || pane->GetScript() == nullptr || !pane->GetScript()->GetSPText() ||
        items.empty())
        return -1;
    return FindRowForParagraph(table, rows, pane->GetScript()->GetSPText()->GetSelection().start);
}

// Finds the item a text position belongs to. An outline heading or text paragraph claims only
// positions in its own text, while a scene or act also holds what follows it, up to the next scene
// or act.
int QSSceneDynamicTableDelegate::FindRowForParagraph(QSDynamicTable& table,
                                                     const QSSortedRows& rows, int position) {
    const std::vector<Data>& items = GetItems();
    if (rows.IsEmpty() || items.empty())
        return -1;
    std::size_t chosen = 0;
    std::size_t candidate = 0;
    bool done = false;
    for (std::size_t item = 0; item < items.size() && !done; ++item) {
        const Data& data = items[item];
        if (data.mKind == Data::kOutlineHeading || data.mKind == Data::kTextParagraph) {
            if (data.mStart <= position && position < data.mEnd) {
                chosen = item;
                done = true;
            }
        } else if (data.mStart == position) {
            chosen = item;
            done = true;
        } else if (data.mStart < position) {
            // With scenes at 0 and 100 and an outline heading at 50 to 60, position 55 gives the
            // heading, while 70 passes it by and gives the scene at 0, remembered here.
            candidate = item;
        } else {
            chosen = candidate;
            done = true;
        }
    }
    // The items ran out before one started past the position, so the last scene or act before it
    // is taken. If there was none, candidate is still 0 and the first item is used.
    if (!done)
        chosen = candidate;
    return FindDisplayRowOfItem(table, rows, static_cast<int>(chosen));
}
