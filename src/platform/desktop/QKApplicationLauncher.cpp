#include "platform/desktop/QKApplicationLauncher.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void QKApplicationLauncher::OpenWithDefaultApplication(const std::string& url) {
    // The core escaped everything a URL may not hold: the text is taken as it stands.
    const QUrl target(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
                      QUrl::StrictMode);
    if (target.isValid())
        QDesktopServices::openUrl(target);
}
