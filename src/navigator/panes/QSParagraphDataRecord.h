// The scene index and text offset inside a scene-table row record, laid out as the record's
// C form has them: the kind byte, three bytes of padding, the 32-bit scene index (kind 0) and
// the 32-bit text offset (kinds 1 to 4), in the machine's byte order.
#pragma once

#include "core/notify/QSSceneTableRow.h"

#include <cstdint>

namespace QSParagraphDataRecord {

std::int32_t GetSceneIndex(const QSSceneTableRow& row);
std::int32_t GetTextOffset(const QSSceneTableRow& row);
void SetSceneIndex(QSSceneTableRow& row, std::int32_t scene);
void SetTextOffset(QSSceneTableRow& row, std::int32_t offset);

} // namespace QSParagraphDataRecord
