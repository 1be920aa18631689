// Synthetic script files for the benchmarks that open and convert scripts. The uniform script:
// scenes of heading, action, cue, dialogue and action repeated for the pages asked for,
// optionally with a dual dialogue every two pages, or with longer scenes, alternate lines of
// dialogue and the beats of a board; read and saved once by the program's own writer so that the
// file holds every section a saved script has; the caller has installed the engine texts and the
// document services. And the script written like a real one.
#pragma once

#include "support/xml/RealisticScript.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace qs::bench {

// Laid out in 12-point monospace on US Letter with the elements of a new script, about 22
// paragraphs of the cycle fill a page.
inline constexpr int kParagraphsPerPage = 22;

inline const char* const kSyntheticParagraphs[] = {
    "<Paragraph Type=\"Scene Heading\"><Text>INT. KITCHEN - NIGHT</Text></Paragraph>",
    "<Paragraph Type=\"Action\"><Text>She pours the coffee, looks at the clock over the sink "
    "and waits for the phone to ring, which it does not.</Text></Paragraph>",
    "<Paragraph Type=\"Character\"><Text>MARGARET</Text></Paragraph>",
    "<Paragraph Type=\"Dialogue\"><Text>If he calls, tell him I left an hour ago and that I am "
    "not coming back tonight.</Text></Paragraph>",
    "<Paragraph Type=\"Action\"><Text>The rain keeps on against the window.</Text></Paragraph>",
};

// Two speeches side by side.
inline constexpr const char* kSyntheticDualDialogue =
    "<Paragraph Type=\"General\"><DualDialogue>"
    "<Paragraph Type=\"Character\"><Text>MARGARET</Text></Paragraph>"
    "<Paragraph Type=\"Dialogue\"><Text>Not tonight.</Text></Paragraph>"
    "<Paragraph Type=\"Character\"><Text>HAROLD</Text></Paragraph>"
    "<Paragraph Type=\"Dialogue\"><Text>Then when?</Text></Paragraph>"
    "</DualDialogue></Paragraph>";

// A script document on a platform document that only keeps flags: read and saved without a
// window.
struct WindowlessScriptDocument {
    WindowlessScriptDocument() : mPlatform(new QSSPDocument(&mPlatform)) {
        Get().GetSPText()->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    }
    QSSPDocument& Get() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSFlagPlatformDocument mPlatform;
};

// What a synthetic script holds.
struct SyntheticScriptShape {
    int pages = 0;
    // After an action, once every two pages.
    bool dualDialogues = false;
    // Paragraphs from one scene heading to the next; 0 starts a scene with every cycle.
    int paragraphsPerScene = 0;
    // Alternate lines, two to a dialogue, on dialogues spread over the script.
    int alternates = 0;
    // Beat cards of the board, each with a title, a colour and a line of text.
    int beats = 0;
};

// The dialogue among the paragraphs of the cycle.
inline constexpr size_t kSyntheticDialogue = 3;

// Which paragraph of the cycle comes at that index of a script of that shape.
inline size_t SyntheticParagraphIndex(const SyntheticScriptShape& shape, int n) {
    constexpr size_t kCycle = std::size(kSyntheticParagraphs);
    if (shape.paragraphsPerScene <= 0)
        return size_t(n) % kCycle;
    const int inScene = n % shape.paragraphsPerScene;
    // The cycle past its heading.
    return inScene == 0 ? 0 : 1 + size_t(inScene - 1) % (kCycle - 1);
}

// The dialogue paragraph with the two alternate lines of that number, and the lines themselves
// as the alternates' collection holds them.
inline std::string SyntheticDialogueWithAlternates(int pair) {
    return "<Paragraph Type=\"Dialogue\"><Text>If he calls, tell him I left.</Text><Alts "
           "Current=\"1\"><AltId>" +
           std::to_string(2 * pair + 1) + "</AltId><AltId>" + std::to_string(2 * pair + 2) +
           "</AltId></Alts></Paragraph>";
}
inline std::string SyntheticAlternateLines(int pair) {
    return "<Alt Id=\"" + std::to_string(2 * pair + 1) +
           "\"><Paragraph><Text>If he calls, say nothing.</Text></Paragraph></Alt><Alt Id=\"" +
           std::to_string(2 * pair + 2) +
           "\"><Paragraph><Text>Tell him I am gone for good.</Text></Paragraph></Alt>";
}

// A beat card of the board, its identifier made from its number.
inline std::string SyntheticBeat(int number) {
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-000000000000", unsigned(number + 1));
    const std::string title = "Beat " + std::to_string(number + 1);
    return "<ListItem Color=\"#FFFF00000000\" Id=\"" + std::string(id) + "\" Title=\"" + title +
           "\" Type=\"Beat\"><Content><Paragraph><Text>" + title +
           ": Margaret waits for the call that does not come.</Text></Paragraph></Content>"
           "</ListItem>";
}

// The script of that shape read from its paragraphs and sections alone and saved by the
// program.
inline void WriteSyntheticScript(const QSFile& file, const SyntheticScriptShape& shape) {
    std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillstone "
                        "DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>";
    const int paragraphs = shape.pages * kParagraphsPerPage;
    const int pairs = shape.alternates / 2;
    // Every dialogue of the script, so that the pairs spread over all of it.
    int dialogues = 0;
    for (int n = 0; n < paragraphs; ++n)
        dialogues += SyntheticParagraphIndex(shape, n) == kSyntheticDialogue;
    const int dialoguesPerPair = pairs > 0 ? std::max(1, dialogues / pairs) : 0;
    int dialogue = 0;
    for (int n = 0; n < paragraphs; ++n) {
        const size_t index = SyntheticParagraphIndex(shape, n);
        const bool isDialogue = index == kSyntheticDialogue;
        if (isDialogue && pairs > 0 && dialogue % dialoguesPerPair == 0 &&
            dialogue / dialoguesPerPair < pairs)
            bytes += SyntheticDialogueWithAlternates(dialogue / dialoguesPerPair);
        else
            bytes += kSyntheticParagraphs[index];
        dialogue += isDialogue;
        if (shape.dualDialogues && n % (2 * kParagraphsPerPage) == kParagraphsPerPage + 2)
            bytes += kSyntheticDualDialogue;
    }
    bytes += "</Content>";
    if (pairs > 0) {
        bytes += "<AltCollection>";
        for (int pair = 0; pair < pairs; ++pair)
            bytes += SyntheticAlternateLines(pair);
        bytes += "</AltCollection>";
    }
    if (shape.beats > 0) {
        bytes += "<ListItems>";
        for (int beat = 0; beat < shape.beats; ++beat)
            bytes += SyntheticBeat(beat);
        bytes += "</ListItems>";
    }
    bytes += "</Quillstone>\n";
    std::ofstream(file.GetSpec().GetFilesystemPath(), std::ios::binary) << bytes;
    WindowlessScriptDocument document;
    document.Get().ReadXMLFile(file);
    document.Get().SaveToFile(file);
}

// The script written like a real one, of about that many pages, as its text is, so that its
// bytes stay the same from one build to the next whatever the program saves.
inline void WriteRealisticScript(const QSFile& file, int pages) {
    std::ofstream(file.GetSpec().GetFilesystemPath(), std::ios::binary)
        << RealisticScriptXML(pages);
}

} // namespace qs::bench
