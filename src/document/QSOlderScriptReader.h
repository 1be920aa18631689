// How the script document reaches the reader of older binary script and template files,
// which lies above it: the formats library installs it in
// QSAbstractSingleton<QSOlderScriptReader> at start-up.
#pragma once

class QSIStream;
class QSSPDocument;

class QSOlderScriptReader {
public:
    virtual ~QSOlderScriptReader() = default;

    // Whether the stream holds a file of the older layout. Both leave the stream where its
    // own rewind puts it.
    virtual bool CanRead(QSIStream& stream) = 0;
    // A damaged record ends the read with a beep, and the document keeps what came before it;
    // the read counts as damaged in QSRozavReadState.
    virtual void Read(QSIStream& stream, QSSPDocument& document) = 0;
};
