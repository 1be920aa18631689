/*
 * Reads and writes the header's six fields in one order, which Read and Write must share, since no
 * field is marked in the stream. Write takes the identity from the virtual GetDefaults, so the
 * class of the header decides what is stored, while Read fills mIdentity from the file.
 */
#include "document/QSDocumentHeader.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

namespace {

constexpr const char* kProduct = "Quillstone";
// The format both document kinds write, and the oldest reader that can read it.
constexpr int32_t kDocumentVersion = 500;

} // namespace

void QSDocumentHeader::Read(QSIStream& stream) {
    stream.ReadQSString(mIdentity.mCompany);
    stream.ReadQSString(mIdentity.mProduct);
    // Seeded from the flag, so that a stream that ends before this field leaves mTemplate as it
    // was.
    int16_t isTemplate = mTemplate ? 1 : 0;
    stream.ReadInt16(isTemplate);
    mTemplate = isTemplate != 0;
    stream.ReadInt32(mIdentity.mKind);
    stream.ReadInt32(mIdentity.mVersion);
    stream.ReadInt32(mIdentity.mLowestReaderVersion);
}

void QSDocumentHeader::Write(QSOStream& stream) const {
    const Identity written = GetDefaults();
    stream.WriteQSString(written.mCompany);
    stream.WriteQSString(written.mProduct);
    stream.WriteInt16(mTemplate ? 1 : 0);
    stream.WriteInt32(written.mKind);
    stream.WriteInt32(written.mVersion);
    stream.WriteInt32(written.mLowestReaderVersion);
}

void QSDocumentHeader::SetDefaults() {
    mIdentity = GetDefaults();
}

QSDocumentHeader::Identity QSDocumentHeader::GetDefaults() const {
    Identity identity;
    identity.mCompany = kCompany;
    return identity;
}

QSDocumentHeader::Identity QSDocumentHeader::GetProgramDefaults(int32_t kind) const {
    // The qualified name is needed: a virtual call would reach the derived GetDefaults, which
    // calls this method again, without end.
    Identity identity = QSDocumentHeader::GetDefaults();
    identity.mProduct = kProduct;
    identity.mKind = kind;
    identity.mVersion = kDocumentVersion;
    identity.mLowestReaderVersion = kDocumentVersion;
    return identity;
}

QSDocumentHeader::Identity QSSPDocumentHeader::GetDefaults() const {
    return GetProgramDefaults(kScriptKind);
}

QSDocumentHeader::Identity QSRTDocumentHeader::GetDefaults() const {
    return GetProgramDefaults(kRichTextKind);
}
