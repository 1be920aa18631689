// What the script text asks of the script's revision sets: their order, their colours and
// whether pages take them. The revisions install their manager into the script text; until then
// the text has none, and no mark in its styles names a known set.
#pragma once

#include "core/prefs/QSColor.h"

class QSRevisionMgr {
public:
    virtual ~QSRevisionMgr() = default;

    virtual int GetRevisionCount() const = 0;
    // The id of the set at the index of the list, oldest first; -1 out of range.
    virtual int GetRevisionId(int index) const = 0;
    // -1 for an id no set has.
    virtual int FindRevisionIndex(int id) const = 0;
    virtual QSColor GetRevisionColor(int index) const = 0;
    // Whether pages are coloured by the revision that marks them.
    virtual bool GetColorPages() const = 0;
};
