// The messages through which an operation drives every open progress display.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/notify/QSMessage.h"

#include <cstdint>
#include <string>

namespace QSProgressMessages {

inline constexpr const char* kStartProgress = "Start Progress";
inline constexpr const char* kIncrementProgress = "Increment Progress";
// Posted by name alone: it carries nothing.
inline constexpr const char* kStopProgress = "Stop Progress";

class QSStartProgressMessage : public QSMessage {
public:
    QSStartProgressMessage(std::string caption, const QSGenericRange<int>& range)
        : mCaption(std::move(caption)), mRange(range) {}
    std::string GetName() const override { return kStartProgress; }
    std::string GetCaption() const { return mCaption; }
    const QSGenericRange<int>& GetRange() const { return mRange; }

private:
    std::string mCaption;
    QSGenericRange<int> mRange;
};

class QSIncrementProgressMessage : public QSMessage {
public:
    // An empty caption keeps the one shown.
    explicit QSIncrementProgressMessage(int step, std::string caption = std::string())
        : mCaption(std::move(caption)), mStep(step) {}
    std::string GetName() const override { return kIncrementProgress; }
    std::string GetCaption() const { return mCaption; }
    int GetStep() const { return mStep; }

private:
    std::string mCaption;
    std::int32_t mStep;
};

} // namespace QSProgressMessages
