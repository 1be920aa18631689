/*
 * Copies the two printing preferences into the options dialog, runs it, and copies the boxes back
 * after OK. Without a factory, or when the factory makes no dialog, the preferences stay as they
 * are.
 */
#include "formatassistant/QSFormatAssistantOptions.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "printing/QSFormatAssistantFactory.h"

void ShowFormatAssistantOptions() {
    QSFormatAssistantFactory* factory = QSAbstractSingleton<QSFormatAssistantFactory>::Instance();
    if (factory == nullptr)
        return;
    const std::unique_ptr<QSFormatAssistantOptionsDialogImp> dialog =
        factory->CreateOptionsDialog();
    if (!dialog)
        return;
    dialog->SetScanBeforePrinting(QSPrintingPrefs::GetRunFormatAssistant());
    dialog->SetAlwaysAskBeforePrinting(QSPrintingPrefs::GetAskRunFormatAssistant());
    // Any result but kOK leaves before the first setter, so the two preferences are stored
    // together or not at all.
    if (dialog->Run() != QSFormatAssistantOptionsDialogImp::kOK)
        return;
    QSPrintingPrefs::SetRunFormatAssistant(dialog->GetScanBeforePrinting());
    QSPrintingPrefs::SetAskRunFormatAssistant(dialog->GetAlwaysAskBeforePrinting());
}
