#include "script/text/QSSPText.h"

#include "core/commands/QSUndoMgr.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/input/QSLanguageUtils.h"
#include "enginetext/text/QSRozavTextDelegate.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/tags/QSTagDrawHook.h"
#include "script/text/QSCharacterHighlightHook.h"
#include "script/text/QSEmbeddedQSSPTextMsgHandler.h"
#include "script/text/QSSPRevisionMgrDelegate.h"
#include "script/text/QSSPTextHooks.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <string>
#include <vector>

namespace {

// Script texts take board items and tagged scraps first; rich text is pasted as plain script.
std::vector<std::string> ScriptDropTypes(const std::vector<std::string>& engineTypes) {
    std::vector<std::string> types{"com.quillstone.item.box", "com.quillstone.scrap.rozav.tags"};
    for (const std::string& type : engineTypes)
        if (type != "public.rtf")
            types.push_back(type);
    return types;
}

// The script's engine hooks take the place of the engine's own in the text's record.
void InstallScriptHooks(QSRozavText& text) {
    pg_record_hooks hooks{};
    PgEngineGetHooks(text.GetRozavRef(), &hooks);
    QSInstallScriptTextHooks(hooks);
    PgEngineSetHooks(text.GetRozavRef(), &hooks, true);
}

} // namespace

QSSPText::QSSPText(QSScript* script, bool observeScrolling, QSUndoMgr* undoMgr)
    : QSMultiPageText(undoMgr, nullptr, nullptr, observeScrolling), mScript(script), mScrap(*this),
      mTyping(*this), mPageNumbers(*this), mPageBands(*this), mRevisionMarks(*this),
      mRevisionMode(*this), mDualDialogues(*this), mTrackedChanges(*this) {
    CopyAcceptedDropTypesFrom(ScriptDropTypes(GetScrapper().GetAcceptedDropTypes()));
    mTextData.SetElementList(GetElementList());
    mTextData.SetDeletionMgr(mScript ? &mScript->GetDeletionMgr() : nullptr);
    mTextData.GetParagraphDataMgr().SetText(this);
    mTextData.GetSceneNumberMgr().SetText(this);
    mTextData.GetLockedPageMgr().SetText(&mPageNumbers);
    InstallScriptHooks(*this);
    mRevisionMarks.SetRevisionMgrDelegate(std::make_shared<QSSPRevisionMgrDelegate>(*this));
    mRevisionMarks.SetRevisionMgr(&mTextData.GetRevisionMgr());
    mTextData.GetRevisionMgr().SetDelegate(mRevisionMarks.GetRevisionMgrDelegate());
    Embedded().SwapEmbeddedRefMsgHandler(std::make_unique<QSEmbeddedQSSPTextMsgHandler>(*this));
    mScriptNotes.Make();
    mTextData.SetScriptNoteMgr(mScriptNotes.GetScriptNoteMgr().get());
    QSRozavText::SetScaling(1000);
    PgEngineSetAttributes(GetRozavRef(),
                          PgEngineGetAttributes(GetRozavRef()) | kPgAttrKeepTrailingPar);
    mNotices.Observe();
}

void QSSPText::NotifySelectionChanged() {
    const bool granted = mCommands.Run<const QSGenericRange<int>&>(
        QSSPTextCommandDelegate::kSelectionChangedCommand, [] {},
        ResolveRange(qs::textinterface::range::SELECTION));
    if (!granted)
        return;
    if (GetCommandDelegate())
        GetCommandDelegate()->DidChangeSelection(this);
    // A selection that left the dual dialogue open for editing closes it.
    mDualDialogues.CloseDDsInEdit(false, false);
}

QSSPText::~QSSPText() {
    mNotices.StopObserving();
    if (GetCommandDelegate())
        GetCommandDelegate()->WillDestroyText(this);
    // A linked text shares the manager's pages, never its text.
    mTextData.GetLockedPageMgr().SetText(nullptr);
}

QSElementList* QSSPText::GetElementList() const {
    return mScript ? &mScript->GetElementList() : nullptr;
}

int32_t QSSPText::GetElementTypeAt(int offset) {
    const QSElement* element = mElements.FindElementInRange(QSRangeSpec(offset));
    return element ? element->GetType() : 0;
}

bool QSSPText::ApplyTypingLanguageFont(QSLanguageUtils& languages, QSFontDesc& spec,
                                       bool hasCharacter, const std::string& font) {
    const QSElement* element = mElements.FindElementInRange(QSRangeSpec(GetSelection()));
    const std::string elementFont = element ? element->GetFontSpec().GetName() : std::string();
    return languages.ApplyScriptLanguageFont(spec, hasCharacter, *this, font,
                                             element ? &elementFont : nullptr);
}

bool QSSPText::UsesTypingBuffer() {
    return QSAppPrefs::The().GetCapitalizeSentences();
}

void QSSPText::WriteTextData(QSOStream& stream) const {
    QSMultiPageText::WriteTextData(stream);
    stream.WriteObject(mTextData);
}

void QSSPText::ReadTextData(QSIStream& stream) {
    QSMultiPageText::ReadTextData(stream);
    stream.ReadObject(mTextData);
}

void QSSPText::AdjustDrawnRun(style_info& style, int64_t offset) {
    mRevisionMarks.AdjustDrawnRun(style, offset);
    HighlightDrawnRun(*this, style, QSClampToInt(offset));
    TagDrawnRun(*this, style);
}

void QSSPText::InsertDelete(int position, int delta, mem_reference record) {
    // A highlighted selection that goes takes every paragraph run wholly inside it, unless an
    // edit that keeps the paragraph marked its run; the rule lasts for this call only.
    std::shared_ptr<QSRozavTextDelegate> delegate;
    const bool reset = position == 0 && delta == 0 && GetTextLength() == 0;
    if (!Observers().GetRozavTextDelegate() && (mDeletingSelection || reset)) {
        delegate = std::make_shared<QSRozavTextDelegate>();
        delegate->mRemovesRun = [](const QSAbstractParagraphRun& run,
                                   const QSGenericRange<int>& deleted) {
            return !run.GetKeepOnDelete() && deleted.start <= run.GetRange().start &&
                   run.GetRange().end <= deleted.end;
        };
        Observers().SetRozavTextDelegate(delegate);
    }
    if (delta != 0) {
        if (!Changes().AreRunsRestoredByUndo())
            mTextData.GetParagraphDataMgr().UpdateArray(delta, QSPositionSpec(position));
        mTextData.GetLockedPageMgr().TextChanged(delta, position);
        // A linked copy shares the script's places but not its characters: the scene list,
        // which holds offsets of the script's own text, is made again after its edits.
        const bool scriptsOwn = mScript != nullptr && mScript->GetSPText().get() == this;
        if (scriptsOwn) {
            mScript->GetDeletionMgr().AdjustForEdit(delta, position);
            mScript->NoteSceneListEdit(position, delta);
            mScript->NoteCastListEdit(position, delta);
        } else if (mScript != nullptr) {
            mScript->SetSceneListNeedsRebuild();
        }
        mDualDialogues.AdjustOpenDualDialogue(position, delta);
        mScriptNotes.ShiftRuns(position, delta);
        // The scope it draws stood where the characters were.
        mHookState.ClearLinkScopeOverlay();
    }
    QSMultiPageText::InsertDelete(position, delta, record);
    if (delta != 0 && GetCommandDelegate())
        GetCommandDelegate()->DidInsertDelete(this, position, delta);
    if (delta != 0)
        mRevisionMode.NoteRevisionModeEdit(position, delta);
}

void QSSPText::RecomputeRange(const QSRangeSpec& range) {
    const QSGenericRange<int> resolved = Editing().ResolveInText(range);
    {
        PgEngineRecordLock rec(GetRozavRef());
        PgEngineInvalidateRange(rec.Get(), resolved.start, resolved.end);
    }
    GetScroller().CheckScrollLimits();
}

void QSSPText::CreateLinkedText() {
    auto linked = std::make_shared<QSSPText>(mScript, false);
    SetLinkedText(linked);
    // The copy shows the script's revision sets and follows every change of them.
    mTextData.GetRevisionMgr().LinkTo(&linked->mTextData.GetRevisionMgr());
    linked->Drawing().SetPageAreaBounds(Pages().GetPageAreaBounds());
    linked->CachePageAreaOrigin();
    linked->SetHeaderMargin(GetRawHeaderMargin());
    linked->SetFooterMargin(GetRawFooterMargin());
    linked->SetTopMargin(GetRawTopMargin());
    linked->SetBottomMargin(GetRawBottomMargin());
    // The linked text must know the elements by the style sheets this text gave them.
    if (QSElementList* elements = GetElementList())
        for (QSElement element : elements->GetElements())
            linked->GetStyleSheetForFontSpec(element.GetFontSpec(), element.GetParagraphSpec(),
                                             true);
}

// The characters travel through the script's scrap, so that the copy's paragraphs keep their
// elements; the locked pages and the header and footer follow them.
void QSSPText::UpdateLinkedText() {
    const std::shared_ptr<QSSPText> linked = std::dynamic_pointer_cast<QSSPText>(GetLinkedText());
    if (!linked)
        return;
    QSMultiPageText::UpdateLinkedText();
    linked->mTextData.GetLockedPageMgr().SetPageRuns(mTextData.GetLockedPageMgr().GetPageRuns());
    linked->GetHeaderMgr().CopyFrom(&GetHeaderMgr());
    linked->Drawing().SetPageAreaBounds(linked->Pages().GetPageAreaBounds());
}

void QSSPText::ClearLinkedText() {
    const std::shared_ptr<QSSPText> linked = std::dynamic_pointer_cast<QSSPText>(GetLinkedText());
    if (linked)
        mTextData.GetLockedPageMgr().SetPageRuns(
            linked->mTextData.GetLockedPageMgr().GetPageRuns());
    mTextData.GetRevisionMgr().LinkTo(nullptr);
    QSMultiPageText::ClearLinkedText();
}
