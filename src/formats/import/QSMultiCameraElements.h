// The elements a script adopts when its imported text turns out to be a multi-camera script:
// the screenplay's elements with the dialogue double-spaced.
#pragma once

class QSSPText;

// The script text's elements become the multi-camera set; its paragraphs keep their elements.
void QSApplyMultiCameraElements(QSSPText& text);
