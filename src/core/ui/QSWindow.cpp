#include "core/ui/QSWindow.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

namespace {
int32_t sNextWindowId = 1; // windows are made on the main thread only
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
