// One tab stop of a paragraph: a position in the unit of paragraph indents and an alignment.
#pragma once

#include <cstdint>

class QSTabstop {
public:
    enum Kind { kLeft = 1, kCenter = 2, kRight = 3, kDecimal = 4 };

    QSTabstop(int position, int kind, bool flag) : mPosition(position), mKind(kind), mFlag(flag) {}

    int32_t GetPosition() const { return mPosition; }
    void SetPosition(int32_t position) { mPosition = position; }
    int32_t GetKind() const { return mKind; }
    void SetKind(int32_t kind) { mKind = kind; }
    bool GetFlag() const { return mFlag; }
    void SetFlag(bool flag) { mFlag = flag; }

private:
    int32_t mPosition;
    int32_t mKind;
    bool mFlag;
};
