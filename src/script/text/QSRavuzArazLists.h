// The lists that complete what the writer types in cues, scene headings and transitions, with
// the separators of a scene heading's parts. Each list is searched in its stored order.
#pragma once

#include "core/streams/QSNameObject.h"

#include <string>
#include <vector>

// One entry of a list: its text is its name.
class QSRavuzArazListItem : public QSNameObject {
public:
    using QSNameObject::QSNameObject;
};

struct QSRavuzArazLists {
    std::vector<QSRavuzArazListItem> mExtensions;
    std::vector<QSRavuzArazListItem> mSceneIntros;
    std::vector<QSRavuzArazListItem> mLocations;
    std::vector<QSRavuzArazListItem> mTimesOfDay;
    std::vector<QSRavuzArazListItem> mTransitions;
    // Between a heading's intro and its location ("INT. HOUSE"), and between its location and
    // its time of day ("HOUSE - DAY"); UTF-8.
    std::string mSceneIntroSeparator;
    std::string mTimeOfDaySeparator;
};
