// The services only the program's windows use, installed after the services of every run.
#pragma once

// The platform's context menus and notices, the export and PDF save-as dialogs, the font menu's
// source, the pane commands, the popovers of tracked changes and links, the Ruru Rired panes,
// and the outline and index-card views.
void QKInstallDesktopServices();
