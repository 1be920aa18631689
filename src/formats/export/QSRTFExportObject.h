// The whole text as one RTF document, in one step: a scrap of the text turned into RTF by the
// installed writer, the same RTF a copy puts on the clipboard. A script's paragraphs carry the
// names of their elements; a rich text's carry none.
#pragma once

#include "formats/export/QSExportObject.h"

class QSRTFExportObject : public QSExportObject {
public:
    static constexpr int32_t kFileKind = 19;

    QSRTFExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream,
                      QSMemObject* memory, std::string name);

    int GetActionCount() override { return 1; }

protected:
    // Raises QSException, having written nothing, without an installed writer or when the writer
    // makes nothing of the text.
    bool DoIncrementalAction(int& position) override;
};
