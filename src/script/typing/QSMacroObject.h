// One macro of the script: a text typed in one step, with the element its paragraph takes first
// and the element of the paragraph that follows it, both by name (empty for none).
#pragma once

#include <cstdint>
#include <string>

class QSMacroObject {
public:
    // The flag bits.
    static constexpr uint32_t kWordOnly = 1;
    static constexpr uint32_t kConfirm = 2;
    static constexpr uint32_t kMatchCase = 4;
    // Fits the text to where it is typed: its spacing and its capitals.
    static constexpr uint32_t kSmartReplace = 8;

    QSMacroObject() = default;
    QSMacroObject(std::string text, std::string element, std::string transition,
                  uint32_t flags = kSmartReplace)
        : mText(std::move(text)), mElement(std::move(element)),
          mTransition(std::move(transition)), mFlags(flags) {}

    const std::string& GetText() const { return mText; }
    const std::string& GetElement() const { return mElement; }
    void SetElement(const std::string& name) { mElement = name; }
    const std::string& GetTransition() const { return mTransition; }
    void SetTransition(const std::string& name) { mTransition = name; }
    uint32_t GetFlags() const { return mFlags; }
    bool HasFlag(uint32_t flag) const { return (mFlags & flag) != 0; }

private:
    std::string mText;
    std::string mElement;
    std::string mTransition;
    uint32_t mFlags = kSmartReplace;
};
