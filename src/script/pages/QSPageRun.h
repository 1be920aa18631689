// One locked page of a script: where it begins, its place in the numbering and its label.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <cstdint>
#include <string>

class QSPageRun : public QSStreamObject {
public:
    // The start of a run that is being removed.
    static constexpr int32_t kRemoved = -1;
    // The level of a run made by locking and not numbered yet.
    static constexpr int32_t kUnnumbered = -1;

    QSPageRun() = default;
    QSPageRun(int32_t start, int32_t ordinal, int32_t level, std::string label)
        : mStart(start), mLevel(level), mOrdinal(ordinal), mLabel(std::move(label)) {}
    QSPageRun(const QSPageRun&) = default;
    QSPageRun& operator=(const QSPageRun&) = default;

    // The start, ordinal, level and label; the counts kept in memory are not stored.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // The stored fields are equal.
    bool HasSameStoredForm(const QSPageRun& other) const {
        return mStart == other.mStart && mLevel == other.mLevel && mOrdinal == other.mOrdinal &&
               mLabel == other.mLabel;
    }

    // The text offset at which the page begins, or kRemoved.
    int32_t mStart = 0;
    // 0 for a page with a plain number; n for an A-page that follows a page of level n - 1.
    int32_t mLevel = 0;
    // Level 0: the zero-based page number. An A-page: its zero-based place in its group.
    int32_t mOrdinal = 0;
    // As frozen at locking or typed by the user; empty while it is computed.
    std::string mLabel;
    // How many locked plain pages vanished after this one.
    int64_t mRemovedAfter = 0;
    // The revision set the page belongs to; -1 for none.
    int32_t mRevisionID = -1;
};
