// The script-note report's settings: the note types and fields it leaves out, and its order.
// Loaded from the preferences store when made, stored back when destroyed.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "reports/prefs/QSReportPrefs.h"

#include <string>
#include <vector>

class QSScriptNoteReportPrefs : public QSStreamObject, public QSReportPrefs {
public:
    static constexpr const char* kScriptOrder = "Script Order";

    QSScriptNoteReportPrefs();
    ~QSScriptNoteReportPrefs() override;

    // The element preferences go three times: stored records hold three copies, and the last
    // one read is the one that stays.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // Names of the note types left out; a note without a type counts as "None".
    const std::vector<std::string>& GetNoteTypes() const { return mNoteTypes; }
    void SetNoteTypes(const std::vector<std::string>& value) { mNoteTypes = value; }
    // Names of the fields left out ("Title", "Type", ...).
    const std::vector<std::string>& GetFields() const { return mFields; }
    void SetFields(const std::vector<std::string>& value) { mFields = value; }
    const std::string& GetSortBy() const { return mSortBy; }
    void SetSortBy(const std::string& value) { mSortBy = value; }

private:
    std::vector<std::string> mNoteTypes;
    std::vector<std::string> mFields;
    std::string mSortBy = kScriptOrder;
};
