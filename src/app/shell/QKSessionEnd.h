// The end of the desktop session as the program meets it: the session manager's request to
// commit data, and the SIGTERM or SIGHUP that ends the program at a logout or shutdown.
#pragma once

class QKDocumentController;
class QGuiApplication;

namespace QKSessionEnd {

// From now on the session manager's commit-data request asks about each modified document as
// the quit does (Cancel cancels the session's end; without leave to ask, recovery copies are
// written instead), and SIGTERM and SIGHUP (unless ignored when the program started) write a
// recovery copy of each modified document, then end the program as the signal would have:
// through the handler they displaced, when there was one. Once per run, on the main thread.
void Catch(QGuiApplication& application, QKDocumentController& documents);

// Puts the signals' handlers back in front of any installed since (the usage analytics' when
// the writer changes consent), which then follow them.
void CatchAgain();

} // namespace QKSessionEnd
