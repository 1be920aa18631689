// The check of the number of backups the preferences keep of each script.
#pragma once

// Answers true when minimum <= value <= maximum; otherwise tells the user the range in an alert
// and answers false.
bool QSValidateBackupsCount(int value, int minimum, int maximum);
