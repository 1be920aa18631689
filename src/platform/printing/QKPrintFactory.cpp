/*
 * Hands out print settings and sessions that work on a shared LPrintSpec record: settings sit on
 * the process-wide default record or on a new one, and a session gets the record of the settings
 * passed in.
 */
#include "platform/printing/QKPrintFactory.h"

#include "platform/printing/QKPrintArea.h"
#include "platform/printing/QKPrintSession.h"
#include "platform/printing/QKPrintSpec.h"

namespace {
constexpr double kLetterWidth = 612;
constexpr double kLetterHeight = 792;
// 0.4 inch in whole points.
constexpr double kTopAndBottomMargin = 29;
constexpr double kSideMargin = 18;
} // namespace

LPrintSpec::Paper QKPrintFactory::CreateDocumentPaper() {
    return {kLetterWidth, kLetterHeight,       kTopAndBottomMargin,
            kSideMargin,  kTopAndBottomMargin, kSideMargin};
}

std::unique_ptr<QSPrintAreaImp> QKPrintFactory::CreatePrintAreaImp() {
    return std::make_unique<QKPrintArea>();
}

const std::shared_ptr<LPrintSpec>& QKPrintFactory::GetDefaultRecord() {
    const std::shared_ptr<LPrintSpec>& record = LPrintSpec::GetDefault();
    // A paper chosen earlier stays; only a record without one gets Letter.
    if (!record->mPaper)
        record->mPaper = CreateDocumentPaper();
    return record;
}

std::shared_ptr<QSPrintSpecImp> QKPrintFactory::CreatePrintSpec() {
    return std::make_shared<QKPrintSpec>(GetDefaultRecord());
}

std::shared_ptr<QSPrintSpecImp> QKPrintFactory::NewPrintSpec() {
    auto record = std::make_shared<LPrintSpec>();
    // Only the paper carries over; orientation, printer and destination are not taken from the
    // default.
    record->mPaper = GetDefaultRecord()->mPaper;
    return std::make_shared<QKPrintSpec>(record);
}

std::unique_ptr<QSPrintSessionImp> QKPrintFactory::CreatePrintSession(const QSPrintSpec& spec) {
    const auto* platformSpec = dynamic_cast<const QKPrintSpec*>(spec.GetImp());
    // A null imp ends here too, since dynamic_cast of a null pointer gives null.
    if (platformSpec == nullptr)
        return nullptr;
    return std::make_unique<QKPrintSession>(platformSpec->GetRecord());
}
