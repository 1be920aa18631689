/*
 * Ties the script report's settings to the object's lifetime through the kScriptReport record. The
 * stream calls carry no field names, so Read and Write must keep the same fields in the same
 * order.
 */
#include "reports/prefs/QSScriptReportPrefs.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectList.h"

QSScriptReportPrefs::QSScriptReportPrefs() {
    Load(*this, QSPrefsDataKeys::kScriptReport);
}

QSScriptReportPrefs::~QSScriptReportPrefs() {
    Store(*this, QSPrefsDataKeys::kScriptReport);
}

void QSScriptReportPrefs::Read(QSIStream& stream) {
    stream.ReadObject(mElementPrefs);
    stream.ReadInt32(mReportFormat);
    QSStreamObjectList<QSElement> elements(&mElements.GetElements());
    stream.ReadObject(elements);
    stream.ReadBool(mAltDialogue);
}

void QSScriptReportPrefs::Write(QSOStream& stream) const {
    stream.WriteObject(mElementPrefs);
    stream.WriteInt32(mReportFormat);
    // Read shows that the list adapter takes a list it can fill, which a const method cannot offer
    // from mElements, so it gets a local copy.
    QSElementList::Elements copy = mElements.GetElements();
    stream.WriteObject(QSStreamObjectList<QSElement>(&copy));
    stream.WriteBool(mAltDialogue);
}
