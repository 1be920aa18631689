#include "script/processors/QSContinuedCues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The answers for the cues of one scene, in order; a cue "A|B" is a dual dialogue of A and B,
// answered "left right".
std::vector<std::string> Continueds(const std::vector<std::string>& cues) {
    std::vector<std::string> answers;
    QSSpeakerSet speakers;
    for (const std::string& cue : cues) {
        QSSpeakerSet newSpeakers;
        const size_t bar = cue.find('|');
        if (bar == std::string::npos) {
            answers.push_back(QSContinuedCues::CheckSpeaker(cue, speakers, newSpeakers) ? "T"
                                                                                        : "F");
        } else {
            const bool left =
                QSContinuedCues::CheckSpeaker(cue.substr(0, bar), speakers, newSpeakers);
            const bool right =
                QSContinuedCues::CheckSpeaker(cue.substr(bar + 1), speakers, newSpeakers);
            answers.push_back(std::string(left ? "T" : "F") + " " + (right ? "T" : "F"));
        }
        speakers = newSpeakers;
    }
    return answers;
}

} // namespace

TEST(QSContinuedCues, ACueContinuesTheSpeakerOfTheCueBeforeIt) {
    struct Case {
        std::vector<std::string> cues;
        std::vector<std::string> continued;
    };
    const Case cases[] = {
        {{"JOHN", "JOHN"}, {"F", "T"}},
        {{"JOHN", "JOHN (O.S.)"}, {"F", "T"}},
        {{"JOHN (O.S.)", "  JOHN\t"}, {"F", "T"}},
        {{"JOHN", "john"}, {"F", "T"}},
        {{"JOHN", "MARY", "JOHN"}, {"F", "F", "F"}},
        {{"JOHN", "JOHNNY", "JOHN"}, {"F", "F", "F"}},
        // An extension, a voice-over's too, is no part of the speaker.
        {{"JOHN", "JOHN (V.O.)", "JOHN"}, {"F", "T", "T"}},
        {{"DONNA (V.O.)", "DONNA (V.O.)"}, {"F", "T"}},
        {{"JOHN", "JOHN (O.S.) (V.O.)", "john (cont'd)"}, {"F", "T", "T"}},
        {{"REN\xC3\x89"
          "E",
          "ren\xC3\xA9"
          "e"},
         {"F", "T"}},
        // A cue without a name speaks for no one and breaks the chain.
        {{"JOHN", "", "JOHN"}, {"F", "F", "F"}},
        {{"JOHN", " \t", "JOHN"}, {"F", "F", "F"}},
        {{"(V.O.)", "(V.O.)"}, {"F", "F"}},
        {{"JOHN", "JOHN|MARY", "MARY"}, {"F", "T F", "T"}},
        {{"JOHN|MARY", "JOHN"}, {"F F", "T"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cues));
        EXPECT_EQ(Continueds(c.cues), c.continued);
    }
}

TEST(QSContinuedCues, TypedMarksAreFoundStraightOrCurlyAfterASpace) {
    struct Case {
        std::string cue;
        QSGenericRange<int> found;
    };
    const Case cases[] = {
        {"JOHN (CONT'D)", {4, 13}},
        {"JOHN (CONT\xE2\x80\x99"
         "D)",
         {4, 13}},
        {"JOHN (CONT'D) (O.S.)", {4, 13}},
        {"REN\xC3\x89"
         "E (CONT'D)",
         {5, 14}}, // counted in UTF-16 units
        {"JOHN(CONT'D)", {}},
        {"JOHN", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        EXPECT_EQ(QSContinuedCues::FindTypedContinued(c.cue, "(CONT'D)"), c.found);
    }
    EXPECT_EQ(QSContinuedCues::FindTypedContinued("ANNA (WEITER)", "(WEITER)"),
              QSGenericRange<int>(4, 13));
    // Without a mark text there is nothing to find, not every cue's first space.
    EXPECT_EQ(QSContinuedCues::FindTypedContinued("JOHN (O.S.)", ""), QSGenericRange<int>());
}
