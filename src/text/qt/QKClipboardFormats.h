// How the program's clipboard types are named among the desktop's MIME formats, and the data of
// the drop being handled, which the program's drag board reads while the drop lasts. Both the
// clipboard and the views that drag and drop use them.
#pragma once

#include "core/base/QSFourCharCode.h"

#include <QString>

class QMimeData;

// Plain text and RTF are the standard formats, the file-list type the desktop's list of URLs,
// any other type its own text.
QString QKClipboardFormatOf(const QSFourCharCode& type);

// For its lifetime the drag board reads the drop's data; scopes do not nest. Main thread only.
class QKDropScope {
public:
    explicit QKDropScope(const QMimeData& data);
    ~QKDropScope();
    QKDropScope(const QKDropScope&) = delete;
    QKDropScope& operator=(const QKDropScope&) = delete;

    // The data of the drop being handled, or null outside a drop.
    static const QMimeData* Current();

private:
    const QMimeData* mPrevious;
};
