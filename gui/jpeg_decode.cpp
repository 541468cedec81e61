// JPEG pictures decoded straight from memory with libjpeg. The library's error exit jumps back
// here, so a damaged picture fails alone instead of ending the program.
#include "gui/gui_internal.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr standard;  // first, so that the library's pointer is ours too
    std::jmp_buf back;
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    std::longjmp(errors->back, 1);
}

void NoMessage(j_common_ptr) {}  // warnings of damaged data are not reported anywhere

// Everything that must survive the jump lives outside the function that calls setjmp.
struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    std::vector<unsigned char> row;
    QImage image;
};

bool Run(Decoder &d, const unsigned char *data, size_t size) {
    d.info.err = jpeg_std_error(&d.errors.standard);
    d.errors.standard.error_exit = ErrorExit;
    d.errors.standard.output_message = NoMessage;
    if (setjmp(d.errors.back)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    const int w = int(d.info.output_width), h = int(d.info.output_height);
    if (w <= 0 || h <= 0 || d.info.output_components != 3 || qint64(w) * h > (qint64(1) << 28)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    d.image = QImage(w, h, QImage::Format_RGB32);
    if (d.image.isNull()) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    d.row.resize(size_t(w) * 3);
    while (d.info.output_scanline < d.info.output_height) {
        int y = int(d.info.output_scanline);
        JSAMPROW rows[1] = {d.row.data()};
        jpeg_read_scanlines(&d.info, rows, 1);
        auto *line = reinterpret_cast<QRgb *>(d.image.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = qRgb(d.row[3 * x], d.row[3 * x + 1], d.row[3 * x + 2]);
    }
    jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return true;
}

}  // namespace

bool GuiDecodeJpeg(const unsigned char *data, size_t size, QImage *out) {
    if (!data || size == 0) return false;
    auto decoder = std::make_unique<Decoder>();
    if (!Run(*decoder, data, size)) return false;
    *out = decoder->image;
    return true;
}
