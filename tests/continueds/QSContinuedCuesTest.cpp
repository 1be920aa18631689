#include "continueds/QSContinuedCues.h"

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
        // An extension is no part of the speaker.
        {{"JOHN (O.S.)", "JOHN", "JOHN (WHISPERING)"}, {"F", "T", "T"}},
        {{"JOHN", "JOHN (O.S.) (CONT'D)"}, {"F", "T"}},
        // A voice-over speaks for no one: it continues nothing, and nothing continues it.
        {{"JOE", "JOE"}, {"F", "T"}},
        {{"JOE (V.O.)", "JOE (V.O.)"}, {"F", "F"}},
        {{"JOE (V.O.)", "JOE"}, {"F", "F"}},
        {{"JOE", "JOE (V.O.)"}, {"F", "F"}},
        {{"joe", "joe (v.o.)", "Joe (V.o.) "}, {"F", "F", "F"}},
        {{"JOE (O.S.)", "JOE"}, {"F", "T"}},
        {{"JOHN", "JOHN (V.O.)", "JOHN"}, {"F", "F", "F"}},
        // Only the last parenthetical is the extension.
        {{"JOHN", "JOHN (O.S.) (V.O.)", "john (cont'd)"}, {"F", "F", "F"}},
        {{"JOHN", "JOHN (V.O.) (O.S.)", "JOHN"}, {"F", "T", "T"}},
        {{"JOHN", "JOHN (V.O.S.)"}, {"F", "T"}},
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
        // A voice-over column of a dual dialogue speaks for no one either.
        {{"JOHN", "JOHN (V.O.)|MARY", "JOHN"}, {"F", "F F", "F"}},
        {{"MARY", "JOHN (V.O.)|MARY", "MARY"}, {"F", "F T", "T"}},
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

// A typed mark is no part of the cue's decision: "JOE (V.O.) (CONT'D)" is the voice-over it says,
// so that deleting the mark when the automatic one takes its place never changes the answer.
TEST(QSContinuedCues, ACueIsDecidedWithoutTheMarkTypedIntoIt) {
    struct Case {
        std::string before;
        std::string cue;
        bool continues;
        QSGenericRange<int> typedMark;
    };
    const Case cases[] = {
        {"JOE", "JOE (CONT'D)", true, {3, 12}},
        {"JOE", "JOE", true, {}},
        {"JOE", "JOE (V.O.) (CONT'D)", false, {10, 19}},
        {"JOE", "JOE (CONT'D) (V.O.)", false, {3, 12}},
        {"JOE",
         "JOE (O.S.) (CONT\xE2\x80\x99"
         "D)",
         true,
         {10, 19}},
        {"JOE (V.O.)", "JOE (CONT'D)", false, {3, 12}},
        {"MARY", "JOE (CONT'D)", false, {3, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + " / " + c.cue);
        QSSpeakerSet speakers;
        QSContinuedCues::CheckSpeaker(c.before, QSSpeakerSet(), speakers);
        QSSpeakerSet newSpeakers;
        const QSContinuedCues::Decision decision =
            QSContinuedCues::DecideCue(c.cue, "(CONT'D)", speakers, newSpeakers);
        EXPECT_EQ(decision.continues, c.continues);
        EXPECT_EQ(decision.typedMark, c.typedMark);
    }
}
