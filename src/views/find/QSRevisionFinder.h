// Steps from the selection to the next or previous text of a revision set: text marked with
// the set, joined with the marked runs that touch it, or a place where text of the set was
// deleted. The revision commands of the script panes and the go-to page use it.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "views/find/QSFinder.h"

#include <cstdint>
#include <string>

class QSSPText;

class QSRevisionFinder : public QSFinder {
public:
    // Revised text is found by stepping only.
    void Find(const std::string&, QSTextDisplay&) override {}
    // Steps through the active revision set; it does not wrap.
    void FindNext(bool backward, QSTextDisplay& display) override;
    // Selects and shows the next (direction 0) or previous (1) revised text of the named set,
    // the active one for an empty name. Nothing happens when there is none in that direction,
    // when no set has the name, or when the display holds no script.
    void Next(int direction, QSTextDisplay& display, const std::string& revisionName);

    // The pieces, in text offsets; none is (0x7FFFFFFF, 0). A number of -1 stands for any set.
    // The first run at or after the position marked with the set, from the position on.
    static QSGenericRange<int> NextMarkedRun(QSSPText& text, int position, int32_t number);
    // The last run before the position marked with the set, up to the position.
    static QSGenericRange<int> PreviousMarkedRun(QSSPText& text, int position, int32_t number);
    // A caret at the first place from the position where text of the set was deleted.
    static QSGenericRange<int> NextTrackedDeletion(QSSPText& text, int position, int32_t number);
    // A caret at the last such place before the position; a place at offset 0 counts as none.
    static QSGenericRange<int> PreviousTrackedDeletion(QSSPText& text, int position,
                                                       int32_t number);
    // The one that is not none; else forward the one that starts first, backward the one that
    // ends last; on a tie the deletion.
    static QSGenericRange<int> NearerRange(const QSGenericRange<int>& run,
                                           const QSGenericRange<int>& deletion, int direction);
    static QSGenericRange<int> FindNextRevisionRange(QSSPText& text, int position, int32_t number);
    static QSGenericRange<int> FindPreviousRevisionRange(QSSPText& text, int position,
                                                         int32_t number);
};
