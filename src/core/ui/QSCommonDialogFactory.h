// The platform's maker of the program's common dialogs, installed in its QSAbstractSingleton
// holder at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSChooseDialog;
class QSDocument;
class QSGenericSaveAsDialog;
class QSIndeterminateProgressDlg;
class QSPrintDialog;
class QSSaveAsDialog;

class QSCommonDialogFactory {
public:
    virtual ~QSCommonDialogFactory() = default;

    // Runs the program's font dialog for the active document (the script elements' set when the
    // active pane shows script text); the dialog applies its own changes. True when the user
    // confirmed it.
    virtual bool ShowFontDialog() = 0;

    virtual std::unique_ptr<QSIndeterminateProgressDlg>
    CreateIndeterminateProgressDlg(const std::string& title, const std::string& actionText,
                                   std::int32_t showCancel, bool modal) = 0;

    // A plain save panel proposing the name; with an extension, the name ends with "." and it
    // (QSGenericSaveAsDialog::DefaultNameWithExtension). Null where no panel can be shown.
    virtual std::unique_ptr<QSGenericSaveAsDialog>
    CreateGenericSaveAsDialog(const std::string& defaultName);
    std::unique_ptr<QSGenericSaveAsDialog> CreateGenericSaveAsDialog(const std::string& defaultName,
                                                                     const std::string& extension);
    // An open panel of one file with the title and the default button's text; without file
    // types it offers scripts and templates. Null where no panel can be shown.
    virtual std::unique_ptr<QSChooseDialog>
    CreateChooseDialog(const std::string& title, const std::string& prompt,
                       const std::vector<std::string>& fileTypes);
    std::unique_ptr<QSChooseDialog> CreateChooseDialog(const std::string& title,
                                                       const std::string& prompt);

    // The save panel of the document in one of the formats (the names and extensions pair up),
    // which saves the document in the chosen one; an empty title keeps the panel's own, an
    // empty proposed name proposes the document's title. Null where no panel can be shown.
    virtual std::unique_ptr<QSSaveAsDialog>
    CreateSaveAsDialog(QSDocument& document, const std::vector<std::string>& formatNames,
                       const std::vector<std::string>& extensions, const std::string& title,
                       const std::string& proposedName);

    // The print dialog for the document: the script's own for a script, the plain one for any
    // other. Null where no print panel can be shown, and then nothing is printed.
    virtual std::unique_ptr<QSPrintDialog> CreatePrintDialog(QSDocument& document);
    // The plain print dialog, for printing that belongs to no document (outlines, cards); null
    // where no print panel can be shown.
    virtual std::unique_ptr<QSPrintDialog> CreateGenericPrintDialog();
};
