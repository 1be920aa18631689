// Reads and writes the character attributes of a range of an engine text, one attribute at a
// time: the range's style is asked of the engine once and kept while the range stays the same,
// and each write changes one attribute under a mask so that every other attribute keeps its
// value. Made on the stack for one font operation of the text. Made over a lone style record
// instead, it reads and changes that record as the setters change a range in that style, for
// text that is not in the text yet; the ranges it is given are then passed over.
#pragma once

#include "core/prefs/QSColor.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>
#include <string>
#include <utility>

class QSRangeSpec;
class QSRozavWrapper;

class QSEmbedWalker {
public:
    explicit QSEmbedWalker(QSRozavWrapper& text) : mText(text) {}
    // The record must outlive the walker.
    QSEmbedWalker(QSRozavWrapper& text, style_info& style) : mText(text), mStyle(&style) {}
    QSEmbedWalker(const QSEmbedWalker&) = delete;
    QSEmbedWalker& operator=(const QSEmbedWalker&) = delete;

    // Each getter answers the value and whether it is the same over the whole range.
    std::string GetFontName(const QSRangeSpec& range, bool& uniform);
    int32_t GetPointSize(const QSRangeSpec& range, bool& uniform);
    // The 28 style bits in the low half and the bits that are the same all over in the high.
    uint64_t GetStyleBits(const QSRangeSpec& range);
    QSColor GetTextColor(const QSRangeSpec& range, bool& uniform);
    QSColor GetBackgroundColor(const QSRangeSpec& range, bool& uniform);
    int16_t GetCustomStyle(const QSRangeSpec& range, bool& uniform);
    int16_t GetAdornmentStyle(const QSRangeSpec& range, bool& uniform);
    int16_t GetTagNumber(const QSRangeSpec& range, bool& uniform);
    int16_t GetTrackedAdditionNumber(const QSRangeSpec& range, bool& uniform);
    int16_t GetTrackedDeletionNumber(const QSRangeSpec& range, bool& uniform);
    int64_t GetTrackedAdditionTimestamp(const QSRangeSpec& range, bool& uniform);
    int64_t GetTrackedDeletionTimestamp(const QSRangeSpec& range, bool& uniform);

    // Cut to 255 bytes.
    void SetFontName(const std::string& name, int16_t drawMode, const QSRangeSpec& range);
    // Whole points.
    void SetPointSize(int32_t size, int16_t drawMode, const QSRangeSpec& range);
    // Only the bits of the validity mask change; two entries never do, and some take the
    // engine's own values for "on".
    void SetStyleBits(uint64_t bits, uint64_t validBits, int16_t drawMode,
                      const QSRangeSpec& range);
    void SetTextColor(const QSColor& color, int16_t drawMode, const QSRangeSpec& range);
    void SetBackgroundColor(const QSColor& color, int16_t drawMode, const QSRangeSpec& range);
    // These write only a valid value that the range does not already have all over.
    void SetCustomStyle(int16_t value, bool valid, int16_t drawMode, const QSRangeSpec& range);
    void SetAdornmentStyle(int16_t value, bool valid, int16_t drawMode, const QSRangeSpec& range);
    void SetTagNumber(int16_t value, bool valid, int16_t drawMode, const QSRangeSpec& range);
    void SetTrackedAdditionNumber(int16_t value, int16_t drawMode, const QSRangeSpec& range);
    void SetTrackedDeletionNumber(int16_t value, int16_t drawMode, const QSRangeSpec& range);
    void SetTrackedAdditionTimestamp(int64_t value, int16_t drawMode, const QSRangeSpec& range);
    void SetTrackedDeletionTimestamp(int64_t value, int16_t drawMode, const QSRangeSpec& range);

    // Between these two the setters other than the font name's gather their writes, a later
    // one over an earlier one, and the range then takes them all in one change of its runs, as
    // if each had been applied in turn.
    void BeginChanges();
    void ApplyChanges(int16_t drawMode, const QSRangeSpec& range);

    // How often the engine was asked for a style: what the cache saves.
    int GetStyleQueries() const { return mStyleQueries; }

private:
    // Asks the engine for the range's style and mask unless the cache holds that range already;
    // the getters read the cache in place, since the records are large.
    void CacheStyle(const QSRangeSpec& range);
    int16_t GetEntry(const QSRangeSpec& range, int entry, bool& uniform);
    void SetEntryIfNeeded(int entry, int16_t value, bool valid, int16_t drawMode,
                          const QSRangeSpec& range);
    void SetEntry(int entry, int16_t value, int16_t drawMode, const QSRangeSpec& range);
    // Sets one 64-bit field of the style all over, or adds it to the gathered changes.
    void SetWholeField(int64_t style_info::*field, int64_t value, int16_t drawMode,
                       const QSRangeSpec& range);
    // Applies the style under the mask to the range, then forgets the cache; while changes are
    // gathered, adds them to those gathered.
    void Apply(const style_info& style, const style_info& mask, int16_t drawMode,
               const QSRangeSpec& range);
    void Forget() { mCachedRange = {-1, -1}; }

    QSRozavWrapper& mText;
    style_info* mStyle = nullptr;
    std::pair<int64_t, int64_t> mCachedRange{-1, -1};
    style_info mCachedStyle{};
    style_info mCachedMask{};
    int mStyleQueries = 0;
    bool mGathering = false;
    style_info mGatheredStyle{};
    style_info mGatheredMask{};
};
