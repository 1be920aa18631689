// The desktop's common dialogs: the font window over the script view's selection, scene
// numbers, MORE and CONT'D marks and elements; the font panel over the selection of any other
// text; the work that would show a progress window goes on without one.
#pragma once

#include "app/QSHeadlessCommonDialogFactory.h"

#include <cstdint>
#include <memory>

class QSFontDesc;
class QSFontDialogDataSource;

class QKQuillstoneCommonDialogFactory : public QSHeadlessCommonDialogFactory {
public:
    // The font window for the script text focused; for any other writable text the font panel,
    // preset to the selection's font, whose choice is one undo step. False when cancelled, or
    // without a focused writable text.
    bool ShowFontDialog() override;
    // The font window for the active document with the row of the identifier and, for a row of
    // the caller's own value, its description. Identifier 2 away from the script text becomes
    // 1: only that text's selection can be edited.
    bool ShowFontDialog(uint64_t identifier, QSFontDesc* desc);
    bool ShowFontDialog(std::shared_ptr<QSFontDialogDataSource> dataSource);
};
