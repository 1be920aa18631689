/*
 * Reads and writes a window state through one shared field list, so both directions keep the same
 * order: frame, window state, visibility.
 */
#include "core/ui/QSWindowState.h"

#include "core/streams/QSStreamFields.h"

template <typename Coder, typename Self>
void QSWindowState::CodeFields(const Coder& coder, Self& self) {
    coder.Rect(self.mFrame);
    coder.Int32(self.mWindowState);
    coder.Bool(self.mVisible);
}

void QSWindowState::Read(QSIStream& stream) {
    CodeFields(QSStreamFieldReader(stream), *this);
}

void QSWindowState::Write(QSOStream& stream) const {
    CodeFields(QSStreamFieldWriter(stream), *this);
}
