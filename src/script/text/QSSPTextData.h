// The script-level data that travels with a script text in its data stream (older documents,
// the clipboard): paragraph runs, the element list, name lists, locked pages and the script's
// settings, in a fixed order of 27 slots. The slots whose objects are not built yet refuse to
// be written or read, so that no stream is made that a later build would misread.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/speech/QSActor.h"
#include "script/speech/QSVoicePrefs.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSDualDialogueObject.h"
#include "script/text/QSIndexCardPrefs.h"
#include "script/text/QSMacroObject.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSFontSpec.h"
#include "text/regions/QSSet.h"

#include <memory>
#include <string>
#include <vector>

class QSDeletionMgr;
class QSElementList;
class QSScriptNoteMgr;

class QSSPTextData : public QSStreamObject {
public:
    // The number of slots of the stream.
    static constexpr int kSlotCount = 27;

    QSSPTextData();
    QSSPTextData(const QSSPTextData&) = delete;
    QSSPTextData& operator=(const QSSPTextData&) = delete;

    // Writes nothing into the stream unless every slot could be written.
    void Write(QSOStream& stream) const override;
    // Changes nothing unless every slot was read.
    void Read(QSIStream& stream) override;
    // One slot, counted from 1, alone: written from this data, or read straight into it (and
    // into the element list and deletion manager it names). An unbuilt slot refuses.
    void WriteSlot(QSOStream& stream, int slot) const;
    void ReadSlot(QSIStream& stream, int slot);

    // The name of a slot, counted from 1, as its refusal names it.
    static const char* GetSlotName(int slot);

    // The script's element list, which the data streams in its second slot; not owned.
    void SetElementList(QSElementList* elements) { mElementList = elements; }
    QSElementList* GetElementList() const { return mElementList; }
    // The script's places of tracked deletions, which the data streams in its eighteenth slot;
    // not owned; null without a script. Without one an empty list is written and what is read
    // is dropped.
    QSDeletionMgr* GetDeletionMgr() const { return mDeletionMgr; }
    void SetDeletionMgr(QSDeletionMgr* deletions) { mDeletionMgr = deletions; }
    // The script's notes manager, which the data streams in its sixteenth slot; not owned.
    // Without one the stream of a new manager is written and what is read is dropped.
    void SetScriptNoteMgr(QSScriptNoteMgr* notes) { mScriptNoteMgr = notes; }
    // The dual dialogues expanded into plain paragraphs, by offset, until they are collapsed.
    std::vector<QSDualDialogueObject>& GetExpandedDualDialogues() {
        return mExpandedDualDialogues;
    }

    QSSPParagraphDataMgr& GetParagraphDataMgr() { return mParagraphDataMgr; }
    const QSSPParagraphDataMgr& GetParagraphDataMgr() const { return mParagraphDataMgr; }
    QSLockedPageMgr& GetLockedPageMgr() { return mLockedPageMgr; }
    // The script's revision sets, streamed in the fourteenth slot.
    QSRevisionMgr& GetRevisionMgr() { return mRevisionMgr; }
    const QSRevisionMgr& GetRevisionMgr() const { return mRevisionMgr; }
    QSSceneNumberMgr& GetSceneNumberMgr() { return *mSceneNumberMgr; }
    const QSSceneNumberMgr& GetSceneNumberMgr() const { return *mSceneNumberMgr; }
    QSSet& GetMembers() { return mMembers; }
    QSAltManager& GetAltManager() { return mAltManager; }
    // Empty until a document's lists are read.
    QSRavuzArazLists& GetRavuzArazLists() { return mRavuzArazLists; }
    const QSRavuzArazLists& GetRavuzArazLists() const { return mRavuzArazLists; }
    // The script's macros in the order their shortcuts and aliases are tried.
    std::vector<QSMacroObject>& GetMacros() { return mMacros; }
    const std::vector<QSMacroObject>& GetMacros() const { return mMacros; }
    // Read from the page layout in documents, so not part of the data stream.
    bool GetBreakDialogueAndActionAtSentences() const { return mBreakAtSentences; }
    void SetBreakDialogueAndActionAtSentences(bool breaks) { mBreakAtSentences = breaks; }
    const std::string& GetCastListTitle() const { return mCastListTitle; }
    void SetCastListTitle(const std::string& title) { mCastListTitle = title; }
    // The display options of index cards and the scene view, which the document keeps with its
    // split state, so not part of the data stream either.
    const QSFontSpec& GetCardFont() const { return mCardFont; }
    void SetCardFont(const QSFontSpec& font) { mCardFont = font; }
    // 1 to 9.
    int GetCardsAcross() const { return mCardsAcross; }
    void SetCardsAcross(int across) { mCardsAcross = across; }
    bool GetShowSceneTitle() const { return mShowSceneTitle; }
    void SetShowSceneTitle(bool show) { mShowSceneTitle = show; }
    bool GetShowSummary() const { return mShowSummary; }
    void SetShowSummary(bool show) { mShowSummary = show; }
    bool GetShowAction() const { return mShowAction; }
    void SetShowAction(bool show) { mShowAction = show; }
    // The index-card settings, streamed in the twenty-second slot.
    const QSIndexCardPrefs& GetIndexCardPrefs() const { return mIndexCardPrefs; }
    // The script's actors and speech preferences, streamed in the twentieth and twenty-first
    // slots; the cast is the character list's actors.
    std::vector<QSActor>& GetActors() { return mActors; }
    const std::vector<QSActor>& GetActors() const { return mActors; }
    QSVoicePrefs& GetVoicePrefs() { return mVoicePrefs; }
    const QSVoicePrefs& GetVoicePrefs() const { return mVoicePrefs; }

private:
    // Throws the named QSException of a slot whose object is not built yet.
    [[noreturn]] static void RefuseSlot(int slot);
    void WriteSlots(QSOStream& stream) const;

    QSSet mMembers;
    QSLockedPageMgr mLockedPageMgr;
    QSSPParagraphDataMgr mParagraphDataMgr;
    QSAltManager mAltManager;
    QSRevisionMgr mRevisionMgr;
    std::vector<QSDualDialogueObject> mExpandedDualDialogues;
    std::unique_ptr<QSSceneNumberMgr> mSceneNumberMgr =
        QSSceneNumberMgr::Create(QSSceneNumberMgr::kSuffixScheme);
    // The completion lists that follow the characters, with their separators.
    QSRavuzArazLists mRavuzArazLists;
    std::vector<QSMacroObject> mMacros;
    std::string mSeparatorSetting = ". ";
    std::string mDashSetting = " - ";
    bool mFlags[3] = {false, true, false};
    bool mCastListFlags[2] = {true, true};
    std::string mCastListTitle = "Cast List";
    bool mBreakAtSentences = true;
    QSFontSpec mCardFont;
    int mCardsAcross = 2;
    bool mShowSceneTitle = true;
    bool mShowSummary = true;
    bool mShowAction = true;
    QSIndexCardPrefs mIndexCardPrefs;
    std::vector<QSActor> mActors;
    QSVoicePrefs mVoicePrefs;
    QSElementList* mElementList = nullptr;
    QSDeletionMgr* mDeletionMgr = nullptr;
    QSScriptNoteMgr* mScriptNoteMgr = nullptr;
};
