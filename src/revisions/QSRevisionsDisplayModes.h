// The display modes the revisions window offers, in the order it lists them: which sets' marks
// and styles show. A mode's place in the list is its value in the revisions' manager.
#pragma once

#include <string>
#include <vector>

struct QSRevisionsDisplayMode {
    std::string title;
    std::string description;
};

// Built once.
const std::vector<QSRevisionsDisplayMode>& GetRevisionsDisplayModes();
