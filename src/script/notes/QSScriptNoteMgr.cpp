/*
 * Keeps one script's notes in a map by identifier, while the script's runs manager holds where
 * each note is anchored; a note needs an entry in both to be numbered. The insert and delete
 * commands first ask the script text's delegate, then open an undo recording and hand over to the
 * plain insert and remove methods. UpdateNoteData walks the runs to derive the notes' numbers,
 * page texts and scene texts. Notifications raise a dirty flag, and the periodic Perform does the
 * pass later. Identifiers come from one counter shared by the managers of all scripts.
 */
#include "script/notes/QSScriptNoteMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreference.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "core/ui/QSDialogFactory.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/notes/QSOmittedSceneWindow.h"
#include "script/notes/QSScriptNoteDialogs.h"
#include "script/notes/QSScriptNoteEmbeddedRef.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/notes/QSScriptNoteUndoCodes.h"
#include "script/notes/QSScriptNoteWords.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The program-wide counter of note identifiers.
std::int32_t gNextId = 1;

// This is 2147483646, where the counter rests once used up. IsUsableId stops one lower, at
// 2147483645, so adding one to a usable identifier cannot overflow.
constexpr std::int32_t kLargestId = std::numeric_limits<std::int32_t>::max() - 1;

// Tenths of an inch of the editor's indents, as the preferences keep them.
int IndentPreference(const char* key, const char* fallback) {
    std::string value = fallback;
    // std::stoi throws on text that does not start with a number or is out of range, and the
    // fallback is parsed instead. The fallback must itself be a number, since nothing here catches
    // a failure there.
    try {
        QSPreference().GetString(key, value);
        return std::stoi(value);
    } catch (const std::exception&) {
        return std::stoi(fallback);
    }
}

// The user interface's changes post every notification, whatever filter is up: a filter that
// blocks no name.
class LetEverythingThrough : public QSNotificationFilterScope {
public:
    LetEverythingThrough() : QSNotificationFilterScope(false) {}
};

} // namespace

QSScriptNoteMgr::QSScriptNoteMgr(QSSPText* script) : QSStreamObject(kStreamType), mScript(script) {
    // The name for "no type" is listed from the start, so type lists contain it even before there
    // is a note.
    AddTypeName(kNoType);
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name :
         {QSNotificationNames::kUndoOccurred, QSNotificationNames::kScriptChanged,
          QSNotificationNames::kActiveDocumentMarkedDirty,
          QSNotificationNames::kActiveDocumentChanged, kQSWriterResetNotification})
        center.AddObserver(this, name, nullptr);
    // Registered with this manager's script as the subject, unlike the names above, which are
    // registered with none.
    if (mScript && mScript->GetScript())
        center.AddObserver(this, QSNotificationNames::kScriptLoaded, mScript->GetScript());
}

QSScriptNoteMgr::~QSScriptNoteMgr() {
    // The manager may be destroyed when there is no notification centre, hence the null check.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
    // Closing saves the edit first, which may throw; an exception leaving a destructor would end
    // the program.
    try {
        CloseOmittedSceneWindow();
    } catch (...) {
        // The window goes with the manager whatever its save did.
    }
}

// --- Identifiers.

std::int32_t QSScriptNoteMgr::DrawNewId() {
    // With the counter at 5 this returns 5 and leaves it at 6.
    std::int32_t id = std::max(gNextId, 1);
    if (!IsUsableId(id)) {
        // The counter is used up: the lowest identifier none of this script's notes has.
        id = 1;
        // Relies on the map's ascending order: with notes 1, 2 and 4, the candidate goes from 1 to
        // 2 to 3, and the 4 stops the loop, giving 3. Nothing reserves the result, so the caller
        // must store its note before drawing again.
        for (const auto& entry : mNotes) {
            if (entry.first > id)
                break;
            if (entry.first == id)
                ++id;
        }
    } else {
        gNextId = id + 1;
    }
    mLastId = id;
    return id;
}

// Moves the counter past an identifier taken from outside, so that later draws do not repeat it:
// with the counter at 5, honouring 9 sets it to 10. An unusable identifier leaves it alone.
void QSScriptNoteMgr::HonourId(std::int32_t id) {
    if (!IsUsableId(id))
        return;
    const std::int32_t highest = std::max(gNextId, id);
    // Past the largest identifier the counter stays where it is used up.
    gNextId = highest < kLargestId ? highest + 1 : kLargestId;
    mLastId = highest;
}

bool QSScriptNoteMgr::IsUsableId(std::int32_t id) {
    return id >= 1 && id <= kLargestId - 1;
}

void QSScriptNoteMgr::ResetIdCounterForTesting() {
    gNextId = 1;
}

// --- Notes.

QSScriptNoteMgr::NotePtr QSScriptNoteMgr::CreateNote(std::int32_t id) {
    // The body is dereferenced at once, so a new note must already have one.
    auto note = std::make_shared<QSScriptNote>(id);
    SetUpBodyStyles(*note->GetBody());
    return note;
}

// Gives the note's body a paragraph style for each script element whose style it lacks, shifted
// left by the editor's indent for that kind of element. Without a script or element list the body
// stays as it was.
void QSScriptNoteMgr::SetUpBodyStyles(QSRozavText& body) const {
    QSElementList* elements = mScript ? mScript->GetElementList() : nullptr;
    if (!elements)
        return;
    const int dialogue = IndentPreference("EditorDialogueIndent", "20");
    const int character = IndentPreference("EditorCharacterIndent", "25");
    const int other = IndentPreference("EditorIndent", "15");
    for (const QSElement& element : elements->GetElements()) {
        if (body.Formats().HasParagraphStyle(element.GetParagraphSpec().GetStyleSheetID()))
            continue;
        const int tenths = element.GetType() == QSElement::kDialogue    ? dialogue
                           : element.GetType() == QSElement::kCharacter ? character
                                                                        : other;
        // A copy, so the script's own element keeps its indent and style.
        QSParagraphSpec paragraph = element.GetParagraphSpec();
        // A tenth of an inch is 7.2 points at 72 to the inch. With the fallback dialogue indent of
        // 20, 144 is taken off, so a left indent of 180 becomes 36.
        paragraph.SetLeftIndent(
            static_cast<std::int32_t>(paragraph.GetLeftIndent() - tenths * 7.2));
        paragraph.SetStyleSheetID(QSStyleSheetID());
        QSFontSpec font = element.GetFontSpec();
        body.GetStyleSheetForFontSpec(font, paragraph, false);
    }
}

// Inserts a new note at the selection and returns its identifier, or -1 without a script text or
// when the delegate refuses. An identifier other than -1 is used for the note instead of a drawn
// one.
std::int32_t QSScriptNoteMgr::InsertScriptNote(bool openDialog, std::int32_t id) {
    if (!mScript)
        return -1;
    QSObjectDelegateToken<QSSPText, bool, std::int32_t> token(mScript, kInsertCommand, true,
                                                              openDialog, id);
    if (!token.TryAcquire())
        return -1;
    QSScript* script = mScript->GetScript();
    // Declared at function level so that the recording stays open until the return: the insertion
    // and the undo values set at the end both fall within it.
    std::optional<QSUndoRecordingScope> recording;
    if (script)
        recording.emplace(script->GetUndoable(), QSScriptNoteUndoCodes::kInsert);
    const LetEverythingThrough filter;
    // Drawn after the delegate has agreed, so a refused insertion uses up no identifier.
    if (id == -1)
        id = DrawNewId();
    const NotePtr note = CreateNote(id);
    const QSGenericRange<int> selection =
        mScript->ResolveRange(qs::textinterface::range::SELECTION);
    InsertNewNote(note, selection);
    UpdateNoteData();
    if (script)
        script->RebuildSceneList();
    // Posted directly because UpdateNoteData posts this name once and then stays silent until the
    // active document changes.
    QSNotificationCenter::The().PostNotification(kAllUpdatedNotification,
                                                 script);
    if (script) {
        script->SetUndoValue(QSScriptNoteUndoCodes::kInsertNoteId, id);
        // The anchor can be read now that the insertion has added the note's run; before that it
        // would be -1.
        script->SetUndoValue(QSScriptNoteUndoCodes::kInsertAnchorStart, GetAnchorStart(id));
        script->SetUndoValue(QSScriptNoteUndoCodes::kInsert, 0);
    }
    return id;
}

// Deletes a note as an undoable command. An unknown identifier returns before the delegate is
// asked.
void QSScriptNoteMgr::DeleteScriptNote(std::int32_t id, std::int32_t selectPrevious) {
    if (!GetNote(id) || !mScript)
        return;
    QSObjectDelegateToken<QSSPText, std::int32_t> token(mScript, kDeleteCommand, true, id);
    if (!token.TryAcquire())
        return;
    const LetEverythingThrough filter;
    {
        // The block closes the undo recording before the two notifications below go out, so what
        // their observers do is not part of this scope.
        QSScript* script = mScript->GetScript();
        std::optional<QSUndoRecordingScope> recording;
        if (script) {
            recording.emplace(script->GetUndoable(), QSScriptNoteUndoCodes::kDelete);
            script->SetUndoValue(QSScriptNoteUndoCodes::kDeleteNoteId, id);
            script->SetUndoValue(QSScriptNoteUndoCodes::kDelete, 0);
        }
        RemoveNote(id, selectPrevious);
    }
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.PostNotification(QSNotificationNames::kDocModified, mScript->AsSubject());
    center.PostNotification(QSNotificationNames::kScriptChanged, mScript->AsSubject());
}

std::int32_t QSScriptNoteMgr::InsertNote(const NotePtr& note, const QSGenericRange<int>& range,
                                         const std::string& title, const std::string& type,
                                         const QSColor& color, const QSWriter& writer,
                                         const QSScriptNote::Time& created,
                                         const QSScriptNote::Time& modified, bool keepId) {
    // Three outcomes: a negative identifier is replaced by a drawn one; with keepId, one that is
    // unusable or taken is replaced too, while a free one is kept and the counter moved past it;
    // without keepId, a non-negative one is used as it stands. A file's note 7 thus stays 7 unless
    // the script already has a 7.
    std::int32_t id = note->GetId();
    // A file's identifier is kept only when the counter can go past it and no note has it.
    if (id < 0 || (keepId && (!IsUsableId(id) || mNotes.count(id) != 0))) {
        id = DrawNewId();
        note->SetId(id);
    } else if (keepId) {
        HonourId(id);
    }
    note->SetColor(color);
    note->SetName(title);
    note->SetType(type);
    AddTypeName(type);
    note->SetCreated(created);
    AddNote(id, note, range);
    // Must follow the setters above: a stamping setter would replace the given time with the
    // present one.
    note->SetModified(modified);
    note->SetWriter(writer);
    return id;
}

std::int32_t QSScriptNoteMgr::InsertNewNote(const NotePtr& note,
                                            const QSGenericRange<int>& range) {
    // One reading of the clock serves both times, so a new note's created and modified times are
    // equal.
    const QSScriptNote::Time now = QSScriptNote::Now();
    return InsertNote(note, range, {}, mNextType, mNextColor, QSWriter::GetCurrentWriter(), now,
                      now, false);
}

void QSScriptNoteMgr::AddNote(std::int32_t id, const NotePtr& note,
                              const QSGenericRange<int>& range) {
    AddTypeName(note->GetType());
    // The run and the map entry must both be in place before UpdateNoteData, which walks the runs
    // and looks each note up in the map. A note already stored under this identifier is replaced.
    if (QSScriptNoteRunsMgr* runs = GetRunsMgr())
        runs->AddRun(range, id);
    mNotes[id] = note;
    UpdateNoteData();
}

// Builds a separate note from the source. The body goes through SetBody, which copies the text, so
// editing the pasted note leaves the source's body alone; AddNoteCopy, by contrast, shares it.
std::int32_t QSScriptNoteMgr::PasteNote(const QSScriptNote& source,
                                        const QSGenericRange<int>& range, bool newId) {
    const std::int32_t id = newId ? DrawNewId() : source.GetId();
    const NotePtr note = CreateNote(id);
    if (QSRozavText* body = source.GetBody())
        note->SetBody(*body);
    note->SetColor(source.GetColor());
    note->SetName(source.GetName());
    note->SetType(source.GetType());
    AddTypeName(source.GetType());
    note->SetWriter(source.GetWriter());
    note->SetMarkerChar(source.GetMarkerChar());
    note->SetMarkerNumber(source.GetMarkerNumber());
    note->SetCreated(source.GetCreated());
    // Restores the source's time after SetBody has stamped the new note.
    note->SetModified(source.GetModified());
    if (QSScriptNoteRunsMgr* runs = GetRunsMgr())
        runs->AddRun(range, id);
    mNotes[id] = note;
    UpdateNoteData();
    return id;
}

// The copied note shares its body text with the original, so a change to the body's text shows in
// both.
void QSScriptNoteMgr::AddNoteCopy(const QSScriptNote& note, const QSGenericRange<int>& range) {
    AddNote(note.GetId(), std::make_shared<QSScriptNote>(note), range);
}

void QSScriptNoteMgr::RemoveNote(std::int32_t id, std::int32_t selectPrevious) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    // Sent before the erase, so a receiver can still look the note up by its identifier; the
    // deleted message follows once it is gone. Both messages live on the stack, so receivers must
    // not keep a pointer to them.
    const QSCloseScriptNotePopoverMessage close(id);
    center.DispatchNotification(QSNotification(&close, nullptr));
    // For zero or a negative identifier the request to close the popover is all that happens.
    if (id <= 0)
        return;
    mNotes.erase(id);
    const QSScriptNoteDeletedMessage deleted(id);
    center.DispatchNotification(QSNotification(&deleted, nullptr));
    UpdateNoteData();
    SelectNeighbour(selectPrevious);
}

// Leaves the choice of the next selection to an installed selector; with none set, the selection
// is not touched here.
void QSScriptNoteMgr::SelectNeighbour(std::int32_t selectPrevious) {
    if (const NeighbourSelector& select = NeighbourSelection())
        select(*this, selectPrevious);
}

QSScriptNoteMgr::NotePtr QSScriptNoteMgr::GetNote(std::int32_t id) const {
    if (id == -1)
        return nullptr;
    const auto found = mNotes.find(id);
    return found == mNotes.end() ? nullptr : found->second;
}

QSRozavText* QSScriptNoteMgr::GetNoteBody(std::int32_t id) const {
    const NotePtr note = GetNote(id);
    return note ? note->GetBody() : nullptr;
}

QSScriptNoteMgr::NotePtr QSScriptNoteMgr::GetNoteAt(std::int32_t index) const {
    // The bounds check keeps std::next from walking past the end. The index counts notes by
    // ascending identifier, not by their place in the script.
    if (index < 0 || index >= GetNoteCount())
        return nullptr;
    return std::next(mNotes.begin(), index)->second;
}

QSScriptNoteMgr::NotePtr QSScriptNoteMgr::GetFirstNote() const {
    return mNotes.empty() ? nullptr : mNotes.begin()->second;
}

std::vector<QSScriptNoteMgr::NotePtr> QSScriptNoteMgr::GetAllNotes() const {
    std::vector<NotePtr> notes;
    notes.reserve(mNotes.size());
    for (const auto& entry : mNotes)
        notes.push_back(entry.second);
    return notes;
}

// The runs manager knows the anchor, not the note, so a note without a run gives -1, as does a
// missing script.
std::int32_t QSScriptNoteMgr::GetAnchorStart(std::int32_t id) const {
    const QSScriptNoteRunsMgr* runs = GetRunsMgr();
    const auto run = runs ? runs->GetRun(id) : nullptr;
    return run ? run->GetRange().start : -1;
}

std::int32_t QSScriptNoteMgr::GetNextNoteId(const QSScriptNote& note) const {
    const QSScriptNoteRunsMgr* runs = GetRunsMgr();
    return runs ? runs->GetNextNoteId(note.GetId()) : -1;
}

std::int32_t QSScriptNoteMgr::GetPreviousNoteId(const QSScriptNote& note) const {
    const QSScriptNoteRunsMgr* runs = GetRunsMgr();
    return runs ? runs->GetPreviousNoteId(note.GetId()) : -1;
}

std::int32_t QSScriptNoteMgr::SelectNoteAnchor(const QSScriptNote& note) {
    const std::int32_t start = GetAnchorStart(note.GetId());
    // A start of zero or more also proves that the script text exists, since without it there is
    // no runs manager and the result is -1.
    if (start < 0)
        return -1;
    // Selects one position's width from the anchor: a start of 40 selects 40 to 41.
    mScript->Selection().SetSelection(QSRangeSpec(start, start + 1), true);
    mScript->Invalidate(QSRozavTextInvalidation::kSelectionReason, false);
    return start;
}

QSGenericRect<int> QSScriptNoteMgr::GetNoteRect(const QSScriptNote& note) {
    QSScriptNoteRunsMgr* runs = GetRunsMgr();
    const auto run = runs ? runs->GetRun(note.GetId()) : nullptr;
    // A note without a run has no place to point at, so its popover is told to close and the
    // rectangle is empty.
    if (!run) {
        const QSCloseScriptNotePopoverMessage close(note.GetId());
        QSNotificationCenter::The().DispatchNotification(QSNotification(&close, nullptr));
        return {};
    }
    // Measures the line at the start of the anchor's paragraph, not the anchor's own line. The
    // marker's rectangle has to be computed from it before it is read back.
    const QSPositionSpec start(mScript->GetParagraphRange(run->GetRange().start).start);
    run->ComputeMarkerRect(*mScript, mScript->GetLineRect(true, false, start));
    return run->GetMarkerRect(*mScript);
}

// --- Types.

bool QSScriptNoteMgr::ChangeNoteType(const NotePtr& note, const std::string& title) {
    if (!note || !mScript)
        return false;
    // Both sides are compared as display names, so an untyped note and an empty choice both read
    // as kNoType and count as no change.
    const std::string current = GetTypeDisplayName(note->GetType());
    const std::string chosen = title.empty() ? std::string(kNoType) : title;
    if (current == chosen)
        return false;
    // "No type" is stored as an empty string; the display name is for lists and comparison.
    std::string type = chosen == kNoType ? std::string() : chosen;
    bool addType = false;
    // This choice is a request to type a new name, not a name itself. Cancelling or leaving it
    // blank returns before the note is touched.
    if (chosen == kNewType) {
        if (!AskForNewTypeName(type))
            return false;
        addType = true;
    }
    note->ChangeType(type, addType, QSWriter::GetCurrentWriter(), *mScript);
    return true;
}

bool QSScriptNoteMgr::AskForNewTypeName(std::string& name) {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (!dialogs)
        return false;
    const QSDialogFactory::StringAnswer answer =
        dialogs->AskForString(kNewTypePrompt, kNewTypeTitle, "", "OK");
    if (answer.response != QSDialogFactory::kConfirmed)
        return false;
    // An answer made up of blanks and dots trims to nothing and counts as no answer.
    name = TrimTypeName(answer.text);
    return !name.empty();
}

std::string QSScriptNoteMgr::TrimTypeName(const std::string& name) {
    static const std::string kEllipsis = "\u2026";
    std::string text = name;
    // Returns how many bytes to cut at one end: 1 for a tab, carriage return, blank or full stop,
    // the length of the encoded ellipsis for that character, and 0 to end the loop. " Misc.
    // props... " becomes "Misc. props"; the inner full stop stays.
    auto trimmable = [](const std::string& s, std::size_t at, bool back) -> std::size_t {
        if (s.empty())
            return 0;
        const char c = back ? s.back() : s.front();
        if (c == '\t' || c == '\r' || c == ' ' || c == '.')
            return 1;
        if (s.size() >= kEllipsis.size() &&
            s.compare(back ? s.size() - kEllipsis.size() : 0, kEllipsis.size(), kEllipsis) == 0)
            return kEllipsis.size();
        (void)at;
        return 0;
    };
    while (const std::size_t n = trimmable(text, 0, false))
        text.erase(0, n);
    while (const std::size_t n = trimmable(text, 0, true))
        text.erase(text.size() - n);
    return text;
}

std::list<std::string> QSScriptNoteMgr::GetTypeNames(bool sorted) const {
    // Sorting works on a copy, so the manager's own list keeps the order in which names were
    // added.
    std::list<std::string> names = mTypeNames;
    if (sorted && names.size() > 1)
        names.sort(CompareTypeNames);
    return names;
}

// Keeps the list free of empty names and exact duplicates, so callers may add a note's type
// without checking first. Names differing in case are separate entries.
void QSScriptNoteMgr::AddTypeName(const std::string& name) {
    if (name.empty() || std::find(mTypeNames.begin(), mTypeNames.end(), name) != mTypeNames.end())
        return;
    mTypeNames.push_back(name);
}

void QSScriptNoteMgr::RemoveTypeName(const std::string& name) {
    mTypeNames.remove(name);
}

std::string QSScriptNoteMgr::GetTypeDisplayName(const std::string& name) {
    return name.empty() ? std::string(kNoType) : name;
}

bool QSScriptNoteMgr::CompareTypeNames(const std::string& a, const std::string& b) {
    // Equal names must be settled first: kNoType compared with itself would otherwise come out as
    // less, which breaks the ordering that sort requires. After that kNoType precedes other names.
    if (a == b)
        return false;
    if (a == kNoType)
        return true;
    if (b == kNoType)
        return false;
    return QSScriptNoteWords::LessFolded(a, b);
}

// --- Definitions.

QSNoteMarker* QSScriptNoteMgr::FindDefinition(std::int32_t number) {
    // The pointer refers into the definitions vector, so adding definitions or reading the stream
    // form can invalidate it. When numbers repeat, the first match wins.
    const auto found =
        std::find_if(mDefinitions.begin(), mDefinitions.end(),
                     [&](const QSNoteMarker& marker) { return marker.GetNumber() == number; });
    return found == mDefinitions.end() ? nullptr : &*found;
}

// Returns an index that is valid for the definitions. An index out of range, which Read can bring
// in unchecked, falls back to 0, and an empty list first gets the continuity definition so that 0
// exists.
std::int32_t QSScriptNoteMgr::GetActiveDefinition() {
    if (mActiveDefinition >= 0 &&
        mActiveDefinition < static_cast<std::int32_t>(mDefinitions.size()))
        return mActiveDefinition;
    if (mDefinitions.empty())
        mDefinitions.emplace_back(QSNoteMarker::kContinuityName, QSNoteMarker::kContinuityMarker,
                                  QSNoteMarker::kContinuityNumber);
    mActiveDefinition = 0;
    return 0;
}

void QSScriptNoteMgr::SetActiveDefinition(std::int32_t index) {
    if (index >= 0 && index < static_cast<std::int32_t>(mDefinitions.size()))
        mActiveDefinition = index;
}

// Appends without clearing, so calling it on a filled list keeps the earlier definitions in front.
void QSScriptNoteMgr::AddDefaultDefinitions() {
    mDefinitions.emplace_back(QSNoteMarker::kContinuityName, QSNoteMarker::kContinuityMarker,
                              QSNoteMarker::kContinuityNumber);
    mDefinitions.emplace_back(QSNoteMarker::kQuestionName, QSNoteMarker::kQuestionMarker,
                              QSNoteMarker::kQuestionNumber);
    mDefinitions.emplace_back(QSNoteMarker::kPropsName, QSNoteMarker::kPropsMarker,
                              QSNoteMarker::kPropsNumber);
    mActiveDefinition = 0;
}

std::shared_ptr<QSScriptNoteDialogs> QSScriptNoteMgr::GetDialogsMgr() {
    // Made on first use and tried again on later calls while there is no factory. The weak pointer
    // keeps the dialogs manager, which this object owns, from keeping this object alive in turn.
    if (!mDialogsMgr)
        if (QSScriptNoteDialogsFactory* factory =
                QSAbstractSingleton<QSScriptNoteDialogsFactory>::Instance())
            mDialogsMgr = factory->MakeDialogs(weak_from_this());
    return mDialogsMgr;
}

// --- Passes.

void QSScriptNoteMgr::UpdateNoteData() {
    QSScript* script = mScript ? mScript->GetScript() : nullptr;
    // Leaves the dirty flag as it is, so a pass asked for before the script is loaded is still due
    // afterwards.
    if (mNotes.empty() || !script || !script->IsLoaded())
        return;
    if (mDirty)
        mSceneTextCache.clear();
    // Cleared first, so a note that no run names ends the pass with number -1 and empty texts.
    for (const auto& entry : mNotes) {
        entry.second->SetNumber(-1);
        entry.second->SetPageText({});
        entry.second->SetSceneText({});
    }
    if (const QSScriptNoteRunsMgr* runs = GetRunsMgr()) {
        std::int32_t number = 1;
        // Numbers follow the order of the runs, not the identifiers. A run without a note is
        // skipped and uses no number: runs for 9, 4 and 2 with note 4 missing number 9 as 1 and 2
        // as 2.
        for (const auto& run : runs->GetAllRuns()) {
            const NotePtr note = GetNote(run->GetNoteId());
            if (!note)
                continue;
            const int start = run->GetRange().start;
            note->SetNumber(number++);
            note->SetPageText(mScript->FormatPageNumberAt(*mScript, QSPositionSpec(start)));
            note->SetSceneText(GetSceneText(start));
        }
    }
    {
        const LetEverythingThrough filter;
        if (!mAllUpdatedPosted)
            QSNotificationCenter::The().PostNotification(kAllUpdatedNotification,
                                                         script);
    }
    mDirty = false;
    mAllUpdatedPosted = true;
}

std::string QSScriptNoteMgr::GetSceneText(int position) {
    // Used without a null check, because UpdateNoteData has already made sure of a loaded script.
    QSScript* script = mScript->GetScript();
    const int index = script->FindSceneIndex(position);
    if (index < 0)
        return {};
    const QSScene scene = script->GetScene(index);
    const int start = scene.GetRange().start;
    // Keyed by the scene's start, so several notes in one scene fetch its number once. The keys
    // are text positions, which is why the cache is emptied when the script may have changed.
    const auto cached = mSceneTextCache.find(start);
    if (cached != mSceneTextCache.end())
        return cached->second;
    return mSceneTextCache[start] = scene.GetSceneNumber();
}

void QSScriptNoteMgr::ReplaceInNotes(const std::string& oldText, const std::string& newText) {
    for (const auto& [id, note] : mNotes) {
        note->SetName(QSScriptNoteWords::ReplaceWords(note->GetName(), oldText, newText));
        if (QSRozavText* body = note->GetBody())
            QSScriptNoteWords::ReplaceWordsInText(*body, oldText, newText);
        // The old name goes before the new one is added. If two notes share a type, the first
        // renames the entry; the second finds nothing to remove and AddTypeName ignores the
        // duplicate.
        RemoveTypeName(note->GetType());
        const std::string type = QSScriptNoteWords::ReplaceWords(note->GetType(), oldText, newText);
        AddTypeName(type);
        note->SetType(type);
    }
}

// Turns each embedded note reference in the text into a note with a run at the same place. The
// reference's own note identifier is not taken over; each note gets a drawn one.
void QSScriptNoteMgr::ConvertEmbeddedNotes() {
    if (!mScript)
        return;
    const QSGenericRange<int> selection =
        mScript->ResolveRange(qs::textinterface::range::SELECTION);
    int offset = 0;
    for (;;) {
        // The search hands back the position of its find in offset, which the deletion and the run
        // below depend on.
        const QSRozavEmbeddedRef found = mScript->Embedded().FindEmbeddedRef(
            QSDirection::kForward, offset, QSScriptNoteEmbeddedRef::kScriptNote);
        if (found.IsEmpty() || offset < 0)
            break;
        const QSScriptNoteEmbeddedRef reference(found.GetEmbedRecord(), mScript);
        const std::int32_t id = DrawNewId();
        const NotePtr note = CreateNote(id);
        note->GetBody()->Assign(reference.GetText());
        // The marker number selects a definition, whose name becomes the note's type; an unknown
        // number leaves the note untyped.
        const QSNoteMarker* definition = FindDefinition(reference.GetMarkerNumber());
        const std::string type = definition ? definition->GetName() : std::string();
        note->SetType(type);
        AddTypeName(type);
        note->SetMarkerNumber(reference.GetMarkerNumber());
        note->SetMarkerChar(reference.GetMarkerChar());
        // Removes the two positions the reference takes up, after its content has been copied.
        // This also ends the loop in time: left in place, the same reference would be found again
        // from this offset.
        mScript->DeleteText(QSRangeSpec(offset, offset + 2), 0);
        mNotes[id] = note;
        if (QSScriptNoteRunsMgr* runs = GetRunsMgr())
            runs->AddRun({offset, offset}, id);
        UpdateNoteData();
    }
    mScript->Selection().SetSelection(QSRangeSpec(selection), false);
}

// Notes hold their own copy of the writer, so changed details reach them by replacing the copies
// whose identifier matches the current writer.
void QSScriptNoteMgr::RefreshWriters() {
    const QSWriter& current = QSWriter::GetCurrentWriter();
    for (const auto& entry : mNotes)
        if (entry.second->GetWriter().GetID() == current.GetID())
            entry.second->SetWriter(current);
}

// --- The omitted-scene window.

void QSScriptNoteMgr::EditOmittedScene(const QSPositionSpec& position) {
    // Holds the manager alive through the notification and the window's set-up. The manager must
    // already be owned by a shared_ptr, or shared_from_this throws.
    const std::shared_ptr<QSScriptNoteMgr> self = shared_from_this();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kTextChanged, nullptr);
    const int at = mScript->ResolvePosition(position);
    CloseOmittedSceneWindow();
    QSOmittedSceneWindowFactory* factory =
        QSAbstractSingleton<QSOmittedSceneWindowFactory>::Instance();
    if (!factory)
        return;
    mOmittedSceneWindow = factory->MakeWindow();
    if (!mOmittedSceneWindow)
        return;
    // Keeps the character's corner but gives the window a fixed 10 by 10 rectangle to attach to,
    // whatever the character's size.
    QSGenericRect<int> rect = mScript->GetCharRect(true, true, QSPositionSpec(at));
    rect.width = 10;
    rect.height = 10;
    const QSEmbeddedOmittedScene scene(mScript->Embedded().GetEmbedRecordAt(at));
    TrackAnalyticsEvent(QSUsageEvents::kEventView, QSUsageEvents::kCategoryOmitScene, "");
    mOmittedSceneWindow->Show(self, scene, rect);
}

void QSScriptNoteMgr::SaveOmittedSceneEdit() {
    if (mOmittedSceneWindow)
        mOmittedSceneWindow->Save();
}

void QSScriptNoteMgr::CloseOmittedSceneWindow() {
    if (!mOmittedSceneWindow)
        return;
    // The edit is saved while the window still exists. After that a window already closing is let
    // go, since resetting the pointer would destroy it a second time.
    SaveOmittedSceneEdit();
    if (mOmittedSceneWindow->IsClosing())
        (void)mOmittedSceneWindow.release(); // the window deletes itself
    else
        mOmittedSceneWindow.reset();
}

// --- Periodic action and notifications.

void QSScriptNoteMgr::Perform() {
    // However many notifications arrive between two calls, they cost a single pass here.
    if (!mDirty)
        return;
    mSceneTextCache.clear();
    UpdateNoteData();
}

void QSScriptNoteMgr::Notify(const QSNotification& notification) {
    // Raised for every notification received, before the name is looked at, so names without a
    // branch below still lead to a new pass.
    mDirty = true;
    const std::string name = notification.GetName();
    // Allows the next completed pass to post the all-updated notification again.
    if (name == QSNotificationNames::kActiveDocumentChanged)
        mAllUpdatedPosted = false;
    else if (name == QSNotificationNames::kScriptLoaded)
        UpdateNoteData();
    else if (name == kQSWriterResetNotification)
        RefreshWriters();
}

// --- Stream form.

// Taken over only once all of it was read.
void QSScriptNoteMgr::Read(QSIStream& stream) {
    std::vector<QSNoteMarker> read;
    // The wrapper fills the vector through a pointer, so the vector must be declared first and
    // outlive it.
    QSStreamObjectVector<QSNoteMarker> definitions(&read);
    stream.ReadObject(definitions);
    std::int32_t active = mActiveDefinition;
    bool hidden = mNotesHidden;
    stream.ReadInt32(active);
    stream.ReadBool(hidden);
    mDefinitions = std::move(read);
    // Stored without a range check; GetActiveDefinition corrects it when it is asked for.
    mActiveDefinition = active;
    mNotesHidden = hidden;
}

void QSScriptNoteMgr::Write(QSOStream& stream) const {
    // The wrapper takes a pointer to a changeable vector, which this const method cannot give for
    // its member, hence the copy. The order of definitions, active index and hidden flag must
    // match Read; the notes themselves are not written here.
    std::vector<QSNoteMarker> copy = mDefinitions;
    const QSStreamObjectVector<QSNoteMarker> definitions(&copy);
    stream.WriteObject(definitions);
    stream.WriteInt32(mActiveDefinition);
    stream.WriteBool(mNotesHidden);
}

// Looked up through the script text on each call and not kept, so callers must allow for null.
QSScriptNoteRunsMgr* QSScriptNoteMgr::GetRunsMgr() const {
    return mScript ? mScript->ScriptNotes().GetScriptNoteRunsMgr() : nullptr;
}
