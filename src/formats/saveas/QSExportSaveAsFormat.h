// A save-as format written by an export object: its extension, the numbered text of its name
// and the type identifier it asks the export-object factory for.
#pragma once

#include "formats/QSSaveAsFormatImp.h"

#include <string>

class QSExportSaveAsFormat : public QSSaveAsFormatImp {
public:
    QSExportSaveAsFormat(std::string extension, unsigned nameResource,
                         std::string typeIdentifier);

    std::string GetExtension() const override { return mExtension; }
    std::string GetFormatName() const override;
    const std::string& GetTypeIdentifier() const { return mTypeIdentifier; }

    // Writes the whole export into memory, then replaces the destination in one rename: a
    // failure midway leaves the old file as it was and raises QSException. The progress
    // caption names the folder that receives the file.
    void Export(QSDocument& document, const QSFileSpec& destination, bool flag) override;

private:
    std::string mExtension;
    unsigned mNameResource;
    std::string mTypeIdentifier;
};

class QSTextOnlyFormat : public QSExportSaveAsFormat {
public:
    QSTextOnlyFormat();
};

class QSTextOnlyWithLayoutFormat : public QSExportSaveAsFormat {
public:
    QSTextOnlyWithLayoutFormat();
};

class QSAvidScriptBasedEditingFormat : public QSExportSaveAsFormat {
public:
    QSAvidScriptBasedEditingFormat();
};

class QSHTMLDocumentFormat : public QSExportSaveAsFormat {
public:
    QSHTMLDocumentFormat();
};

class QSTabDelimitBasedEditingFormat : public QSExportSaveAsFormat {
public:
    QSTabDelimitBasedEditingFormat();
};

class QSFileConverterFormat : public QSExportSaveAsFormat {
public:
    QSFileConverterFormat();
};

class QSRichTextFormat : public QSExportSaveAsFormat {
public:
    QSRichTextFormat();
};

class QSSchedExportFormat : public QSExportSaveAsFormat {
public:
    QSSchedExportFormat();
};
