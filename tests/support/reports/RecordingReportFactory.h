// A report factory for tests: it records the dialogs asked for and the kinds of report document,
// and makes no document, so that a report asked for ends there.
#pragma once

#include "reports/generators/QSReportFactory.h"
#include "support/core/ScopedFake.h"

#include <string>
#include <vector>

namespace qs::test {

class RecordingReportFactory : public QSReportFactory {
public:
    void ShowReportDialog(int command, QSWindow*, QSSPDocument&) override {
        mDialogs.push_back(command);
    }
    bool HasReportDialog(int) const override { return true; }
    ReportDocument NewTextDocument() override {
        mDocuments.emplace_back("text");
        return {};
    }
    ReportDocument NewScriptDocument() override {
        mDocuments.emplace_back("script");
        return {};
    }

    std::vector<int> mDialogs;
    std::vector<std::string> mDocuments;
};

using ScopedRecordingReportFactory = ScopedFake<QSReportFactory, RecordingReportFactory>;

} // namespace qs::test
