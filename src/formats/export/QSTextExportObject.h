// Plain text: the characters of the text in chunks of at most 1024 units, curly quotes
// straightened and every line end written as return, line feed.
#pragma once

#include "formats/export/QSExportObject.h"

#include <string>

class QSTextExportObject : public QSExportObject {
public:
    static constexpr int kChunkLength = 1024;
    static constexpr int32_t kFileKind = 20;

    QSTextExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream,
                       QSMemObject* memory, std::string name);

protected:
    bool DoIncrementalAction(int& position) override;
};
