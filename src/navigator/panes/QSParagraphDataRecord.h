// The scene index (kind 0) and text offset (kinds 1 to 4) of a scene-table row record.
#pragma once

#include "core/notify/QSSceneTableRow.h"

#include <cstdint>

namespace QSParagraphDataRecord {

std::int32_t GetSceneIndex(const QSSceneTableRow& row);
std::int32_t GetTextOffset(const QSSceneTableRow& row);
void SetSceneIndex(QSSceneTableRow& row, std::int32_t scene);
void SetTextOffset(QSSceneTableRow& row, std::int32_t offset);

} // namespace QSParagraphDataRecord
