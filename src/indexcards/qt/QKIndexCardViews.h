// The index cards as a pane of a script window.
#pragma once

// The maker of the index cards' panes, registered with the script windows' pane view factory.
void QKInstallIndexCardViews();
