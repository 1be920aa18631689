// What the tracked changes of a text are written and read through: the writer markups of the
// script and the writer list of its document. Only the texts of a script document that has its
// script have one; every other text keeps and writes no tracked changes.
#pragma once

class QSWriterManager;
class QSWriterMarkups;

struct QSXMLChangeTracking {
    QSWriterMarkups& mMarkups;
    QSWriterManager& mWriters;
};
