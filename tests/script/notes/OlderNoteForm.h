// A note in the stream form of version 11 and before: no identifier after the class tag.
#pragma once

#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "enginetext/text/QSRozavText.h"
#include "script/notes/QSScriptNote.h"

#include <string>

namespace qs::test {

class OlderNoteForm : public QSStreamObject {
public:
    explicit OlderNoteForm(std::string title) : mTitle(std::move(title)) {}

    void Read(QSIStream&) override {}
    void Write(QSOStream& stream) const override {
        stream.WriteString(QSScriptNote::kClassTag);
        QSRozavText body(nullptr, nullptr, nullptr, false);
        stream.WriteObject(body);
        QSColor(10, 20, 30).WriteToStream(stream);
        stream.WriteString("Props");
        stream.WriteString(mTitle);
        stream.WriteInt32(3);
        stream.WriteInt32('*');
    }

private:
    std::string mTitle;
};

} // namespace qs::test
