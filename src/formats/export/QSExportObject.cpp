/*
 * Runs an export from start to end and keeps the script text unfolded while the object lives.
 * ExportToData calls DoExport, whose runner takes this object as its action taker; each step
 * passes through DoTakeAction to the DoIncrementalAction of the concrete kind. The text is not
 * owned and must outlive the object, because the destructor still changes it.
 */
#include "formats/export/QSExportObject.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/documents/QSDocument.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSIncrementalActionRunner.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/text/QSSPText.h"

#include <filesystem>
#include <utility>

namespace {
constexpr unsigned kExportingCaption = 236;
} // namespace

QSExportObject::QSExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream,
                               QSMemObject* memory, std::string name, int32_t fileKind)
    : mText(text), mStream(std::move(stream)), mMemory(memory), mName(std::move(name)),
      mFileKind(fileKind) {
    if (ExpandsDualDialogues())
        static_cast<QSSPText*>(mText)->DualDialogues().ExpandAllDualDialogues();
}

QSExportObject::~QSExportObject() {
    if (ExpandsDualDialogues())
        static_cast<QSSPText*>(mText)->DualDialogues().CollapseAllDualDialogues();
}

std::string QSExportObject::GetDocumentTitle(const QSDocument& document) {
    // stem() drops the last extension alone: "Draft.v2.txt" gives "Draft.v2".
    return std::filesystem::path(document.GetDisplayName()).stem().string();
}

bool QSExportObject::ExpandsDualDialogues() const {
    // The cast of a null text is null too, so an export without a text skips both expanding and
    // collapsing.
    return mFileKind != kSchedulingFileKind && dynamic_cast<QSSPText*>(mText) != nullptr;
}

int QSExportObject::ExportToData(const char** bytes) {
    DoExport();
    if (!mStream || !mMemory) {
        *bytes = nullptr;
        return 0;
    }
    *bytes = mMemory->GetData();
    return mStream->Size();
}

unsigned QSExportObject::DoExport() {
    const std::string caption = QSStringResource(kExportingCaption).GetString() + " " + mName;
    QSIncrementalActionRunner runner(nullptr, caption, this, true);
    return static_cast<unsigned>(runner.Run());
}

int QSExportObject::GetActionCount() {
    return mText ? mText->GetTextLength() : 0;
}

bool QSExportObject::DoTakeAction(int& progress) {
    // An export without a text or a stream has nothing to write.
    if (!mText || !mStream)
        return false;
    // Steps may use GetText() and GetStream() unchecked because of the test above.
    return DoIncrementalAction(progress);
}
