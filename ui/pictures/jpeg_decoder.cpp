#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <string>

#include <jpeglib.h>

namespace zvenar::ui {
namespace {

// libjpeg's default error handler ends the process; this one records the message and jumps back
// to decompress(), which reports failure.
struct ErrorManager {
    jpeg_error_mgr fields;
    std::jmp_buf exit;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failDecoding(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->exit, 1);
}

void onMessage(j_common_ptr info, int level) {
    if (level < 0) {  // a warning about corrupt or missing data
        failDecoding(info);
    }
}

// The one function libjpeg may jump out of: nothing in it has a destructor to skip.
bool decompress(jpeg_decompress_struct* info, ErrorManager* errors, const unsigned char* data, std::size_t size,
                RgbImage* image) {
    if (setjmp(errors->exit) != 0) {
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    image->width = static_cast<int>(info->output_width);
    image->height = static_cast<int>(info->output_height);
    const std::size_t rowBytes = static_cast<std::size_t>(info->output_width) * 3;
    image->pixels.resize(rowBytes * info->output_height);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = image->pixels.data() + rowBytes * info->output_scanline;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

}  // namespace

RgbImage decodeJpeg(const unsigned char* data, std::size_t size) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.fields);
    errors.fields.error_exit = failDecoding;
    errors.fields.emit_message = onMessage;
    RgbImage image;
    const bool decoded = decompress(&info, &errors, data, size, &image);
    jpeg_destroy_decompress(&info);
    if (!decoded) {
        throw PictureError(std::string("The circuit picture is damaged: ") + errors.message);
    }
    return image;
}

}  // namespace zvenar::ui
