// The colour panel of the notes' custom colour entry: the installed colour picker, run from
// the note's colour. A chosen "None" is black, since every note has a colour.
#pragma once

#include "core/prefs/QSColor.h"

// False when the writer cancelled or no picker is installed; out is then left alone.
bool QKPickNoteColor(const QSColor& start, QSColor& out);
