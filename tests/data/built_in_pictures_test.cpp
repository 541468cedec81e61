// Built-in pictures: every picture the program loads at start is there once, in the format, colour
// depth and size it is shown in, as a file a standard reader accepts.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "program/data.h"

namespace {

// Compares the built-in pictures with a table of expected number, format, depth and size, then
// looks at the pixels of some of them. Icons are decoded by hand into top-down RGBA, which the
// tests for transparency, mean colour and flag stripes read. For the size test, JPEGs go through a
// walk over the marker segments and then through libjpeg, so header and decoded size are checked
// separately. The helpers keep no state between calls, and each test decodes the pictures it needs
// afresh.
struct ExpectedPicture {
    int number;
    const char *format;
    int bits; // ICO colour depth; 0 for JPEG
    int width, height;
};

// The picture table of the program's start-up.
const ExpectedPicture Expected[] = {
    {310, "ICO", 8, 32, 32},   {311, "ICO", 8, 32, 32},   {312, "ICO", 8, 32, 32},   {5, "ICO", 8, 16, 16},
    {6, "ICO", 8, 16, 16},     {7, "JPEG", 0, 976, 76},   {700, "JPEG", 0, 976, 76}, {701, "JPEG", 0, 976, 76},
    {31, "ICO", 8, 32, 32},    {32, "ICO", 8, 32, 32},    {33, "ICO", 8, 32, 32},    {34, "ICO", 8, 32, 32},
    {35, "ICO", 24, 32, 32},   {36, "ICO", 8, 32, 32},    {37, "ICO", 8, 32, 32},    {38, "ICO", 8, 32, 32},
    {39, "ICO", 8, 32, 32},    {40, "ICO", 8, 32, 32},    {41, "ICO", 8, 16, 16},    {42, "ICO", 8, 16, 16},
    {44, "ICO", 8, 16, 16},    {45, "ICO", 4, 32, 32},    {46, "ICO", 4, 32, 32},    {47, "ICO", 4, 32, 32},
    {50, "ICO", 32, 72, 63},   {30, "JPEG", 0, 380, 76},  {300, "JPEG", 0, 380, 76}, {301, "JPEG", 0, 380, 76},
    {313, "JPEG", 0, 976, 336}, {314, "JPEG", 0, 976, 336},
};

// Runs to the end without stopping, so the last of several pictures with one number wins; null
// when there is none.
const BuiltInPicture *FindPicture(int number) {
    const BuiltInPicture *found = nullptr;
    for (int i = 0; i < BuiltInPictureCount; ++i)
        if (BuiltInPictures[i].Number == number) found = &BuiltInPictures[i];
    return found;
}

// Little-endian and byte by byte, so p needs no alignment: the bytes 28 00 (hex) give 40.
unsigned Read16(const unsigned char *p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }
unsigned long Read32(const unsigned char *p) { return Read16(p) | (unsigned long)Read16(p + 2) << 16; }

// The one image of an ICO file as the system shows it: straight RGBA, rows from the top.
struct IcoImage {
    // Stay 0 until DecodeIco has accepted the headers. A fault found later, among the pixels,
    // leaves the size set and the rest of rgba zero.
    int width = 0, height = 0, bits = 0;
    std::vector<std::uint8_t> rgba;
    // No range check, and width must be set first. In a 32 pixel wide image, x 3 and y 2 give byte
    // (2 * 32 + 3) * 4 = 268.
    std::uint8_t *At(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// Checks the directory and the bitmap header against each other and the file size, then decodes
// colour and mask. Returns an empty message when the file is sound.
std::string DecodeIco(const BuiltInPicture &p, IcoImage &image) {
    const unsigned char *b = p.Bytes;
    // 6 bytes of directory header, 16 for its one entry and 40 for the bitmap header: the
    // fixed-place reads below stay within these 62 bytes.
    if (p.Size < 22 + 40) return "too short";
    if (Read16(b) != 0 || Read16(b + 2) != 1) return "not an icon directory";
    if (Read16(b + 4) != 1) return "holds " + std::to_string(Read16(b + 4)) + " images, not one";
    const unsigned char *entry = b + 6;
    // The directory keeps each side in one byte, where 0 stands for 256.
    const int w = entry[0] ? entry[0] : 256, h = entry[1] ? entry[1] : 256, bits = int(Read16(entry + 6));
    const unsigned long bytes = Read32(entry + 8), offset = Read32(entry + 12);
    if (offset != 22 || offset + bytes != p.Size) return "the image does not fill the file after the directory";
    if (entry[2] != (bits == 4 ? 16 : 0)) return "wrong colour count in the directory";
    const unsigned char *info = b + offset;
    if (Read32(info) != 40) return "not a BITMAPINFOHEADER";
    // The bitmap header counts the colour rows and the mask rows together, so a 32 x 32 icon
    // states a height of 64.
    if (long(Read32(info + 4)) != w || long(Read32(info + 8)) != 2 * h) return "header size differs from directory";
    if (Read16(info + 12) != 1 || int(Read16(info + 14)) != bits || Read32(info + 16) != 0)
        return "header planes, depth or compression wrong";
    // 4 bits give 16 palette entries and 8 bits give 256, at 4 bytes each; deeper images hold
    // their colours in the pixels.
    const std::size_t paletteEntries = bits <= 8 ? std::size_t(1) << bits : 0;
    // Rows of both parts are padded to whole 4-byte units. At 16 pixels and 8 bits, a colour row
    // takes 16 bytes and a mask row 4, not 2.
    const std::size_t xorRow = (std::size_t(w) * bits + 31) / 32 * 4, andRow = (std::size_t(w) + 31) / 32 * 4;
    // For a 16 x 16 icon of 8 bits: 40 + 1024 + (16 + 4) * 16 = 1384 bytes.
    if (40 + paletteEntries * 4 + (xorRow + andRow) * h != bytes) return "image bytes do not add up";
    const unsigned char *palette = info + 40, *colour = palette + paletteEntries * 4, *mask = colour + xorRow * h;
    // Set before the pixel loop because At computes its index from width.
    image.width = w, image.height = h, image.bits = bits;
    image.rgba.assign(std::size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        // The file stores its bottom row first, so y 0 reads stored row h - 1, in the colour part
        // and the mask alike.
        const unsigned char *row = colour + xorRow * (h - 1 - y), *mrow = mask + andRow * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            std::uint8_t *d = image.At(x, y);
            const unsigned char *bgr;
            unsigned alpha = 255;
            // Two pixels share a byte, the left one in the high half: an even x shifts by 4, an
            // odd x by 0.
            if (bits == 4) bgr = palette + 4 * ((row[x / 2] >> (x % 2 ? 0 : 4)) & 15);
            else if (bits == 8) bgr = palette + 4 * row[x];
            else if (bits == 24) bgr = row + 3 * x;
            else bgr = row + 4 * x, alpha = row[4 * x + 3];
            // The highest bit is the leftmost pixel: x 10 is bit 5 of byte 1.
            const bool masked = (mrow[x / 8] >> (7 - x % 8)) & 1;
            // A masked pixel must draw nothing: its colour is black so that XOR leaves the screen alone.
            if (masked && bits != 32 && (bgr[0] | bgr[1] | bgr[2])) return "masked pixel with a colour";
            // Checked in one direction: a masked pixel needs alpha 0, but alpha 0 without a mask
            // bit passes.
            if (masked && bits == 32 && alpha != 0) return "masked pixel with alpha";
            // The file orders a colour blue, green, red, hence the swapped indices.
            d[0] = bgr[2], d[1] = bgr[1], d[2] = bgr[0], d[3] = std::uint8_t(masked ? 0 : alpha);
        }
    }
    return "";
}

// Width and height from the baseline frame header (SOF0), walking the marker segments.
bool ReadJpegFrameSize(const BuiltInPicture &p, int &width, int &height) {
    const unsigned char *b = p.Bytes;
    if (p.Size < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    std::size_t i = 2;
    while (i + 4 <= p.Size && b[i] == 0xFF) {
        // The length includes its own two bytes but not the two of the marker, so the step to the
        // next segment is 2 + length: a segment at 2 with length 16 is followed by one at 20.
        const unsigned marker = b[i + 1], length = unsigned(b[i + 2]) << 8 | b[i + 3]; // big-endian
        if (marker == 0xFF) { // fill byte before a marker
            ++i;
            continue;
        }
        // Only baseline frames count. The frame header of a progressive JPEG is stepped over like
        // other segments, and the walk then fails at the scan data.
        if (marker == 0xC0) {
            if (i + 9 > p.Size) return false;
            // Marker, length and one precision byte come first, then height before width. The
            // bytes 03 D0 (hex) give 3 * 256 + 208 = 976.
            height = b[i + 5] << 8 | b[i + 6];
            width = b[i + 7] << 8 | b[i + 8];
            return true;
        }
        if (marker == 0xDA) return false; // scan data before any frame header
        i += 2 + length;
    }
    return false;
}

struct DecodeError {
    // Must stay the first member: libjpeg hands back a pointer to this base, which StopDecoding
    // casts to the whole DecodeError.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process. The jump
// goes back to the setjmp in DecodeJpeg instead, so a bad picture fails one test.
void StopDecoding(j_common_ptr info) { std::longjmp(reinterpret_cast<DecodeError *>(info->err)->jump, 1); }

// Decodes every scan line with libjpeg; false on any decoder error.
bool DecodeJpeg(const BuiltInPicture &p, int &width, int &height, int &components, std::vector<JSAMPLE> &rgb) {
    jpeg_decompress_struct info;
    DecodeError err;
    info.err = jpeg_std_error(&err.base);
    // Set after jpeg_std_error, which fills in the default handlers and would overwrite it.
    err.base.error_exit = StopDecoding;
    // Yields 0 when armed and 1 after a jump from StopDecoding. It stands before the first decoder
    // call that can fail, since the jump needs a filled buffer.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, p.Bytes, static_cast<unsigned long>(p.Size));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // The output sizes are valid only once decompression has started.
    width = int(info.output_width), height = int(info.output_height), components = info.output_components;
    rgb.assign(std::size_t(width) * height * components, 0);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and picks the target
    // row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &rgb[std::size_t(info.output_scanline) * width * components];
        jpeg_read_scanlines(&info, &row, 1);
    }
    // libjpeg only warns about damaged data such as an early end of file and fills the gap, so
    // without this count a truncated picture would pass.
    const bool warned = err.base.num_warnings != 0;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !warned;
}

// Mean colour of the drawn (not transparent) pixels.
void MeanColour(IcoImage &image, double mean[3]) {
    double n = 0;
    mean[0] = mean[1] = mean[2] = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y)[3] >= 128) {
                for (int k = 0; k < 3; ++k) mean[k] += image.At(x, y)[k];
                ++n;
            }
    // With no drawn pixel the divisor is 1 and the mean stays 0 instead of becoming NaN.
    for (int k = 0; k < 3; ++k) mean[k] /= n > 0 ? n : 1;
}

// Returns a value, so it cannot use ASSERT: failures are recorded and the caller goes on. A
// missing picture gives an image of width 0, whose mean colour is 0 in each channel.
IcoImage LoadIcon(int number) {
    IcoImage image;
    const BuiltInPicture *p = FindPicture(number);
    if (p) EXPECT_EQ(DecodeIco(*p, image), "") << "picture " << number;
    else ADD_FAILURE() << "picture " << number << " missing";
    return image;
}

} // namespace

TEST(BuiltInPictures, EveryPictureOfTheStartUpTableIsBuiltInOnceAndNothingElse) {
    // The equal count, together with each listed number being seen once, rules out a picture that
    // is not in the table.
    EXPECT_EQ(BuiltInPictureCount, int(std::size(Expected)));
    for (const ExpectedPicture &e : Expected) {
        int seen = 0;
        for (int i = 0; i < BuiltInPictureCount; ++i)
            if (BuiltInPictures[i].Number == e.number) {
                ++seen;
                EXPECT_STREQ(BuiltInPictures[i].Format, e.format) << "picture " << e.number;
                EXPECT_NE(BuiltInPictures[i].Bytes, nullptr);
                EXPECT_GT(BuiltInPictures[i].Size, 0u);
            }
        EXPECT_EQ(seen, 1) << "picture " << e.number;
    }
}

TEST(BuiltInPictures, IconsHoldOneImageOfTheStatedDepthAndSize) {
    for (const ExpectedPicture &e : Expected) {
        if (e.bits == 0) continue;
        const BuiltInPicture *p = FindPicture(e.number);
        ASSERT_NE(p, nullptr) << "picture " << e.number;
        IcoImage image;
        ASSERT_EQ(DecodeIco(*p, image), "") << "picture " << e.number;
        EXPECT_EQ(image.bits, e.bits) << "picture " << e.number;
        EXPECT_EQ(image.width, e.width) << "picture " << e.number;
        EXPECT_EQ(image.height, e.height) << "picture " << e.number;
        // Icons are cut-out shapes whose top left corner lets the control's background through; the
        // 24-bit one is drawn on the button face instead, as some readers ignore a true-colour mask.
        if (e.bits == 24) {
            // Starts at 3 and steps by 4 to visit the alpha bytes alone.
            for (std::size_t k = 3; k < image.rgba.size(); k += 4) ASSERT_EQ(image.rgba[k], 255) << e.number;
        } else {
            EXPECT_EQ(image.At(0, 0)[3], 0) << "picture " << e.number;
        }
        int drawn = 0;
        for (std::size_t k = 3; k < image.rgba.size(); k += 4) drawn += image.rgba[k] >= 128;
        // More than an eighth of the area must be visible, for 32 x 32 more than 128 pixels, so a
        // nearly empty icon fails.
        EXPECT_GT(drawn, e.width * e.height / 8) << "picture " << e.number;
    }
}

TEST(BuiltInPictures, ElementInfoButtonHasSoftEdgesInItsAlpha) {
    IcoImage image = LoadIcon(50);
    int partial = 0;
    // Only a 32-bit icon can have such values; DecodeIco gives the other depths alpha 0 or 255.
    for (std::size_t k = 3; k < image.rgba.size(); k += 4) partial += image.rgba[k] > 0 && image.rgba[k] < 255;
    EXPECT_GT(partial, 50);
}

TEST(BuiltInPictures, JpegsDecodeCompletelyAtTheStatedSize) {
    for (const ExpectedPicture &e : Expected) {
        if (e.bits != 0) continue;
        const BuiltInPicture *p = FindPicture(e.number);
        ASSERT_NE(p, nullptr) << "picture " << e.number;
        int w = 0, h = 0, components = 0;
        ASSERT_TRUE(ReadJpegFrameSize(*p, w, h)) << "picture " << e.number << " has no baseline frame header";
        EXPECT_EQ(w, e.width) << "picture " << e.number;
        EXPECT_EQ(h, e.height) << "picture " << e.number;
        std::vector<JSAMPLE> rgb;
        // Overwrites w and h with the decoder's sizes, which is why they are compared again below.
        ASSERT_TRUE(DecodeJpeg(*p, w, h, components, rgb)) << "picture " << e.number;
        EXPECT_EQ(w, e.width) << "picture " << e.number;
        EXPECT_EQ(h, e.height) << "picture " << e.number;
        EXPECT_EQ(components, 3) << "picture " << e.number;
    }
}

TEST(BuiltInPictures, StartPictureIsPlainWhiteAndNoFireSignIsRedOnWhite) {
    int w, h, components;
    std::vector<JSAMPLE> rgb;
    ASSERT_TRUE(DecodeJpeg(*FindPicture(313), w, h, components, rgb));
    // Leaves a little room below 255, as JPEG compression is lossy.
    for (JSAMPLE v : rgb) ASSERT_GE(v, 250);
    ASSERT_TRUE(DecodeJpeg(*FindPicture(314), w, h, components, rgb));
    // Captures by reference, so it reads the picture decoded last, and counts on three components
    // per pixel.
    auto pixel = [&](int x, int y) { return &rgb[(std::size_t(y) * w + x) * 3]; };
    // Green tells the two colours apart: high on white, low on red.
    EXPECT_GE(pixel(5, 5)[1], 250);              // white ground
    const JSAMPLE *ringTop = pixel(488, 34); // on the prohibition ring, straight above the centre
    EXPECT_GT(ringTop[0], 180);
    EXPECT_LT(ringTop[1], 100);
}

TEST(BuiltInPictures, VerdictIconsReadByColour) {
    struct Case {
        int number;
        int dominant; // channel 0 red, 1 green, 2 blue
    } cases[] = {{5, 0}, {312, 0}, {6, 1}, {311, 1}, {44, 2}};
    for (const Case &c : cases) {
        IcoImage image = LoadIcon(c.number);
        double mean[3];
        MeanColour(image, mean);
        for (int k = 0; k < 3; ++k) {
            if (k == c.dominant) continue;
            // A mean red of 200 needs mean green and blue below 160.
            EXPECT_GT(mean[c.dominant], mean[k] + 40) << "picture " << c.number;
        }
    }
    // Pending is amber: red over green over blue.
    IcoImage pending = LoadIcon(310);
    double mean[3];
    MeanColour(pending, mean);
    EXPECT_GT(mean[0], mean[1]);
    // Only blue must lie clearly lower; red may lead green by any amount.
    EXPECT_GT(mean[1], mean[2] + 40);
}

TEST(BuiltInPictures, LanguageFlagsShowTheirCountries) {
    // Centres of the three stripes: German horizontal black, red, gold; French and Italian vertical.
    IcoImage de = LoadIcon(45), fr = LoadIcon(46), it = LoadIcon(47);
    // Each channel may be off by up to 39, so a wanted 221 accepts 182 to 255, and the pixel must
    // be fully opaque.
    auto isColour = [](const std::uint8_t *p, int r, int g, int b) {
        return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40 && p[3] == 255;
    };
    EXPECT_TRUE(isColour(de.At(16, 10), 0, 0, 0));
    EXPECT_TRUE(isColour(de.At(16, 16), 221, 0, 0));
    EXPECT_TRUE(isColour(de.At(16, 22), 255, 206, 0));
    EXPECT_TRUE(isColour(fr.At(6, 16), 0, 85, 164));
    EXPECT_TRUE(isColour(fr.At(16, 16), 255, 255, 255));
    EXPECT_TRUE(isColour(fr.At(26, 16), 239, 65, 53));
    EXPECT_TRUE(isColour(it.At(6, 16), 0, 146, 70));
    EXPECT_TRUE(isColour(it.At(16, 16), 255, 255, 255));
    EXPECT_TRUE(isColour(it.At(26, 16), 206, 43, 55));
}
