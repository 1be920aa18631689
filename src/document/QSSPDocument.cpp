/*
 * Keeps a script and its title page together as one document, from making a new script to running
 * reports on it. A script is built whole before the document's base class receives its text, and
 * the document then registers itself as change tracker. Modification notices from the script and
 * its text reach ChangeObserver, which marks the document modified unless the change comes from
 * the undo history. Scene numbering marks it directly. Reading checks the stream's layout first,
 * lets the older-file reader fill the document, and then brings notes, dual dialogues and
 * completion lists up to date.
 */
#include "document/QSSPDocument.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/datastreams/QSIDataStream.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSRomanNumeral.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSWaitCursor.h"
#include "document/QSOlderScriptReader.h"
#include "document/QSReportRunner.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/pages/QSScriptPageMargins.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSSPTextUndoMgrDelegate.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSDefaultElementsSource.h"
#include "script/elements/QSElementList.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/runs/QSScriptFontNames.h"
#include "script/speech/QSActor.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "script/typing/QSDefaultMacros.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The heading separators of the screenplay template, which new scripts are made from.
constexpr const char* kNewScriptSceneIntroSeparator = ". ";
constexpr const char* kNewScriptTimeOfDaySeparator = " - ";

// Elements are made before the styles are redefined, and macros, actors and the narrator go into
// the text data of the same script. The caller owns the result.
std::unique_ptr<QSScript> NewScript() {
    auto script = std::make_unique<QSScript>();
    QSScriptUtils::MakeDefaultElements(script->GetElementList());
    script->RedefineElementStyles(true);
    script->GetSPText()->GetTextData().GetMacros() = QSDefaultMacros::Make();
    script->GetSPText()->GetTextData().GetActors() = QSActor::MakeDefaultActors();
    // The narrator's actor a file gives when it names none of the script's actors, so that a
    // new script saves and reads back alike.
    script->GetSPText()->GetTextData().GetVoicePrefs().SetNarrator(
        QSCharacter("Narrator", "Man 1"));
    return script;
}

} // namespace

// Hands a finished script to the other constructor. There the base class is initialised before the
// members, so the text is fetched while the parameter still holds the script; mScript takes it
// over only afterwards.
QSSPDocument::QSSPDocument(QSPlatformDocument* platformDocument)
    : QSSPDocument(platformDocument, NewScript()) {}

// The script is made first, since the base class holds its text.
QSSPDocument::QSSPDocument(QSPlatformDocument* platformDocument, std::unique_ptr<QSScript> script)
    : QSRozavDocument(platformDocument, script->GetSPText()), mScript(std::move(script)),
      mTitlePage(std::make_shared<QSMultiPageText>(this, nullptr)) {
    // The writers and the text's changes both get a plain pointer to this document, so neither may
    // use it once the document has gone.
    mWriters.SetChangeTracker(this);
    mScript->GetSPText()->Changes().SetChangeTracker(this);
    // Title pages are numbered in lower-case Roman numerals.
    mTitlePage->SetPageNumberFormatter(&QSRomanNumeral::FormatPageNumber, &QSRomanNumeral::Parse);
    // The note-type definitions of a new script; a document read replaces them with its own.
    if (const auto& notes = mScript->GetSPText()->ScriptNotes().GetScriptNoteMgr())
        notes->AddDefaultDefinitions();
}

QSSPDocument::~QSSPDocument() {
    // Whoever still shares the text after the document goes edits it untracked.
    mScript->GetSPText()->Changes().SetChangeTracker(nullptr);
}

// Registers for the same notification name on two subjects, the script itself and its text, so
// that a change announced by either one reaches Notify.
QSSPDocument::ChangeObserver::ChangeObserver(QSSPDocument& document) : mDocument(document) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    QSScript& script = mDocument.GetScript();
    center.AddObserver(this, QSNotificationNames::kDocModified, &script);
    center.AddObserver(this, QSNotificationNames::kDocModified, script.GetSPText()->AsSubject());
}

QSSPDocument::ChangeObserver::~ChangeObserver() {
    // Instance may answer null, in which case there is no center left to sign off from.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

// Marks the document modified for ordinary edits only. A notice that says the history moved, or
// one that arrives while the undo manager is not idle, leaves the flag as it is; otherwise
// stepping through the history would count as a new edit here.
void QSSPDocument::ChangeObserver::Notify(const QSNotification& notification) {
    if (notification.GetParam() == QSSPTextUndoMgrDelegate::kHistoryMoved ||
        mDocument.GetScript().GetUndoMgr().GetState() != QSUndoMgr::kIdle)
        return;
    mDocument.SetModified(true);
}

// Compares by address, so only the document's own title page object matches here; the base class
// decides about every other text.
bool QSSPDocument::ShowsPagedText(const QSMultiPageText& text) const {
    return &text == mTitlePage.get() || QSRozavDocument::ShowsPagedText(text);
}

// The event is recorded on each call, but hiding happens once: a second begin without an end
// returns early, so one EndPrintPreview is enough to undo it.
void QSSPDocument::BeginPrintPreview() {
    TrackAnalyticsEvent(QSUsageEvents::kEventPrintPreview, "", "");
    if (mPreviewHidesNotes)
        return;
    mPreviewHidesNotes.emplace(GetSPText()->ScriptNotes().GetScriptNoteMgr());
    mPreviewHidesOmittedScenes.emplace(GetSPText()->ScriptNotes().GetScriptNoteMgr());
}

void QSSPDocument::EndPrintPreview() {
    // Shown again in the order they were hidden in reverse.
    mPreviewHidesOmittedScenes.reset();
    // BeginPrintPreview tests this holder to see whether a preview is running, so emptying it is
    // what lets the next one hide things again. Without a preview both resets do nothing.
    mPreviewHidesNotes.reset();
}

// The pointer is borrowed; the script keeps its share of the text, so callers must not delete it.
QSSPText* QSSPDocument::GetSPText() const {
    return mScript->GetSPText().get();
}

void QSSPDocument::ReplaceElements(QSElementList& elements) {
    mScript->GetSPText()->Elements().ReplaceElements(elements, true);
}

namespace {
// A Yes/No question; true for Yes.
bool AskYesNo(const std::string& message, const std::string& informative) {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    // With no dialogs to ask through, the answer counts as No, and the callers leave the numbers
    // alone.
    if (dialogs == nullptr)
        return false;
    // The two constants are equal but mean different things: the first picks the buttons, the
    // second is the answer compared with.
    constexpr int kYesNo = 2;
    constexpr int kYes = 2;
    const QSDialogType caution(std::make_unique<QSDialogTypeImp>(1));
    return dialogs->Alert(message, informative, kYesNo, caution, nullptr, std::string(),
                          std::string()) == kYes;
}
} // namespace

bool QSSPDocument::RenumberSceneNumbers(const QSElement& element, bool keepExisting,
                                        const std::string& startNumber, bool fromCurrentScene,
                                        bool restart, const QSElement* restartElement) {
    // False means that nothing was numbered, either for want of a text or because the question was
    // declined.
    QSSPText* text = GetSPText();
    if (text == nullptr)
        return false;
    QSSceneNumberMgr& numbers = text->GetTextData().GetSceneNumberMgr();
    // The question comes up only when numbers would be lost: keepExisting skips it, and so does a
    // script that has no numbers yet.
    if (!keepExisting && numbers.HasParData(QSSceneNumberMgr::kNumber) &&
        !AskYesNo("Renumber all paragraphs?",
                  "The numbers the script has now are replaced. This cannot be undone."))
        return false;
    {
        // The block ends the wait cursor as soon as the numbering is done, before the repaint is
        // asked for.
        const QSWaitCursor wait;
        const int start = fromCurrentScene ? text->GetSelection().start : 0;
        // Restarting needs an element to restart at, so restart with a null restartElement is
        // passed on as false.
        numbers.NumberScenes(element, keepExisting, startNumber, QSPositionSpec(start),
                             restart && restartElement != nullptr, restartElement);
    }
    SetModified(true);
    text->InvalidatePaintSurface();
    return true;
}

// Clears the numbers of the given element only. The question is asked even when there are none to
// clear, and true is answered only after the clearing has run.
bool QSSPDocument::DeleteSceneNumbers(const QSElement& element) {
    QSSPText* text = GetSPText();
    if (text == nullptr ||
        !AskYesNo("Remove the numbers of every " + element.GetLocalizedName() + " paragraph?",
                  "This cannot be undone."))
        return false;
    text->GetTextData().GetSceneNumberMgr().ClearSceneNumbers(&element);
    SetModified(true);
    text->InvalidatePaintSurface();
    return true;
}

void QSSPDocument::AcceptOrRejectAll(bool accept) {
    // Both branches work on the range of the whole document, so the selection plays no part.
    QSSPText& text = *GetSPText();
    if (accept)
        text.AcceptTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
    else
        text.RejectTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
}

// The answer compares the tracking state before and after, so it tells whether the state really
// changed, not whether a change was asked for. The caret is applied again after the switch, under
// the new state.
bool QSSPDocument::SetTrackingChanges(uint8_t state, bool accept) {
    const uint8_t before = GetTrackingState();
    QSSPText& text = *GetSPText();
    text.SetTrackChanges(state, accept);
    text.Editing().ReapplyCaret();
    return GetTrackingState() != before;
}

bool QSSPDocument::HasTrackedChanges() const {
    return GetSPText()->TrackedChanges().HasTrackedChangesAnywhere();
}

// Both refusals throw before the reader is given the document, so a file turned down here leaves
// the script as it was. The two exception types keep a known but unsupported layout apart from a
// file that is not a Quillstone file at all.
void QSSPDocument::Read(QSIDataStream& stream) {
    if (stream.IsDocumentStream() || stream.IsTemplateStream())
        throw QSFileException("Files of the keyed binary script layout cannot be opened; only "
                              "older script files of the version-4 layout can");
    QSOlderScriptReader& reader = QSAbstractSingleton<QSOlderScriptReader>::The();
    if (!reader.CanRead(stream))
        throw QSNotAQuillstoneFileException(
            "File header indicates that this is not a Quillstone file.");
    reader.Read(stream, *this);
    // Notes the older file embeds become anchored notes, and dual dialogues take the current
    // layout of their data.
    GetSPText()->ScriptNotes().GetScriptNoteMgr()->ConvertEmbeddedNotes();
    GetSPText()->DualDialogues().UpdateEmbeddedRefs();
    // The older file keeps no heading separators and only the characters and transitions of
    // the completion lists: the script takes a new script's separators, and every list is built
    // again from the script itself, so that its headings divide and complete as well.
    QSRavuzArazLists& completion = GetSPText()->GetTextData().GetRavuzArazLists();
    // Only an empty separator is filled in, so one that the reader did set is kept. Both must be
    // in place before RebuildLists runs below.
    if (completion.mSceneIntroSeparator.empty())
        completion.mSceneIntroSeparator = kNewScriptSceneIntroSeparator;
    if (completion.mTimeOfDaySeparator.empty())
        completion.mTimeOfDaySeparator = kNewScriptTimeOfDaySeparator;
    if (QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        lists->RebuildLists(GetSPText(), QSRavuzArazMgr::kAllLists);
}

void QSSPDocument::ApplyMultiCameraElements() {
    // A local list is needed because ReplaceElements takes a reference it may modify.
    QSElementList elements =
        QSAbstractSingleton<QSDefaultElementsSource>::The().GetMultiCameraElements();
    ReplaceElements(elements);
}

const std::vector<QSTitlePageItem>& QSSPDocument::GetDefaultTitlePageTemplate() {
    // Each entry gives line, font size, alignment and text, with \r between paragraphs.
    // ApplyTitlePageTemplate picks entries by position, so reordering them changes which texts it
    // replaces.
    static const std::vector<QSTitlePageItem> kTemplate = {
        {4, 24, 1, "(Name of Project)"},
        {5, 18, 1, "by\r(Name of First Writer)"},
        {11, 18, 1, "(Based on, If Any)"},
        {16, 18, 1, "Revisions by\r(Names of Subsequent Writers,\rin Order of Work Performed)"},
        {23, 18, 1, "Current Revisions by\r(Current Writer, date)"},
        {30, 14, 0, "Name\rAddress\rPhone"},
    };
    return kTemplate;
}

void QSSPDocument::ApplyTitlePageTemplate(const std::string& first, const std::string& second,
                                          const std::string& sixth) {
    // Works on a copy, so the shared template keeps its placeholders. An empty argument leaves its
    // placeholder in place, and a given one replaces the item's whole text while line, size and
    // alignment stay.
    std::vector<QSTitlePageItem> items = GetDefaultTitlePageTemplate();
    const std::pair<size_t, const std::string*> replaced[] = {{0, &first}, {1, &second},
                                                              {5, &sixth}};
    for (const auto& [index, text] : replaced)
        if (!text->empty())
            items[index].mText = *text;
    SetTitlePageFromItems(items);
}

// Replaces everything on the title page. Items are taken in the order given, and each is appended
// at the end, so they should come sorted by line.
void QSSPDocument::SetTitlePageFromItems(const std::vector<QSTitlePageItem>& items) {
    QSMultiPageText& page = *mTitlePage;
    page.Editing().RemoveText(qs::textinterface::range::DOCUMENT);
    QSFontDesc font;
    font.SetName(QSScriptFontNames::kDefaultScriptFont);
    font.SetSize(12);
    font.SetStyle(0);
    // Lines are counted from 1; the text starts on line 1 with one empty paragraph.
    int line = 1;
    bool first = true;
    for (const QSTitlePageItem& item : items) {
        // An item that would start on a line already taken starts on the next free one.
        const int wanted = std::max(item.mLine, first ? 1 : line + 1);
        const std::string breaks(size_t(wanted - line), '\r');
        // Taken before the insertion, while the length still marks the old end. It skips the
        // breaks, so the item's size and alignment are applied to its own text only.
        const int start = page.GetTextLength() + int(breaks.size());
        page.InsertText(breaks + item.mText, QSRangeSpec(page.GetTextLength()), false, false);
        const QSRangeSpec range(start, page.GetTextLength());
        font.SetSize(item.mFontSize);
        page.ApplyFontSpec(font, range, false);
        QSParagraphDesc paragraph;
        paragraph.SetAlignment(item.mAlignment);
        page.SetParagraphSpec(paragraph, range);
        line = wanted + int(std::count(item.mText.begin(), item.mText.end(), '\r'));
        first = false;
    }
    // The items and the empty lines between them sit within the page's margins.
    QSParagraphDesc margins;
    // The paper width is converted from inches to points before the margins are worked out from
    // it.
    QSSetScriptPageMargins(margins, QSInchesToPoints(page.GetPaperWidth()));
    page.SetParagraphSpec(margins, qs::textinterface::range::DOCUMENT);
}

void QSSPDocument::RunReport(int command) {
    // The table is also the filter: a command without an entry here is ignored, neither counted
    // nor run, so a new report needs its line.
    static const std::pair<int, const std::string*> kEvents[] = {
        {kQSSceneReportCommand, &QSUsageEvents::kEventSceneReport},
        {kQSScriptNoteReportCommand, &QSUsageEvents::kEventScriptNoteReport},
        {kQSScriptReportCommand, &QSUsageEvents::kEventScriptReport},
        {kQSCharacterReportCommand, &QSUsageEvents::kEventCharacterReport},
        {kQSLocationReportCommand, &QSUsageEvents::kEventLocationReport},
        {kQSCastReportCommand, &QSUsageEvents::kEventCastReport},
        {kQSStatisticsReportCommand, &QSUsageEvents::kEventStatisticsReport},
        {kQSTagsReportCommand, &QSUsageEvents::kEventTagsReport},
    };
    const auto event =
        std::find_if(std::begin(kEvents), std::end(kEvents),
                     [command](const auto& entry) { return entry.first == command; });
    if (event == std::end(kEvents))
        return;
    // Counted before the check below, so a character report turned down for want of characters is
    // still recorded.
    TrackAnalyticsEvent(*event->second, "", "");
    // A character report needs a character to report on.
    if (command == kQSCharacterReportCommand &&
        QSCastListUtils(mScript.get()).GetScriptCastList().GetCount() == 0) {
        if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
            // The alert belongs to the document's window when there is a platform document, and
            // gets a null window otherwise. Without a dialog factory the report is dropped
            // silently.
            QSPlatformDocument* platform = GetPlatformDocument();
            dialogs->Alert(QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", 137)),
                           std::string(), 0, standard,
                           platform != nullptr ? platform->GetWindow() : nullptr, std::string(),
                           std::string());
        }
        return;
    }
    // Without a runner nothing more happens, although the event has been counted.
    if (QSReportRunner* runner = QSAbstractSingleton<QSReportRunner>::Instance())
        runner->RunReport(command, *this);
}
