// The script notes of one script text: the notes by identifier, the program-wide identifier
// counter, the note types, the older form's definitions, the colour and type of the next note,
// the numbers, pages and scenes shown for each note, the two display switches, the dialogs
// manager and the omitted-scene editor window. It issues the commands that insert and delete
// notes and adds the notes that files, pastes and undo bring.
#pragma once

#include "core/events/QSPeriodicAction.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "core/notify/QSObserver.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSStreamObject.h"
#include "script/notes/QSNoteMarker.h"
#include "script/notes/QSScriptNote.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSOmittedSceneWindow;
class QSPositionSpec;
class QSRozavText;
class QSScriptNoteDialogs;
class QSScriptNoteRunsMgr;
class QSSPText;

class QSScriptNoteMgr : public QSStreamObject,
                        public QSObserver,
                        public QSPeriodicAction,
                        public std::enable_shared_from_this<QSScriptNoteMgr> {
public:
    using NotePtr = std::shared_ptr<QSScriptNote>;
    using Notes = std::map<std::int32_t, NotePtr>;

    // "sNTE", the manager's slot of the script text's data.
    static constexpr std::int32_t kStreamType = 0x734E5445;
    static constexpr const char* kInsertCommand = "InsertScriptNote";
    static constexpr const char* kDeleteCommand = "DeleteScriptNote";
    // The display name of the empty type, first in every type list.
    static constexpr const char* kNoType = "None";
    // The type menu's entry that asks for a new name.
    static constexpr const char* kNewType = "New Type...";
    static constexpr const char* kNewTypePrompt = "Enter Type:";
    static constexpr const char* kNewTypeTitle = "New ScriptNote Type";
    static constexpr const char* kAllUpdatedNotification = "All Script Note Data Updated";
    // The colour a new note has until a colour is chosen: one above the 16-bit maximum, drawn
    // as black.
    static QSColor UnsetColor() { return QSColor::kNone; }

    explicit QSScriptNoteMgr(QSSPText* script);
    ~QSScriptNoteMgr() override;
    QSScriptNoteMgr(const QSScriptNoteMgr&) = delete;
    QSScriptNoteMgr& operator=(const QSScriptNoteMgr&) = delete;

    QSSPText* GetScript() const { return mScript; }

    // --- Identifiers: one counter for every manager of the program run, starting at 1.
    std::int32_t DrawNewId();
    // A stored identifier moves the counter past it.
    void HonourId(std::int32_t id);
    // Identifiers the counter can give: 1 to 2^31 - 2.
    static bool IsUsableId(std::int32_t id);
    std::int32_t GetLastId() const { return mLastId; }
    // Starts the counter again at 1; for tests, which stand for fresh program runs.
    static void ResetIdCounterForTesting();

    // --- Notes.
    // A note with the identifier and a body set up for the script's elements, not yet added.
    NotePtr CreateNote(std::int32_t id);
    // The body's styles of the script's elements, their left indents pulled in by the editor's
    // indent preferences; an element whose style the body already has keeps it.
    void SetUpBodyStyles(QSRozavText& body) const;
    // The "InsertScriptNote" command over the selection; answers the note's identifier, -1
    // when the command was refused.
    std::int32_t InsertScriptNote(bool openDialog, std::int32_t id);
    // The "DeleteScriptNote" command; nothing for an unknown identifier.
    void DeleteScriptNote(std::int32_t id, std::int32_t selectPrevious);
    // A fully described note, as files bring them; answers its identifier. With keepId an
    // identifier that is repeated or outside the counter's range gets a fresh one.
    std::int32_t InsertNote(const NotePtr& note, const QSGenericRange<int>& range,
                            const std::string& title, const std::string& type,
                            const QSColor& color, const QSWriter& writer,
                            const QSScriptNote::Time& created, const QSScriptNote::Time& modified,
                            bool keepId);
    std::int32_t InsertNewNote(const NotePtr& note, const QSGenericRange<int>& range);
    void AddNote(std::int32_t id, const NotePtr& note, const QSGenericRange<int>& range);
    // An independent copy of the note at the range; answers the identifier it took.
    std::int32_t PasteNote(const QSScriptNote& note, const QSGenericRange<int>& range,
                           bool newId);
    // A copy sharing the note's body, under its own identifier (undo of a deletion).
    void AddNoteCopy(const QSScriptNote& note, const QSGenericRange<int>& range);
    void RemoveNote(std::int32_t id, std::int32_t selectPrevious);
    // The navigator's notes table chooses the row to select after a removal from any script;
    // the notes area installs it at start-up, and nothing happens without one.
    using NeighbourSelector =
        std::function<void(QSScriptNoteMgr& notes, std::int32_t selectPrevious)>;
    static void SetNeighbourSelector(NeighbourSelector selector) {
        NeighbourSelection() = std::move(selector);
    }

    NotePtr GetNote(std::int32_t id) const;
    QSRozavText* GetNoteBody(std::int32_t id) const;
    NotePtr GetNoteAt(std::int32_t index) const;
    std::int32_t GetNoteCount() const { return static_cast<std::int32_t>(mNotes.size()); }
    NotePtr GetFirstNote() const;
    std::vector<NotePtr> GetAllNotes() const;
    const Notes& GetNotes() const { return mNotes; }
    void SetNotes(const Notes& notes) { mNotes = notes; }
    // -1 when the note has no run.
    std::int32_t GetAnchorStart(std::int32_t id) const;
    std::int32_t GetNextNoteId(const QSScriptNote& note) const;
    std::int32_t GetPreviousNoteId(const QSScriptNote& note) const;
    // Selects the anchor's first character; -1 when the note has no run.
    std::int32_t SelectNoteAnchor(const QSScriptNote& note);
    // The marker's rectangle scaled to the view; without a run the note's popover is closed and
    // the empty rectangle answered.
    QSGenericRect<int> GetNoteRect(const QSScriptNote& note);

    // --- Types.
    // The title of a type popup's item: "None", "New Type..." (which asks) or a type.
    bool ChangeNoteType(const NotePtr& note, const std::string& title);
    std::list<std::string> GetTypeNames(bool sorted = false) const;
    void AddTypeName(const std::string& name);
    void RemoveTypeName(const std::string& name);
    static std::string GetTypeDisplayName(const std::string& name);
    // "None" before everything, the rest without regard to case.
    static bool CompareTypeNames(const std::string& a, const std::string& b);
    // Tabs, returns, spaces, full stops and ellipses off both ends.
    static std::string TrimTypeName(const std::string& name);
    void SetNextColor(const QSColor& color) { mNextColor = color; }
    const QSColor& GetNextColor() const { return mNextColor; }
    void SetNextType(const std::string& type) { mNextType = type; }
    const std::string& GetNextType() const { return mNextType; }

    // --- The older form's definitions.
    std::vector<QSNoteMarker>& GetNoteDefinitions() { return mDefinitions; }
    const std::vector<QSNoteMarker>& GetNoteDefinitions() const { return mDefinitions; }
    QSNoteMarker* FindDefinition(std::int32_t number);
    // Appends the default definition when there is none.
    std::int32_t GetActiveDefinition();
    void SetActiveDefinition(std::int32_t index);
    // The three definitions of a new script, the first active.
    void AddDefaultDefinitions();

    // --- Display switches.
    virtual bool AreNotesHidden() const { return mNotesHidden; }
    virtual void SetNotesHidden(bool hidden) { mNotesHidden = hidden; }
    bool AreOmittedScenesHidden() const { return mOmittedScenesHidden; }
    void SetOmittedScenesHidden(bool hidden) { mOmittedScenesHidden = hidden; }

    // Made on first request through the installed factory; null without one.
    std::shared_ptr<QSScriptNoteDialogs> GetDialogsMgr();

    // --- Passes over all notes.
    // Numbers by run order, page and scene texts.
    void UpdateNoteData();
    // A character renamed throughout the script: in every title, body and type, whole words,
    // case ignored, the body's styles kept.
    void ReplaceInNotes(const std::string& oldText, const std::string& newText);
    // The older binary form's embedded note references become anchored notes.
    void ConvertEmbeddedNotes();
    // Every note of the current writer takes the writer's new name and colour.
    void RefreshWriters();

    // --- The omitted-scene editor window.
    void EditOmittedScene(const QSPositionSpec& position);
    void SaveOmittedSceneEdit();
    void CloseOmittedSceneWindow();

    // --- The periodic action: an update pass when a watched notification came.
    void Perform() override;
    bool HasWork() const override { return mDirty; }
    bool IsDirty() const { return mDirty; }

    void Notify(const QSNotification& notification) override;

    // The definitions as a stream object vector, the active index, the notes-hidden switch.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    static NeighbourSelector& NeighbourSelection() {
        static NeighbourSelector selector;
        return selector;
    }
    QSScriptNoteRunsMgr* GetRunsMgr() const;
    std::string GetSceneText(int position);
    void SelectNeighbour(std::int32_t selectPrevious);
    bool AskForNewTypeName(std::string& name);

    std::int32_t mLastId = -1;
    Notes mNotes;
    QSSPText* mScript; // not owned
    std::map<std::int32_t, std::string> mSceneTextCache;
    bool mNotesHidden = false;
    bool mOmittedScenesHidden = false;
    std::vector<QSNoteMarker> mDefinitions;
    std::int32_t mActiveDefinition = 0;
    std::unique_ptr<QSOmittedSceneWindow> mOmittedSceneWindow;
    bool mDirty = true;
    bool mAllUpdatedPosted = false;
    std::list<std::string> mTypeNames;
    QSColor mNextColor = UnsetColor();
    std::string mNextType;
    std::shared_ptr<QSScriptNoteDialogs> mDialogsMgr;
};
