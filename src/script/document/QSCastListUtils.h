// What a script's cast list asks of its paragraphs: the element that lists the cast, which files
// of the first version chose themselves.
#pragma once

#include <string>

class QSScript;

class QSCastListUtils {
public:
    // The script, which may be null, must outlive the object.
    explicit QSCastListUtils(QSScript* script) : mScript(script) {}

    // The automatic cast list of a first-version file. When it was off, or listed the cast in
    // another element than "Cast List", the "Cast List" paragraphs become "General"; when it was
    // on in another element, that element's paragraphs become "Cast List". A name the element
    // list lacks moves nothing.
    void ConvertAutoCastList(bool automatic, const std::string& elementName);

private:
    // Every paragraph of the element named first takes the element named second.
    void Restyle(const std::string& from, const std::string& to);

    QSScript* mScript;
};
