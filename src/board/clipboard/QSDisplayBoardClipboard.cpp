#include "board/model/QSDisplayBoard.h"

void QSDisplayBoard::Cut() {}

void QSDisplayBoard::Copy() {}

void QSDisplayBoard::Paste(const QSGenericPoint<int>& point) { (void)point; }
