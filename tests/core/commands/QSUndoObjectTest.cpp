#include "core/commands/QSUndoObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An undo object whose own undo is a line in the log.
class LoggedUndo : public QSUndoObject {
public:
    explicit LoggedUndo(std::vector<std::string>& log) : mLog(log) {}

protected:
    void PerformOwnUndo(QSUndoObject&) override { mLog.push_back("own undo"); }

private:
    std::vector<std::string>& mLog;
};

} // namespace

TEST(QSUndoObject, AHandlerDecidesWhenTheOwnUndoRunsWithoutRunningItselfAgain) {
    std::vector<std::string> log;
    QSUndoObject redo;

    LoggedUndo plain(log);
    plain.PerformUndo(redo);
    EXPECT_EQ(log, (std::vector<std::string>{"own undo"}));

    log.clear();
    LoggedUndo wrapped(log);
    wrapped.SetUndoHandler([&log](QSUndoObject& undo, QSUndoObject& next) {
        log.push_back("before");
        undo.PerformUndo(next);
        log.push_back("after");
    });
    wrapped.PerformUndo(redo);
    wrapped.PerformUndo(redo);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "own undo", "after", "before", "own undo",
                                             "after"}));

    // A handler that fails leaves the object ready to run it again; one that never calls
    // PerformUndo undoes nothing of the object's own.
    log.clear();
    LoggedUndo failing(log);
    failing.SetUndoHandler([](QSUndoObject&, QSUndoObject&) { throw std::runtime_error("no"); });
    EXPECT_THROW(failing.PerformUndo(redo), std::runtime_error);
    EXPECT_THROW(failing.PerformUndo(redo), std::runtime_error);
    LoggedUndo skipped(log);
    skipped.SetUndoHandler([](QSUndoObject&, QSUndoObject&) {});
    skipped.PerformUndo(redo);
    EXPECT_TRUE(log.empty());
}
