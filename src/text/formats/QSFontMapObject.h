// One font substitution: a font that may be missing and the installed font to use instead.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <string>

class QSFontMapObject : public QSStreamObject {
public:
    QSFontMapObject() = default;
    QSFontMapObject(const std::string& fontName, const std::string& replacementName)
        : mFontName(fontName), mReplacementName(replacementName) {}

    const std::string& GetFontName() const { return mFontName; }
    void SetFontName(const std::string& name) { mFontName = name; }
    const std::string& GetReplacementName() const { return mReplacementName; }
    void SetReplacementName(const std::string& name) { mReplacementName = name; }

    // The two names as plain strings, without keys.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    std::string mFontName;
    std::string mReplacementName;
};
