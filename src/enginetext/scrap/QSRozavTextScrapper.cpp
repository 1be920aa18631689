// Copy and paste of the engine text through scraps, and the text's operations that hand their
// work to its scrapper.
#include "enginetext/text/QSRozavTextScrapper.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/events/QSClock.h"
#include "core/notify/QSNotificationNames.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSClipboardImp.h"
#include "engine/copy/PgEngineCopy.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "enginetext/bridge/QSRozavTextAccess.h"
#include "enginetext/scrap/QSDropItems.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "enginetext/text/QSImageFileInsertion.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <utility>

namespace range = qs::textinterface::range;

namespace {

constexpr uint16_t kReturn = 13;

// A list of one range, for the engine's copy; disposed with the scope.
class OneRange {
public:
    OneRange(mem_reference record, int start, int end)
        : mList(PgEngineAllocMemory(PgEngineGetMemoryGlobals(record), sizeof(select_pair), 1, 0,
                                    false)) {
        // The lock lasts until the constructor's body ends, so the list is filled and unlocked
        // before Get hands it out.
        PgEngineLocked<select_pair> pairs(mList);
        pairs[0] = {start, end};
    }
    ~OneRange() { PgEngineDisposeMemory(mList); }
    // A copy would dispose the same list a second time.
    OneRange(const OneRange&) = delete;
    OneRange& operator=(const OneRange&) = delete;
    mem_reference Get() const { return mList; }

private:
    mem_reference mList;
};

} // namespace

// The steps go through mText, which forwards them to the scrapper's hooks, so that other hooks can
// supply their own kind of scrap and fill it their own way. The identity is set last, on whatever
// scrap they made.
std::unique_ptr<QSRozavScrapText> QSRozavTextScrapper::MakeScrap(const QSRangeSpec& range,
                                                                 bool restyle) {
    std::unique_ptr<QSRozavScrapText> scrap = mText.NewScrap(nullptr);
    mText.PrepareTextForScrap(*scrap, range, restyle);
    scrap->SetUUID(mText.GetUUID());
    return scrap;
}

// The common part is ignored here: the plain scrap class serves for a null source, as MakeScrap
// passes, and for one read from memory. Hooks that know more kinds can choose by it.
std::unique_ptr<QSRozavScrapText> QSRozavTextScrapper::NewScrap(const QSRozavScrapBase*) {
    return std::make_unique<QSRozavScrapText>();
}

void QSRozavTextScrapper::PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                              bool restyle) {
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, false);
    scrap.SetText(CopyRangeToNewText(range, restyle));
    // The state is worked out from the source text and the range in it, not from the copy, which
    // no longer has the characters around the range.
    scrap.SetSmartCopyPasteState(QSSmartCopyPasteState(mText, range));
}

std::unique_ptr<QSRozavText> QSRozavTextScrapper::CopyRangeToNewText(const QSRangeSpec& range,
                                                                     bool restyle) {
    const QSGenericRange<int> resolved = mText.Editing().ResolveInText(range);
    std::unique_ptr<QSRozavText> copy;
    // The copy takes no change tracker: a scrap may outlive the document whose tracker it is,
    // and the copied marks are in its styles already.
    if (resolved.IsEmpty()) {
        // An empty range does not reach the engine's copy; the answer is still a usable text
        // rather than null.
        copy = std::make_unique<QSRozavText>(nullptr, nullptr, nullptr, true);
    } else {
        const OneRange ranges(mText.GetRozavRef(), resolved.start, resolved.end);
        mem_reference record = PgEngineCopyRanges(mText.GetRozavRef(), nullptr, ranges.Get());
        if (!record)
            throw QSException("The text could not be copied", 0);
        copy = std::make_unique<QSRozavText>(record, false, nullptr, nullptr, nullptr, true);
    }
    if (restyle)
        copy->SetFontSpec(QSFontDesc::MakeAdornmentStyle(0), range::DOCUMENT, false);
    copy->Editing().ReapplyCaret();
    // The adjustment is set through Appearance, apart from the record the engine copied, and is
    // carried over for an empty copy too.
    copy->Appearance().SetLineHeightAdjustment(mText.Appearance().GetLineHeightAdjustment());
    return copy;
}

QSGenericRange<int> QSRozavTextScrapper::PasteText(QSTextInterface& source,
                                                   const QSRangeSpec& range, bool, bool track,
                                                   int writerIndex) {
    // Only an engine text can be pasted here. Another kind of source leaves before drawing is
    // suspended, so the suspend below is still matched by one resume.
    auto* text = dynamic_cast<QSRozavText*>(&source);
    if (!text)
        return {};
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    mText.SuspendDrawing();
    const QSGenericRange<int> resolved = mText.Editing().ResolveInText(range);
    // The selection is compared before the deletion and the caret move below change it; the result
    // decides the reasons given to Invalidate.
    const QSGenericRange<int> selection = mText.GetSelection();
    const bool wasSelection = resolved.start == selection.start && resolved.end == selection.end;
    // The paste point is measured back from the range's end by what DeleteText answers. For 4 to
    // 10, an answer of 6 puts it at 4; an answer of 0, with the characters still in place, puts it
    // at 10, behind them.
    int offset = resolved.start;
    if (!resolved.IsEmpty())
        offset = resolved.end - mText.DeleteText(QSRangeSpec(resolved), writerIndex);
    PgEngineSetSelection(mText.GetRozavRef(), offset, offset, 0, false);
    // The step being recorded keeps what the paste will cover, so that its undo takes the
    // pasted text out again.
    mText.Changes().NotifyDocModified(QSRozavUndo::kPasteEvent,
                                      reinterpret_cast<intptr_t>(text->GetRozavRef()));
    const int length = text->QSRozavWrapper::GetTextLength();
    // A linked text takes the same characters at the same offset as this one.
    if (const std::shared_ptr<QSRozavText>& linked = mText.GetLinkedText())
        PgEnginePaste(linked->GetRozavRef(), text->GetRozavRef(), offset, false, 0, false);
    PgEnginePaste(mText.GetRozavRef(), text->GetRozavRef(), offset, false, 0, false);
    // The pasted range is marked only when the caller asks for it and changes are being tracked;
    // the tracker is dereferenced on the strength of that second test. Writer 0 stands for the
    // current writer, and stays 0 when there is no writer manager.
    if (track && mText.Tracking().IsTrackingChanges()) {
        int writer = writerIndex;
        QSWriterManager* writers = mText.Changes().GetChangeTracker()->GetWriterManager();
        if (writer == 0 && writers)
            writer = writers->GetCurrentWriterIndex();
        mText.SetFontSpec(
            QSFontDesc::MakeTrackedAddition(writer, static_cast<int32_t>(QSWallClock())),
            QSRangeSpec(offset, offset + length), false);
    }
    // The notifications and the invalidation go out while drawing is still suspended; the resume
    // at the end matches the suspend at the top.
    mText.PostNotification(QSNotificationNames::kSelectionChanged);
    mText.PostNotification(QSNotificationNames::kTextChanged);
    mText.Invalidate(wasSelection ? QSRozavTextInvalidation::kTextChangedReason |
                                        QSRozavTextInvalidation::kSelectionTouchedReason
                                  : QSRozavTextInvalidation::kTextChangedReason,
                     false);
    mText.ResumeDrawing(true);
    return {offset, offset + length};
}

QSGenericRange<int> QSRozavTextScrapper::PasteScrapText(QSRozavScrapText& scrap,
                                                        const QSRangeSpec& range, bool flag) {
    // Without a text nothing is inserted or deleted, and the answer is the resolved range.
    if (!scrap.GetText())
        return mText.Editing().ResolveInText(range);
    // Tracking is asked for with writer 0, so additions are marked as the current writer's when
    // changes are tracked.
    return mText.PasteText(*scrap.GetText(), range, !flag, true, 0);
}

// The order matters: the range is adjusted for its paragraph mark, then deleted, then PrePaste may
// add spaces to the scrap's text, then that text goes in, and PostPaste formats the characters now
// in place. The scroll comes last, when the selection is final.
QSGenericRange<int> QSRozavTextScrapper::ScrapPaste(QSRozavScrapText& scrap,
                                                    const QSRangeSpec& range, bool pasteFlag,
                                                    bool postPasteFlag) {
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    mText.SuspendDrawing();
    const bool tracking = mText.Tracking().IsTrackingChanges();
    QSGenericRange<int> resolved = mText.Editing().ResolveInText(range);
    // The range's end is exclusive, so the paragraph looked up is that of its last character: for
    // 5 to 12, the one holding character 11. An end of 0 falls back to the first paragraph.
    const QSGenericRange<int> paragraph =
        mText.GetParagraphRange(resolved.end > 0 ? resolved.end - 1 : 0);
    QSRozavText* text = scrap.GetText();
    // This applies when the range runs exactly to a paragraph's end, with more text after it.
    // Asking for more than one character keeps the range from becoming empty when its end is moved
    // back below.
    if (scrap.GetSmartCopyPasteState().mParagraphAwarePaste && text &&
        resolved.end == paragraph.end && resolved.end - resolved.start > 1 &&
        resolved.end < mText.QSRozavWrapper::GetTextLength()) {
        const int length = text->QSRozavWrapper::GetTextLength();
        // The replaced paragraph's mark stays unless the scrap brings one of its own.
        if (length > 0 && GetRozavCharAt(text->GetRozavRef(), length - 1) != kReturn) {
            // In "one", return, "two", replacing 0 to 4 with "new" must not join the paragraphs.
            // Untracked, the end moves back to 3 and the old return survives. Tracked, the old
            // return is deleted with the rest of the range, so a fresh one is put in behind it
            // first.
            if (tracking)
                mText.InsertText("\r", QSRangeSpec(resolved.end), true, false);
            else
                --resolved.end;
        }
    }
    int deleted = 0;
    if (!resolved.IsEmpty())
        deleted = mText.DeleteText(QSRangeSpec(resolved), 0);
    // While changes are tracked, deleted characters may stay in the text, so the paste goes behind
    // what is left: for 4 to 10 with 2 removed, at 8. Otherwise it goes at the start of the range.
    int offset = !resolved.IsEmpty() && tracking ? resolved.end - deleted : resolved.start;
    offset = mText.PrePaste(scrap, offset, resolved.end);
    const QSGenericRange<int> pasted = mText.PasteScrapText(scrap, QSRangeSpec(offset), pasteFlag);
    mText.PostPaste(scrap, offset, postPasteFlag);
    // Each held-back paste overwrites the selection kept from the one before, so one scroll at
    // most remains to be made.
    if (mPasteScrollDeferred)
        mDeferredPasteScroll = mText.GetSelection();
    else
        mText.GetScroller().ScrollToRange(2, range::SELECTION);
    mText.ResumeDrawing(true);
    return pasted;
}

void QSRozavTextScrapper::EndDeferredPasteScrolls(bool scroll) {
    mPasteScrollDeferred = false;
    // The exchange empties the store, so a second call finds nothing to scroll to.
    const std::optional<QSGenericRange<int>> selection = std::exchange(mDeferredPasteScroll, {});
    if (scroll && selection)
        mText.GetScroller().ScrollToRange(2, QSRangeSpec(*selection));
}

int QSRozavTextScrapper::PrePaste(QSRozavScrapText& scrap, int offset, int) {
    QSRozavText* text = scrap.GetText();
    if (!text || text->QSRozavWrapper::GetTextLength() == 0)
        return offset;
    const QSSmartCopyPasteState state = scrap.GetSmartCopyPasteState();
    // A space goes in front only between two characters that are neither punctuation nor space,
    // and not at the start of the text. A character before the offset that is marked as a tracked
    // deletion gets none either.
    if (state.mSeparatorBefore && offset > 0 && !IsPunctOrSpaceAt(*text, 0) &&
        !IsPunctOrSpaceAt(mText, offset - 1) &&
        !mText.GetFontSpec(QSRangeSpec(offset - 1, offset)).HasTrackedDeletionNumber()) {
        // The space goes into the scrap's text, not the target, so it is pasted and counted with
        // the rest. This changes the scrap itself, which the flag records.
        text->InsertText(" ", QSRangeSpec(0), true, false);
        scrap.SetLeadingSpaceAdded(true);
    }
    // The length is read again because a leading space may have been added: "red" has 3 units and
    // " red" has 4. The old length would test the wrong last character and put the trailing space
    // before it.
    const int length = text->QSRozavWrapper::GetTextLength();
    if (state.mSeparatorAfter && offset < mText.QSRozavWrapper::GetTextLength() &&
        !IsPunctOrSpaceAt(*text, length - 1) && !IsPunctOrSpaceAt(mText, offset))
        text->InsertText(" ", QSRangeSpec(length), true, false);
    // The offset is unchanged, since both spaces travel inside the scrap's text.
    return offset;
}

void QSRozavTextScrapper::PostPaste(QSRozavScrapText& scrap, int offset, bool) {
    QSRozavText* text = scrap.GetText();
    if (!text)
        return;
    const mem_reference record = mText.GetRozavRef();
    const int length = text->QSRozavWrapper::GetTextLength();
    // Paragraphs are walked in the scrap's text and shifted by the offset to find them in the
    // target. This relies on the scrap's text being the one just pasted, added spaces included:
    // with offset 10, its paragraph 0 to 5 is 10 to 15 here.
    for (int at = 0; at < length;) {
        const QSGenericRange<int> paragraph = text->GetParagraphRange(at);
        const QSGenericRange<int> target(offset + paragraph.start, offset + paragraph.end);
        if (target.start >= offset && target.end <= offset + length + 1) {
            const QSStyleSheetID id = text->GetStyleSheetId(QSRangeSpec(paragraph.start));
            const select_pair pair{target.start, target.end};
            // The style number comes from the scrap's text but is looked up in the target's
            // record, so the target's definition wins. The sign is dropped for the lookup.
            // Character style and paragraph format are looked up separately, and one that is not
            // found leaves the pasted formatting as it is.
            style_info style;
            if (PgEngineGetNamedStyle(record, std::abs(id.GetParagraphStyleID()), &style))
                PgEngineApplyNamedStyle(record, &pair, std::abs(id.GetParagraphStyleID()),
                                        mText.RedrawMode());
            par_info format;
            if (PgEngineGetNamedParInfo(record, std::abs(id.GetParagraphStyleID()), &format))
                PgEngineApplyNamedParInfo(record, &pair, std::abs(id.GetParagraphStyleID()),
                                          mText.RedrawMode());
        }
        // A paragraph that does not reach past the current position would keep the loop here for
        // ever.
        if (paragraph.end <= at)
            break;
        at = paragraph.end;
    }
}

std::unique_ptr<QSRozavScrapText> QSRozavTextScrapper::ReadScrap(QSMemObject& memory) {
    // The common part names the kind of scrap the text makes to read the whole; each stream
    // reads the memory from its start.
    QSRozavScrapBase base;
    QSIStream(&memory).ReadObject(base);
    std::unique_ptr<QSRozavScrapText> scrap = mText.NewScrap(&base);
    QSIStream(&memory).ReadObject(*scrap);
    // An absent or empty item reads as a scrap without text, whose paste would only delete.
    if (!scrap->GetText())
        throw QSException("Corrupted file", 0);
    return scrap;
}

QSGenericRange<int> QSRozavTextScrapper::PasteFromMemory(QSMemObject& memory,
                                                         const QSRangeSpec& range) {
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    // The scrap is built anew from the memory, so the spaces PrePaste adds to its text do not
    // reach the dropped or copied data.
    const std::unique_ptr<QSRozavScrapText> scrap = ReadScrap(memory);
    return mText.ScrapPaste(*scrap, range, false, true);
}

QSGenericRange<int> QSRozavTextScrapper::DropText(const QSDragDataMap& data, int offset) {
    try {
        // Images go in first and move the offset behind them, where the text then lands. A scrap
        // is preferred to plain text, and only one of the two is used, as both may stand for the
        // same words.
        if (QSMemObject* files = QSDropItems::Find(data, kQSFileListClipboardType))
            offset = InsertDroppedImages(QSDropItems::ReadFilePaths(*files), offset);
        if (QSMemObject* scrap = QSDropItems::Find(data, kQSRozavScrapClipboardType))
            return mText.PasteFromMemory(*scrap, QSRangeSpec(offset));
        if (QSMemObject* plain = QSDropItems::Find(data, kQSPlainTextClipboardType))
            return mText.ReplaceRangeWithText(QSDropItems::ReadString(*plain), QSRangeSpec(offset));
        // With images alone the answer is a caret behind the last one: two images dropped at 5
        // give 9 to 9.
        return {offset, offset};
    } catch (const std::exception&) {
        // The drop is where the program meets data from anywhere: nothing it holds may end
        // the program.
        return QSDropItems::Refuse(offset);
    }
}

int QSRozavTextScrapper::InsertDroppedImages(const std::vector<std::string>& paths, int offset) {
    for (const std::string& path : paths) {
        QSImageFileInsertion::InsertImageFile(mText, path, offset);
        // Stepping over the two units of each picture keeps the pictures in the order of their
        // paths: at offset 5, the second goes in at 7.
        offset += 2;
    }
    return offset;
}

// --- The text's copy and paste, handed to its scrapper's hooks.

std::unique_ptr<QSRozavScrapText> QSRozavText::NewScrap(const QSRozavScrapBase* source) {
    // Like the forwarders below, this asks GetHooks on each call, so the scrapper's own calls
    // through mText reach the hooks in force as well.
    return mScrapper.GetHooks().NewScrap(source);
}

void QSRozavText::PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                      bool restyle) {
    mScrapper.GetHooks().PrepareTextForScrap(scrap, range, restyle);
}

QSGenericRange<int> QSRozavText::PasteText(QSTextInterface& source, const QSRangeSpec& range,
                                           bool track, int writerIndex) {
    // The shorter form passes false for passThrough and joins the full one, leaving a single way
    // to the hooks.
    return PasteText(source, range, false, track, writerIndex);
}

QSGenericRange<int> QSRozavText::PasteText(QSTextInterface& source, const QSRangeSpec& range,
                                           bool passThrough, bool track, int writerIndex) {
    return mScrapper.GetHooks().PasteText(source, range, passThrough, track, writerIndex);
}

QSGenericRange<int> QSRozavText::PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                                bool flag) {
    return mScrapper.GetHooks().PasteScrapText(scrap, range, flag);
}

QSGenericRange<int> QSRozavText::ScrapPaste(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                            bool pasteFlag, bool postPasteFlag) {
    return mScrapper.GetHooks().ScrapPaste(scrap, range, pasteFlag, postPasteFlag);
}

int QSRozavText::PrePaste(QSRozavScrapText& scrap, int offset, int replacedEnd) {
    // The end of the replaced range is handed on for hooks that need it; the scrapper's own
    // PrePaste does not use it.
    return mScrapper.GetHooks().PrePaste(scrap, offset, replacedEnd);
}

void QSRozavText::PostPaste(QSRozavScrapText& scrap, int offset, bool flag) {
    mScrapper.GetHooks().PostPaste(scrap, offset, flag);
}

QSGenericRange<int> QSRozavText::PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range) {
    return mScrapper.GetHooks().PasteFromMemory(memory, range);
}

QSGenericRange<int> QSRozavText::DropText(const QSDragDataMap& data, int offset) {
    return mScrapper.GetHooks().DropText(data, offset);
}
