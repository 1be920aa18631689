#include "app/shell/QKQuillstoneApplication.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"

#include <QColor>

namespace {
QPalette NightPalette() {
    QPalette palette;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 30);
    const QColor text(220, 220, 220);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Highlight, QColor(38, 79, 120));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    return palette;
}
} // namespace

QKQuillstoneApplication::QKQuillstoneApplication(int& argc, char** argv)
    : QApplication(argc, argv), mDayPalette(palette()) {
    setQuitOnLastWindowClosed(false);
}

QKQuillstoneApplication::~QKQuillstoneApplication() {
    if (mObserving)
        QSNotificationCenter::Instance().RemoveObserver(this, {});
}

void QKQuillstoneApplication::ObserveThemes() {
    QSNotificationCenter::Instance().AddObserver(this, QSNotificationNames::kThemeChanged,
                                                 nullptr);
    mObserving = true;
    ApplyTheme();
}

void QKQuillstoneApplication::Notify(const QSNotification& notification) {
    if (notification.GetName() == QSNotificationNames::kThemeChanged)
        ApplyTheme();
}

void QKQuillstoneApplication::ApplyTheme() {
    setPalette(QSAppPrefs::Instance().IsNightMode() ? NightPalette() : mDayPalette);
}

void QKQuillstoneApplication::openDocument() {
    mDocumentController.RunOpenDocumentPanel();
}

void QKQuillstoneApplication::terminate() {
    if (mDocumentController.ReviewChangesBeforeQuitting())
        exit(0);
}
