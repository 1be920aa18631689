#include "core/ui/QSWindow.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

namespace {
// A plain static: the counter of window identifiers, which are compared only with each other.
// Windows are made on the main thread only.
int32_t sNextWindowId = 1;
} // namespace

QSWindow::QSWindow() : mWindowId(sNextWindowId++) {}

void QSWindow::Read(QSIStream& stream) {
    QSWindowState state;
    stream.ReadObject(state);
    RestoreState(state);
}

void QSWindow::Write(QSOStream& stream) const {
    stream.WriteObject(GetState());
}

void QSWindow::RestoreState(const QSWindowState& state) {
    if (!state.IsValid())
        return;
    SetFrame(state.GetFrame());
    SetWindowState(state.GetWindowState());
}
