// The writers and the writer markups of a script document that tracks changes: Ann is writer 1
// and Ben writer 2.
#pragma once

#include "core/documents/QSWriterManager.h"
#include "script/document/QSWriterMarkups.h"
#include "xml/paragraphs/QSXMLChangeTracking.h"

struct TrackedWriters {
    TrackedWriters() {
        writers.AddWriter(QSWriter("Ann", QSColor(65535, 0, 0), "ann-id"));
        writers.AddWriter(QSWriter("Ben", QSColor(0, 0, 65535), "ben-id"));
    }

    QSWriterManager writers;
    QSWriterMarkups markups;
    QSXMLChangeTracking tracking{markups, writers};
};
