/*
 * Passes the character report's settings through the preferences store as one record, whose layout
 * is the sequence of calls that Read and Write share.
 */
#include "reports/prefs/QSCharacterReportPrefs.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

QSCharacterReportPrefs::QSCharacterReportPrefs() {
    Load(*this, QSPrefsDataKeys::kCharacterReport);
}

QSCharacterReportPrefs::~QSCharacterReportPrefs() {
    // Store has to be called here and not in a base destructor, where Write would no longer reach
    // this class.
    Store(*this, QSPrefsDataKeys::kCharacterReport);
}

void QSCharacterReportPrefs::Read(QSIStream& stream) {
    stream.ReadObject(mElementPrefs);
    stream.ReadBool(mIncludeSceneHeadings).ReadBool(mIncludeDialogue).ReadBool(mIncludeArcBeats);
    // The name comes last in the record, though the class declares it first.
    stream.ReadString(mCharacterName);
}

void QSCharacterReportPrefs::Write(QSOStream& stream) const {
    stream.WriteObject(mElementPrefs);
    stream.WriteBool(mIncludeSceneHeadings).WriteBool(mIncludeDialogue).WriteBool(mIncludeArcBeats);
    stream.WriteString(mCharacterName);
}
