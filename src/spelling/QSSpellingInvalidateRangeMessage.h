// Asks the automatic spelling checker of a text to check a range again.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/notify/QSMessage.h"

#include <cstdint>
#include <string>

class QSSpellCheck;

inline constexpr const char* kQSInvalidateRangeNotification = "Invalidate Range";

// Posted with the text as subject; the document range with count 0 asks for everything.
class QSSpellingInvalidateRangeMessage : public QSMessage {
public:
    QSSpellingInvalidateRangeMessage(QSSpellCheck* manager, QSGenericRange<int> range,
                                     int32_t count)
        : mManager(manager), mRange(range), mCount(count) {}

    std::string GetName() const override { return kQSInvalidateRangeNotification; }

    QSSpellCheck* GetManager() const { return mManager; }
    const QSGenericRange<int>& GetRange() const { return mRange; }
    int32_t GetCount() const { return mCount; }

private:
    QSSpellCheck* mManager; // not owned
    QSGenericRange<int> mRange;
    int32_t mCount;
};
