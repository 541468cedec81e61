// JPEG and preview encoders of the picture tool. JPEG pictures have no alpha: whatever the
// description left transparent comes out white.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "data/pictures/picture_tool.h"

namespace {

// Flattens the picture to opaque RGB and feeds it to libjpeg one row at a time; the PPM preview
// blends each pixel itself while writing. libjpeg expects its error_exit never to return, so
// JpegErrorExit prints the message and jumps back into WriteJpegFile, which then returns false.
struct JpegErrorManager {
    // Must stay the first member: JpegErrorExit casts libjpeg's pointer to it back to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info) {
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<JpegErrorManager *>(info->err)->jump, 1);
}

std::vector<JSAMPLE> RgbOnWhite(const PixelImage &image) {
    std::vector<JSAMPLE> rgb(std::size_t(image.Width) * image.Height * 3);
    for (std::size_t p = 0; p < rgb.size() / 3; ++p) {
        const unsigned a = image.Rgba[p * 4 + 3];
        // Adding 127 rounds the division: a black channel with a = 128 gives (0 + 32385 + 127) /
        // 255 = 127.
        for (int k = 0; k < 3; ++k) rgb[p * 3 + k] = JSAMPLE((image.Rgba[p * 4 + k] * a + 255 * (255 - a) + 127) / 255);
    }
    return rgb;
}

} // namespace

bool WriteJpegFile(const std::string &path, const PixelImage &image, int quality) {
    // Built before setjmp, so a jump back skips no destructor and the vector is freed on every
    // return.
    std::vector<JSAMPLE> rgb = RgbOnWhite(image);
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    jpeg_compress_struct info;
    JpegErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = JpegErrorExit;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::fclose(f);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = JDIMENSION(image.Width);
    info.image_height = JDIMENSION(image.Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space set first, and resets the quality, so jpeg_set_quality has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, which ends the loop.
        JSAMPROW row = &rgb[std::size_t(info.next_scanline) * image.Width * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may be written only now, so a full disk can first show here.
    return std::fclose(f) == 0;
}

// A plain PPM of the picture on a light grey, for looking at a description while editing it.
bool WritePreviewPpm(const std::string &path, const PixelImage &image) {
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", image.Width, image.Height);
    for (std::size_t p = 0; p < image.Rgba.size() / 4; ++p) {
        const unsigned a = image.Rgba[p * 4 + 3];
        for (int k = 0; k < 3; ++k) std::fputc(int((image.Rgba[p * 4 + k] * a + 200 * (255 - a) + 127) / 255), f);
    }
    return std::fclose(f) == 0;
}
