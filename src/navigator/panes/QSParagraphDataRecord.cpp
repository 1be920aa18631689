/*
 * Reads and writes two fields of a scene-table row: the scene index in mIndex, cast to 32 bits,
 * and the text offset in mStart.
 */
#include "navigator/panes/QSParagraphDataRecord.h"

namespace QSParagraphDataRecord {

std::int32_t GetSceneIndex(const QSSceneTableRow& row) {
    return static_cast<std::int32_t>(row.mIndex);
}

std::int32_t GetTextOffset(const QSSceneTableRow& row) {
    return row.mStart;
}

void SetSceneIndex(QSSceneTableRow& row, std::int32_t scene) {
    row.mIndex = scene;
}

void SetTextOffset(QSSceneTableRow& row, std::int32_t offset) {
    row.mStart = offset;
}

} // namespace QSParagraphDataRecord
