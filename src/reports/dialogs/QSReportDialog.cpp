/*
 * Drives a report dialog from its settings to the finished report, with the controls and the
 * settings object supplied by derived classes through virtual methods.
 */
#include "reports/dialogs/QSReportDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "reports/generators/QSReportFactory.h"
#include "reports/prefs/QSReportPrefs.h"
#include "text/formats/QSFontTable.h"

QSReportDialog::QSReportDialog(int command, QSSPDocument& document)
    : mCommand(command), mDocument(document) {}

void QSReportDialog::DoReport() {
    // GenerateReport is given the settings and not the controls, so saving has to come first.
    SaveDialog();
    const std::shared_ptr<QSReportPrefs> prefs = GetPrefs();
    QSAbstractSingleton<QSReportFactory>::The().GenerateReport(mDocument, mCommand, prefs.get());
}

void QSReportDialog::FillFontCombo() {
    const QSFontTable& fonts = QSFontTable::The();
    for (int index = 0; index < fonts.GetCount(); ++index)
        AddFontItem(fonts.GetItem(index)->mFamilyName);
    // The items must be in the pop-up before one can be selected.
    SelectFontItem(GetPrefs()->GetFontName());
}

// A report in a font without a name would show in no font at all.
void QSReportDialog::SaveFont() {
    const std::string font = GetSelectedFont();
    if (!font.empty())
        GetPrefs()->SetFontName(font);
}
