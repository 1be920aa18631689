// How the automatic CONT'D marks decide a cue: within a scene a cue continues when the cue
// before it has the same speaker. The speaker is the cue's name, its text before the first "("
// without the blanks around it, so that extensions do not count: "DONNA", "Donna" and
// "DONNA (O.S.)" are one speaker, "DONNY" another; names are compared with the case folding of
// the core's comparisons ignoring case. A voice-over is no speaker: a cue whose extension is
// "(V.O.)" never continues, and the cue after it continues nothing. And where a writer typed the
// mark into a cue, so that the automatic one is not drawn twice and can take the typed one's
// place.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <string>
#include <vector>

// The names of the speakers the next cue of a scene may continue; a dual dialogue adds both.
class QSSpeakerSet {
public:
    bool IsEmpty() const { return mNames.empty(); }
    // Compared ignoring case.
    bool Contains(const std::string& name) const;
    void Add(const std::string& name) { mNames.push_back(name); }
    void Clear() { mNames.clear(); }

private:
    std::vector<std::string> mNames;
};

namespace QSContinuedCues {

// Whether the cue continues one of `speakers`; its speaker joins `newSpeakers`. An empty cue and
// a voice-over (its last parenthetical "(V.O.)", in any case) speak for no one: they continue
// nothing and nothing continues them.
bool CheckSpeaker(const std::string& cueText, const QSSpeakerSet& speakers,
                  QSSpeakerSet& newSpeakers);

// A cue as the automatic marks see it.
struct Decision {
    // Whether it continues the speakers of the cue before it.
    bool continues = false;
    // Where the writer typed the mark into it, in UTF-16 units of the cue; invalid when nowhere.
    QSGenericRange<int> typedMark;
};

// Decides the cue by its text without a typed mark, so that the writer's "JOE (V.O.) (CONT'D)"
// is the voice-over it says and deleting a typed mark never changes the answer.
Decision DecideCue(const std::string& cueText, const std::string& continuedText,
                   const QSSpeakerSet& speakers, QSSpeakerSet& newSpeakers);

// The range, in UTF-16 units of the cue, of the first typed " " + `continuedText`, looked for
// with its quotes curled and then as it is; the invalid range when there is none, and always
// without a `continuedText`, as a lone space is no mark.
QSGenericRange<int> FindTypedContinued(const std::string& cueText,
                                       const std::string& continuedText);

} // namespace QSContinuedCues
