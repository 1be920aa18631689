// The writing of one document's text to an output stream in a foreign format, run in bounded
// steps under a progress window. The kinds differ in what one step writes.
#pragma once

#include "core/events/QSIncrementalActionTaker.h"

#include <cstdint>
#include <memory>
#include <string>

class QSDocument;
class QSMemObject;
class QSMultiPageText;
class QSOStream;

// What the platform document needs of an export: bytes in memory, or the export run.
class QSCoreExportObject {
public:
    virtual ~QSCoreExportObject() = default;
    // Runs the export; the bytes of the memory the stream wrote go to *bytes and their count is
    // answered (null and 0 without a stream or memory).
    virtual int ExportToData(const char** bytes) = 0;
    virtual unsigned DoExport() = 0;
};

class QSExportObject : public QSCoreExportObject, public QSIncrementalActionTaker {
public:
    // The file kind of the scheduling export, the one kind that keeps dual dialogues embedded.
    static constexpr int32_t kSchedulingFileKind = 23;

    // A script text's dual dialogues become consecutive paragraphs for the export's lifetime,
    // except for the scheduling kind. The stream is owned; the memory, which the stream writes
    // into, is not.
    QSExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream, QSMemObject* memory,
                   std::string name, int32_t fileKind);
    ~QSExportObject() override;
    QSExportObject(const QSExportObject&) = delete;
    QSExportObject& operator=(const QSExportObject&) = delete;

    int ExportToData(const char** bytes) override;
    // Steps the export to its end under a progress window captioned with the name; answers 0.
    unsigned DoExport() override;
    // The text length, or 0 without a text.
    int GetActionCount() override;

    const std::string& GetName() const { return mName; }
    int32_t GetFileKind() const { return mFileKind; }

    // The name the document shows, without its extension: what an export calls the script.
    static std::string GetDocumentTitle(const QSDocument& document);

protected:
    // One step from the position, which it advances; true while steps remain.
    virtual bool DoIncrementalAction(int& position) = 0;

    // Null when the document's text is not a paged text.
    QSMultiPageText* GetText() const { return mText; }
    QSOStream& GetStream() const { return *mStream; }

private:
    bool DoTakeAction(int& progress) override;
    void OnStopped() override {}
    bool ExpandsDualDialogues() const;

    QSMultiPageText* mText;
    std::unique_ptr<QSOStream> mStream;
    QSMemObject* mMemory;
    std::string mName;
    int32_t mFileKind;
};
