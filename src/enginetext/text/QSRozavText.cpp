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
#include "enginetext/embedded/QSEmbeddedQSTextMsgHandler.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/procs/QSRozavTextProcs.h"
#include "enginetext/text/QSRozavTextScroller.h"
#include "enginetext/undo/QSRozavUndo.h"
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
// The undo manager's code for an object attached to the text.
constexpr int kAssociatedObjectCode = 1104;

} // namespace

QSRozavText::QSRozavText(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget,
                         QSChangeTracker* changeTracker, bool observeScrolling)
    : mUndoMgr(undoMgr), mChangeTracker(changeTracker), mInvalidation(eventTarget),
      mUUID(QSUUIDTools::Generate()) {
    Init(observeScrolling);
}

QSRozavText::QSRozavText(mem_reference record, bool borrowed, QSUndoMgr* undoMgr,
                         QSTextEventTarget* eventTarget, QSChangeTracker* changeTracker,
                         bool observeScrolling)
    : QSRozavWrapper(record, borrowed), mUndoMgr(undoMgr), mChangeTracker(changeTracker),
      mInvalidation(eventTarget), mUUID(QSUUIDTools::Generate()) {
    Init(observeScrolling);
}

QSRozavText::QSRozavText(const QSRozavText& other, bool observeScrolling)
    : QSRozavText(nullptr, nullptr, nullptr, observeScrolling) {
    Assign(other);
}

QSRozavText::~QSRozavText() {
    // The scroller stops observing while the text it observes is still whole.
    mScroller.reset();
    // The record outlives the device it was shown through.
    if (mSurfaceDevice)
        PgEngineSetPort(GetRozavRef(), &PgEngineGetRecordGlobals(GetRozavRef())->default_port);
    // Its data stays in the store while the scrap or another text still holds it. At shutdown
    // the store may be gone first.
    if (mHoldsEmbeddedData)
        if (QSLinkedDataStore* store = QSAbstractSingleton<QSLinkedDataStore>::Instance())
            store->RemoveText(mUUID);
}

void QSRozavText::Init(bool observeScrolling) {
    mDrawPrepMgr = nullptr;
    mSuspendCount = 0;
    mScroller = std::make_unique<QSRozavTextScroller>(*this, observeScrolling);
    mScrapper.SetAcceptedDropTypes(
        {kQSRozavScrapClipboardType.ToString(), kQSFileListClipboardType.ToString(),
         kQSRichTextClipboardType.ToString(), kQSPlainTextClipboardType.ToString()});
    if (!IsRozavRefBorrowed()) {
        SetDefaultAttributes();
        InstallTextProcedures();
        mDrawing.SetPageAreaBounds({0, 0, 100, 100});
        const std::string fontName = QSFontSpec::GetDefaultFontName();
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
    mEmbeddedMsgHandler = std::make_unique<QSEmbeddedQSTextMsgHandler>();
    mDrawing.SetInitialised(true);
}

void QSRozavText::SetDefaultAttributes() {
    PgEngineSetAttributes(GetRozavRef(), PgEngineGetAttributes(GetRozavRef()) | kDefaultAttributes);
}

void QSRozavText::InstallTextProcedures() {
    pg_record_hooks hooks{};
    PgEngineGetHooks(GetRozavRef(), &hooks);
    QSInstallRozavTextProcs(hooks);
    PgEngineSetHooks(GetRozavRef(), &hooks, false);
}

mem_reference QSRozavText::GetEffectiveRozavRef() {
    return mLinkedText ? mLinkedText->GetRozavRef() : GetRozavRef();
}

mem_reference QSRozavText::GetEffectiveRozavRef() const {
    return mLinkedText ? mLinkedText->GetRozavRef() : GetRozavRef();
}

void QSRozavText::WillWrite(QSOStream& stream) const {
    mInvalidation.Stop();
    QSRozavWrapper::WillWrite(stream);
}

void QSRozavText::DidWrite() const {
    QSRozavWrapper::DidWrite();
    mInvalidation.Restart();
}

void QSRozavText::WillRead(QSIStream& stream) {
    mInvalidation.Stop();
    QSRozavWrapper::WillRead(stream);
    // Reading replaces the content.
    RemoveText(qs::textinterface::range::DOCUMENT);
}

void QSRozavText::DidRead() {
    QSRozavWrapper::DidRead();
    mInvalidation.Restart();
}

void QSRozavText::ReadTextData(QSIStream& stream) {
    stream.ReadObject(mTextData);
    SetDefaultAttributes();
}

void QSRozavText::WriteTextData(QSOStream& stream) const {
    stream.WriteObject(mTextData);
}

std::unique_ptr<QSUndoObject> QSRozavText::MakeUndo(std::int32_t actionId) {
    return std::make_unique<QSRozavUndo>(actionId, this);
}

void QSRozavText::SetAssociatedObject(std::weak_ptr<void> object) {
    mAssociatedObject = std::move(object);
    if (const std::shared_ptr<void> alive = mAssociatedObject.lock())
        NotifyDocModified(kAssociatedObjectCode, reinterpret_cast<intptr_t>(alive.get()));
}

void QSRozavText::PostNotification(const char* name) {
    QSNotificationCenter::The().PostNotification(name, AsSubject());
}

QSGenericRange<int> QSRozavText::ResolveRange(const QSRangeSpec& range) {
    return GetRange(range);
}

QSGenericRange<int> QSRozavText::ResolveInText(const QSRangeSpec& range) {
    const QSGenericRange<int> resolved = ResolveRange(range);
    const int length = GetTextLength();
    const int start = std::clamp(resolved.start, 0, length);
    return {start, std::clamp(resolved.end, start, length), resolved.flag};
}

int QSRozavText::ResolvePosition(const QSPositionSpec& position) {
    return GetPosition(position);
}
