// A scope during which the platform may show its wait cursor.
#pragma once

#include <cstdint>

// The platform's wait-cursor hook; the platform layer installs it into
// QSAbstractSingleton<QSWaitCursorImp>. Without one the hook does nothing.
class QSWaitCursorImp {
public:
    virtual ~QSWaitCursorImp() = default;
    virtual void SetWaitCursor(int32_t kind) = 0;
};

void QSSetWaitCursor(int32_t kind);

// Calls the hook with 0 when it is made and again when it ends.
class QSWaitCursor {
public:
    QSWaitCursor() { QSSetWaitCursor(0); }
    virtual ~QSWaitCursor() { QSSetWaitCursor(0); }

    QSWaitCursor(const QSWaitCursor&) = delete;
    QSWaitCursor& operator=(const QSWaitCursor&) = delete;
};
