// The Format Assistant's options about printing, edited through the options dialog that the
// installed QSFormatAssistantFactory makes.
#pragma once

// Edits the two printing preferences of the Format Assistant in the options dialog: both are
// stored when the writer confirms it, neither when the writer cancels.
void ShowFormatAssistantOptions();
