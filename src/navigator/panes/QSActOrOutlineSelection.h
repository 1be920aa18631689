// Whether the writer's selection in a pane touches an act or outline paragraph, which the scene
// panes leave alone.
#pragma once

class QSDisplayPane;

// False without a script pane.
bool SelectionHoldsActOrOutline(QSDisplayPane* pane);
