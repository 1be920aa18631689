// The sections of a script file that higher areas read and write, each kept under its element's
// name. The script document writes an installed section at the section's place among its own
// and reads it in its turn; a section that no area installed is kept as the file held it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

class QSScript;
class QSXML;

class QSXMLScriptSection {
public:
    virtual ~QSXMLScriptSection() = default;
    // Adds the section's element below the cursor's element, which is current again afterwards.
    virtual void Write(QSXML& xml, QSScript& script) = 0;
    // Reads the section's element among the children of the cursor's element into the script;
    // the cursor ends where it began.
    virtual void Read(QSXML& xml, QSScript& script) = 0;
};

class QSXMLScriptSections {
public:
    // Replaces a section installed under the name before.
    void Install(const std::string& name, std::unique_ptr<QSXMLScriptSection> section) {
        mSections[name] = std::move(section);
    }
    // Null when none is installed under the name.
    QSXMLScriptSection* Find(const std::string& name) const {
        const auto found = mSections.find(name);
        return found != mSections.end() ? found->second.get() : nullptr;
    }

private:
    std::map<std::string, std::unique_ptr<QSXMLScriptSection>, std::less<>> mSections;
};
