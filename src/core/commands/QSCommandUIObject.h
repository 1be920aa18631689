// A user-interface element (menu item, toolbar item, segment) as the commands see it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Implemented by the platform layer for each kind of element. The image providers answer
// an opaque platform image, or are empty.
class QSCommandUIObjectImp {
public:
    using ImageProvider = std::function<void*()>;

    virtual ~QSCommandUIObjectImp() = default;

    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string GetTitle() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetChecked(bool checked) = 0;
    // The same as SetChecked for a menu item; toolbar items and segments ignore it.
    virtual void SetMenuChecked(bool checked) = 0;
    // The command id the element carries.
    virtual int32_t GetTag() const = 0;
    virtual bool IsToolbarItem() const { return false; }

    ImageProvider mCheckedImage;
    ImageProvider mUncheckedImage;
};

// A value handle over an element; commands choose between a menu title and a checked
// toolbar button by IsToolbarItem.
class QSCommandUIObject {
public:
    explicit QSCommandUIObject(std::shared_ptr<QSCommandUIObjectImp> imp) : mImp(std::move(imp)) {}

    void SetTitle(const std::string& title) { mImp->SetTitle(title); }
    std::string GetTitle() const { return mImp->GetTitle(); }
    void SetEnabled(bool enabled) { mImp->SetEnabled(enabled); }
    void SetChecked(bool checked) { mImp->SetChecked(checked); }
    void SetMenuChecked(bool checked) { mImp->SetMenuChecked(checked); }
    int32_t GetTag() const { return mImp->GetTag(); }
    bool IsToolbarItem() const { return mImp->IsToolbarItem(); }

    void SetCheckedImageProvider(QSCommandUIObjectImp::ImageProvider provider) {
        mImp->mCheckedImage = std::move(provider);
    }
    const QSCommandUIObjectImp::ImageProvider& GetCheckedImageProvider() const {
        return mImp->mCheckedImage;
    }
    void SetUncheckedImageProvider(QSCommandUIObjectImp::ImageProvider provider) {
        mImp->mUncheckedImage = std::move(provider);
    }
    const QSCommandUIObjectImp::ImageProvider& GetUncheckedImageProvider() const {
        return mImp->mUncheckedImage;
    }

private:
    std::shared_ptr<QSCommandUIObjectImp> mImp; // never null
};
