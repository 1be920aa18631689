/*
 * Carries an omitted scene between its embedded object and the tree. Writing hands the hidden
 * text, short of its closing return, to the base's WriteText. Reading lets the base fill a scratch
 * text, from which BuildObject makes the scene and gathers its notes in mNotes; Apply then inserts
 * the object and pastes those notes into the document.
 */
#include "xml/script/QSXMLOmittedSceneNode.h"

#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <memory>

namespace range = qs::textinterface::range;

namespace {

constexpr const char* kOmittedScene = "OmittedScene";
constexpr std::uint16_t kReturn = 13;

void AppendReturn(QSRozavText& text) {
    const int end = text.GetTextLength();
    text.InsertText("\r", QSRangeSpec(end, end), false, false);
}

} // namespace

QSXMLOmittedSceneWriter::QSXMLOmittedSceneWriter(QSXML& xml, mem_reference embed, QSSPText& text,
                                                 QSXMLChangeTracking* tracking)
    : QSXMLSPEmbeddedRefNodeWriter(xml, kOmittedScene, text,
                                   std::make_shared<QSEmbeddedOmittedScene>(embed), tracking) {}

void QSXMLOmittedSceneWriter::Write() {
    QSRozavText& scene = static_cast<QSEmbeddedOmittedScene&>(*GetObject()).GetText();
    int length = scene.GetTextLength();
    // At most one return is dropped: a letter and two returns have length 3 and are written as 2,
    // so an empty last paragraph survives. A lone return comes down to 0, which WriteText turns
    // into one empty paragraph.
    if (length > 0 && scene.GetCharacterAt(length - 1) == kReturn)
        --length;
    WriteText(scene, length);
}

QSXMLOmittedSceneReader::QSXMLOmittedSceneReader(QSSPXMLText& paragraphs, QSXML& xml,
                                                 QSSPText& text, QSXMLChangeTracking* tracking)
    : QSXMLSPEmbeddedRefNodeReader(paragraphs, xml, text, tracking) {
    SetObject(std::make_shared<QSEmbeddedOmittedScene>());
}

void QSXMLOmittedSceneReader::BuildObject(QSSPText& scratch) {
    auto& scene = static_cast<QSEmbeddedOmittedScene&>(*GetObject());
    const bool empty = scratch.GetTextLength() == 0;
    // With nothing read, the heading and the return go into the scratch text before the copy, so
    // that the copy has a character to take.
    if (empty) {
        const QSElementList* elements = scratch.GetElementList();
        if (elements != nullptr)
            scratch.Elements().ChangeElement(elements->FindElementByType(QSElement::kSceneHeading),
                                             range::DOCUMENT, false);
        AppendReturn(scratch);
    }
    const std::unique_ptr<QSRozavText> copy =
        scratch.GetScrapper().CopyRangeToNewText(range::DOCUMENT, true);
    if (!empty)
        AppendReturn(*copy);
    scene.SetText(*copy);
    const auto& notes = scratch.ScriptNotes().GetScriptNoteMgr();
    const QSScriptNoteRunsMgr* runs = scratch.ScriptNotes().GetScriptNoteRunsMgr();
    if (!notes || !runs)
        return;
    // A note without a run has no anchor and is left out. The shared pointers keep the others
    // alive until Apply, when the scratch script is gone.
    for (const auto& [id, note] : notes->GetNotes())
        if (const auto run = runs->GetRun(id))
            mNotes.emplace_back(note, run->GetRange());
}

void QSXMLOmittedSceneReader::Apply() {
    QSSPText& text = GetDocumentText();
    // Measured before the insertion, which happens at the end: in a text of 120 the object lands
    // at 120, and its notes get the empty range 120 to 120.
    const int at = text.GetTextLength();
    QSXMLSPEmbeddedRefNodeReader::Apply();
    const auto& notes = text.ScriptNotes().GetScriptNoteMgr();
    if (!notes)
        return;
    // The oldest files' notes keep no place, in a scene or out of one.
    const QSGenericRange<int> unset(-2, -2);
    for (const auto& [note, range] : mNotes)
        notes->PasteNote(*note, range == unset ? unset : QSGenericRange<int>(at, at), true);
}
