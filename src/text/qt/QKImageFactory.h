// The stock images that the core draws by number (script-note flags, the alternates controls,
// locked pages, beats, the board's connection arrow), held in QSAbstractSingleton<QKImageFactory>;
// the default reads the PNG files of the "Images" folder in the program's data.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <string>

class QKImageFactory {
public:
    static constexpr uint32_t kImageCount = 12;
    // The file of each image, by its number.
    static const std::array<const char*, kImageCount>& GetImageNames();

    virtual ~QKImageFactory() = default;
    // The image of the number; null past the table or when its file could not be read.
    virtual const QImage* GetImage(uint32_t index) const = 0;
};

class QKImageFactoryImp : public QKImageFactory {
public:
    // Reads every image from the folder; a missing or unreadable one is no image and one log
    // line.
    explicit QKImageFactoryImp(const std::string& folder);
    const QImage* GetImage(uint32_t index) const override;

private:
    std::array<QImage, kImageCount> mImages;
};

// The default reads the data folder's "Images" when a folder factory is installed.
template <> struct QSSingletonCreator<QKImageFactory> {
    static std::unique_ptr<QKImageFactory> Create();
};
