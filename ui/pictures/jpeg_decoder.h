// Decoding of the circuit pictures' JPEG files with libjpeg: at full size into 24-bit RGB with the
// decoder's defaults (accurate integer inverse transform, fancy upsampling), the same pixels as
// djpeg gives.
#pragma once

#include "picture_error.h"

#include <cstddef>
#include <vector>

namespace zvenar::ui {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // rows top to bottom, 3 bytes (R, G, B) per pixel, no padding
};

// Throws PictureError, with libjpeg's own description, for anything libjpeg reports: an error, and
// also a warning (truncated or corrupt data), which libjpeg itself would paper over with grey.
RgbImage decodeJpeg(const unsigned char* data, std::size_t size);

}  // namespace zvenar::ui
