#include "core/documents/QSWriter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSUUID.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"

#include <memory>

namespace {

std::unique_ptr<QSWriter>& CurrentWriter() {
    static std::unique_ptr<QSWriter> sCurrent;
    return sCurrent;
}

QSWriter MakeWriterFromPreferences() {
    std::string name =
        QSInstalledService<QSPreferencesFactory>("preferences factory").GetUserFullName();
    QSColor color = QSWriter::GetDefaultColor();
    std::string id;
    QSPreference preference;
    preference.GetString(QSPreferenceKeys::kWriterName, name);
    preference.GetColor(QSPreferenceKeys::kWriterColor, color);
    preference.GetString(QSPreferenceKeys::kWriterID, id);
    if (id.empty()) {
        id = QSUUIDTools::ToString(QSUUIDTools::Generate());
        preference.SetString(QSPreferenceKeys::kWriterID, id);
    }
    return QSWriter(std::move(name), color, std::move(id));
}

} // namespace

QSWriter& QSWriter::GetCurrentWriter() {
    std::unique_ptr<QSWriter>& current = CurrentWriter();
    if (!current)
        current = std::make_unique<QSWriter>(MakeWriterFromPreferences());
    return *current;
}

void QSWriter::ResetCurrentWriter(const QSWriter& writer) {
    QSWriterResetMessage message(GetCurrentWriter(), writer);
    *CurrentWriter() = writer;
    QSNotificationCenter::Instance().DispatchNotification(QSNotification(&message, nullptr));
}

void QSWriter::ForgetCurrentWriter() {
    CurrentWriter().reset();
}

QSColor QSWriter::GetDefaultColor() {
    return QSColor(0, 0, 0xFFFF);
}
