// Styled text from a character-set detection: each detected run becomes a run whose
// description sets only the font name, and a run of no set changes nothing.
#pragma once

#include "core/strings/QSCharsetDetector.h"
#include "text/formats/QSAttributedString.h"

QSAttributedString QSMakeAttributedString(const QSCharsetResult& detected);
