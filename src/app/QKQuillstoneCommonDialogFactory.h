// The desktop's common dialogs: the font window over the script view's selection, scene
// numbers, MORE and CONT'D marks and elements; the font panel over the selection of any other
// text; the script's print dialog; the plain save and open panels and the busy window, each on
// the active window.
#pragma once

#include "app/QSHeadlessCommonDialogFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QKFontPanel;
class QSFontDesc;
class QSSaveAsDialog;
class QSFontDialogDataSource;

class QKQuillstoneCommonDialogFactory : public QSHeadlessCommonDialogFactory {
public:
    // With the Qt font dialog as its font panel.
    QKQuillstoneCommonDialogFactory();
    explicit QKQuillstoneCommonDialogFactory(std::unique_ptr<QKFontPanel> fontPanel);
    ~QKQuillstoneCommonDialogFactory() override;

    // The font window for the script text focused; for any other writable text the font panel,
    // preset to the selection's font, whose choice is one undo step. False when cancelled, or
    // without a focused writable text.
    bool ShowFontDialog() override;
    // The font window for the active document with the row of the identifier and, for a row of
    // the caller's own value, its description. Identifier 2 away from the script text becomes
    // 1: only that text's selection can be edited.
    bool ShowFontDialog(uint64_t identifier, QSFontDesc* desc);
    bool ShowFontDialog(std::shared_ptr<QSFontDialogDataSource> dataSource);
    // The script's print dialog with its own tab for a script, the plain one for any other
    // document.
    std::unique_ptr<QSPrintDialog> CreatePrintDialog(QSDocument& document) override;

    using QSCommonDialogFactory::CreateChooseDialog;
    using QSCommonDialogFactory::CreateGenericSaveAsDialog;
    std::unique_ptr<QSGenericSaveAsDialog>
    CreateGenericSaveAsDialog(const std::string& defaultName) override;
    std::unique_ptr<QSChooseDialog> CreateChooseDialog(const std::string& title,
                                                       const std::string& prompt,
                                                       const std::vector<std::string>& fileTypes)
        override;
    std::unique_ptr<QSIndeterminateProgressDlg>
    CreateIndeterminateProgressDlg(const std::string& title, const std::string& actionText,
                                   std::int32_t showCancel, bool modal) override;
    // The save panel with its format pop-up, over the active window.
    std::unique_ptr<QSSaveAsDialog>
    CreateSaveAsDialog(QSDocument& document, const std::vector<std::string>& formatNames,
                       const std::vector<std::string>& extensions, const std::string& title,
                       const std::string& proposedName) override;

private:
    std::unique_ptr<QKFontPanel> mFontPanel;
};
