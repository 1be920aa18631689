// The command delegate of the shared script text during a collaboration session. The session's
// host runs every edit first and then broadcasts it; any other writer sends its edit to the host
// and runs it only when the host's broadcast comes back, so that every copy applies the same
// edits in the host's order. The host keeps a history of the text's changes, through which it
// moves a command's range over the edits its author had not seen yet.
#pragma once

#include "collabedit/board/QSRemoteCommandState.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "engine/record/PgEngineHooks.h"
#include "script/text/QSSPTextLocalCommandDelegate.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class QSBaseToken;
class QSCollabRozavMouseListener;
class QSColor;
class QSScriptNote;
class QSSPParagraphRun;
class QSCollabControllerWAMP;
class QSTextDisplay;
class QSWriter;
class QSWriterManagerDelegate;
struct QSCollabDocumentInfo;

class QSSPTextCollabCommandDelegate : public QSSPTextLocalCommandDelegate {
public:
    // One entry of the host's history: a change (start = end = its offset, delta the
    // characters inserted or, negative, deleted) or a tracked deletion (the range marked, the
    // caret it left and the session of the writer who made it).
    struct QSEditRecord {
        int start = 0;
        int end = 0;
        bool flag = false;
        int delta = 0;
        int newPosition = -1;
        std::uint64_t writer = 0;
    };
    // For whom and where one command goes: the author's selection, the author, whether this
    // side hosts, the host, and the controller kept alive until it has sent.
    struct SendInfo {
        QSGenericRange<int> selection;
        std::uint64_t author = 0;
        bool isHost = false;
        std::uint64_t host = 0;
        std::shared_ptr<QSCollabControllerWAMP> controller;
    };
    // How a session starts (the controller delegate's start modes).
    enum StartMode { kHost = 0, kJoin = 1, kHostAgain = 2, kJoinAgain = 3 };

    explicit QSSPTextCollabCommandDelegate(std::weak_ptr<QSCollabControllerWAMP> controller);
    ~QSSPTextCollabCommandDelegate() override;

    // Empty once the controller is gone.
    std::shared_ptr<QSCollabControllerWAMP> GetController() const { return mController.lock(); }

    // --- The token gate and the text's hooks.
    // A key holds the text while it runs, also one the text lets go at once outside a session
    // (Return, Tab, shortcuts): the edits it makes are then its own, not commands of their own,
    // so that every copy replays the key alike.
    bool RequestToken(QSSPText* text, QSBaseToken& token) override;
    void ReleaseToken(QSSPText* text, QSBaseToken& token) override;
    bool AllowTokenRequest(QSSPText* text) override;
    void WillTrackMouse() override;
    void DidTrackMouse() override;
    void WillDestroyText(QSSPText* text) override;
    void DidTrackDelete(QSSPText* text, const QSGenericRange<int>& range, int caret,
                        const std::string& writer) override;
    void DidInsertDelete(QSSPText* text, int offset, int delta) override;
    bool MayRunAutomaticWork(QSSPText*) override { return false; }
    bool MayOpenDualDialogueForSearch(QSSPText*) override { return false; }
    // True when any writer's recorded selection lies in the range: a dual dialogue another
    // writer edits stays open.
    bool IsSelectionInRange(QSSPText* text, const QSGenericRange<int>& range,
                            const QSGenericRange<int>* selection) override;
    void DidChangeSelection(QSSPText* text) override;
    // A writer holds at most one note's lock; every copy changes the locks in the host's order,
    // through granted commands.
    bool LockScriptNote(QSSPText* text, int noteID, const std::string& writer) override;
    void UnlockScriptNote(QSSPText* text, int noteID, const std::string& writer) override;
    std::string GetScriptNoteLockOwner(QSSPText* text, int noteID) override;
    // The shared text became the active one: undo and redo act on it, its pane's mouse listener
    // holds back the others' commands during a drag, and its caret is drawn in the local
    // writer's colour.
    void DidActivate(QSSPText* text) override;
    // In a session, the carets of the other writers whose selections end on the line.
    void DrawLineGlitterHook(const QSSPText* text, const QSGenericRange<int>& line) override;

    // --- The session.
    // Before a session connects: an empty history at position 0.
    void ResetForSession(int mode);
    // The shared script's text takes this delegate; its own comes back on detaching.
    void AttachToDocument(const QSCollabDocumentInfo& info);
    void DetachFromDocument(const QSCollabDocumentInfo& info);
    void ReattachToDocument(const QSCollabDocumentInfo& info);
    // The writer left: a recording of theirs whose stop can no longer come ends, and the host
    // gives back the note locks of writers no longer in the session.
    void DidRemoveWriter(std::uint64_t sessionID);

    // --- Received commands.
    // Applies a script-text command and takes the state; leaves any other with the caller. A
    // command whose arguments cannot be read is dropped, with one line on standard error.
    void HandleRemoteCommand(std::unique_ptr<QSRemoteCommandState>& state);
    // On the host, the range moved over the changes made since the command's base position.
    QSGenericRange<int> TransformRange(const QSGenericRange<int>& range) const;
    // The local writer's selection back where it was before another's command moved it.
    void RestoreLocalSelection();

    // The payload of a "command" packet carrying the token.
    static std::vector<std::uint8_t> WriteCommandPayload(const SendInfo& info,
                                                         std::uint64_t basePosition,
                                                         const QSBaseToken& token);
    void SendCommand(const SendInfo& info, const QSBaseToken& token);

    // The script display that shows the document, or null.
    QSTextDisplay* GetDisplayForDocument(const QSCollabDocumentInfo& info) const;
    QSTextDisplay* GetDisplayForRemoteCommand(std::uint32_t documentKey) const;
    // The writer of the command being applied; an empty writer when unknown.
    QSWriter GetRemoteWriter() const;
    // Their 1-based place in the session's writer list, or -1.
    int GetRemoteWriterIndex() const;

    const std::deque<QSEditRecord>& GetEditHistory() const { return mEditHistory; }
    std::uint64_t GetBasePosition() const { return mBasePosition; }
    const QSRemoteCommandState* GetRemoteCommand() const { return mRemoteCommand.get(); }

private:
    using Handler = std::function<void()>;

    void InitializeCommandHandlers();
    // The command's range in order and inside the text.
    QSGenericRange<int> ClampToText(const QSGenericRange<int>& range) const;
    QSGenericRange<int> ReadRange();
    // A received range, put in order, into the text and over the host's history.
    QSGenericRange<int> ReadTransformedRange();
    int ReadTransformedPosition();
    QSColor ReadColor();
    bool ReadFlag();
    QSSPText& RemoteText() const;
    QSIStream& RemoteStream() const;
    bool IsOwnCommand() const;
    // The session of the writer whose identifier it is; 0 when no session user has it.
    std::uint64_t FindSessionForWriter(const std::string& writer) const;

    void HandleChangePanelType();
    void HandleCharTyped();
    void HandleTypeText();
    void HandleSetText();
    void HandleDeleteText();
    void HandleScrollTo();
    void HandleScrapMemoryPaste();
    void HandleScrapPaste();
    void HandleApplyElement();
    void HandleParagraphDesc();
    void HandleFontDesc();
    void HandleTheFontDesc();
    void HandleBackgroundColor();
    void HandleForegroundColor();
    void HandleInvisiblesColor();
    void HandleSmartQuotes();
    void HandleShowInvisibles();
    void HandleHideOutline();
    void HandleInsertDualDialogue();
    void HandleEndEditDualDialogue();
    void HandleAcceptTrackedChanges();
    void HandleRejectTrackedChanges();
    void HandleAcceptTrackedChange();
    void HandleRejectTrackedChange();
    void ResolveTrackedChange(bool accept);
    void HandleTrackChangesStateChanged();
    void HandleUndo();
    void HandleRedo();
    void HandleStartUndoRecording();
    void HandleStopUndoRecording();
    void HandleSelectionChanged();
    void HandlePasteText();
    void HandleListItemScrapPaste();
    void HandleExpandDualDialogue();
    void HandleBeginEditDualDialogue();
    void HandleInsertScriptNote();
    void HandleChangeScriptNoteTitle();
    void HandleChangeScriptNoteType();
    void HandleChangeScriptNoteBody();
    void HandleChangeScriptNoteColor();
    void HandleDeleteScriptNote();
    void HandleLockScriptNote();
    void HandleUnlockScriptNote();
    // The note the command names, read from the stream; null without notes or such a note.
    std::shared_ptr<QSScriptNote> ReadNote();
    // The alternates of the paragraph at the selection's start, through the run's operation.
    void HandleAlternate(void (QSSPParagraphRun::*operation)(QSSPText&, int&), int argument);
    void HandleAddAlt();
    void HandleChooseAlt();
    void HandleImage();
    void ReleaseLocksOfAbsentWriters();

    std::unique_ptr<QSRemoteCommandState> mRemoteCommand;
    // The key that holds the text, when its token does not hold by itself.
    QSBaseToken* mKeyToken = nullptr;
    bool mDecidingKey = false;
    // Opened by a received "StartUndoRecording", for its author.
    std::unique_ptr<QSUndoRecordingScope> mUndoRecording;
    std::uint64_t mUndoRecordingAuthor = 0;
    // The author's starts received inside it, each closed by one of the author's stops.
    int mUndoRecordingDepth = 0;
    // Note identifier to the identifier of the writer editing it.
    std::unordered_map<int, std::string> mNoteLocks;
    std::unordered_map<std::string, Handler> mCommandHandlers;
    std::weak_ptr<QSCollabControllerWAMP> mController;
    std::uint64_t mBasePosition = 0;
    std::deque<QSEditRecord> mEditHistory;
    bool mDirectSelectionPending = false;
    QSSPTextCommandDelegate* mSavedCommandDelegate = nullptr; // not owned
    QSSPText* mAttachedText = nullptr;                       // not owned
    // Installed, held weakly, in the shared script's writer manager while attached.
    std::shared_ptr<QSWriterManagerDelegate> mWriterManagerDelegate;
    // The session's mouse listener in the shared text's pane (it keeps the pane's own), and the
    // engine's caret hook it replaced; both put back on detaching.
    std::shared_ptr<QSCollabRozavMouseListener> mSavedMouseListener;
    pg_cursor_proc mSavedCaretHook = nullptr;
    // The session's hooks in the text's pane and engine record, installed once; put back by
    // RemoveSessionHooks.
    void InstallSessionHooks(QSSPText* text);
    void RemoveSessionHooks();
};
