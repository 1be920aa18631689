// The file-converter format: a header ("FCF2", version 1, three zeros), then one record per
// paragraph ("FTXT", the byte count that follows, the element code, the paragraph's UTF-8 text
// with its return), all numbers 32-bit big-endian.
#pragma once

#include "formats/export/QSExportObject.h"

#include <cstdint>

class QSFileConverterExportObject : public QSExportObject {
public:
    static constexpr int32_t kFileKind = 18;
    static constexpr int32_t kSignature = 0x46434632; // "FCF2"
    static constexpr int32_t kVersion = 1;
    static constexpr int32_t kTextTag = 0x46545854; // "FTXT"

    // The stream writes binary numbers; it is not a text stream.
    QSFileConverterExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream,
                                QSMemObject* memory, std::string name);

    // The code of an element type in the file, and back: 0 for a type the format has no code
    // for; general for a code it has no type for.
    static int32_t CodeOfElement(int32_t type);
    static int32_t ElementOfCode(int32_t code);

    // The header, then one position per unit of the text.
    int GetActionCount() override;

protected:
    bool DoIncrementalAction(int& position) override;

private:
    void WriteHeader();
};
