/*
 * Guards Export with two checks in a fixed order: an empty extension returns quietly, even without
 * a name, and only then does an empty name throw.
 */
#include "formats/QSSaveAsFormatImp.h"

#include "core/base/QSException.h"

void QSSaveAsFormatImp::Save(QSDocument& document, const QSFileSpec& destination, bool flag) {
    const std::string extension = GetExtension();
    if (extension.empty())
        return;
    if (GetFormatName().empty())
        throw QSException("The format of the extension '" + extension +
                              "' has no name, so nothing was saved: its text is missing",
                          0);
    Export(document, destination, flag);
}
