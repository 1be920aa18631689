// What a script has of its automatic CONT'D marks: the idle-time processor that decides which
// cues continue the cue before them, and what the script and its printing ask of it. The
// continueds area installs the maker of it, QSAbstractSingleton<QSContinuedsParts>; where none is
// installed a script marks no cue.
#pragma once

#include <memory>

class QSScript;

// The automatic CONT'D marks of one script, kept up to date at idle time.
class QSAutoContinueds {
public:
    virtual ~QSAutoContinueds() = default;

    // The pass over the whole text under the script's current setting, as printing needs it.
    virtual void ProcessWholeText() = 0;
    // Clears the automatic CONT'D flag of every cue.
    virtual void ClearContinueds() = 0;
    // Deletes the CONT'D marks writers typed into the cues that continue, so that the automatic
    // mark takes their place; only once the script is loaded and while automatic marks are on.
    virtual void RemoveTypedContinueds() = 0;
};

class QSContinuedsParts {
public:
    virtual ~QSContinuedsParts() = default;

    // The marks of the script, which outlives them; enabled.
    virtual std::unique_ptr<QSAutoContinueds> MakeAutoContinueds(QSScript& script) = 0;
};
