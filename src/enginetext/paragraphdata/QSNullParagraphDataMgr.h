// The paragraph data manager of a text that keeps no paragraph data: it holds no runs and
// answers none.
#pragma once

#include "enginetext/text/QSAbstractParagraphDataMgr.h"

class QSNullParagraphDataMgr : public QSAbstractParagraphDataMgr {
public:
    void UpdateArray(int, const QSPositionSpec&) override {}
    int GetRunIndexAt(const QSPositionSpec&, bool) override { return 0; }
    void InsertRunCopy(const QSAbstractParagraphRun&, int) override {}
    QSAbstractParagraphRun* InsertRunAt(const QSPositionSpec&) override { return nullptr; }
    QSAbstractParagraphRun* FindRunAt(const QSPositionSpec&) override { return nullptr; }
    std::vector<QSAbstractParagraphRun*> GetRunsInRange(const QSGenericRange<int>&) override {
        return {};
    }
    QSAbstractParagraphRun* GetRunAt(int) override { return nullptr; }
};
