// Stream objects and an application object for the stream tests.
#pragma once

#include "core/app/QSApp.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "support/core/ScopedFake.h"

#include <string>

// An object whose stored form is a run of bytes: all that its frame holds.
class QSBytesObject : public QSStreamObject {
public:
    explicit QSBytesObject(std::string bytes = "default", int32_t type = kNoStreamType)
        : QSStreamObject(type), mBytes(std::move(bytes)) {}
    void Read(QSIStream& stream) override {
        mBytes.assign(static_cast<size_t>(stream.GetReadEnd() - stream.Tell()), '\0');
        stream.ReadBytes(mBytes.data(), static_cast<int>(mBytes.size()));
    }
    void Write(QSOStream& stream) const override {
        stream.WriteBytes(mBytes.data(), static_cast<int>(mBytes.size()));
    }
    std::string mBytes;
};

// The application object as far as data streams ask it: their two signatures, the program's own,
// which are stored at the head of every stream and must not change. Tests install it with
// ScopedSignatureApp.
class QSSignatureApp : public QSApp {
public:
    std::string GetDefaultFontName() override { return "FreeMono"; }
    std::string GetVersionText() override { return "12.0"; }
    uint32_t GetDocumentSignature() override { return 0xC7C7C7C7; }
    uint32_t GetTemplateSignature() override { return 0xC7999999; }
    bool OpenFile(const QSFileSpec&) override { return false; }
};

using ScopedSignatureApp = ScopedFake<QSApp, QSSignatureApp>;
