/*
 * Runs a module's function and turns an exception that leaves it into a line on standard error and
 * kQSExitFailure; the function's own status passes through unchanged.
 */
#include "app/QKEntryRun.h"

#include "app/QSCommandLine.h"
#include "app/QSMessageLine.h"
#include "core/base/QSException.h"
#include "core/base/QSMainThread.h"

#include <exception>
#include <iostream>
#include <string>

int QKRunEntry(int (*run)(int argc, char** argv), int argc, char** argv) {
    QSRecordMainThread();
    try {
        return run(argc, argv);
    } catch (const QSAssert& failure) {
        // Handlers are tried in the order written, so the one that prints a place stands before
        // the general ones.
        QSWriteMessageLine(std::cerr, failure.GetMessage() + " (" + failure.GetFile() + ", line " +
                                          std::to_string(failure.GetLine()) + ")");
    } catch (const QSException& failure) {
        QSWriteMessageLine(std::cerr, failure.GetMessage());
    } catch (const std::exception& failure) {
        QSWriteMessageLine(std::cerr, failure.what());
    } catch (...) {
        QSWriteMessageLine(std::cerr, "an unknown error has occurred");
    }
    return kQSExitFailure;
}
