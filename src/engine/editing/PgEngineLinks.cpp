/*
 * Makes links, finds them and moves them with the text, over the two lists a record holds,
 * link_sources and link_targets. PgEngineAddSourceLink fills in styles and action, and
 * PgEngineInsertLink inserts any text and puts the record where PgEngineFindLink points. The
 * display state is just style_id, chosen from the link's state_styles by PgEngineSetLinkState.
 * Loops that stop one short of the count rely on the sentinel being the last record. A long name
 * lives in memory of its own, so dropping a link also means disposing of its name.
 */
#include "engine/editing/PgEngineLinks.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineNamedStyles.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t kRedrawFromChange = 5;

// The colours of the made link styles; only the normal one is underlined.
constexpr color_value kNormalColor{0, 0, 0xE000, 0};
constexpr color_value kClickedColor{0xE000, 0, 0, 0};
constexpr color_value kState2Color{0x0080, 0x0080, 0x0080, 0};

int16_t MadeLinkStyle(mem_reference record, const color_value& color, bool underlined) {
    // Everything but the procs, the colour and the underline stays zero. The procs are copied in a
    // block of their own, so this lock has ended before the style is looked up.
    style_info style{};
    {
        PgEngineRecordLock rec(record);
        style.procs = rec->globals->default_style.procs;
    }
    style.fg_color = color;
    if (underlined)
        style.styles[kPgStyleUnderline] = 1;
    return int16_t(PgEngineFindOrAddNamedStyle(record, &style));
}

// The units must end with a zero, which is not counted.
int64_t UnitCount(const uint16_t* units) {
    int64_t count = 0;
    while (units[count])
        ++count;
    return count;
}

// Only the reference is answered and the record lock ends here, so callers lock the list
// themselves.
mem_reference ListOf(mem_reference record, bool targets) {
    PgEngineRecordLock rec(record);
    return targets ? rec->link_targets : rec->link_sources;
}

bool Holds(const link_record& link, int64_t offset) {
    // The end is exclusive: a link from 5 to 8 holds 5, 6 and 7, and an empty link holds nothing.
    return link.begin <= offset && offset < link.end;
}

} // namespace

void PgEngineAddSourceLink(mem_reference record, const select_pair* range, const uint16_t* name,
                           const uint16_t* text, pg_link_action action, int16_t normal_style,
                           int16_t clicked_style, int16_t state2_style, bool redraw) {
    link_record link{};
    // A style is made only for a state whose id is 0, so given styles add nothing.
    link.state_styles[0] = normal_style ? normal_style : MadeLinkStyle(record, kNormalColor, true);
    link.state_styles[1] =
        clicked_style ? clicked_style : MadeLinkStyle(record, kClickedColor, false);
    link.state_styles[2] = state2_style ? state2_style : MadeLinkStyle(record, kState2Color, false);
    link.style_id = link.state_styles[kPgLinkNormal];
    link.action = action ? action : PgEngineDefaultLinkAction;
    PgEngineInsertLink(record, ListOf(record, false), range, &link, name, text, redraw);
}

void PgEngineInsertLink(mem_reference record, mem_reference list, const select_pair* range,
                        link_record* link, const uint16_t* name, const uint16_t* text,
                        bool redraw) {
    select_pair at{};
    if (range)
        at = *range;
    else
        PgEngineGetSelection(record, &at.begin, &at.end, nullptr, nullptr);
    if (text) {
        const int64_t length = UnitCount(text);
        // Inserted at an explicit offset, so selected text is kept. The end of the range is then
        // replaced: 10 to 15 with a text of 4 units gives a link from 10 to 14.
        PgEngineInsertText(record, text, length, at.begin, kPgInsertData, 0, 0);
        at.end = at.begin + length;
    }
    link->begin = at.begin;
    link->end = at.end;
    // Must come before the record is copied into the list. Afterwards the caller's link and the
    // list's copy share one name_ref, so the caller must not dispose of it.
    if (name)
        PgEngineSetLinkName(link, list, name, UnitCount(name));
    // The new link goes before the first one that ends beyond its start. In a list with only the
    // sentinel that is index 0, and the sentinel moves up to 1.
    const int64_t position = PgEngineFindLink(list, link->begin, nullptr);
    *static_cast<link_record*>(PgEngineInsertMemory(list, position, 1)) = *link;
    PgEngineUnlockMemory(list);
    {
        PgEngineRecordLock rec(record);
        PgEngineInvalidateRange(rec.Get(), link->begin, link->end);
    }
    if (redraw)
        PgEngineDisplayAll(record, nullptr, nullptr, nullptr, nullptr, kRedrawFromChange);
}

int64_t PgEngineFindLink(mem_reference list, int64_t offset, link_record* found) {
    PgEngineLocked<link_record> links(list);
    int64_t index = 0;
    // Stops at the last record whatever its end, so the list must have at least one. With links 3
    // to 6 and 10 to 14, offset 6 gives index 1 although that link does not hold it; callers who
    // need that must test for it.
    while (index + 1 < links.Count() && links[index].end <= offset)
        ++index;
    if (found)
        *found = links[index];
    return index;
}

int64_t PgEngineLinkAtPoint(mem_reference record, const co_ordinate* point, bool targets) {
    const int64_t offset = PgEnginePointToOffset(record, point, nullptr);
    const mem_reference list = ListOf(record, targets);
    link_record link{};
    const int64_t index = PgEngineFindLink(list, offset, &link);
    // The sentinel is no link and must not be answered, even if its range should hold the offset.
    const bool sentinel = index + 1 == PgEngineGetMemorySize(list);
    return !sentinel && Holds(link, offset) ? link.begin : -1;
}

void PgEngineSetLinkState(mem_reference record, bool targets, int64_t offset, int state,
                          bool redraw) {
    // The state indexes state_styles below, so anything outside the array is turned away.
    if (state < 0 || state >= kPgLinkStateCount)
        return;
    int64_t from = -1;
    int64_t to = -1;
    {
        PgEngineLocked<link_record> links(ListOf(record, targets));
        for (int64_t i = 0; i + 1 < links.Count(); ++i) {
            link_record& link = links[i];
            // A negative offset matches every link, and the redraw then reaches from the first
            // link's start to the furthest end.
            if (offset >= 0 && !Holds(link, offset))
                continue;
            link.style_id = link.state_styles[state];
            if (from < 0)
                from = link.begin;
            to = std::max(to, link.end);
            if (offset >= 0)
                break;
        }
    }
    // Runs after the lock on the list has ended, and not at all when no link matched.
    if (redraw && from >= 0)
        PgEngineDisplayRange(record, PgEngineLineStartOf(record, from), to, nullptr, nullptr,
                             nullptr, nullptr, kRedrawFromChange);
}

int64_t PgEngineDefaultLinkAction(mem_reference record, link_record* link, int64_t verb) {
    if (verb != kPgLinkClicked)
        return 0;
    // All links are reset first; the other way round, the clicked one would lose its state again.
    PgEngineSetLinkState(record, false, -1, kPgLinkNormal, true);
    PgEngineSetLinkState(record, false, link->begin, kPgLinkClickedState, true);
    return 0;
}

void PgEngineShiftLinks(rozav_rec* rec, mem_reference list, int64_t offset, int64_t delta) {
    // Has meaning for deletions only: offset 10 with delta -4 gives 14.
    const int64_t deleted_end = offset - delta;
    std::vector<int64_t> removed;
    {
        PgEngineLocked<link_record> links(list);
        for (int64_t i = 0; i < links.Count(); ++i) {
            // Whether a link vanishes is judged on its old offsets, before they move. Deleting
            // [10, 14) removes a link from 11 to 13 and turns one from 12 to 20 into 10 to 16.
            link_record& link = links[i];
            // A link whose whole text went is removed; the sentinel always stays.
            if (delta < 0 && i + 1 < links.Count() && link.begin < link.end &&
                link.begin >= offset && link.end <= deleted_end)
                removed.push_back(i);
            // Inserting 3 units at 10 turns a link from 10 to 15 into 13 to 18 and one from 5 to
            // 15 into 5 to 18, while one from 5 to 10 stays.
            if (link.begin > offset || (delta > 0 && link.begin == offset))
                link.begin = PgEngineShiftedOffset(link.begin, offset, delta);
            if (link.end > offset)
                link.end = PgEngineShiftedOffset(link.end, offset, delta);
            // An empty link at the insertion point moves as a whole.
            link.end = std::max(link.end, link.begin);
        }
    }
    if (removed.empty())
        return;
    std::vector<link_record> gone;
    // Going from the last index to the first keeps the remaining indexes valid as records are
    // deleted.
    for (auto index = removed.rbegin(); index != removed.rend(); ++index) {
        link_record link{};
        PgEngineGetRecord(list, *index, &link);
        gone.push_back(link);
        PgEngineDeleteMemory(list, *index, 1);
    }
    for (link_record& link : gone) {
        // Actions run once the list is complete and unlocked again. Each gets a copy of its link,
        // whose name can still be read because it is disposed of only afterwards.
        if (link.action)
            link.action(rec->self, &link, kPgLinkRemoved);
        PgEngineDisposeLinkName(&link);
    }
}

int64_t PgEngineLineStartOf(mem_reference record, int64_t offset) {
    int64_t start = 0;
    int64_t end = 0;
    PgEngineGetLineBounds(record, offset, &start, &end);
    return start;
}

std::u16string PgEngineLinkName(const link_record& link) {
    if (!link.name_ref) {
        const uint16_t* end = std::find(link.name, link.name + kPgLinkNameUnits, 0);
        return std::u16string(link.name, end);
    }
    PgEngineLocked<uint16_t> units(link.name_ref);
    const uint16_t* begin = units.Get();
    return std::u16string(begin, std::find(begin, begin + units.Count(), 0));
}

void PgEngineSetLinkName(link_record* link, mem_reference list, const uint16_t* name,
                         int64_t length) {
    // The old name goes before the new one is copied, so name must not point into this link's own
    // name.
    PgEngineDisposeLinkName(link);
    std::memset(link->name, 0, sizeof link->name);
    // The strict comparison leaves room for a closing zero in the record; a name of exactly
    // kPgLinkNameUnits units goes to its own memory.
    if (length < kPgLinkNameUnits) {
        std::copy(name, name + length, link->name);
        return;
    }
    link->name_ref = PgEngineAllocMemoryWithId(PgEngineGetMemoryGlobals(list), sizeof(uint16_t),
                                               length + 1, 0, PgEngineGetMemoryId(list));
    PgEngineLocked<uint16_t> units(link->name_ref);
    std::copy(name, name + length, units.Get());
    units[length] = 0;
}

void PgEngineCopyLinkName(link_record* link, mem_reference list) {
    if (!link->name_ref)
        return;
    // The name is read out first and the reference then dropped without disposing, since it still
    // belongs to the link copied from. PgEngineSetLinkName would otherwise release that link's
    // name. Short names were copied with the record.
    const std::u16string name = PgEngineLinkName(*link);
    link->name_ref = nullptr;
    PgEngineSetLinkName(link, list, reinterpret_cast<const uint16_t*>(name.data()),
                        int64_t(name.size()));
}

void PgEngineDisposeLinkName(link_record* link) {
    if (link->name_ref)
        PgEngineDisposeMemory(link->name_ref);
    // Cleared so that a second call does nothing.
    link->name_ref = nullptr;
}
