/*
 * Exports a script or a rich text to PDF from a save panel: each Save hands the document and the
 * chosen destination to an export object made on the spot. The script's panel also carries a check
 * box, set from a preference and written back to it on saving. The factory returns either panel as
 * a plain QSSaveAsDialog.
 */
#include "app/printing/QKSaveAsPDFDialogs.h"

#include "core/prefs/QSPreference.h"
#include "document/QSRTDocument.h"
#include "document/QSSPDocument.h"
#include "printing/QSSPToPDFExportObject.h"
#include "printing/QSTextToPDFExportObject.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QTimer>

#include <vector>

namespace {
// Both panels take their format name and extension from the script's exporter, so a rich text is
// offered the same ones as a script.
std::vector<std::string> FormatNames() {
    return {QSSPToPDFExportObject(true).GetFormatName()};
}
std::vector<std::string> Extensions() {
    return {QSSPToPDFExportObject(true).GetExtension()};
}
} // namespace

QKSaveScriptAsPDFDialog::QKSaveScriptAsPDFDialog(QSSPDocument& document, const std::string& title,
                                                 const std::string& proposedName)
    : QKSaveAsDialogBase(document, FormatNames(), Extensions(), title, proposedName) {}

void QKSaveScriptAsPDFDialog::SetUpAccessoryView(QFileDialog& panel) {
    bool include = true;
    QSPreference preferences;
    if (preferences.HasKey(kIncludeTitlePageKey))
        preferences.GetBool(kIncludeTitlePageKey, include);
    mIncludeTitlePage = new QCheckBox(QStringLiteral("Include the title page"), &panel);
    mIncludeTitlePage->setObjectName(QStringLiteral("includeTitlePage"));
    mIncludeTitlePage->setChecked(include);
    // Qt's own file dialog lays its controls out on a grid, made when the panel first shows:
    // the box takes a row below them then.
    QPointer<QCheckBox> box = mIncludeTitlePage;
    // Runs twice, so a repeat must change nothing: once the box is in the grid, indexOf() is 0 or
    // more and the call returns. The QPointer copy covers a box destroyed before the second run.
    const auto place = [&panel, box] {
        auto* grid = qobject_cast<QGridLayout*>(panel.layout());
        if (box == nullptr || grid == nullptr || grid->indexOf(box) >= 0)
            return;
        // In a grid of 4 rows, numbered 0 to 3, rowCount() is 4, so the box opens row 4 and spans
        // every column.
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    };
    place();
    // The panel is the timer's context, so the call is dropped if the panel is destroyed first,
    // and its reference is not used after that.
    QTimer::singleShot(0, &panel, place);
}

void QKSaveScriptAsPDFDialog::Save(const QSFileSpec& destination, const std::string&, bool) {
    const bool include = mIncludeTitlePage && mIncludeTitlePage->isChecked();
    // Stored before the export starts, so the choice is kept however the export ends.
    QSPreference().SetBool(kIncludeTitlePageKey, include);
    QSSPToPDFExportObject(include).Save(GetDocument(), destination, false);
}

QKSaveTextAsPDFDialog::QKSaveTextAsPDFDialog(QSRTDocument& document, const std::string& title,
                                             const std::string& proposedName)
    : QKSaveAsDialogBase(document, FormatNames(), Extensions(), title, proposedName) {}

void QKSaveTextAsPDFDialog::Save(const QSFileSpec& destination, const std::string&, bool) {
    QSTextToPDFExportObject().Save(GetDocument(), destination, false);
}

std::unique_ptr<QSSaveAsDialog>
QKSaveAsPDFDialogImpFactory::CreateScriptDialog(QSSPDocument& document, const std::string& title,
                                                const std::string& proposedName) {
    return std::make_unique<QKSaveScriptAsPDFDialog>(document, title, proposedName);
}

std::unique_ptr<QSSaveAsDialog>
QKSaveAsPDFDialogImpFactory::CreateTextDialog(QSRTDocument& document, const std::string& title,
                                              const std::string& proposedName) {
    return std::make_unique<QKSaveTextAsPDFDialog>(document, title, proposedName);
}
