// One drawing pass of an engine record: while it lives the record's drawing flag is set, so that
// carets, highlights and pages may be drawn, and notifications posted meanwhile are dropped.
#pragma once

#include "core/notify/QSNotificationCenter.h"
#include "engine/memory/PgEngineMemory.h"

#include <memory>

class QSRozavDrawingGuard {
public:
    [[nodiscard]] static std::unique_ptr<QSRozavDrawingGuard> Make(mem_reference record);
    ~QSRozavDrawingGuard();
    QSRozavDrawingGuard(const QSRozavDrawingGuard&) = delete;
    QSRozavDrawingGuard& operator=(const QSRozavDrawingGuard&) = delete;

private:
    explicit QSRozavDrawingGuard(mem_reference record);

    QSNotificationFilterScope mQuiet;
    mem_reference mRecord;
};
