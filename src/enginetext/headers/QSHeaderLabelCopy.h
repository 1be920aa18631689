// A header or footer copied character by character holds each of its dynamic labels as the
// label's two plain units; this puts a label of the same kind back in their place.
#pragma once

class QSRozavText;

// The copy holds the source's characters at the same offsets. Without undo, quietly.
void QSCopyHeaderLabels(QSRozavText& source, QSRozavText& copy);
