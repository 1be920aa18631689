/*
 * Builds the fixed list of display modes on the first call and hands out the same list afterwards.
 */
#include "revisions/QSRevisionsDisplayModes.h"

const std::vector<QSRevisionsDisplayMode>& GetRevisionsDisplayModes() {
    // Since an entry's position is its value, "Collated Script" is 1 and "None" is 4; inserting or
    // reordering entries would change what existing values mean.
    static const std::vector<QSRevisionsDisplayMode> modes = {
        {"From Active Revision Set Only",
         "Marks and styles show from the active revision set only."},
        {"Collated Script",
         "Individual pages show marks and styles from their highest value revision set."},
        {"From All Revision Sets", "Marks and styles from all revision sets show."},
        {"From All Revision Sets After and Including Latest Full Draft",
         "The latest \"full draft\" set acts as a new baseline for the script. \nAll marks and "
         "styles will show from that baseline on."},
        {"None", "Marks and styles are hidden."},
    };
    return modes;
}
