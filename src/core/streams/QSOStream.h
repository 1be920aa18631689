// Writes typed values in the program's binary encoding to a byte stream; the
// counterpart of QSIStream, byte for byte.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericDimension.h"
#include "core/geometry/QSGenericOffset.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "core/strings/QSString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSFileStream;
class QSIStream;
class QSMemObject;
class QSProgressUpdater;
class QSStreamIMP;
class QSStreamObject;

class QSOStream {
public:
    // Over an implementation the caller keeps; it is emptied first.
    explicit QSOStream(QSStreamIMP* imp);
    // Over a memory object, which is emptied first.
    explicit QSOStream(QSMemObject* memObject);
    // Over a file stream, which is emptied first; progress reporting is on.
    explicit QSOStream(QSFileStream* fileStream);
    virtual ~QSOStream();

    QSOStream(const QSOStream&) = delete;
    QSOStream& operator=(const QSOStream&) = delete;

    virtual void Seek(int position);
    virtual int Tell() const;
    virtual bool AtEnd() const;
    virtual int Size() const;
    // Empty, positioned at 0.
    virtual void Reset();
    virtual void ResetForTemplate();
    virtual QSStreamIMP* GetImp() const { return mImp; }

    virtual QSOStream& WriteInt8(int8_t value);
    virtual QSOStream& WriteInt16(int16_t value);
    // Eight bytes: the low 32 bits big-endian, then their sign as FF FF FF FF or zeros.
    virtual QSOStream& WriteLong(long value);
    virtual QSOStream& WriteInt32(int32_t value);
    virtual QSOStream& WriteDouble(double value);
    virtual QSOStream& WriteBool(bool value);
    virtual QSOStream& WriteUInt32(uint32_t value);
    virtual QSOStream& WriteUInt64(uint64_t value);
    virtual QSOStream& WriteString(const std::string& value);
    virtual QSOStream& WriteU16String(const std::u16string& value);
    virtual QSOStream& WriteQSString(const QSString& value);
    virtual QSOStream& WriteCString(const char* value);
    virtual QSOStream& WriteStringVector(const std::vector<std::string>& values);
    virtual QSOStream& WriteQSStringVector(const std::vector<QSString>& values);
    virtual QSOStream& WriteUUIDList(const std::vector<QSUUID>& values);
    virtual QSOStream&
    WriteMemObjectMap(const std::map<std::string, std::unique_ptr<QSMemObject>>& values);
    virtual QSOStream& WriteOffset(const QSGenericOffset<int>& value);
    virtual QSOStream& WritePoint(const QSGenericPoint<int>& value);
    virtual QSOStream& WriteRect(const QSGenericRect<int>& value);
    virtual QSOStream& WriteDimension(const QSGenericDimension<int>& value);
    virtual QSOStream& WriteRange(const QSGenericRange<int>& value);
    // The bytes that remain in the input, as a length-prefixed block.
    virtual QSOStream& WriteBlock(QSIStream& input);
    // The object framed by its length, which is patched in once the object is written.
    virtual QSOStream& WriteObject(const QSStreamObject& object);
    virtual QSOStream& WriteBytes(const void* source, int count);
    // Keys name values for streams that want them; the binary streams ignore them.
    virtual void BeginKey(const std::string& name);
    virtual void EndKey();

    // Shows how far the writing has come, out of total bytes.
    void BeginProgress(int total);
    void EndProgress();

    // A null object is stored as absent (length -1).
    QSOStream& WriteObject(const QSStreamObject* object);
    void WriteKeyedInt(const std::string& name, int32_t value);
    void WriteKeyedBool(const std::string& name, bool value);
    void WriteKeyedObject(const std::string& name, const QSStreamObject& object);

private:
    explicit QSOStream(std::unique_ptr<QSStreamIMP> ownedImp);
    void Attach();
    template <typename T> QSOStream& WriteBigEndian(T value);
    template <typename T> QSOStream& WriteLittleEndian(T value);

    std::unique_ptr<QSStreamIMP> mOwnedImp;
    QSStreamIMP* mImp;
    bool mReportProgress = false;
    // Made by the first BeginProgress; reporting without a started display shows nothing.
    std::unique_ptr<QSProgressUpdater> mProgress;
    // Writes into a plain memory object skip the virtual calls of the byte interface.
    QSMemObject* mMemObject = nullptr;
};

// A memory block: int32 length, then the bytes.
QSOStream& operator<<(QSOStream& stream, const QSMemObject& memObject);
// An identifier stored as its 36-character text form.
QSOStream& operator<<(QSOStream& stream, const QSUUID& id);
