// Readable forms of the geometry values, for diagnostics.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"

#include <string>

// Each writes its form into text, replacing what was there, and ends it with a newline when
// asked: "Pos: x,y; Dim: width,height", "X,Y: x,y" and "START,END: start,end".
void QSDebugText(const QSGenericRect<int>& rect, std::string& text, bool newline);
void QSDebugText(const QSGenericPoint<int>& point, std::string& text, bool newline);
void QSDebugText(const QSGenericRange<int>& range, std::string& text, bool newline);
