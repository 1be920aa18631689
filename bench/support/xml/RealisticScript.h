// A synthetic script written like a real one, as the text of a script file: a title page, every
// element of the screenplay template, scenes with their properties, cues with extensions such as
// (V.O.) and a typed (CONT'D) when a speaker goes on after action, parentheticals, speeches long
// enough to cross pages, bold, italic and underlined words in about one paragraph in five, and a
// dual dialogue about every ten pages. The same page count always gives the same bytes: the
// choices come from a generator with a fixed seed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qs::bench {

// The lines of one US Letter page in 12-point type between one-inch margins.
inline constexpr int kLinesPerPage = 54;

class RealisticScriptWriter {
public:
    explicit RealisticScriptWriter(int pages) : mTargetLines(pages * kLinesPerPage) {}

    std::string Write() {
        mXML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillstone DocumentType=\"Script\" "
               "Template=\"No\" Version=\"5\"><Content>";
        WriteOpening();
        for (int scene = 0; mLines < mTargetLines; ++scene) {
            if (scene > 0 && scene % 40 == 0)
                WriteActBreak();
            WriteScene(scene);
        }
        Add("Transition", "FADE OUT.", 2);
        mXML += "</Content>";
        WriteTitlePage();
        mXML += "</Quillstone>\n";
        return std::move(mXML);
    }

private:
    // Characters a line holds in each element's width at ten characters an inch.
    static constexpr int kActionWidth = 60;
    static constexpr int kCueWidth = 38;
    static constexpr int kParentheticalWidth = 23;
    static constexpr int kDialogueWidth = 35;

    static constexpr std::array<std::string_view, 8> kNames = {
        "MARGARET",     "HAROLD", "DETECTIVE OKAFOR", "JUNE",
        "THE STRANGER", "LUIS",   "ANNA-MARIE",       "DR. WELLS"};
    static constexpr std::array<std::string_view, 5> kExtensions = {" (V.O.)", " (O.S.)", " (O.C.)",
                                                                    " (ON PHONE)", " (INTO RADIO)"};
    static constexpr std::array<std::string_view, 7> kPlaces = {
        "KITCHEN",
        "POLICE STATION - INTERROGATION ROOM",
        "HIGHWAY",
        "HAROLD'S CAR",
        "HOSPITAL CORRIDOR",
        "ROOFTOP",
        "DINER"};
    static constexpr std::array<std::string_view, 5> kTimes = {"NIGHT", "DAY", "CONTINUOUS",
                                                               "LATER", "DAWN"};
    static constexpr std::array<std::string_view, 8> kActions = {
        "She pours the coffee, looks at the clock over the sink and waits for the phone to "
        "ring, which it does not.",
        "The rain keeps on against the window.",
        "A car passes outside; its headlights sweep across the ceiling and are gone.",
        "He sits, stands again, and finally crosses to the window, where he stays with his back "
        "to the room for a long moment before he speaks.",
        "Nobody moves.",
        "The door swings open. Wind and leaves blow in over the threshold, and with them a smell "
        "of smoke from somewhere down the road.",
        "She reads the letter twice, folds it along its old creases and slips it into her coat.",
        "Somewhere a dog barks, then another, then the whole street."};
    static constexpr std::array<std::string_view, 10> kSentences = {
        "If he calls, tell him I left an hour ago.",
        "I am not coming back tonight.",
        "You knew, didn't you? You knew the whole time and you let me walk in there like a fool.",
        "Then when?",
        "It doesn't matter anymore.",
        "Listen to me.",
        "There was a man at the station who said he had seen her on the last train north, and "
        "I believed him, because I wanted to.",
        "Not tonight.",
        "We had a deal, and a deal is a deal, whatever the weather and whoever is asking.",
        "Go home."};
    static constexpr std::array<std::string_view, 6> kParentheticals = {
        "(quietly)",   "(beat)",    "(without turning)",
        "(to Harold)", "(reading)", "(a long pause, then, barely audible)"};
    static constexpr std::array<std::string_view, 4> kStyles = {"Bold", "Italic", "Underline",
                                                                "Bold+Italic"};

    // A linear congruential generator: its sequence is the same on every platform.
    uint32_t Next() {
        mSeed = mSeed * 1664525u + 1013904223u;
        return mSeed >> 8;
    }
    int Pick(int count) { return int(Next() % uint32_t(count)); }
    template <typename Pool> std::string_view PickFrom(const Pool& pool) {
        return pool[size_t(Pick(int(pool.size())))];
    }

    // The estimated lines of a paragraph of that many characters and width, with its space
    // before.
    void Count(size_t characters, int width, int spaceBefore) {
        mLines += spaceBefore + int((characters + size_t(width) - 1) / size_t(width));
    }

    void OpenParagraph(std::string_view type) {
        mXML += "<Paragraph Type=\"";
        mXML += type;
        mXML += "\">";
    }
    void AddRun(std::string_view text, std::string_view style = {}) {
        mXML += style.empty() ? "<Text>" : "<Text Style=\"" + std::string(style) + "\">";
        mXML += text;
        mXML += "</Text>";
    }
    void Add(std::string_view type, std::string_view text, int spaceBefore = 1,
             int width = kActionWidth) {
        OpenParagraph(type);
        AddRun(text);
        mXML += "</Paragraph>";
        Count(text.size(), width, spaceBefore);
    }
    // A paragraph of the text, with one word or phrase in the middle emphasised in one
    // paragraph in five.
    void AddStyled(std::string_view type, const std::string& text, int spaceBefore, int width) {
        if (++mStyledCountdown < 5) {
            Add(type, text, spaceBefore, width);
            return;
        }
        mStyledCountdown = 0;
        const size_t first = text.find(' ');
        const size_t last = text.rfind(' ');
        if (first == std::string::npos || first == last) {
            Add(type, text, spaceBefore, width);
            return;
        }
        OpenParagraph(type);
        AddRun(std::string_view(text).substr(0, first + 1));
        AddRun(std::string_view(text).substr(first + 1, last - first - 1), PickFrom(kStyles));
        AddRun(std::string_view(text).substr(last));
        mXML += "</Paragraph>";
        Count(text.size(), width, spaceBefore);
    }

    // A speech of the speaker: cue, perhaps a parenthetical, then one to four sentences, and in
    // one speech in twelve a dozen, which crosses a page more often than not.
    void AddSpeech(std::string_view speaker, std::string_view extension) {
        Add("Character", std::string(speaker) + std::string(extension), 1, kCueWidth);
        if (Pick(3) == 0)
            Add("Parenthetical", PickFrom(kParentheticals), 0, kParentheticalWidth);
        const int sentences = Pick(12) == 0 ? 12 + Pick(6) : 1 + Pick(4);
        std::string speech;
        for (int n = 0; n < sentences; ++n) {
            if (n > 0)
                speech += ' ';
            speech += PickFrom(kSentences);
        }
        AddStyled("Dialogue", speech, 0, kDialogueWidth);
    }

    void AddDualDialogue() {
        mXML += "<Paragraph Type=\"General\"><DualDialogue>";
        const int left = Pick(int(kNames.size()));
        const std::string_view right = kNames[size_t(left + 1) % kNames.size()];
        for (std::string_view name : {kNames[size_t(left)], right}) {
            OpenParagraph("Character");
            AddRun(name);
            mXML += "</Paragraph>";
            OpenParagraph("Dialogue");
            AddRun(PickFrom(kSentences));
            mXML += "</Paragraph>";
        }
        mXML += "</DualDialogue></Paragraph>";
        Count(1, kCueWidth, 1);
        Count(kSentences[0].size(), kDialogueWidth, 0);
    }

    void WriteSceneProperties(int scene) {
        mXML += "<SceneProperties Title=\"Scene " + std::to_string(scene + 1) + "\"";
        if (scene % 3 == 0)
            mXML += " Color=\"#FFFF00000000\"";
        mXML += "><Summary><Paragraph><Text>";
        mXML += PickFrom(kActions);
        mXML += "</Text></Paragraph></Summary><SceneArcBeats><CharacterArcBeat Name=\"";
        mXML += PickFrom(kNames);
        mXML += "\"><Paragraph><Text>Learns the truth.</Text></Paragraph></CharacterArcBeat>"
                "</SceneArcBeats></SceneProperties>";
    }

    void WriteScene(int scene) {
        OpenParagraph("Scene Heading");
        AddRun((Pick(3) == 0 ? "EXT. " : "INT. ") + std::string(PickFrom(kPlaces)) + " - " +
               std::string(PickFrom(kTimes)));
        WriteSceneProperties(scene);
        mXML += "</Paragraph>";
        Count(1, kActionWidth, 2);
        AddStyled("Action", std::string(PickFrom(kActions)), 1, kActionWidth);
        if (scene % 7 == 3)
            Add("Shot", "CLOSE ON THE LETTER");
        const int exchanges = 2 + Pick(6);
        int previous = -1;
        for (int n = 0; n < exchanges; ++n) {
            int speaker = Pick(4) == 0 ? previous : Pick(int(kNames.size()));
            if (speaker < 0)
                speaker = 0;
            // The writer typed the mark where the speaker goes on after a line of action.
            const bool continues = speaker == previous && n > 0;
            AddSpeech(kNames[size_t(speaker)], continues      ? std::string_view(" (CONT'D)")
                                               : Pick(6) == 0 ? PickFrom(kExtensions)
                                                              : std::string_view());
            if (Pick(3) == 0)
                AddStyled("Action", std::string(PickFrom(kActions)), 1, kActionWidth);
            previous = speaker;
            if (mLines >= mNextDualDialogue) {
                AddDualDialogue();
                mNextDualDialogue += 10 * kLinesPerPage;
            }
        }
        if (scene % 4 == 3)
            Add("Transition", Pick(2) == 0 ? "CUT TO:" : "DISSOLVE TO:", 1, 20);
    }

    // The elements a script has once, near its start: its outline, the cast list, a general
    // note, and the first act.
    void WriteOpening() {
        Add("Outline 1", "ACT ONE");
        Add("Outline 2", "The disappearance");
        Add("Outline 3", "Margaret waits");
        Add("Outline 4", "The call that does not come");
        Add("Outline Body", "Everything the audience needs to know about the night before.");
        Add("Cast List", "MARGARET, HAROLD, DETECTIVE OKAFOR, JUNE");
        Add("General", "Based on a true story.");
        Add("New Act", "ACT ONE");
    }

    void WriteActBreak() {
        Add("End of Act", "END OF ACT " + std::to_string(++mAct));
        Add("New Act", "ACT " + std::to_string(mAct + 1));
    }

    void WriteTitlePage() {
        mXML += "<TitlePage><Content>";
        for (const char* line :
             {"THE LONG NIGHT", "", "Written by", "", "Margaret Lowe", "", "", "", "Draft of May"})
            mXML += "<Paragraph Alignment=\"Center\"><Text>" + std::string(line) +
                    "</Text></Paragraph>";
        mXML += "</Content></TitlePage>";
    }

    const int mTargetLines;
    int mLines = 0;
    int mNextDualDialogue = 10 * kLinesPerPage;
    int mStyledCountdown = 0;
    int mAct = 0;
    uint32_t mSeed = 20261228u;
    std::string mXML;
};

// The script file's text for about that many pages.
inline std::string RealisticScriptXML(int pages) {
    return RealisticScriptWriter(pages).Write();
}

} // namespace qs::bench
