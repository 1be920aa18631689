/*
 * Runs the modal font window over a local font description, whose address the data source gets, so
 * that the choice confirmed with OK is read from it and returned by value as a plain QSFontSpec.
 */
#include "dialogs/qt/fonts/QKFontButton.h"

#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "dialogs/qt/fonts/QKFontDialog.h"
#include "text/formats/QSFontDesc.h"

#include <utility>

std::optional<QSFontSpec> QKChooseFont(std::shared_ptr<QSDocument> document, uint64_t identifier,
                                       const QSFontSpec& font, QWidget* parent) {
    if (!document)
        return std::nullopt;
    QSFontDesc chosen(font);
    QKFontDialog dialog(
        std::make_shared<QSFontDialogDataSource>(std::move(document), identifier, &chosen, nullptr),
        parent);
    if (!dialog.DoFontDialog())
        return std::nullopt;
    return static_cast<const QSFontSpec&>(chosen);
}
