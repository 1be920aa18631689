// Synthetic script files for the benchmarks that open and convert scripts. The uniform script:
// scenes of heading, action, cue, dialogue and action repeated for the pages asked for,
// optionally with a dual dialogue every two pages, read and saved once by the program's own
// writer so that the file holds every section a saved script has; the caller has installed the
// engine texts and the document services. And the script written like a real one.
#pragma once

#include "support/xml/RealisticScript.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"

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
        Get().GetSPText()->SetPageAreaBounds({0, 0, 612, 792});
    }
    QSSPDocument& Get() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSFlagPlatformDocument mPlatform;
};

// The script read from its paragraphs alone and saved by the program.
inline void WriteSyntheticScript(const QSFile& file, int pages, bool dualDialogues) {
    std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillstone "
                        "DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>";
    for (int n = 0; n < pages * kParagraphsPerPage; ++n) {
        bytes += kSyntheticParagraphs[size_t(n) % std::size(kSyntheticParagraphs)];
        // After an action, once every two pages.
        if (dualDialogues && n % (2 * kParagraphsPerPage) == kParagraphsPerPage + 2)
            bytes += kSyntheticDualDialogue;
    }
    bytes += "</Content></Quillstone>\n";
    std::ofstream(file.GetSpec().GetFilesystemPath(), std::ios::binary) << bytes;
    WindowlessScriptDocument document;
    document.Get().ReadXMLFile(file);
    document.Get().SaveToFile(file);
}

// The script written like a real one, of about that many pages, as its text is: the program
// does not read scenes' properties yet and refuses to save a script read with them.
inline void WriteRealisticScript(const QSFile& file, int pages) {
    std::ofstream(file.GetSpec().GetFilesystemPath(), std::ios::binary)
        << RealisticScriptXML(pages);
}

} // namespace qs::bench
