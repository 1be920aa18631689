// The web and mail addresses an edit makes clickable in its text, and the rule that decides
// whether a click follows one.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <string>
#include <vector>

struct QSEditLink {
    // In UTF-16 units of the text, end exclusive.
    int start = 0;
    int end = 0;
    // The address opened by a click: "http://" put before a bare "www." address, and the
    // scheme words in lower case.
    std::string address;

    bool operator==(const QSEditLink&) const = default;
};

// Every run of "http://", "https://", "mailto:" or "www." and the characters up to the next
// white space, the scheme matched in any case.
std::vector<QSEditLink> QSFindEditLinks(const std::string& utf8Text);

// A click follows a link only when it left a caret strictly inside the link and the caret was
// not put there by a key.
bool QSShouldFollowLink(const QSEditLink& link, const QSGenericRange<int>& selection,
                        bool lastInputWasKey);
