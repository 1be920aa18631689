// The script of a script document: its element list, the script text it owns, and the
// element look-ups and changes that the text and the document ask of it.
#pragma once

#include "core/base/QSUUID.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoObject.h"
#include "core/commands/QSUndoable.h"
#include "core/geometry/QSGenericRange.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"
#include "core/prefs/QSNamedColor.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/QSListMgr.h"
#include "script/document/QSScriptTableSettings.h"
#include "script/document/QSWriterMarkups.h"
#include "script/elements/QSElementList.h"
#include "script/scenes/QSScene.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSAutoCastListProcessor;
class QSAutoContinueds;
class QSCastList;
class QSCharacterHighlightList;
class QSFilterSetManagerBase;
class QSTraitManager;
class QSDisplayBoardBase;
class QSDisplayDataBase;
class QSPositionSpec;
class QSRangeSpec;
class QSSceneCopyScrap;
class QSSPText;
class QSSPTextUndoMgrDelegate;
class QSTagManager;

// The subject of the notifications about the script as a whole, and of those that ask it for
// work on its scenes.
class QSScript : public QSSubject {
public:
    // What FindSpeaker answers: the cue's start (-1 when none), its name and what the walk
    // passed on the way back.
    struct Speaker {
        int mStart = -1;
        std::string mName;
        bool mActionPassed = false;
        bool mSceneHeadingPassed = false;
    };

    // An empty element list and an empty script text.
    QSScript();
    ~QSScript() override;
    QSScript(const QSScript&) = delete;
    QSScript& operator=(const QSScript&) = delete;

    const std::shared_ptr<QSSPText>& GetSPText() const { return mText; }
    QSElementList& GetElementList() { return mElementList; }

    // The element of the list whose paragraph style is at the range's start; null for none.
    const QSElement* GetElementInRange(const QSRangeSpec& range);
    int32_t GetElementTypeInRange(const QSRangeSpec& range);

    // Gives every paragraph of the range the element's style sheet, font and paragraph format.
    void ApplyElement(const QSElement& element, const QSRangeSpec& range, bool keepLineBreaks);
    // The list's element of the type; nothing when the list has none.
    void ApplyElementOfType(int32_t type, const QSRangeSpec& range);
    // Defines a style sheet for the element in the text, stores its id in the element and
    // appends the element to the list.
    void RegisterElementStyle(const QSElement& element);
    // Defines the style sheets of every element again, in list order.
    void RedefineElementStyles(bool redefine);
    // Defines the element's style sheet again with its font, so that with redefine every
    // paragraph of the element takes the font.
    void ApplyElementFont(QSElement& element, bool redefine);

    // From the paragraph at the position back to the nearest Character paragraph, noting the
    // scene headings and action passed; the walk ends after the paragraph at offset 0 or 1.
    Speaker FindSpeaker(const QSPositionSpec& position, bool removeParenthetical);
    Speaker FindPreviousCharacterName(const QSPositionSpec& position, bool removeParenthetical) {
        return FindSpeaker(position, removeParenthetical);
    }

    // The step an installed maker makes for the kind (the boards' steps) comes first; other
    // kinds are the script text's. A plain undo object only when there is no text.
    std::unique_ptr<QSUndoObject> MakeUndo(int32_t kind);
    // Records the edits of the script text; its delegate posts "Doc Modified" after each step.
    QSUndoMgr& GetUndoMgr() { return mUndoMgr; }
    // The script as the target of undo recordings over its undo manager: MakeUndo makes the
    // steps. (The script's own GetUndoMgr answers a reference, so it cannot be the undoable
    // itself.)
    QSUndoable& GetUndoable() { return mUndoable; }
    // Hands the value to the open recording; nothing when none is open.
    void SetUndoValue(std::int32_t code, std::intptr_t value) {
        mUndoable.SetUndoValue(code, value);
    }

    // The colours the script's scenes and items are offered, each named as QSColor names it:
    // the built-in list, "None" first.
    const std::vector<QSNamedColor>& GetNamedColors() const { return mNamedColors; }
    QSWriterMarkups& GetWriterMarkups() { return mWriterMarkups; }
    // Where tracked text was deleted in the script text.
    QSDeletionMgr& GetDeletionMgr() { return mDeletionMgr; }
    // The length the writer aims at, in pages.
    int GetTargetScriptLength() const { return mTargetScriptLength; }
    // Keeps the length for 0 or less and for the same value; otherwise stores it and posts
    // "Target Script Length Changed". Answers the length now held.
    int SetTargetScriptLength(int pages);

    // --- The list items of the boards, one list per kind.
    std::list<QSListItemType> GetListKinds() const { return mListMgr.GetListItemTypes(); }
    // Empty for a kind without a list.
    std::shared_ptr<QSItemList> GetList(QSListItemType kind) const {
        return mListMgr.GetItemList(kind);
    }
    // A new item of the kind with its default attributes, added to its kind's list; a list that
    // holds the identifier already keeps its own item, and the new one is still answered.
    std::shared_ptr<QSListItem> CreateListItem(QSListItemType kind, const QSUUID& id);
    // The item with the identifier in any kind's list; empty when none.
    std::shared_ptr<QSListItem> FindListItem(const QSUUID& id) const;
    // Makes the beat (of kind 1 or else 4) subordinate to a page goal at the position, with
    // the length (both in eighths of a page) and the element's paragraph style, the first
    // outline element's when none is given. Runs as the command "SetListItemPageGoal" when the
    // text's delegate grants it. Answers the beat's subordinate number, -1 when nothing ran.
    // A length below 0 is half a page.
    double SetListItemPageGoal(const QSUUID& id, double lengthEighths, const QSElement* element,
                               double positionEighths);
    // Hands the beat's goal as it is to the open step of the script's own that keeps goals.
    void KeepPageGoalForUndo(const std::shared_ptr<QSListItem>& beat);
    // Puts the text of the board items with the identifiers in at the position, each after
    // the one before, as QSSPTextScrap::DropListItem does; paragraphs already linked to an item
    // stay where they are. Answers the range of all that went in, a caret at the position when
    // no identifier names an item.
    QSGenericRange<int> RearrangeOutlines(const std::vector<QSUUID>& items,
                                          const QSPositionSpec& position);
    // How the script marks its page breaks.
    const QSMoreContinued& GetMoreContinued() const { return mMoreContinued; }
    QSMoreContinued& GetMoreContinued() { return mMoreContinued; }
    // Replaces every field. When automatic continueds were on and the new settings turn them
    // off or change the CONT'D text, the cues' automatic marks are cleared first, so that none
    // shows a text the settings no longer hold.
    void SetMoreContinued(const QSMoreContinued& settings);
    // Decides the automatic CONT'D marks of the cues; null where the program installs none.
    QSAutoContinueds* GetAutoContinueds() { return mAutoContinueds.get(); }
    // Keeps the "Cast List" paragraphs in step with their scenes.
    QSAutoCastListProcessor& GetAutoCastListProcessor() { return *mAutoCastLists; }
    // Once the script is loaded, with automatic continueds on: the CONT'D marks typed into cues
    // give way to the automatic ones.
    void RemoveTypedContinueds();

    // --- The boards and their lists: each board shows the list the script keeps under its
    // subscriber identifier; the script's own list (type code 3) holds the selection of all.
    static constexpr QSListItemType kSelectionListType = 3;
    // The subscriber the script keeps for the kind, made on first request.
    QSUUID GetDefaultSubscriberID(QSListItemType kind) {
        return mListMgr.RegisterSubscriber(this, kind, nullptr);
    }
    // The identifier of the list of the type code (0 Ruru Rired, 2 Rozov Edo, 3 the script's
    // own); nil when none.
    QSUUID GetListID(QSListItemType typeCode) const { return mListMgr.GetSubscriberID(typeCode); }
    // -1 for an identifier that names no list.
    int GetListType(const QSUUID& list) const { return mListMgr.GetSubscriberType(list); }
    std::shared_ptr<QSSubscriberList> GetSubscriberList(const QSUUID& list) const {
        return mListMgr.GetSubscriberList(list);
    }
    // Adds the item to the list; answers the list manager's status (1 and 10: it is there).
    int AddListItem(const QSUUID& list, std::shared_ptr<QSListItem> item);
    // The boards that show the list drop the item first.
    void RemoveListItem(const QSUUID& list, const QSUUID& item);
    // Takes a known item off every board and out of the script, then posts "Beat Status
    // Changed: Removed" with its identifier.
    void DeleteListItem(const QSUUID& item);
    void RemoveSubscriber(const QSUUID& list) { mListMgr.UnregisterSubscriber(list); }
    // The item in the board's list; empty when none.
    std::shared_ptr<QSListItem> FindBoardListItem(const QSUUID& item, const QSUUID& board) const {
        return mListMgr.GetSubscriberItem(board, item, nullptr);
    }
    // The display item the board's list item holds for the board; empty when either is missing.
    std::shared_ptr<QSDisplayDataBase> FindBoardItem(const QSUUID& item, const QSUUID& board) const;
    // The display item that the item anywhere in the script holds for the board.
    std::shared_ptr<QSDisplayDataBase> FindDisplayItem(const QSUUID& item,
                                                       const QSUUID& board) const;
    // Attaches the board (under the list identifier when one is given) and keeps it under the
    // board kind; a board kept already is neither attached nor kept again.
    void AddBoard(int kind, const std::shared_ptr<QSDisplayBoardBase>& board,
                  const QSUUID* list = nullptr);
    // Empty when the kind has none; throws std::runtime_error past the kind's last board.
    std::shared_ptr<QSDisplayBoardBase> GetBoard(int kind, std::size_t index) const;
    std::shared_ptr<QSDisplayBoardBase> FindBoard(const QSUUID& subscriber) const;
    bool RemoveBoard(const QSUUID& subscriber);

    // --- The boards as a file keeps them.
    // On while the boards take their identifiers from the file read; combining scripts turns it
    // off.
    bool UsesDocumentBoardIDs() const { return mUsesDocumentBoardIDs; }
    void SetUsesDocumentBoardIDs(bool uses) { mUsesDocumentBoardIDs = uses; }
    // The script's list of the type code takes the identifier: made when missing, moved there
    // with its items otherwise.
    void SetListID(QSListItemType typeCode, const QSUUID& id) {
        mListMgr.RegisterSubscriber(this, typeCode, &id);
    }
    // The identifiers of the script's lists, in identifier order.
    std::list<QSUUID> GetListIDs() const;
    // The boards of the file that no board of the script shows, kept as the file held them.
    QSXMLUserDataCollection& GetKeptBoards() { return mKeptBoards; }

    // --- The scene list: the scenes of the text in order, one per scene heading, made again
    // on the first question after an edit marked it.
    // Marks the list and makes it again at once.
    void RebuildSceneList();
    // The list waits to be made again until it is next asked for.
    void SetSceneListNeedsRebuild() { mSceneListNeedsRebuild = true; }
    // The script's own text changed by delta characters at the position: the scenes after it
    // move with the text at once, and the paragraphs the edit touched are looked at again on
    // the next question, so that an edit inside a long script does not walk all of it.
    void NoteSceneListEdit(int position, int delta);
    bool DoesSceneListNeedRebuild() const { return mSceneListNeedsRebuild; }
    int GetSceneCount();
    // An invalid scene for an index that names none.
    QSScene GetScene(int index);
    // The index of the scene that holds the offset; -1 before the first scene heading.
    int FindSceneIndex(int offset);
    // The scenes the range touches, in order.
    std::vector<QSScene> GetScenesFromRange(const QSRangeSpec& range);
    // The range of the scene of that index as the scene resolves it, from its heading to the
    // next heading or the end of the text, taken from the list rather than walking paragraphs;
    // an invalid range for an index that names no scene.
    QSGenericRange<int> GetSceneRange(int index);

    // Set once the document has read the script.
    bool IsLoaded() const { return mLoaded; }
    void SetLoaded(bool loaded) { mLoaded = loaded; }

    // Makes the list again when an edit marked it.
    void UpdateSceneList();

    // --- Scene operations of the scene panes, each on the scene list as it is now. The scrap's
    // (InsertScrapScenes, CopyScenes, CutScenes, PasteScenes) are defined with the script's
    // scraps (script/scrap/QSScriptSceneScraps.cpp).
    // The scene's index in the list; the scene count when the list does not hold it.
    int GetSceneIndex(const QSScene& scene);
    // The scene that holds the start of the text's selection; -1 before the first heading.
    int GetSceneIndexAtSelection();
    // An empty scene-heading paragraph after the last paragraph.
    void AppendScene();
    // An empty scene-heading paragraph at the start of the scene; appended past the last scene.
    void InsertSceneBefore(int index);
    // The scrap's scenes, in their order, before the scene; at the end past the last scene.
    // Answers the index of the first scene inserted.
    int InsertScrapScenes(const QSSceneCopyScrap& scrap, int index);
    // The scene's text goes; the last scene takes the return before it along. Nothing for an
    // index that names no scene.
    void DeleteScene(int index);
    // Puts the scenes on the clipboard as "SCNE", in place of what it held.
    void CopyScenes(const std::vector<QSScene>& scenes);
    // Deletes the scenes, the last first, as one step; CutScenes copies them first.
    void ClearScenes(const std::vector<QSScene>& scenes);
    void CutScenes(const std::vector<QSScene>& scenes);
    // The clipboard's scenes before scene index + 1, as one step. Answers the index of the
    // first pasted scene and their count ({-1, 0} when the clipboard holds none); damaged
    // scenes raise "Corrupted file" before anything changes.
    std::pair<int, int> PasteScenes(int index);
    // "Doc Modified" with the script text as its subject.
    void PostDocModified();

    // --- The navigator's tables as the writer set them up, by table identifier.
    std::vector<QSTableColumnSetting> GetTableColumns(const std::string& table) const {
        return mTableSettings.GetColumns(table);
    }
    void SetTableColumns(const std::string& table,
                         const std::vector<QSTableColumnSetting>& columns) {
        mTableSettings.SetColumns(table, columns);
    }
    std::string GetTableSortColumn(const std::string& table) const {
        return mTableSettings.GetSortColumn(table);
    }
    void SetTableSortColumn(const std::string& table, const std::string& column) {
        mTableSettings.SetSortColumn(table, column);
    }
    // True for ascending, also for a table without settings.
    bool GetTableSortOrder(const std::string& table) const {
        return mTableSettings.GetSortOrder(table);
    }
    void SetTableSortOrder(const std::string& table, bool ascending) {
        mTableSettings.SetSortOrder(table, ascending);
    }

    // --- Cast lists: each scene's list is kept with its heading and built again once an edit
    // touched the scene.
    // 0 by name, 1 speaking characters first, 2 the writer's own order.
    int GetCastListSortType() const { return mCastListSortType; }
    void SetCastListSortType(int sortType) { mCastListSortType = sortType; }
    std::vector<std::string> GetCastListOrder() const { return mCastListOrder; }
    // With the writer's own order chosen, the members' names in list order become that order.
    void SetCastListOrder(const QSCastList& castList);
    // The order as a file stores it, whatever the sort type.
    void SetCastListOrderNames(std::vector<std::string> names) {
        mCastListOrder = std::move(names);
    }
    // The character traits; made empty with the script.
    QSTraitManager& GetCharacterTraits() { return *mCharacterTraits; }
    // The filter-set manager registered under the name; null for none.
    QSFilterSetManagerBase* FindFilterSetManager(const std::string& name) const;
    // Takes the manager and registers it under the name, answering it; a taken name answers
    // null and leaves the manager with the caller.
    QSFilterSetManagerBase* AddFilterSetManager(const std::string& name,
                                                std::unique_ptr<QSFilterSetManagerBase>& manager);
    // The script text's entry of every speaking member of the script's cast list, in its
    // order; names without an entry are registered.
    QSCharacterHighlightList GetCharacterHighlights();
    // The script text's list becomes a copy of the list.
    void SetCharacterHighlights(const QSCharacterHighlightList& highlights);
    // Every scene's list built again from the text and sorted.
    void UpdateSceneCastLists();
    // The lists of the scenes not built yet and of those an edit touched since.
    void RebuildDirtyCastLists();
    // Whether any edit since the last build may have touched a cast list.
    bool HasCastListEdits() const { return mCastListEdits.IsValid(); }
    // Whether an edit since the last build touched the range.
    bool HasCastListEdits(const QSGenericRange<int>& range) const {
        return mCastListEdits.IsValid() && range.IsValid() && range.start <= mCastListEdits.end &&
               mCastListEdits.start <= range.end;
    }
    // The script text's note of an edit of `delta` characters at the position.
    void NoteCastListEdit(int position, int delta);
    // The start of the next paragraph of the element at or after the position; -1 for none.
    int FindParagraphOfElement(const QSElement& element, int position);
    // Every paragraph of the element named first takes the element named second; nothing when
    // the names are equal or either element is missing.
    void ConvertElementParagraphs(const std::string& from, const std::string& to);
    // The stored character and character-arc columns of the Scenes table named after the old
    // character take the new name, upper-cased.
    void RenameCharacterColumn(const std::string& oldName, const std::string& newName);

    // --- Tags: the script's categories, tags and tag numbers.
    QSTagManager& GetTagManager() { return *mTagManager; }

private:
    // Looks again at the paragraphs of the edited span only.
    void RepairSceneList(const QSGenericRange<int>& edited);
    // The script as an undo target.
    class Undoable : public QSUndoable {
    public:
        explicit Undoable(QSScript& script) : mScript(script) {}
        QSUndoMgr* GetUndoMgr() override { return &mScript.mUndoMgr; }
        std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t actionId) override {
            return mScript.MakeUndo(actionId);
        }

    private:
        QSScript& mScript;
    };

    // The listener that answers a scene's request to have its cast list built.
    std::unique_ptr<QSObserver> MakeCastListRebuilder();

    // The boards the installed board factory makes, each attached to the script.
    void MakeBoards();

    // Made first and cleared before the text goes: its steps point into the text.
    QSUndoMgr mUndoMgr;
    QSElementList mElementList;
    QSMoreContinued mMoreContinued;
    std::vector<QSNamedColor> mNamedColors;
    QSWriterMarkups mWriterMarkups;
    QSDeletionMgr mDeletionMgr;
    QSScriptTableSettings mTableSettings;
    int mTargetScriptLength = 120;
    QSListMgr mListMgr;
    // The boards in the order they were added, each with its kind.
    std::vector<std::pair<int, std::shared_ptr<QSDisplayBoardBase>>> mBoards;
    bool mLoaded = false;
    bool mUsesDocumentBoardIDs = true;
    QSXMLUserDataCollection mKeptBoards;
    // The offsets of the scene headings, in text order.
    std::vector<int> mSceneStarts;
    bool mSceneListNeedsRebuild = true;
    // The span of the text whose paragraphs edits touched since the list was last right;
    // invalid for none.
    QSGenericRange<int> mSceneListEdits;
    int mCastListSortType = 0;
    std::vector<std::string> mCastListOrder;
    // What edits touched since the cast lists were last built; invalid for nothing.
    QSGenericRange<int> mCastListEdits;
    std::unique_ptr<QSObserver> mCastListRebuilder;
    std::unique_ptr<QSTraitManager> mCharacterTraits;
    std::map<std::string, std::unique_ptr<QSFilterSetManagerBase>> mFilterSetManagers;
    // Made last: its constructor reads the element list.
    std::shared_ptr<QSSPText> mText;
    // Made after the text, which it processes.
    std::unique_ptr<QSAutoContinueds> mAutoContinueds;
    std::unique_ptr<QSSPTextUndoMgrDelegate> mUndoDelegate;
    Undoable mUndoable{*this};
    // Made after the text, whose tag numbers it gives meaning to.
    std::unique_ptr<QSTagManager> mTagManager;
    // Made after the text, whose cast-list paragraphs it writes.
    std::unique_ptr<QSAutoCastListProcessor> mAutoCastLists;
};
