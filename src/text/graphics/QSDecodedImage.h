// A picture decoded from its file's bytes into the platform's own image, ready to be drawn; the
// core sees only its size.
#pragma once

#include "core/geometry/QSGenericDimension.h"

class QSDecodedImage {
public:
    virtual ~QSDecodedImage() = default;

    // In pixels, which the texts take as points.
    virtual QSGenericDimension<int> GetSize() const = 0;
};
