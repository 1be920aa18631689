/*
 * Loads a fixed table of stock PNG images once, when the implementation is constructed, and from
 * then on hands them out by number without touching the disk. The name table and the image array
 * share kImageCount, so an index means the same picture in both. The singleton's creator supplies
 * the folder, and yields no factory at all when no directory factory is installed.
 */
#include "text/qt/QKImageFactory.h"

#include "core/files/QSDirectoryFactory.h"
#include "core/textstreams/QSLogStream.h"

#include <QString>

const std::array<const char*, QKImageFactory::kImageCount>& QKImageFactory::GetImageNames() {
    // An entry's place is the number callers ask for, so inserting or reordering names renumbers
    // the images.
    static constexpr std::array<const char*, kImageCount> kNames = {
        "ScriptNote_flags_None.png", "ScriptNote_flags_None_Rollover.png", "AddAlt.png",
        "Rollover_AddAlt.png",       "Alt_DialogueIndicator.png",          "Alt_SceneIndicator.png",
        "Alt_Delete.png",            "Alt_Next.png",                       "Alt_Previous.png",
        "Locked_Pages.png",          "beat.png",                           "ConnectionArrow@2x.png",
    };
    return kNames;
}

QKImageFactoryImp::QKImageFactoryImp(const std::string& folder) {
    for (uint32_t index = 0; index < kImageCount; ++index) {
        const std::string path = folder + "/" + GetImageNames()[index];
        if (!mImages[index].load(QString::fromStdString(path), "PNG"))
            QSLog("The stock image " + path + " could not be read.");
    }
}

const QImage* QKImageFactoryImp::GetImage(uint32_t index) const {
    if (index >= kImageCount || mImages[index].isNull())
        return nullptr;
    // Points into this object's own array, so it must not outlive the factory.
    return &mImages[index];
}

std::unique_ptr<QKImageFactory> QSSingletonCreator<QKImageFactory>::Create() {
    QSDirectoryFactory* folders = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (folders == nullptr)
        return nullptr;
    return std::make_unique<QKImageFactoryImp>(
        folders->GetBundleDataDirectory().GetSubdirectory("Images").GetSpec().GetPath());
}
