// The first object of the binary document streams: who wrote the file, whether it is a
// template, which kind of document follows, and the versions by which a reader decides whether
// it can read it.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "core/strings/QSString.h"

#include <cstdint>

// Stored as plain fields, big-endian: the company and the product as a byte count and raw bytes,
// the template flag as an int16 (any value but 0 is true), then the kind, the version and the
// lowest reader version as int32.
class QSDocumentHeader : public QSStreamObject {
public:
    static constexpr int32_t kNoKind = 0;
    static constexpr int32_t kScriptKind = 1;
    static constexpr int32_t kRichTextKind = 2;
    static constexpr const char* kCompany = "Tavernell Production Software, LLC.";

    // Empty texts and numbers 0 until the header is read or given its defaults.
    explicit QSDocumentHeader(bool isTemplate) : mTemplate(isTemplate) {}

    // A field that lies past the end of the stream or of the header's frame keeps its value; a
    // text longer than the stream raises "Corrupted file".
    void Read(QSIStream& stream) override;
    // Always writes the writer's own identity, the class's defaults: only the template flag
    // comes from the header.
    void Write(QSOStream& stream) const override;
    // Company, product, kind and versions become the class's defaults; the flag stays.
    void SetDefaults();

    const QSString& GetCompany() const { return mIdentity.mCompany; }
    const QSString& GetProduct() const { return mIdentity.mProduct; }
    bool IsTemplate() const { return mTemplate; }
    int32_t GetKind() const { return mIdentity.mKind; }
    int32_t GetVersion() const { return mIdentity.mVersion; }
    int32_t GetLowestReaderVersion() const { return mIdentity.mLowestReaderVersion; }

protected:
    // What names the writer of a file.
    struct Identity {
        QSString mCompany;
        QSString mProduct;
        int32_t mKind = kNoKind;
        int32_t mVersion = 0;
        int32_t mLowestReaderVersion = 0;
    };
    // The plain header's: the company alone. The headers of a kind start from it.
    virtual Identity GetDefaults() const;
    // This program's header of a document of the kind, at the current document version.
    Identity GetProgramDefaults(int32_t kind) const;

private:
    Identity mIdentity;
    bool mTemplate;
};

// The header of a script document.
class QSSPDocumentHeader : public QSDocumentHeader {
public:
    explicit QSSPDocumentHeader(bool isTemplate) : QSDocumentHeader(isTemplate) {}

protected:
    Identity GetDefaults() const override;
};

// The header of a rich-text document.
class QSRTDocumentHeader : public QSDocumentHeader {
public:
    explicit QSRTDocumentHeader(bool isTemplate) : QSDocumentHeader(isTemplate) {}

protected:
    Identity GetDefaults() const override;
};
