/*
 * Stores the script-note report's settings as one record in which the element preferences stand
 * before each of three parts: note types, fields and sort order.
 */
#include "reports/prefs/QSScriptNoteReportPrefs.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"

QSScriptNoteReportPrefs::QSScriptNoteReportPrefs() {
    Load(*this, QSPrefsDataKeys::kScriptNoteReport);
}

QSScriptNoteReportPrefs::~QSScriptNoteReportPrefs() {
    Store(*this, QSPrefsDataKeys::kScriptNoteReport);
}

void QSScriptNoteReportPrefs::Read(QSIStream& stream) {
    stream.ReadObject(mElementPrefs);
    QSStreamObjectVector<std::string> noteTypes(&mNoteTypes);
    stream.ReadObject(noteTypes);
    // Has to be read even though the next copy replaces it: without it the fields would be read
    // from the wrong place in the stream.
    stream.ReadObject(mElementPrefs);
    QSStreamObjectVector<std::string> fields(&mFields);
    stream.ReadObject(fields);
    stream.ReadObject(mElementPrefs);
    stream.ReadString(mSortBy);
}

void QSScriptNoteReportPrefs::Write(QSOStream& stream) const {
    // The wrapper is given a pointer to a non-const vector, which the members cannot supply inside
    // a const method, so copies are written.
    std::vector<std::string> noteTypes = mNoteTypes;
    std::vector<std::string> fields = mFields;
    stream.WriteObject(mElementPrefs);
    stream.WriteObject(QSStreamObjectVector<std::string>(&noteTypes));
    stream.WriteObject(mElementPrefs);
    stream.WriteObject(QSStreamObjectVector<std::string>(&fields));
    stream.WriteObject(mElementPrefs);
    stream.WriteString(mSortBy);
}
