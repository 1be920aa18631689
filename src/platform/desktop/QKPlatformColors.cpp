/*
 * Takes the highlight from the application's current palette at each call, caching nothing.
 */
#include "platform/desktop/QKPlatformColors.h"

#include "text/qt/QKStyleBridge.h"

#include <QGuiApplication>
#include <QPalette>

QSColor QKPlatformColors::GetSelectedTextBackgroundColor() const {
    return QKFromQColor(QGuiApplication::palette().color(QPalette::Highlight));
}
