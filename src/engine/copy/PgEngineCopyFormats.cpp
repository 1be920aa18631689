/*
 * Transfers the look of a source range onto characters that already stand in the target: style
 * runs, paragraph formats and links. Styles and formats are stored as indexes into each record's
 * own table, so an index read from the source is looked up or added in the target before a run may
 * use it, and a map kept for the length of one call makes repeated indexes cheap. Offsets move by
 * the distance between the two range begins, and runs are merged once the new ones are set.
 */
#include "engine/copy/PgEngineCopy.h"
#include "engine/styles/PgEngineParagraphBounds.h"

#include "engine/editing/PgEngineLinks.h"
#include "engine/formatting/PgEngineFontCalls.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// One run of a source list cut to a range: [begin, end) with its record index.
struct RunPiece {
    int64_t begin;
    int64_t end;
    // An index into the source's table; it has to be mapped before it is used in the target.
    uint16_t index;
};

// A run ends where the next record begins, so the last record serves only as an end mark and never
// yields a piece. With runs at 0, 10 and 25, the range 5 to 12 gives the pieces 5 to 10 and 10 to
// 12.
std::vector<RunPiece> RunPieces(mem_reference list, const select_pair& range) {
    std::vector<RunPiece> pieces;
    int64_t at = 0;
    PgEngineFindRun(list, range.begin, &at);
    // Gives back the lock the search leaves on the list; the scoped lock below holds its own.
    PgEngineUnlockMemory(list);
    PgEngineLocked<run_record> runs(list);
    for (int64_t i = at; i < runs.Count() - 1 && runs[i].offset < range.end; ++i) {
        const int64_t begin = std::max(runs[i].offset, range.begin);
        const int64_t end = std::min(runs[i + 1].offset, range.end);
        // Drops the empty pieces that an empty range or two runs at one offset would give.
        if (end > begin)
            pieces.push_back({begin, end, runs[i].index});
    }
    return pieces;
}

int64_t MapParFormat(rozav_rec* target, rozav_rec* source, uint16_t index) {
    par_info format;
    PgEngineGetRecord(source->par_table, index, &format);
    // The use count and the definition flag belong to the source's entry, so they are cleared
    // before the target's table is searched.
    format.used_ctr = 0;
    format.maintenance &= ~kPgMaintenanceDefinition;
    return PgEngineFindOrAddParInfo(target, source, kPgReasonCopy, &format);
}

int64_t ParagraphStart(rozav_rec* rec, int64_t offset) {
    int64_t start = 0;
    PgEngineGetParagraphRange(rec, offset, &start, nullptr);
    return start;
}

int64_t ParagraphEnd(rozav_rec* rec, int64_t offset) {
    int64_t end = 0;
    PgEngineGetParagraphRange(rec, offset, nullptr, &end);
    // Never answers less than the offset, though it may equal it; a caller that steps by this
    // value must add its own progress.
    return std::max(end, offset);
}

} // namespace

int64_t PgEngineMapStyle(rozav_rec* target, rozav_rec* source, int64_t reason,
                         const style_info* style) {
    style_info mapped = *style;
    mapped.font_index = int16_t(PgEngineCopyFontTo(source->self, target->self, style->font_index));
    // A font that gets no valid index falls back to index 0, so the mapped style never carries a
    // negative one.
    if (mapped.font_index < 0)
        mapped.font_index = 0;
    // The companion is found or added again in the target; the source's index means nothing
    // there.
    mapped.small_caps_index = 0;
    mapped.used_ctr = 0;
    mapped.maintenance &= ~kPgMaintenanceDefinition;
    return PgEngineFindOrAddStyle(target, source, reason, &mapped);
}

void PgEngineCopyStyleRuns(rozav_rec* source, rozav_rec* target, int64_t reason,
                           const select_pair& source_range, const select_pair& target_range) {
    // For a source range starting at 40 and a target range starting at 5 the shift is -35, and a
    // piece from 42 to 47 lands on 7 to 12.
    const int64_t shift = target_range.begin - source_range.begin;
    // Two runs of one source style share the first mapping.
    std::map<uint16_t, uint16_t> mapped;
    for (const RunPiece& piece : RunPieces(source->style_runs, source_range)) {
        auto found = mapped.find(piece.index);
        if (found == mapped.end()) {
            style_info style;
            PgEngineGetRecord(source->style_table, piece.index, &style);
            found = mapped.emplace(piece.index, uint16_t(PgEngineMapStyle(target, source, reason,
                                                                          &style)))
                        .first;
        }
        PgEngineSetRunIndex(target, false, found->second, piece.begin + shift, piece.end + shift);
    }
    // Different source styles can map to one target index, and the outer pieces can match their
    // neighbours, which leaves adjacent runs alike.
    PgEngineMergeRunsAround(target, true, false, target_range.begin, target_range.end);
    const int64_t length = target_range.end - target_range.begin;
    if (length > 0)
        PgEngineCallStyleRuns(target, target_range.begin, length, reason == kPgReasonCopy ? 0 : 3,
                              0, 0);
}

// Walks the source paragraph by paragraph, cut to the range, and widens or narrows each piece to
// whole target paragraphs. Take target paragraphs 0 to 14 and 14 to 30 and a target range of 10 to
// 20. The first piece formats 0 to 14 only with all_formats; the second formats 14 to 30 only when
// the source's state flag asks for every paragraph, since its paragraph runs past 20.
void PgEngineCopyParFormats(rozav_rec* target, rozav_rec* source, const select_pair& source_range,
                            const select_pair& target_range, bool all_formats) {
    const int64_t shift = target_range.begin - source_range.begin;
    const bool every_paragraph = (source->state_flags & kPgStateAllParFormats) != 0;
    std::map<uint16_t, uint16_t> mapped;
    const auto map = [&](uint16_t index) {
        auto found = mapped.find(index);
        if (found == mapped.end())
            found = mapped.emplace(index, uint16_t(MapParFormat(target, source, index))).first;
        return found->second;
    };
    uint16_t last_index = kPgNoIndex;
    bool first = true;
    for (int64_t at = source_range.begin; at < source_range.end; first = false) {
        // The paragraph end can equal the offset itself, so at least one character is taken to
        // keep the loop moving.
        const int64_t piece_end =
            std::min(std::max(ParagraphEnd(source, at), at + 1), source_range.end);
        // The index is copied out before the unlock, as the run pointer must not be used after it.
        const uint16_t index = PgEngineParRunAt(source, at, nullptr)->index;
        PgEngineUnlockMemory(source->par_runs);
        last_index = index;

        const int64_t target_start = at + shift;
        const int64_t target_last = piece_end - 1 + shift;
        int64_t from = ParagraphStart(target, target_start);
        // A piece that starts inside a target paragraph leaves that paragraph its format.
        if (from != target_start && !(first && all_formats))
            from = ParagraphEnd(target, target_start);
        // Looked up from the piece's last character, because the offset after it may already
        // belong to the next paragraph.
        int64_t to = ParagraphEnd(target, target_last);
        if (to > target_range.end && !every_paragraph)
            to = ParagraphStart(target, target_last);
        // The format is mapped only when there is something to set, so a piece that covers no
        // whole paragraph adds nothing to the target's table.
        if (to > from)
            PgEngineSetRunIndex(target, true, map(index), from, to);
        at = piece_end;
    }
    // Only the empty paragraph that ends the target takes the last format: a paragraph after
    // the range that has text of its own keeps its format, as putting back a deleted paragraph
    // in front of it must leave it.
    if (every_paragraph && last_index != kPgNoIndex && source_range.end > source_range.begin &&
        ParagraphStart(source, source_range.end) == source_range.end &&
        target_range.end == target->text_size) {
        const int64_t from = ParagraphStart(target, target_range.end);
        const int64_t to = std::max(ParagraphEnd(target, target_range.end), from + 1);
        PgEngineSetRunIndex(target, true, map(last_index), from, std::min(to, target->text_size));
    }
    PgEngineMergeRunsAround(target, false, true, target_range.begin, target_range.end);
}

void PgEngineCopyLinks(mem_reference source_list, mem_reference target_list,
                       const select_pair& source_range, const select_pair& target_range) {
    const int64_t shift = target_range.begin - source_range.begin;
    // The links are gathered first, so the source list is no longer locked or being scanned when
    // the target list grows, even if both were the same list.
    std::vector<link_record> copied;
    {
        PgEngineLocked<link_record> links(source_list);
        // The last record is the list's end mark.
        for (int64_t i = 0; i + 1 < links.Count(); ++i)
            if (links[i].begin >= source_range.begin && links[i].begin < source_range.end)
                copied.push_back(links[i]);
    }
    for (link_record link : copied) {
        link.begin += shift;
        link.end += shift;
        PgEngineCopyLinkName(&link, target_list);
        int64_t position = 0;
        {
            PgEngineLocked<link_record> links(target_list);
            // Goes past links with the same begin, so copied links keep their order, and stops at
            // the end mark. With begins 3, 8 and 8 before the mark, a link at 8 is inserted at
            // position 3.
            while (position + 1 < links.Count() && links[position].begin <= link.begin)
                ++position;
        }
        *static_cast<link_record*>(PgEngineInsertMemory(target_list, position, 1)) = link;
        PgEngineUnlockMemory(target_list);
    }
}
