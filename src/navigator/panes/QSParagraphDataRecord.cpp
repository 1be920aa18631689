#include "navigator/panes/QSParagraphDataRecord.h"

#include <cstring>

namespace {

// Positions within mFields, which starts one byte into the record.
constexpr std::size_t kScenePosition = 3;
constexpr std::size_t kOffsetPosition = 7;

std::int32_t Read(const QSSceneTableRow& row, std::size_t position) {
    std::int32_t value = 0;
    std::memcpy(&value, row.mFields.data() + position, sizeof value);
    return value;
}

void Write(QSSceneTableRow& row, std::size_t position, std::int32_t value) {
    std::memcpy(row.mFields.data() + position, &value, sizeof value);
}

} // namespace

namespace QSParagraphDataRecord {

std::int32_t GetSceneIndex(const QSSceneTableRow& row) {
    return Read(row, kScenePosition);
}

std::int32_t GetTextOffset(const QSSceneTableRow& row) {
    return Read(row, kOffsetPosition);
}

void SetSceneIndex(QSSceneTableRow& row, std::int32_t scene) {
    Write(row, kScenePosition, scene);
}

void SetTextOffset(QSSceneTableRow& row, std::int32_t offset) {
    Write(row, kOffsetPosition, offset);
}

} // namespace QSParagraphDataRecord
