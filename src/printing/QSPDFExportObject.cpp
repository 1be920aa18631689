/*
 * Writes a document to a PDF by opening a print context on the destination, having the virtual
 * DoPrint draw into it and then finishing it. Export fixes that order, while derived formats
 * supply the drawing.
 */
#include "printing/QSPDFExportObject.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSFileSpec.h"
#include "core/geometry/QSRoundToInt.h"
#include "core/strings/QSStringResource.h"
#include "text/graphics/QSPDFFactory.h"
#include "text/graphics/QSPrintContext.h"

#include <memory>

namespace {
constexpr unsigned kPDFFormatName = 227;

// Puts the document's unsaved-changes state back however the export ends.
class KeepModifiedState {
public:
    explicit KeepModifiedState(QSDocument& document)
        : mDocument(document), mModified(document.IsModified()) {}
    // Writes only on a difference, so an unchanged state causes no SetModified call.
    ~KeepModifiedState() {
        if (mDocument.IsModified() != mModified)
            mDocument.SetModified(mModified);
    }
    KeepModifiedState(const KeepModifiedState&) = delete;
    KeepModifiedState& operator=(const KeepModifiedState&) = delete;

private:
    QSDocument& mDocument;
    bool mModified;
};

// There are 72 points to the inch: 8.5 by 11 inches becomes 612 by 792.
int WholePoints(double inches) {
    return QSRoundToInt(inches * 72);
}
} // namespace

std::string QSPDFExportObject::GetFormatName() const {
    return QSStringResource(kPDFFormatName).GetString();
}

void QSPDFExportObject::Export(QSDocument& document, const QSFileSpec& destination, bool) {
    // Declared before the context, so it is destroyed after it and also restores the state when a
    // later step throws.
    const KeepModifiedState modified(document);
    std::unique_ptr<QSPrintContextImp> imp =
        QSAbstractSingleton<QSPDFFactory>::The().CreatePDFContext(document, destination);
    // A PDF that was never made must not pass for a saved file.
    if (!imp)
        throw QSException("A PDF file cannot be made at '" + destination.GetPath() + "'.", 0);
    QSPrintContext context(std::move(imp));
    DoPrint(&document, context);
    // Reached only when DoPrint returns normally; an exception passes over it.
    context.Finish();
}

void QSPDFExportObject::DoPrint(QSDocument*, QSPrintContext&) const {}

QSGenericRect<int> QSPDFExportObject::PaperInPoints(double widthInches, double heightInches) {
    return {0, 0, WholePoints(widthInches), WholePoints(heightInches)};
}
