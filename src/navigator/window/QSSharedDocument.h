// Whether the navigator shows the script of a running collaboration session, whose tables and
// charts are the session's to change.
#pragma once

// False without a display manager or a collaboration factory.
bool QSIsActiveDocumentShared();
