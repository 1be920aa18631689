// The reports' answer to a script document's report command: the report's dialog, through the
// installed report factory.
#pragma once

#include "document/QSReportRunner.h"

class QSReportCommandRunner : public QSReportRunner {
public:
    void RunReport(int command, QSSPDocument& document) override;
    bool HasReport(int command) const override;
};
