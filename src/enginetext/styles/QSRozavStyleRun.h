// One run of uniform style met by a walk over an engine text: a light handle into the walker's
// engine walk, valid while the walker lives and until its next step.
#pragma once

#include "core/prefs/QSColor.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/textinterface/QSStyleRun.h"

#include <cstdint>
#include <optional>
#include <string>

struct style_info;
struct style_walk;

class QSRozavStyleRun : public QSStyleRun {
public:
    // An empty handle.
    QSRozavStyleRun() = default;
    explicit QSRozavStyleRun(style_walk* walk) : mWalk(walk) {}

    bool IsValid() const { return mWalk != nullptr; }
    void Reset() { mWalk = nullptr; }

    // From the walk's position to the next run's start or the text's end, whichever is first;
    // the walker's range does not clip it.
    QSGenericRange<int> GetRange() const override;
    // The same end, from the run's own start.
    QSGenericRange<int> GetRunRange() const;
    int GetPosition() const;
    int GetRunStart() const;
    int GetRunEnd() const;
    int GetLength() const override;
    int GetRunLength() const;

    // Null for an empty handle.
    const style_info* GetStyleInfo() const;
    // The object the run stands for, null for text; valid as long as the handle.
    const QSEmbeddedRef* GetEmbedRef() const override;
    bool IsImage() const;

    std::string GetFontName() const;
    int GetPointSize() const;
    uint64_t GetStyleBits() const;
    QSColor GetTextColor() const;
    QSColor GetBackgroundColor() const;
    int16_t GetCustomStyle() const;
    int16_t GetAdornmentStyle() const;
    int16_t GetTagNum() const;
    int16_t GetTextAddedMark() const;
    int16_t GetTextDeletedMark() const;
    int64_t GetTextAddedTime() const;
    int64_t GetTextDeletedTime() const;

    // The paragraph queries need a walk that tracks paragraphs.
    QSStyleSheetID GetStyleSheetID() const;
    int16_t GetAlignment() const;
    int GetLeftIndent() const;
    // Measured from the right edge, as the engine keeps it.
    int GetRightIndent() const;
    int GetFirstIndent() const;
    int GetSpaceBefore() const;
    // 1 for single spacing (0 or 1.0), 2 for one and a half, 3 for any other spacing.
    int GetLineSpacing() const;

    // These change the style record in place, for every run that shares it, without undo or
    // redrawing.
    void SetTagNum(int16_t tag);
    void SetTextAddedMark(int16_t mark);
    void SetTextDeletedMark(int16_t mark);
    void SetTextAddedTimeNow();
    void SetTextDeletedTime(int64_t time);

private:
    style_walk* mWalk = nullptr;
    mutable std::optional<QSRozavEmbeddedRef> mEmbedRef;
};
