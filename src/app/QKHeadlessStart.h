// The start of a run without windows: the command-line conversion.
#pragma once

// Called before the Qt application is made. Chooses Qt's offscreen platform whatever
// QT_QPA_PLATFORM says, so that no display is needed or touched; fixes the seed of Qt's hash
// tables, whose order decides the order of the fonts in a PDF, so that the same script converts
// to the same bytes at every run; and keeps Qt's own debug messages and warnings (about a
// missing runtime folder, say, which a conversion never uses) off standard error, which belongs
// to the program's own lines; Qt's critical and fatal messages are written as such a line, and
// a fatal one ends the program with the status of a failure. It also keeps the large blocks
// of printing in the heap between pages.
void QKPrepareHeadlessPlatform();

// Called once the Qt application exists. Installs the platform services with preferences kept
// in memory, since a conversion reads and writes none of the user's settings, then the headless
// dialogs, which write to standard error, and the headless application object. With
// SOURCE_DATE_EPOCH set, the wall clock stands at that time, so that the dates printed in a
// document agree with the date of the PDF file. A failure raises QSException: "A problem was
// encountered while starting Quillstone: " and its cause.
void QKStartHeadless();
