#include "core/documents/QSWriter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSUUID.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"

#include <memory>

namespace {

QSWriter MakeWriterFromPreferences() {
    std::string name = QSAbstractSingleton<QSPreferencesFactory>::The().GetUserFullName();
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

std::unique_ptr<QSWriter> QSSingletonCreator<QSWriter>::Create() {
    return std::make_unique<QSWriter>(MakeWriterFromPreferences());
}

QSWriter& QSWriter::GetCurrentWriter() {
    return QSAbstractSingleton<QSWriter>::The();
}

void QSWriter::ResetCurrentWriter(const QSWriter& writer) {
    QSWriter& current = GetCurrentWriter();
    QSWriterResetMessage message(current, writer);
    current = writer;
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}

QSColor QSWriter::GetDefaultColor() {
    return QSColor(0, 0, 0xFFFF);
}
