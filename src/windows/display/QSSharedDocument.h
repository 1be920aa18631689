// Whether the writer works in the script of a running collaboration session, which the
// session's writers share: the navigator's tables and the window's panel commands that would
// change it for everyone stay closed.
#pragma once

// False without a display manager or a collaboration factory.
bool QSIsActiveDocumentShared();
