// How the automatic CONT'D marks decide a cue: within a scene a cue continues when the cue
// before it has a speaker of the same name, whatever its extension, ignoring case; a voice-over
// cue has no speaker, so the cue after it never continues. And where a writer typed the mark
// into a cue, so that the automatic one can take its place.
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

// Whether the cue continues one of `speakers`; its speaker, unless it has none, joins
// `newSpeakers`. The name is the cue's text before its first "(", trimmed; a cue whose last
// extension is "(V.O.)" in any case has no speaker.
bool CheckSpeaker(const std::string& cueText, const QSSpeakerSet& speakers,
                  QSSpeakerSet& newSpeakers);

// The range, in UTF-16 units of the cue, of the first typed " " + `continuedText`, looked for
// with its quotes curled and then as it is; the invalid range when there is none.
QSGenericRange<int> FindTypedContinued(const std::string& cueText,
                                       const std::string& continuedText);

} // namespace QSContinuedCues
