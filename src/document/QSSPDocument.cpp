#include "document/QSSPDocument.h"

#include "core/strings/QSRomanNumeral.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/speech/QSActor.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSDefaultMacros.h"
#include "text/ranges/QSRangeConstants.h"

namespace {

std::unique_ptr<QSScript> NewScript() {
    auto script = std::make_unique<QSScript>();
    QSScriptUtils::MakeDefaultElements(script->GetElementList());
    script->RedefineElementStyles(true);
    script->GetSPText()->GetMacros() = QSDefaultMacros::Make();
    script->GetSPText()->GetActors() = QSActor::MakeDefaultActors();
    // The narrator's actor a file gives when it names none of the script's actors, so that a
    // new script saves and reads back alike.
    script->GetSPText()->GetVoicePrefs().SetNarrator(QSCharacter("Narrator", "Man 1"));
    return script;
}

} // namespace

QSSPDocument::QSSPDocument(QSPlatformDocument* platformDocument)
    : QSSPDocument(platformDocument, NewScript()) {}

// The script is made first, since the base class holds its text.
QSSPDocument::QSSPDocument(QSPlatformDocument* platformDocument, std::unique_ptr<QSScript> script)
    : QSRozavDocument(platformDocument, script->GetSPText()), mScript(std::move(script)),
      mTitlePage(std::make_shared<QSMultiPageText>(this, nullptr)) {
    mWriters.SetChangeTracker(this);
    mScript->GetSPText()->SetChangeTracker(this);
    // Title pages are numbered in lower-case Roman numerals.
    mTitlePage->SetPageNumberFormatter(&QSRomanNumeral::FormatPageNumber, &QSRomanNumeral::Parse);
    // The note-type definitions of a new script; a document read replaces them with its own.
    if (const auto& notes = mScript->GetSPText()->GetScriptNoteMgr())
        notes->AddDefaultDefinitions();
}

QSSPDocument::~QSSPDocument() {
    // Whoever still shares the text after the document goes edits it untracked.
    mScript->GetSPText()->SetChangeTracker(nullptr);
}

bool QSSPDocument::ShowsPagedText(const QSMultiPageText& text) const {
    return &text == mTitlePage.get() || QSRozavDocument::ShowsPagedText(text);
}

QSSPText* QSSPDocument::GetSPText() const {
    return mScript->GetSPText().get();
}

void QSSPDocument::ReplaceElements(QSElementList& elements) {
    mScript->GetSPText()->ReplaceElements(elements, true);
}

void QSSPDocument::AcceptOrRejectAll(bool accept) {
    QSSPText& text = *GetSPText();
    if (accept)
        text.AcceptTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
    else
        text.RejectTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
}

bool QSSPDocument::SetTrackingChanges(uint8_t state, bool accept) {
    const uint8_t before = GetTrackingState();
    QSSPText& text = *GetSPText();
    text.SetTrackChanges(state, accept);
    text.ReapplyCaret();
    return GetTrackingState() != before;
}

bool QSSPDocument::HasTrackedChanges() const {
    return GetSPText()->HasTrackedChangesAnywhere();
}
