// Typed list-item attribute values; every reported change becomes the notification
// "QSAttributeValueChangeNotification" about the value.
#pragma once

#include "core/base/QSUUID.h"
#include "core/lists/QSValueBase.h"
#include "core/prefs/QSColor.h"

#include <list>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

class QSListItem;
class QSRozavText;
class QSSPScrapText;
class QSSPText;

// Numbers read and write their text form as the standard streams do (six significant
// digits for a double). Text that extraction cannot read leaves what extraction gives
// (zero or false), and the change is reported all the same.
template <typename T> struct QSStreamedAttributeValueTraits {
    static std::string ToString(const T& value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    // Answers whether the change is reported.
    static bool FromString(T& value, const std::string& text) {
        std::istringstream in(text);
        in >> value;
        return true;
    }
};

// What a new value holds and how it reads and writes its text form: int and bool here,
// the other value types in the specialisations below.
template <typename T> struct QSAttributeValueTraits : QSStreamedAttributeValueTraits<T> {
    static T Initial() { return T{}; }
};

template <> struct QSAttributeValueTraits<std::string> {
    static std::string Initial() { return {}; }
    static std::string ToString(const std::string& value) { return value; }
    static bool FromString(std::string& value, const std::string& text) {
        value = text;
        return true;
    }
};

template <> struct QSAttributeValueTraits<double> : QSStreamedAttributeValueTraits<double> {
    static double Initial() { return -1.0; }
};

// Values whose text form is empty and whose FromString changes nothing.
template <typename T, bool Reports> struct QSOpaqueAttributeValueTraits {
    static std::string ToString(const T&) { return {}; }
    static bool FromString(T&, const std::string&) { return Reports; }
};

template <> struct QSAttributeValueTraits<QSColor> : QSOpaqueAttributeValueTraits<QSColor, false> {
    static QSColor Initial() { return QSColor(); }
};

// FromString changes nothing but is reported: readers rely on it to refresh views.
template <>
struct QSAttributeValueTraits<std::list<QSUUID>>
    : QSOpaqueAttributeValueTraits<std::list<QSUUID>, true> {
    static std::list<QSUUID> Initial() { return {}; }
};

// A new text value's engine text is made when the value is first read: most items' summaries
// never are, and an engine text is dear to make. Without a factory the value holds none.
template <>
struct QSAttributeValueTraits<std::shared_ptr<QSRozavText>>
    : QSOpaqueAttributeValueTraits<std::shared_ptr<QSRozavText>, false> {
    static constexpr bool kInitialOnFirstRead = true;
    static bool HasInitial();
    static std::shared_ptr<QSRozavText> Initial();
};

template <>
struct QSAttributeValueTraits<std::shared_ptr<QSSPScrapText>>
    : QSOpaqueAttributeValueTraits<std::shared_ptr<QSSPScrapText>, false> {
    static std::shared_ptr<QSSPScrapText> Initial();
};

template <>
struct QSAttributeValueTraits<std::weak_ptr<QSSPText>>
    : QSOpaqueAttributeValueTraits<std::weak_ptr<QSSPText>, false> {
    static std::weak_ptr<QSSPText> Initial() { return {}; }
};

template <> struct QSAttributeValueTraits<std::shared_ptr<QSListItem>> {
    static std::shared_ptr<QSListItem> Initial() { return {}; }
    static std::string ToString(const std::shared_ptr<QSListItem>&) {
        throw std::domain_error("NOT IMPLEMENTED");
    }
    static bool FromString(std::shared_ptr<QSListItem>&, const std::string&) {
        throw std::domain_error("NOT IMPLEMENTED");
    }
};

template <typename T>
concept QSInitialOnFirstRead = requires { QSAttributeValueTraits<T>::kInitialOnFirstRead; };

template <typename T> class QSAttributeValue : public QSValueBase {
public:
    QSAttributeValue() {
        if constexpr (QSInitialOnFirstRead<T>)
            mInitialPending = QSAttributeValueTraits<T>::HasInitial();
        else
            mValue = QSAttributeValueTraits<T>::Initial();
    }
    // A copy holds what the original holds, its initial text too.
    QSAttributeValue(const QSAttributeValue& other)
        : QSValueBase(other), mValue(other.GetValue()) {}
    QSAttributeValue& operator=(const QSAttributeValue& other) {
        if (this != &other) {
            QSValueBase::operator=(other);
            mValue = other.GetValue();
            mInitialPending = false;
        }
        return *this;
    }

    const T& GetValue() const {
        MakeInitial();
        return mValue;
    }
    T& GetValue() {
        MakeInitial();
        return mValue;
    }

    // Always reported, also when the value is unchanged.
    void SetValue(const T& value) {
        mValue = value;
        mInitialPending = false;
        TellDelegate();
    }

    std::string ToString() const override { return QSAttributeValueTraits<T>::ToString(mValue); }
    QSValueBase& FromString(const std::string& text) override {
        if (QSAttributeValueTraits<T>::FromString(mValue, text))
            TellDelegate();
        return *this;
    }

    // Stores a colour without reporting it; list items use it while they build their
    // default attributes.
    void Assign(const QSColor& color) requires std::is_same_v<T, QSColor> { mValue = color; }

private:
    void MakeInitial() const {
        if constexpr (QSInitialOnFirstRead<T>)
            if (mInitialPending) {
                mInitialPending = false;
                mValue = QSAttributeValueTraits<T>::Initial();
            }
    }

    mutable T mValue{};
    mutable bool mInitialPending = false;
};
