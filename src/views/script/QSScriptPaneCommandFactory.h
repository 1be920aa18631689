// The command factories of script panes: the display-mode commands join the text pane's own,
// and the read-only form disables the display-mode choices and every edit.
#pragma once

#include "editing/commands/QSTextPaneCommandFactory.h"

class QSScriptPaneCommandFactory : public QSTextPaneCommandFactory {
public:
    // Page view (7102), speed view (50308), normal view (50309 and 7101), the next and previous
    // revised text (2205, 2206) and the script's paste; the rest as a text pane makes them.
    QSCommand MakeCommand(int32_t id, QSEditingPane& pane) override;
};

class QSSecureScriptPaneCommandFactory : public QSScriptPaneCommandFactory {
public:
    // The display-mode commands show the current mode checked and none can be chosen; cut,
    // copy, paste, delete, toggling dual dialogue and inserting a non-speaking character are
    // disabled; the rest as a script pane makes them.
    QSCommand MakeCommand(int32_t id, QSEditingPane& pane) override;
};
