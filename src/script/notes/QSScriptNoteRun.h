// The anchor of one script note in the script text: the note's identifier and the range it
// was made on, which follows every insertion and deletion; it also places, draws and hit-tests
// the note's marker in the margin.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"

#include <cstdint>
#include <memory>

class QSGraphics;
class QSScriptNote;
class QSScriptNoteMgr;
class QSSPText;

class QSScriptNoteRun {
public:
    // The marker's sides, plain and under the mouse.
    static constexpr int kMarkerSize = 13;
    static constexpr int kHoveredMarkerSize = 17;
    // The count drawn over a marker reads "+" from this many notes on.
    static constexpr int kCountLimit = 100;

    QSScriptNoteRun(const QSGenericRange<int>& range, std::int32_t noteId,
                    std::shared_ptr<QSScriptNoteMgr> noteMgr);
    virtual ~QSScriptNoteRun() = default;

    std::int32_t GetNoteId() const { return mNoteId; }
    // Start, end and the range's flag.
    QSGenericRange<int> GetRange() const { return {mStart, mEnd, mRangeFlag != 0}; }
    void SetRange(const QSGenericRange<int>& range);
    bool IsInDualDialogue() const { return mInDualDialogue; }
    void SetInDualDialogue(bool inDualDialogue) { mInDualDialogue = inDualDialogue; }
    bool IsHovered() const { return mHovered; }
    // Null when the text's manager has no note of the identifier.
    std::shared_ptr<QSScriptNote> GetNote(QSSPText& text) const;

    // Follows an insertion of count characters (count > 0) or a deletion of -count characters
    // (count <= 0) at the position.
    void ApplyEdit(int position, int count);

    // In text coordinates, at the right of the page area beside the line.
    QSGenericRect<int> ComputeMarkerRect(QSSPText& text, const QSGenericRect<int>& line);
    // The last computed rectangle scaled by the text's display scale.
    QSGenericRect<int> GetMarkerRect(QSSPText& text) const;
    // The marker beside the line, with the paragraph's number of notes over it when above one;
    // nothing while notes are hidden or for an unknown note.
    void Draw(QSGraphics& graphics, QSSPText& text, const QSGenericRect<int>& line, int count);
    // Stores the flag and has the marker's area drawn again at its other size.
    void SetHovered(QSSPText& text, bool hovered);
    // True when the point is on the marker; a click opens the note's dialog.
    bool HitTest(QSSPText& text, const QSGenericPoint<int>& point, int clickCount);
    // Selects the run's range and brings it into view.
    void OnDialogShown(QSSPText& text);

    // The text of the count drawn over a marker: the count, or "+" from 100 on.
    static std::string GetCountText(int count);

private:
    std::shared_ptr<QSScriptNoteMgr> mNoteMgr;
    std::int32_t mNoteId;
    std::int32_t mStart;
    std::int32_t mEnd;
    std::uint8_t mRangeFlag;
    QSGenericRect<int> mMarkerRect;
    bool mHovered = false;
    bool mInDualDialogue = false;
};
