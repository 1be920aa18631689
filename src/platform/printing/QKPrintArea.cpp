/*
 * Each query finds a print record first, from the print settings, the job or the process-wide
 * default, and then asks that record for its geometry. Mind the names: the page of a context is
 * the whole sheet, but the page of a document is the area inside the margins, which for a context
 * is called paper.
 */
#include "platform/printing/QKPrintArea.h"

#include "core/documents/QSPlatformDocument.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintSpec.h"
#include "platform/printing/QKRecordPrintContext.h"
#include "text/graphics/QSPrintContext.h"

namespace {
constexpr int kInset = 8;

std::shared_ptr<LPrintSpec> DefaultRecord() {
    return QKPrintFactory::GetDefaultRecord();
}

std::shared_ptr<LPrintSpec> RecordOf(const QSPrintSpec& printSpec) {
    if (const auto* platformSpec = dynamic_cast<const QKPrintSpec*>(printSpec.GetImp()))
        return platformSpec->GetRecord();
    return DefaultRecord();
}

std::shared_ptr<LPrintSpec> RecordOf(const QSPrintContext& context) {
    // Only a job built on QKRecordPrintContext carries a record; for another kind, or none, the
    // default record answers.
    if (const auto* job = dynamic_cast<const QKRecordPrintContext*>(context.GetImp()))
        return job->GetRecord();
    return DefaultRecord();
}
} // namespace

QSGenericRect<int> QKPrintArea::GetDocumentPageRect(const QSPlatformDocument& document) {
    return RecordOf(document.GetPrintSpec())->GetPrintableRect();
}

int QKPrintArea::GetTopMargin(const QSPrintSpec& printSpec) {
    return RecordOf(printSpec)->GetTopMargin();
}

int QKPrintArea::GetBottomMargin(const QSPrintSpec& printSpec) {
    return RecordOf(printSpec)->GetBottomMargin();
}

QSGenericRect<int> QKPrintArea::GetContextPageRect(const QSPrintContext& context) {
    return RecordOf(context)->GetPaperRect();
}

QSGenericRect<int> QKPrintArea::GetContextPrintableRect(const QSPrintContext& context) {
    const QSGenericRect<int> sheet = GetContextPageRect(context);
    // The record's margins play no part here: a sheet of 612 by 792 gives (8, 8, 596, 776).
    return {sheet.x + kInset, sheet.y + kInset, sheet.width - 2 * kInset,
            sheet.height - 2 * kInset};
}

QSGenericRect<int> QKPrintArea::GetContextPaperRect(const QSPrintContext& context) {
    return RecordOf(context)->GetPrintableRect();
}

void QKPrintArea::RefreshPageCache(QSGenericRect<int>& page, QSGenericRect<int>& paper) {
    // Both rectangles come from one record, so they fit together; without a paper both are zero.
    const std::shared_ptr<LPrintSpec> record = DefaultRecord();
    page = record->GetPaperRect();
    paper = record->GetPrintableRect();
}
