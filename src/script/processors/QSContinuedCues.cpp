/*
 * Compares cue names for the automatic marks and locates marks typed by hand. CheckSpeaker reads
 * one speaker set and fills another, so a caller can test both cues of a dual dialogue against the
 * same earlier speakers before swapping the sets.
 */
#include "script/processors/QSContinuedCues.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"

#include <algorithm>

bool QSSpeakerSet::Contains(const std::string& name) const {
    return std::any_of(mNames.begin(), mNames.end(), [&name](const std::string& speaker) {
        return QSStringUtils::EqualsNoCase(speaker, name);
    });
}

bool QSContinuedCues::CheckSpeaker(const std::string& cueText, const QSSpeakerSet& speakers,
                                   QSSpeakerSet& newSpeakers) {
    const std::string name = QSStringUtils::RemoveParenthetical(cueText);
    if (name.empty())
        return false;
    // Added whether or not the cue continues, since the next cue is compared with this one.
    newSpeakers.Add(name);
    return speakers.Contains(name);
}

QSGenericRange<int> QSContinuedCues::FindTypedContinued(const std::string& cueText,
                                                        const std::string& continuedText) {
    if (continuedText.empty())
        return {};
    // The leading space belongs to the match, so deleting it leaves no trailing blank: in "JOHN
    // (CONT'D)" the text "(CONT'D)" gives 4 to 13.
    const std::string straight = " " + continuedText;
    std::string curly = straight;
    QSStringUtils::SmartenQuotes(curly);
    const auto find = [&cueText](const std::string& form) {
        const int found = QSStringUtils::FindCollated(cueText, form);
        return found < 0 ? QSGenericRange<int>()
                         : QSGenericRange<int>(found, found + QSStringUtils::GetLength(form));
    };
    // A curly quote matches no printable ASCII character: a cue of those can hold only the
    // straight form.
    if (curly != straight && !QSStringUtils::IsPrintableASCII(cueText))
        if (const QSGenericRange<int> found = find(curly); found.IsValid())
            return found;
    return find(straight);
}
