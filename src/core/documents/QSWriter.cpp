#include "core/documents/QSWriter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSUUID.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <memory>

namespace {

// The fewest bytes a stored writer takes: two empty strings' lengths and three components.
constexpr int kSmallestStoredWriter = 4 + 3 * 4 + 4;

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
    // Without preferences nobody is known to be working: the holder stays empty, so that
    // Instance() answers null as it promises and The() names the missing writer.
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() == nullptr)
        return nullptr;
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

void QSWriter::SetCurrentWriter(const std::string& name, const QSColor& color) {
    QSWriter& current = GetCurrentWriter();
    const QSWriter oldWriter = current;
    const QSWriter newWriter(name, color, oldWriter.GetID());
    QSPreference preference;
    preference.SetString(QSPreferenceKeys::kWriterName, name);
    preference.SetColor(QSPreferenceKeys::kWriterColor, color);
    // The same object is filled again, so that a caller holding the current writer sees the
    // new one instead of a deleted object.
    current = MakeWriterFromPreferences();
    QSWriterResetMessage message(oldWriter, newWriter);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}

QSColor QSWriter::GetDefaultColor() {
    return QSColor(25443, 42919, 61423);
}

QSOStream& operator<<(QSOStream& stream, const QSWriter& writer) {
    stream.WriteString(writer.GetName());
    writer.GetColor().WriteToStream(stream);
    return stream.WriteString(writer.GetID());
}

QSIStream& operator>>(QSIStream& stream, QSWriter& writer) {
    std::string name = writer.GetName();
    QSColor color = writer.GetColor();
    std::string id = writer.GetID();
    stream.ReadString(name);
    color.ReadFromStream(stream);
    stream.ReadString(id);
    writer.SetName(name);
    writer.SetColor(color);
    writer.SetID(id);
    return stream;
}

QSOStream& operator<<(QSOStream& stream, const std::vector<QSWriter>& writers) {
    stream.WriteInt32(static_cast<int32_t>(writers.size()));
    for (const QSWriter& writer : writers)
        stream << writer;
    return stream;
}

QSIStream& operator>>(QSIStream& stream, std::vector<QSWriter>& writers) {
    int32_t count = 0;
    stream.ReadInt32(count);
    // A count from a clipboard or a peer is checked before anything is made for it.
    stream.CheckCount(count, kSmallestStoredWriter);
    writers.reserve(writers.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        QSWriter writer;
        stream >> writer;
        writers.push_back(std::move(writer));
    }
    return stream;
}
