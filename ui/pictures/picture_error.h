// The one failure of decoding a picture: a file missing from the program, or one that is not a
// readable bitmap or JPEG. Plain C++, as the decoders are.
#pragma once

#include <stdexcept>

namespace zvenar::ui {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zvenar::ui
