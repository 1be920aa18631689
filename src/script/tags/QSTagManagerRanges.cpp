// The tag manager's operations on the text: tagging and untagging ranges, stamping numbers,
// and the queries of what a range carries.
#include "script/tags/QSTagManager.h"

#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagServices.h"
#include "script/tags/QSTagTextRuns.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSStyleDiver.h"

#include <algorithm>
#include <exception>

namespace {

bool ListHolds(const std::list<QSUUID>& ids, const QSUUID& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// Cuts each style run to the asked range: for a range from 4 to 10, a run from 0 to 6 comes back
// as 4 to 6. Neighbouring runs with the same number are not merged, and untagged runs are listed
// too, so callers test the number themselves. An invalid or empty range gives an empty list.
std::vector<QSTagTextRun> QSListTagTextRuns(QSRozavText& text, const QSGenericRange<int>& range) {
    std::vector<QSTagTextRun> runs;
    if (!range.IsValid() || range.IsEmpty())
        return runs;
    QSRozavStyleWalker walker(text, QSRangeSpec(range), false);
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
        const QSGenericRange<int> whole = run.GetRange();
        const QSGenericRange<int> clipped(std::max(whole.start, range.start),
                                          std::min(whole.end, range.end), whole.flag);
        if (clipped.IsEmpty() || run.GetEmbedRef())
            continue;
        runs.push_back({clipped, static_cast<std::uint16_t>(run.GetTagNum())});
    }
    return runs;
}

// Gives each number once, however many runs carry it, and does not ask whether mTagNumbers has an
// entry for it. Callers that need the definitions look the number up and allow for a miss.
QSTagManager::TagNumberSet QSTagManager::GetTagNumsInRange(const QSGenericRange<int>& range) const {
    TagNumberSet numbers;
    if (!mText || !range.IsValid() || range.IsEmpty())
        return numbers;
    QSStyleDiver().DiveRange(mText, QSRangeSpec(range), [&](QSStyleRun* run, QSStyledText*, int) {
        if (const auto* rozav = dynamic_cast<const QSRozavStyleRun*>(run)) {
            const auto number = static_cast<std::uint16_t>(rozav->GetTagNum());
            if (IsValidTagNumber(number))
                numbers.insert(number);
        }
        return kDiverContinue;
    });
    return numbers;
}

// Points the tagging members at one column while body runs, so that methods going through
// GetTaggingText work on that column. Column 0 is the left text, 1 the right. The result tells
// whether the column was found, not whether body changed anything.
bool QSTagManager::InColumn(int dualDialogue, int column, const std::function<bool()>& body) {
    if (!mText || dualDialogue < 0 || (column != 0 && column != 1))
        return false;
    // Put back after the catch, so that a standard exception thrown by body still restores the
    // previous target. The column's text comes from an object that ends with the try block, so the
    // pointer must not be kept.
    QSRozavText* const savedText = mTaggingText;
    const int savedDualDialogue = mTaggingDualDialogue;
    const int savedColumn = mTaggingColumn;
    bool found = false;
    try {
        const QSEmbeddedDualDialogue object(mText,
                                            mText->Embedded().GetEmbedRecordAt(dualDialogue));
        QSRozavText* text = column == 0 ? object.GetLeftText() : object.GetRightText();
        if (text) {
            found = true;
            mTaggingText = text;
            mTaggingDualDialogue = dualDialogue;
            mTaggingColumn = column;
            // Body works on the text obtained from object; only a true result writes that text
            // back to the embed.
            if (body())
                object.WriteToEmbed();
        }
    } catch (const std::exception&) {
        // No dual dialogue stands there, or its data does not read: nothing to tag.
    }
    mTaggingText = savedText;
    mTaggingDualDialogue = savedDualDialogue;
    mTaggingColumn = savedColumn;
    return found;
}

void QSTagManager::ForEachColumn(const QSGenericRange<int>& range,
                                 const std::function<void(int dualDialogue, int column)>& visit) {
    if (!mText || !range.IsValid() || range.IsEmpty())
        return;
    // The offsets are gathered before the first visit, because a visit may write a dual dialogue
    // back and so must not run in the middle of the walk over the embedded objects.
    std::vector<int> offsets;
    mText->Embedded().VisitEmbeddedRefs(QSDirection::kForward, range,
                                        [&offsets](const QSRozavEmbeddedRef& object, int at) {
                                            if (object.GetKind() == QSEmbeddedRef::kDualDialogue)
                                                offsets.push_back(at);
                                        });
    for (const int at : offsets)
        for (const int column : {0, 1})
            visit(at, column);
}

// Stamps 0 on the runs carrying one of the numbers, first in the script text and then in the
// columns of its dual dialogues. This covers the whole text, whatever range the caller works on;
// the entries in mTagNumbers are left to the caller.
void QSTagManager::ClearTagNumbersInText(const TagNumberSet& numbers) {
    if (!mText || !GetScript() || numbers.empty())
        return;
    const auto clear = [this, &numbers] {
        QSRozavText& text = *GetTaggingText();
        // Ranges are listed first and stamped afterwards. The lambda's result tells InColumn
        // whether the column needs writing back, so untouched columns are not rewritten.
        std::vector<QSGenericRange<int>> cleared;
        for (const QSTagTextRun& run :
             QSListTagTextRuns(text, QSGenericRange<int>(0, text.GetTextLength())))
            if (numbers.count(run.number))
                cleared.push_back(run.range);
        for (const QSGenericRange<int>& range : cleared)
            ApplyTagNumber({0, range});
        return !cleared.empty();
    };
    QSRozavText* saved = mTaggingText;
    mTaggingText = nullptr;
    clear();
    mTaggingText = saved;
    ForEachColumn(QSGenericRange<int>(0, mText->GetTextLength()),
                  [&](int dualDialogue, int column) { InColumn(dualDialogue, column, clear); });
    if (const auto& redraw = QSTagServices::The().mRedrawActiveScript)
        redraw();
}

// Stamps a number on a range and returns the application that reverses it: if the range carried 12
// and gets 15, the result holds 12 with the same range and column. With no text, or no such
// column, the application comes back unchanged.
QSTagApplication QSTagManager::ApplyTagNumber(const QSTagApplication& application) {
    // A column's number given back by an undo: into that column, which is written back.
    if (application.mDualDialogue >= 0 && mTaggingDualDialogue < 0) {
        QSTagApplication before = application;
        // The nested call goes on to the stamping below, because InColumn has set
        // mTaggingDualDialogue to the object's offset, which is not negative.
        InColumn(application.mDualDialogue, application.mColumn, [&] {
            before = ApplyTagNumber(application);
            return true;
        });
        return before;
    }
    QSRozavText* text = GetTaggingText();
    if (!text)
        return application;
    const QSRangeSpec range(application.mRange);
    const QSFontDesc current = text->GetFontSpec(range);
    const auto previous =
        static_cast<std::uint16_t>(current.IsTagNumberValid() ? current.GetTagNumber() : 0);
    const QSTagApplication before{IsValidTagNumber(previous) ? previous : std::uint16_t(0),
                                  application.mRange, mTaggingDualDialogue, mTaggingColumn};
    // Sent before the stamp, while the text still carries the previous number, which before passes
    // on.
    Notify(QSTagChangeCodes::kTextTagNumberChanged, &before);
    QSFontDesc stamp;
    // The number is handed over as a signed 16-bit value: 40000 goes in as -25536, and the
    // readers' cast to std::uint16_t gives 40000 again.
    stamp.SetTagNumber(static_cast<std::int16_t>(application.mTagNumber));
    text->SuspendDrawing();
    // The qualified name calls the engine text's own ApplyFontSpec and bypasses any override in a
    // derived text class.
    text->QSRozavText::ApplyFontSpec(stamp, range, false);
    text->ResumeDrawing(true);
    return before;
}

// Gives a new number the definitions of an existing one, so that one run can gain a tag without
// changing other runs that share the old number. Returns 0 when the number has no entry or no new
// number is to be had. No text is stamped here.
std::uint16_t QSTagManager::CloneTagNumber(std::uint16_t number) {
    const auto entry = mTagNumbers.find(number);
    if (entry == mTagNumbers.end())
        return 0;
    const std::uint16_t clone = TakeNewTagNumber();
    if (clone == 0)
        return 0;
    // A copy: the clone's entry goes into the table this list lives in.
    const std::list<QSUUID> ids = entry->second;
    for (const QSUUID& id : ids)
        AddTag(clone, id, false);
    return clone;
}

// Adds the definition to every run of the range, keeping the tags a run already has. The table is
// filled first and the text stamped afterwards. Returns the number given to the last run, or 0
// when there was no run to tag or the call was refused.
std::uint16_t QSTagManager::AddTag(const QSUUID& id, const QSGenericRange<int>& range,
                                   bool withLinks) {
    QSRozavText* text = GetTaggingText();
    if (!text || (withLinks && !FindDefinition(id)))
        return 0;
    const std::vector<QSTagTextRun> runs = QSListTagTextRuns(*text, range);
    // Every run takes a new number: refuse before anything changes when too few are left.
    std::size_t free = 65535u - mHighestTagNumber;
    // The distance to the highest number is a quick first count. With mHighestTagNumber at 65533,
    // 2 numbers are left above it; for 5 runs the loop then looks for unused numbers from 1 upward
    // and stops once it has 5.
    if (free < runs.size()) {
        const TagNumberSet used = GetTagNumsInRange(QSGenericRange<int>(0, text->GetTextLength()));
        free = 0;
        for (std::uint32_t n = 1; n <= 65535 && free < runs.size(); ++n)
            if (!mTagNumbers.count(static_cast<std::uint16_t>(n)) &&
                !used.count(static_cast<std::uint16_t>(n)))
                ++free;
        if (free < runs.size())
            return 0;
    }
    std::list<QSTagApplication> pending;
    std::uint16_t result = 0;
    for (const QSTagTextRun& run : runs) {
        std::uint16_t number = 0;
        // A run with number 7 standing for {A} that gains B gets a clone, say 8, standing for {A,
        // B}. Number 7 keeps {A} for any other run that carries it.
        if (IsValidTagNumber(run.number) && mTagNumbers.count(run.number)) {
            number = CloneTagNumber(run.number);
            AddTag(number, id, withLinks);
        } else {
            // Also the way for a number that stands in the text but has no entry: there is nothing
            // to clone, so the run starts with this tag alone.
            number = TakeNewTagNumber();
            AddTag(number, id, withLinks);
        }
        result = number;
        if (number != run.number)
            pending.push_front({number, run.range});
    }
    // Only now the text changes, the last run first.
    for (const QSTagApplication& application : pending)
        ApplyTagNumber(application);
    // Over the script text, what its dual dialogues hold is tagged too.
    if (text == mText)
        ForEachColumn(range, [&](int dualDialogue, int column) {
            // Within the column the tagging text is no longer mText, so the nested AddTag covers
            // the column from end to end and looks for no further dual dialogues.
            InColumn(dualDialogue, column, [&] {
                const int length = GetTaggingText()->GetTextLength();
                return AddTag(id, QSGenericRange<int>(0, length), withLinks) != 0;
            });
        });
    return result;
}

// The range counts positions in the column's own text, not in the script. The column is written
// back only when a number was given.
std::uint16_t QSTagManager::AddTagInColumn(int dualDialogue, int column, const QSUUID& id,
                                           const QSGenericRange<int>& range, bool withLinks) {
    std::uint16_t number = 0;
    InColumn(dualDialogue, column, [&] {
        number = AddTag(id, range, withLinks);
        return number != 0;
    });
    return number;
}

// Takes the definition out of the entries of the numbers met in the range. An entry belongs to its
// number, not to a place, so other runs with the same number lose the tag as well.
void QSTagManager::RemoveTagFromRange(const QSGenericRange<int>& range, const QSUUID& id) {
    if (!mText || !GetScript() || !range.IsValid() || range.start >= range.end)
        return;
    TagNumberSet erased;
    for (const std::uint16_t number : GetTagNumsInRange(range)) {
        const auto entry = mTagNumbers.find(number);
        if (entry != mTagNumbers.end() && RemoveDefinitionFromEntry(id, entry, false))
            erased.insert(number);
    }
    // The numbers collected here are cleared together, so the text is walked once rather than once
    // per number.
    if (!erased.empty())
        ClearTagNumbersInText(erased);
    // The definition and its links go only when no number lists it any more; one remaining use
    // keeps both.
    for (const auto& [number, ids] : mTagNumbers)
        if (ListHolds(ids, id))
            return;
    const auto definition = mDefinitions.find(id);
    if (definition != mDefinitions.end())
        EraseDefinitionAndLinks(definition);
}

void QSTagManager::RemoveTagFromScene(int sceneIndex, const QSUUID& id) {
    QSScript* script = GetScript();
    if (!script)
        return;
    const QSScene scene = script->GetScene(sceneIndex);
    if (!scene.IsValid())
        return;
    const QSGenericRange<int> range = scene.GetRange();
    if (range.IsValid() && range.start < range.end)
        RemoveTagFromRange(range, id);
}

// Picks, among the number's definitions, the category with the lowest sort order; on a tie the
// earlier one in the list stays. Definitions or categories that cannot be found are passed over,
// and null means none was left.
const QSTagCategory* QSTagManager::GetDisplayCategory(std::uint16_t number) const {
    const auto entry = mTagNumbers.find(number);
    if (entry == mTagNumbers.end())
        return nullptr;
    const QSTagCategory* lowest = nullptr;
    for (const QSUUID& id : entry->second) {
        const QSTagDefinition* definition = FindDefinition(id);
        const QSTagCategory* category =
            definition ? FindCategory(definition->GetCategoryID()) : nullptr;
        // Compared as unsigned, so a negative order sorts last: of 3, -1 and 0 the 0 wins, since
        // -1 counts as 4294967295.
        if (category && (!lowest || static_cast<std::uint32_t>(category->GetSortOrder()) <
                                        static_cast<std::uint32_t>(lowest->GetSortOrder())))
            lowest = category;
    }
    return lowest;
}

const QSFontDesc* QSTagManager::GetTagFontDesc(std::uint16_t number) const {
    const QSTagCategory* category = GetDisplayCategory(number);
    return category ? category->GetFontDesc() : nullptr;
}

// Finds the definitions touching the range and widens each to the full stretch of adjoining runs
// that carry it. With runs 0 to 5 {A} and 5 to 9 {A, B}, asking for 6 to 7 gives A from 0 to 9 and
// B from 5 to 9.
std::set<QSTagDefinitionRange>
QSTagManager::GetDefinitionRangesInRange(const QSGenericRange<int>& range) {
    std::set<QSTagDefinitionRange> result;
    QSRozavText* text = GetTaggingText();
    if (!text || !range.IsValid())
        return result;
    // The tagged runs from the start of the text to the first untagged run after the range.
    std::vector<QSTagTextRun> tagged;
    for (const QSTagTextRun& run :
         QSListTagTextRuns(*text, QSGenericRange<int>(0, text->GetTextLength()))) {
        if (IsValidTagNumber(run.number))
            tagged.push_back(run);
        else if (run.range.start > range.end)
            break;
    }
    const auto carries = [&](std::size_t at, const QSUUID& id) {
        const auto entry = mTagNumbers.find(tagged[at].number);
        return entry != mTagNumbers.end() && ListHolds(entry->second, id);
    };
    for (std::size_t i = 0; i < tagged.size(); ++i) {
        const QSGenericRange<int>& r = tagged[i].range;
        if (!(r.start < range.end && range.start < r.end))
            continue;
        const auto entry = mTagNumbers.find(tagged[i].number);
        if (entry == mTagNumbers.end())
            continue;
        for (const QSUUID& id : entry->second) {
            // A record already widened over this run covers the definition here; without the test,
            // a stretch of several runs would be built again for each of them.
            const bool met = std::any_of(result.begin(), result.end(), [&](const auto& record) {
                return record.mDefinitionID == id && record.mRange.start < r.end &&
                       r.start < record.mRange.end;
            });
            if (met)
                continue;
            QSTagDefinitionRange record{r, id};
            // Widening stops at a gap between tagged runs, which untagged text or an embedded
            // object leaves, or at a neighbour without the definition.
            for (std::size_t back = i;
                 back > 0 && tagged[back - 1].range.end == tagged[back].range.start &&
                 carries(back - 1, id);
                 --back)
                record.mRange.start = tagged[back - 1].range.start;
            for (std::size_t ahead = i;
                 ahead + 1 < tagged.size() &&
                 tagged[ahead + 1].range.start == tagged[ahead].range.end && carries(ahead + 1, id);
                 ++ahead)
                record.mRange.end = tagged[ahead + 1].range.end;
            result.insert(record);
        }
    }
    return result;
}
