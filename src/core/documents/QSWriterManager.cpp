#include "core/documents/QSWriterManager.h"

#include "core/documents/QSChangeTracker.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"

#include <algorithm>

namespace {

// The tracking state of a tracker whose tracking is suspended.
constexpr uint8_t kTrackingSuspended = 2;

} // namespace

QSWriterManager::QSWriterManager(QSChangeTracker* changeTracker)
    : mChangeTracker(changeTracker), mObserver(*this) {
    QSNotificationCenter::The().AddObserver(&mObserver, kQSWriterResetNotification, nullptr);
}

QSWriterManager::~QSWriterManager() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(&mObserver, "");
}

QSWriter& QSWriterManager::GetWriter(int16_t number) {
    // A plain static: the stand-in for a number outside the list, which no test replaces.
    static QSWriter sEmptyWriter;
    return IsNumberInList(number) ? mWriters[static_cast<size_t>(number - 1)] : sEmptyWriter;
}

int16_t QSWriterManager::GetCurrentWriterIndex() const {
    if (mChangeTracker && mChangeTracker->GetTrackingState() == kTrackingSuspended)
        return 0;
    if (auto delegate = mDelegate.lock()) {
        const int16_t number = delegate->GetCurrentWriterIndex();
        if (number != -1)
            return number;
    }
    return FindWriterIndex(QSWriter::GetCurrentWriter().GetID());
}

int16_t QSWriterManager::FindWriterIndex(const std::string& id) const {
    auto found = std::find_if(mWriters.begin(), mWriters.end(),
                              [&](const QSWriter& writer) { return writer.GetID() == id; });
    return found == mWriters.end() ? -1 : static_cast<int16_t>(found - mWriters.begin() + 1);
}

void QSWriterManager::AddWriter(const QSWriter& writer) {
    if (std::find(mWriters.begin(), mWriters.end(), writer) == mWriters.end())
        mWriters.push_back(writer);
}

void QSWriterManager::SetWriterAt(int16_t number, const QSWriter& writer) {
    if (IsNumberInList(number))
        mWriters[static_cast<size_t>(number - 1)] = writer;
}

void QSWriterManager::ReplaceWithCurrentWriter(int16_t number) {
    if (number == 0)
        number = GetCurrentWriterIndex();
    SetWriterAt(number, QSWriter::GetCurrentWriter());
}

void QSWriterManager::NotificationObserver::Notify(const QSNotification& notification) {
    const auto* message = dynamic_cast<const QSWriterResetMessage*>(notification.GetMessage());
    if (message == nullptr)
        return;
    mOwner.ReplaceWithCurrentWriter(mOwner.FindWriterIndex(message->GetOldWriter().GetID()));
}
