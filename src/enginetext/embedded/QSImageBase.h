// The data of one image as the texts share it: the bytes of its file, the path it came from,
// and the picture decoded from the bytes. Decoding tasks and the main thread use it at once,
// so every member is read and written under the record's lock.
#pragma once

#include "enginetext/embedded/QSLinkedDataBase.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QSDecodedImage;

class QSImageBase : public QSLinkedDataBase {
public:
    // An image element as the document stored it, kept when its data could not be read, so
    // that the next save writes it back as it was: its attributes in order, and its text.
    struct StoredForm {
        std::vector<std::pair<std::string, std::string>> mAttributes;
        std::string mText;
    };

    int GetType() const override;

    std::string GetPath() const;
    void SetPath(const std::string& path);
    // A copy, so that a task may encode it while the record changes.
    std::string GetBytes() const;
    // New bytes drop the picture decoded from the old ones and the stored form.
    void SetBytes(std::string bytes);
    // Null until bytes were decoded, and for bytes that hold no picture.
    std::shared_ptr<const QSDecodedImage> GetDecoded() const;

    // Null unless the record keeps a stored form.
    std::shared_ptr<const StoredForm> GetStoredForm() const;
    void KeepStoredForm(StoredForm form);

protected:
    void SetDecoded(std::shared_ptr<const QSDecodedImage> decoded);

private:
    mutable std::mutex mLock;
    std::string mPath;
    std::string mBytes;
    std::shared_ptr<const QSDecodedImage> mDecoded;
    std::shared_ptr<const StoredForm> mStoredForm;
};
