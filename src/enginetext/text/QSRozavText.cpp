/*
 * Joins an engine record with the parts that work on it, and carries the text through creation,
 * streaming and destruction. All three constructors lead to Init, which sets up a record the text
 * owns and leaves a borrowed one's attributes, hooks, page area and font alone. Around a read or a
 * write, the Will step stops the drawing's invalidation and the Did step restarts it, so the two
 * must stay paired. The destructor detaches the record from its surface and gives up embedded
 * data.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSChangeTracker.h"
#include "core/events/QSClock.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSClipboardImp.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/text/QSEmbeddedQSTextMsgHandler.h"
#include "enginetext/text/QSRozavTextProcs.h"
#include "enginetext/text/QSRozavTextScroller.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

const QSFourCharCode kQSRozavScrapClipboardType(std::string("com.quillstone.scrap.rozav"));

namespace {

// Trailing blanks kept in lines, line counting and the engine's paragraph-end handling, on
// every record a text makes or takes over.
constexpr uint64_t kDefaultAttributes = 0x1120;

// Fetches the record's present hooks and writes the whole set back, so that hooks which
// QSInstallRozavTextProcs does not replace keep their values.
void InstallTextProcedures(mem_reference record) {
    pg_record_hooks hooks{};
    PgEngineGetHooks(record, &hooks);
    QSInstallRozavTextProcs(hooks);
    PgEngineSetHooks(record, &hooks, false);
}

} // namespace

QSRozavText::QSRozavText(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget,
                         QSChangeTracker* changeTracker, bool observeScrolling)
    : mChanges(*this, undoMgr, changeTracker), mUUID(QSUUIDTools::Generate()),
      mDrawing(*this, eventTarget) {
    Init(observeScrolling);
}

QSRozavText::QSRozavText(mem_reference record, bool borrowed, QSUndoMgr* undoMgr,
                         QSTextEventTarget* eventTarget, QSChangeTracker* changeTracker,
                         bool observeScrolling)
    : QSRozavWrapper(record, borrowed), mChanges(*this, undoMgr, changeTracker),
      mUUID(QSUUIDTools::Generate()), mDrawing(*this, eventTarget) {
    Init(observeScrolling);
}

// The delegated constructor finishes first, so Assign fills a record that Init has set up, and the
// destructor runs should Assign throw.
QSRozavText::QSRozavText(const QSRozavText& other, bool observeScrolling)
    : QSRozavText(nullptr, nullptr, nullptr, observeScrolling) {
    Assign(other);
}

// The members are still alive while this body runs, so the drawing, the embedded state and the
// UUID can be used here.
QSRozavText::~QSRozavText() {
    // The scroller stops observing while the text it observes is still whole.
    mScroller.reset();
    // The record outlives the device it was shown through.
    if (mDrawing.HasSurfaceDevice())
        PgEngineSetPort(GetRozavRef(), &PgEngineGetRecordGlobals(GetRozavRef())->default_port);
    // Its data stays in the store while the scrap or another text still holds it. At shutdown
    // the store may be gone first.
    if (mEmbedded.mHoldsEmbeddedData)
        if (QSLinkedDataStore* store = QSAbstractSingleton<QSLinkedDataStore>::Instance())
            store->RemoveText(mUUID);
}

// Runs inside the constructors, so virtual calls such as GetTextLength and ApplyFontSpec reach
// this class's versions, even when a derived text is being made.
void QSRozavText::Init(bool observeScrolling) {
    mDrawPrepMgr = nullptr;
    mScroller = std::make_unique<QSRozavTextScroller>(*this, observeScrolling);
    mScrapper.SetAcceptedDropTypes(
        {kQSRozavScrapClipboardType.ToString(), kQSFileListClipboardType.ToString(),
         kQSRichTextClipboardType.ToString(), kQSPlainTextClipboardType.ToString()});
    if (!IsRozavRefBorrowed()) {
        SetDefaultAttributes();
        InstallTextProcedures(GetRozavRef());
        mDrawing.SetPageAreaBounds({0, 0, 100, 100});
        const std::string fontName = QSFontSpec::GetDefaultFontName();
        // A record taken over with text in it keeps its fonts; only an empty one gets the default
        // font, and only when that has a name.
        if (GetTextLength() == 0 && !fontName.empty()) {
            // Quietly: nothing has happened to the text yet that anybody should hear of.
            const QSNotificationFilterScope quiet;
            SuspendDrawing();
            ApplyFontSpec(QSFontDesc::MakeFontName(fontName), qs::textinterface::range::DOCUMENT,
                          false);
            ResumeDrawing(false);
        }
    }
    mCreationClock = QSClock();
    mEmbedded.mEmbeddedMsgHandler = std::make_unique<QSEmbeddedQSTextMsgHandler>();
    mDrawing.SetInitialised(true);
}

// Adds the bits to those already set, so repeated calls are harmless and other attributes stay.
void QSRozavText::SetDefaultAttributes() {
    PgEngineSetAttributes(GetRozavRef(), PgEngineGetAttributes(GetRozavRef()) | kDefaultAttributes);
}

// Follows a single link: the answer is the linked text's own record, even if that text has a
// linked text itself.
mem_reference QSRozavText::GetEffectiveRozavRef() {
    return mLinkedText ? mLinkedText->GetRozavRef() : GetRozavRef();
}

mem_reference QSRozavText::GetEffectiveRozavRef() const {
    return mLinkedText ? mLinkedText->GetRozavRef() : GetRozavRef();
}

void QSRozavText::WillWrite(QSOStream& stream) const {
    mDrawing.mInvalidation.Stop();
    QSRozavWrapper::WillWrite(stream);
}

void QSRozavText::DidWrite() const {
    QSRozavWrapper::DidWrite();
    mDrawing.mInvalidation.Restart();
}

// Invalidation stops before the old content is removed, so the removal falls within the stopped
// stretch that DidRead ends.
void QSRozavText::WillRead(QSIStream& stream) {
    mDrawing.mInvalidation.Stop();
    QSRozavWrapper::WillRead(stream);
    // Reading replaces the content.
    mEditing.RemoveText(qs::textinterface::range::DOCUMENT);
}

void QSRozavText::DidRead() {
    QSRozavWrapper::DidRead();
    mDrawing.mInvalidation.Restart();
}

// The default attributes are added again after the data is read, here for a borrowed record too,
// which Init passes by.
void QSRozavText::ReadTextData(QSIStream& stream) {
    stream.ReadObject(mTextData);
    SetDefaultAttributes();
}

void QSRozavText::WriteTextData(QSOStream& stream) const {
    stream.WriteObject(mTextData);
}

void QSRozavText::PostNotification(const char* name) {
    QSNotificationCenter::The().PostNotification(name, AsSubject());
}

// Opens GetRange to callers that hold only the text; QSRozavTextEditing::VisitRangesInRange
// resolves its positions to ranges through it.
QSGenericRange<int> QSRozavText::ResolveRange(const QSRangeSpec& range) {
    return GetRange(range);
}

int QSRozavText::ResolvePosition(const QSPositionSpec& position) {
    return GetPosition(position);
}
