// The base of every importer: it reads one input stream into one text, step by step under a
// progress window. An import succeeded exactly when it consumed its whole stream; an importer
// that meets data it cannot read stops early, and its caller throws the new document away.
#pragma once

#include "core/events/QSIncrementalActionTaker.h"

#include <string>

class QSIStream;
class QSRozavText;

class QSImportObject : public QSIncrementalActionTaker {
public:
    // Neither the text nor the stream is owned; both outlive the import. The source name, the
    // file's name or empty, follows the progress caption.
    QSImportObject(QSRozavText* target, QSIStream* input, std::string sourceName);
    ~QSImportObject() override = default;
    QSImportObject(const QSImportObject&) = delete;
    QSImportObject& operator=(const QSImportObject&) = delete;

    // Runs every step, under a progress window when asked, between "document is being opened"
    // and "document has finished opening", which is posted also when a step throws. Always 0: the
    // stream says whether it succeeded. A step's exception passes through, after the progress
    // window has closed. The window's Cancel button stops the import at its next step.
    int Import(bool showProgress);
    // Whether the stream was read to its end.
    bool ConsumedInput() const;
    // Whether the writer stopped the import with the progress window's Cancel button.
    bool WasCancelled() const { return mCancelled; }

protected:
    QSRozavText* GetTarget() const { return mTarget; }
    QSIStream& GetInput() const { return *mInput; }
    const std::string& GetSourceName() const { return mSourceName; }

    // Importers have nothing to undo when stopped: the stream position tells the caller.
    void OnStopped() override {}

private:
    QSRozavText* mTarget;
    QSIStream* mInput;
    std::string mSourceName;
    bool mCancelled = false;
};
