/*
 * Keeps the one current writer, built from the preferences on first request, and tells observers
 * when it is replaced.
 */
#include "core/QSWriter.h"

#include "core/QSAbstractSingleton.h"
#include "core/QSNotification.h"
#include "core/QSNotificationCenter.h"
#include "core/QSPreference.h"
#include "core/QSPreferencesFactory.h"
#include "core/QSUUID.h"

#include <memory>

namespace {

// Holds null until GetCurrentWriter fills it; code that dereferences it must call that first.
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
    // Name and colour already hold their defaults, the platform's user name and the default
    // colour, before the stored values are read over them.
    preference.GetString(QSPreferenceKeys::kWriterName, name);
    preference.GetColor(QSPreferenceKeys::kWriterColor, color);
    preference.GetString(QSPreferenceKeys::kWriterID, id);
    if (id.empty()) {
        id = QSUUIDTools::ToString(QSUUIDTools::Generate());
        // Stored at once, so that later runs find this identifier instead of generating another.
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
    // GetCurrentWriter also creates the writer on a first call, which the dereference below relies
    // on. The message must be built before the assignment, while the old values are still there.
    // Assigning into the existing object keeps references handed out earlier valid.
    QSWriterResetMessage message(GetCurrentWriter(), writer);
    *CurrentWriter() = writer;
    // Sent after the assignment, so an observer that asks for the current writer gets the new one.
    QSNotificationCenter::Instance().DispatchNotification(QSNotification(&message, nullptr));
}

QSColor QSWriter::GetDefaultColor() {
    return QSColor(0, 0, 0xFFFF);
}
