/*
 * Turns bytes from disk or memory into a checked XML tree and wraps that tree in the document
 * class its root asks for. A file is loaded by ReadChecked, which hands its bytes to ParseChecked;
 * text enters at ParseChecked directly, and both routes end in CreateFromXML. The yes-or-no
 * queries run the same checks and then drop the tree, so each call costs a whole read and parse. A
 * refusal travels as a null pointer, with a reason beside it. Writing starts from
 * CreateForDocument, which parses nothing and chooses by run-time type.
 */
#include "xml/documents/QSXMLDocumentFactory.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/files/QSFile.h"
#include "document/QSRozavDocument.h"
#include "document/QSSPDocument.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/documents/QSSPXMLDocument.h"
#include "xml/documents/QSTextXMLDocument.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <cstring>

namespace {

// A null why means that the caller wants only the yes or no. Reasons are worded to follow a
// caller's prefix, as in "cannot open 'a': it is empty".
void Refuse(std::string* why, const std::string& reason) {
    if (why != nullptr)
        *why = reason;
}

// Whether the type names a kind of document this program reads.
bool IsKnownType(const std::string& type) {
    return type == "Script" || type == "Text";
}

// The reason a parsed tree is no document of the program; empty when it is one.
std::string CheckRoot(QSXML& xml) {
    // The root's name is tested first, so that a foreign XML file is refused for its root element
    // and not for lacking attributes it never had.
    if (xml.GetName() != "Quillstone")
        return "its root element is \"" + xml.GetName() + "\", not \"Quillstone\"";
    const std::string type = xml.GetAttribute("DocumentType");
    if (!IsKnownType(type))
        return "its document type \"" + type + "\" is neither \"Script\" nor \"Text\"";
    // The number is tested but the attribute's own text is quoted, so a "Version" of "abc" is
    // reported as "abc" and not as the integer it was read as.
    if (!QSXMLDocument::IsValidVersion(xml.GetIntAttribute("Version")))
        return "its \"Version\" \"" + xml.GetAttribute("Version") +
               "\" is not a number of 1 or more";
    return std::string();
}

// A refused file or text arrives here as a null tree and counts as not having the type.
bool HasType(const std::shared_ptr<QSXML>& xml, const char* type) {
    return xml != nullptr && xml->GetAttribute("DocumentType") == type;
}

} // namespace

QSXMLDocumentFactory& QSXMLDocumentFactory::The() {
    return QSAbstractSingleton<QSXMLDocumentFactory>::The();
}

std::unique_ptr<QSXMLDocument> QSXMLDocumentFactory::CreateForDocument(QSDocument* document) {
    // The script test comes first: a script that also is a QSRozavDocument would otherwise get the
    // text form. A null document fails both casts and gives null.
    if (auto* script = dynamic_cast<QSSPDocument*>(document))
        return std::make_unique<QSSPXMLDocument>(script);
    if (auto* rozav = dynamic_cast<QSRozavDocument*>(document))
        return std::make_unique<QSTextXMLDocument>(rozav);
    return nullptr;
}

std::unique_ptr<QSXMLDocument> QSXMLDocumentFactory::CreateFromFile(const QSFile& file,
                                                                    std::string* why) {
    // Whichever stage refuses fills in why; on success why is left as the caller passed it.
    std::shared_ptr<QSXML> xml = ReadChecked(file, why);
    return xml != nullptr ? CreateFromXML(std::move(xml), why) : nullptr;
}

std::unique_ptr<QSXMLDocument> QSXMLDocumentFactory::CreateFromText(const std::string& bytes,
                                                                    std::string* why) {
    std::shared_ptr<QSXML> xml = ParseChecked(bytes, why);
    return xml != nullptr ? CreateFromXML(std::move(xml), why) : nullptr;
}

std::shared_ptr<QSXML> QSXMLDocumentFactory::ReadChecked(const QSFile& file, std::string* why) {
    std::string bytes;
    try {
        // Tested before the stream is made, since merely opening a pipe can wait for a writer.
        if (!file.IsFile()) {
            Refuse(why, file.Exists() ? "it is not a regular file" : "it does not exist");
            return nullptr;
        }
        QSFileStream stream(file, QSFileStream::kReadMode);
        if (stream.GetOpenError() != 0) {
            Refuse(why, std::strerror(stream.GetOpenError()));
            return nullptr;
        }
        bytes.resize(static_cast<size_t>(stream.Size()));
        if (stream.Read(bytes.data(), stream.Size()) != stream.Size()) {
            Refuse(why, "it changed while it was read");
            return nullptr;
        }
    } catch (const std::exception& error) {
        // Failures such as running out of memory for the bytes become a reason too, which keeps
        // the promise that nothing is thrown.
        Refuse(why, error.what());
        return nullptr;
    }
    // The stream has gone out of scope here, so the file is no longer held by it while the bytes
    // are parsed.
    return ParseChecked(bytes, why);
}

std::shared_ptr<QSXML> QSXMLDocumentFactory::ParseChecked(const std::string& bytes,
                                                          std::string* why) {
    if (bytes.empty()) {
        Refuse(why, "it is empty");
        return nullptr;
    }
    // Write takes its length as an int. A size of 2147483648 would turn negative in the cast
    // below, so anything above 2147483647 is refused first.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        Refuse(why, "it is too large");
        return nullptr;
    }
    try {
        QSMemObject memory(0, 256);
        memory.Write(bytes.data(), static_cast<int>(bytes.size()));
        std::shared_ptr<QSXML> xml = QSXMLFactory::Instance()->CreateForReading();
        if (!xml->Parse(memory)) {
            const QSXMLParseError& error = xml->GetParseError();
            // The nesting message completes the sentence "its elements are ...", while other parse
            // errors stand after a colon and also give the column.
            if (error.nestedTooDeep)
                Refuse(why, "its elements are " + error.message + " at line " +
                                std::to_string(error.line));
            else
                Refuse(why, "it is not XML: " + error.message + " (line " +
                                std::to_string(error.line) + ", column " +
                                std::to_string(error.column) + ")");
            return nullptr;
        }
        // Must run while the cursor is still on the root, where Parse leaves it; the tree is
        // returned in that position for CreateFromXML.
        const std::string wrong = CheckRoot(*xml);
        if (!wrong.empty()) {
            Refuse(why, wrong);
            return nullptr;
        }
        return xml;
    } catch (const std::exception& error) {
        Refuse(why, error.what());
        return nullptr;
    }
}

std::unique_ptr<QSXMLDocument> QSXMLDocumentFactory::CreateFromXML(std::shared_ptr<QSXML> xml,
                                                                   std::string* why) {
    // Callers can bring a tree of their own, so null and an unknown type are handled here although
    // ParseChecked has already ruled them out for files and text.
    if (xml == nullptr) {
        Refuse(why, "there is no XML tree");
        return nullptr;
    }
    std::unique_ptr<QSXMLDocument> document;
    try {
        const std::string type = xml->GetAttribute("DocumentType");
        if (type == "Text") {
            // The pointer is copied, not moved, because the "Template" attribute is read from the
            // same tree after the branches.
            document = std::make_unique<QSTextXMLDocument>(xml);
        } else if (type == "Script") {
            document = std::make_unique<QSSPXMLDocument>(xml);
        } else {
            Refuse(why, "its document type \"" + type + "\" is neither \"Script\" nor \"Text\"");
            return nullptr;
        }
        document->SetTemplate(QSXMLUtils::BoolFromText(xml->GetAttribute("Template"), false));
    } catch (const std::exception& error) {
        Refuse(why, error.what());
        return nullptr;
    }
    return document;
}

bool QSXMLDocumentFactory::IsDocumentFile(const QSFile& file) {
    return ReadChecked(file, nullptr) != nullptr;
}

bool QSXMLDocumentFactory::IsTemplateFile(const QSFile& file) {
    // A file that is refused is simply no template; the caller can't tell it from a document
    // without the mark.
    const std::shared_ptr<QSXML> xml = ReadChecked(file, nullptr);
    return xml != nullptr && QSXMLUtils::BoolFromText(xml->GetAttribute("Template"), false);
}

bool QSXMLDocumentFactory::IsScriptFile(const QSFile& file) {
    return HasType(ReadChecked(file, nullptr), "Script");
}

bool QSXMLDocumentFactory::IsScriptText(const std::string& bytes) {
    return HasType(ParseChecked(bytes, nullptr), "Script");
}

bool QSXMLDocumentFactory::IsTextFile(const QSFile& file) {
    return HasType(ReadChecked(file, nullptr), "Text");
}

bool QSXMLDocumentFactory::IsTextText(const std::string& bytes) {
    return HasType(ParseChecked(bytes, nullptr), "Text");
}
