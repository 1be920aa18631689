/*
 * Carries one document between its object and the XML tree of its file. The base handles the root
 * element, the version check and the output, while subclasses fill in or read the rest through
 * SaveDocument and ReadDocument. A save runs WriteRoot, then SaveDocument, then Serialise, in that
 * order, because the sections are written below the root that WriteRoot has just made. Reading
 * starts with the cursor on the root of a parsed tree.
 */
#include "xml/documents/QSXMLDocument.h"

#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/documents/QSDocument.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSDialogFactory.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <optional>

namespace {
constexpr const char* kRootName = "Quillstone";
// A document of a few hundred pages serialises into about this much; the buffer grows by as
// much again when it must.
constexpr int kSerialisationBuffer = 1048576;
} // namespace

QSXMLDocument::QSXMLDocument(std::shared_ptr<QSXML> xml) : mXML(std::move(xml)) {}

QSXMLDocument::QSXMLDocument(QSDocument* document)
    : mDocument(document), mXML(QSXMLFactory::Instance()->Create()) {}

// The destructor is pure virtual in the class, yet the destructors of subclasses call it, so it
// needs this body.
QSXMLDocument::~QSXMLDocument() = default;

int QSXMLDocument::GetVersion() const {
    return mXML->GetIntAttribute("Version");
}

int QSXMLDocument::GetCurrentVersion() {
    return QSXMLUtils::kCurrentDocumentVersion;
}

// Without a document the template mark is written as false.
void QSXMLDocument::WriteRoot() {
    mXML->CreateDocument(kRootName);
    mXML->SetAttribute("Version", GetCurrentVersion());
    mXML->SetAttribute("DocumentType", GetDocumentType());
    mXML->SetAttribute("Template",
                       QSXMLUtils::BoolToText(mDocument != nullptr && mDocument->IsTemplate()));
}

// The document must not be null. The mark is taken first, while the cursor is still on the root,
// because ReadDocument moves it.
void QSXMLDocument::Read(QSDocument* document) {
    mDocument = document;
    mDocument->SetFromTemplate(QSXMLUtils::BoolFromText(mXML->GetAttribute("Template"), false));
    ReadDocument();
}

void QSXMLDocument::ReadChecked(QSDocument* document) {
    const int version = GetVersion();
    if (version > GetCurrentVersion()) {
        const QSDialogType warning(std::make_unique<QSDialogTypeImp>(0));
        QSAbstractSingleton<QSDialogFactory>::The().Alert(
            "This document was written by a newer version of Quillstone.",
            "Some of its content may not be shown, and saving it may lose that content.", 0,
            warning, nullptr, std::string(), std::string());
    }
    // Held in the function's scope so that it lasts through Read and ends with it, even when
    // reading throws. A file without a version gives -1 and so counts as older.
    std::optional<StLegacyColorConversion> converting;
    if (version < GetCurrentVersion())
        converting.emplace(true);
    Read(document);
}

std::string QSXMLDocument::Serialise() {
    QSMemObject buffer(kSerialisationBuffer, kSerialisationBuffer);
    {
        // The stream's block ends before the buffer is read, so that anything the stream still
        // writes on closing is included.
        QSOStream stream(&buffer);
        mXML->Write(stream);
    }
    return std::string(buffer.GetData(), static_cast<size_t>(buffer.GetLength()));
}

// Only a failure to serialise becomes an empty string; in SaveToString, an exception from
// SaveDocument still reaches the caller.
std::string QSXMLDocument::ToString() {
    try {
        return Serialise();
    } catch (const std::exception&) {
        return std::string();
    }
}

std::string QSXMLDocument::SaveToString() {
    WriteRoot();
    SaveDocument();
    return ToString();
}

void QSXMLDocument::SaveToFile(const QSFile& file) {
    WriteRoot();
    SaveDocument();
    const std::string path = file.GetSpec().GetPath();
    // Serialised before the file is opened, so a tree that cannot be written throws while the file
    // is still untouched. It calls Serialise and not ToString to keep the reason for the failure.
    const std::string text = Serialise();
    if (text.empty())
        throw QSFileException("cannot save '" + path + "': the document wrote nothing");
    QSFileStream stream(file, QSFileStream::kWriteMode);
    if (stream.GetOpenError() != 0)
        throw QSFileException("open for writing", path, stream.GetOpenError());
    stream.Write(text.data(), static_cast<int>(text.size()));
    stream.Commit();
    // Reached only when no step above threw, so a failed save leaves the document marked as
    // modified.
    if (mDocument != nullptr)
        mDocument->SetModified(false);
}
