/*
 * Decides one cue at a time from its text and the speakers handed in, and keeps no state between
 * calls. DecideCue has FindTypedContinued look for a mark the writer typed, cuts it out and lets
 * CheckSpeaker judge what is left. The names gathered in newSpeakers are those a following cue can
 * be compared with.
 */
#include "continueds/QSContinuedCues.h"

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
    if (cueText.empty())
        return false;
    if (QSStringUtils::EqualsNoCase(QSStringUtils::GetParenthetical(cueText), "(v.o.)"))
        return false;
    const std::string name = QSStringUtils::RemoveParenthetical(cueText);
    // The name joins the set whether or not the cue continues. newSpeakers has to be another set
    // than speakers: with one set for both, the lookup below would find the name just added and
    // each named cue would continue itself.
    newSpeakers.Add(name);
    return speakers.Contains(name);
}

QSContinuedCues::Decision QSContinuedCues::DecideCue(const std::string& cueText,
                                                     const std::string& continuedText,
                                                     const QSSpeakerSet& speakers,
                                                     QSSpeakerSet& newSpeakers) {
    Decision decision;
    decision.typedMark = FindTypedContinued(cueText, continuedText);
    if (!decision.typedMark.IsValid()) {
        decision.continues = CheckSpeaker(cueText, speakers, newSpeakers);
        return decision;
    }
    // The range counts UTF-16 units, so the cut is made in UTF-16 and not on the bytes of cueText.
    // With "(CONT'D)" as the mark, "JOE (V.O.) (CONT'D)" loses units 10 to 19 and CheckSpeaker
    // sees the voice-over "JOE (V.O.)".
    QSStringUtils::UTF16String units = QSStringUtils::ToUTF16(cueText);
    units.erase(decision.typedMark.start, decision.typedMark.end - decision.typedMark.start);
    decision.continues =
        CheckSpeaker(QSStringUtils::FromUTF16(units.data(), static_cast<int>(units.size())),
                     speakers, newSpeakers);
    return decision;
}

QSGenericRange<int> QSContinuedCues::FindTypedContinued(const std::string& cueText,
                                                        const std::string& continuedText) {
    if (continuedText.empty())
        return {};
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
    // Also reached when the curly search found nothing, so a straight mark behind a name with
    // accented letters is still found.
    return find(straight);
}
