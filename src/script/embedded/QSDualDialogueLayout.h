// How a dual dialogue is set on the page: the line of its holder paragraph halved into two
// columns, each an unsaved copy of its column text laid out at the column's width, with every
// paragraph's indents mapped from the Action element's span onto the column, so that cues,
// parentheticals and dialogue keep their places relative to each other. A cue that continues
// the speaker before it carries the CONT'D mark in its copy.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "script/embedded/QSDualDialogueColumnText.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class QSEmbeddedDualDialogue;
class QSRozavText;
class QSSPText;
struct point_start;
struct rozav_rec;

class QSDualDialogueLayout {
public:
    static constexpr int kColumns = 2;

    // The object laid out in a line of the width (in document units). The mark is the text
    // a continued cue gets after its name; empty, no cue gets one.
    QSDualDialogueLayout(QSSPText& script, const QSEmbeddedDualDialogue& object, int lineWidth,
                         const std::string& continuedMark);
    ~QSDualDialogueLayout();
    QSDualDialogueLayout(const QSDualDialogueLayout&) = delete;
    QSDualDialogueLayout& operator=(const QSDualDialogueLayout&) = delete;

    int GetLineWidth() const { return mLineWidth; }
    int GetColumnWidth() const { return mLineWidth / kColumns; }
    // The column's left edge, from the object's left edge.
    int GetColumnLeft(int column) const { return column * GetColumnWidth(); }
    int GetColumnHeight(int column) const { return mHeights.at(column); }
    // The taller column's height: the object's.
    int GetHeight() const;
    // How far the taller column's last line reaches below its baseline: the object's part
    // below the line's baseline, so that the line is no taller than the column.
    int GetDescent() const { return mDescents.at(mHeights[1] > mHeights[0] ? 1 : 0); }
    QSRozavText& GetColumnText(int column) const { return *mColumns.at(column); }

    // A place in a column's own text, of which the CONT'D mark a copy carries is no part.
    struct Position {
        int column;
        int offset;
    };
    // The character drawn under the point, given from the object's top left corner in document
    // units; none outside the columns' text and over a CONT'D mark.
    std::optional<Position> GetPositionAt(const co_ordinate& point) const;
    // Where the characters of the range of the column's own text are drawn, from the object's
    // top left corner in document units.
    rectangle GetRangeRect(int column, const QSGenericRange<int>& range) const;

    // Draws both columns through the record's current port and scroll, the object's top left
    // corner at the document point of the record, then the marks of their revised lines beside
    // them in the margin of the holder's line. The offset is the object's in the script.
    void Draw(rozav_rec* rec, const co_ordinate& topLeft, int objectOffset,
              const point_start& holderLine) const;

private:
    QSSPText& mScript;
    int mLineWidth;
    std::array<std::unique_ptr<QSDualDialogueColumnText>, kColumns> mColumns;
    std::array<int, kColumns> mHeights{0, 0};
    std::array<int, kColumns> mDescents{0, 0};
    // Where each copy's CONT'D mark was added, in its column's own text, and its length; -1 and
    // 0 for a copy without one.
    std::array<int, kColumns> mContinuedAt{-1, -1};
    std::array<int, kColumns> mContinuedLength{0, 0};
};
