// Remembers one dual dialogue of the script text by its offset while every dual dialogue is
// expanded into plain paragraphs, so that they can be put back where they were.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <cstdint>

class QSDualDialogueObject : public QSStreamObject {
public:
    QSDualDialogueObject() = default;
    explicit QSDualDialogueObject(int32_t offset) : mOffset(offset) {}
    QSDualDialogueObject(const QSDualDialogueObject&) = default;
    QSDualDialogueObject& operator=(const QSDualDialogueObject&) = default;

    int32_t GetOffset() const { return mOffset; }
    void SetOffset(int32_t offset) { mOffset = offset; }

    // The offset as one 32-bit integer.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    int32_t mOffset = 0;
};
