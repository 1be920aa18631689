// While tag mode is on, tagged text is drawn on screen in the look of its tag's category: the
// category's valid style bits and colours over the run's own. Printing and PDF export keep the
// run's own look.
#pragma once

class QSSPText;
struct style_info;

// The script's own runs and those of its dual-dialogue columns: the tag numbers are the
// script's in both.
void TagDrawnRun(QSSPText& script, style_info& style);
