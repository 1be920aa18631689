// What the program's find and replace dialogs have in common: nothing yet but the type, by which
// a window tells them from its other dialogs.
#pragma once

class QSFindReplaceCommon {
public:
    virtual ~QSFindReplaceCommon() = default;
};
