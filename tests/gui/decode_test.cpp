// Picture decoding from memory: JPEG through libjpeg (valid, damaged), BMP and ICO files built
// byte by byte here, so the expected pixels are known independently of any reader.
#include "tests/gui/gui_fixture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<unsigned char>;

void Put16(Bytes &b, unsigned v) {
  b.push_back(v & 255);
  b.push_back((v >> 8) & 255);
}
void Put32(Bytes &b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 255);
}

// A w x h JPEG of one flat colour, written with libjpeg's compressor.
Bytes MakeJpeg(int w, int h, int r, int g, int b) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char *out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = JDIMENSION(w);
  info.image_height = JDIMENSION(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(size_t(w) * 3);
  for (int x = 0; x < w; ++x) row[3 * x] = r, row[3 * x + 1] = g, row[3 * x + 2] = b;
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  Bytes file(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return file;
}

// A 24-bit BMP of 3 x 2 pixels: bottom row red, top row blue (rows stored bottom-up, padded).
Bytes MakeBmp() {
  const int w = 3, h = 2, stride = 12;
  Bytes b;
  b.push_back('B');
  b.push_back('M');
  Put32(b, 14 + 40 + stride * h);
  Put32(b, 0);
  Put32(b, 14 + 40);
  Put32(b, 40);
  Put32(b, w);
  Put32(b, h);
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, stride * h);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = 0; y < h; ++y) {  // first stored row is the bottom one
    for (int x = 0; x < w; ++x) {
      if (y == 0) b.insert(b.end(), {0, 0, 255});  // BGR red
      else b.insert(b.end(), {255, 0, 0});         // BGR blue
    }
    for (int p = w * 3; p < stride; ++p) b.push_back(0);
  }
  return b;
}

// An ICO holding one 4 x 4 image of `bpp` bits (4 or 8 with a palette, 24, or 32 with alpha):
// the left half green, the right half white; the AND mask (or, at 32 bits, the alpha channel)
// makes the top-right pixel transparent.
Bytes MakeIco(int bpp) {
  const int w = 4, h = 4;
  const int palette = bpp <= 8 ? 1 << bpp : 0;
  const int row_bytes = ((w * bpp + 31) / 32) * 4;
  Bytes dib;
  Put32(dib, 40);
  Put32(dib, w);
  Put32(dib, 2 * h);  // XOR and AND parts
  Put16(dib, 1);
  Put16(dib, unsigned(bpp));
  Put32(dib, 0);
  Put32(dib, 0);
  Put32(dib, 0);
  Put32(dib, 0);
  Put32(dib, uint32_t(palette));
  Put32(dib, 0);
  if (palette) {
    dib.insert(dib.end(), {0, 200, 0, 0});      // 0: green (BGRx)
    dib.insert(dib.end(), {255, 255, 255, 0});  // 1: white
    for (int i = 2; i < palette; ++i) dib.insert(dib.end(), {0, 0, 0, 0});
  }
  for (int row = 0; row < h; ++row) {  // bottom-up
    Bytes line;
    for (int x = 0; x < w; ++x) {
      bool left = x < 2;
      bool transparent = row == h - 1 && x == 3;
      switch (bpp) {
        case 4:
          if (x % 2 == 0) line.push_back(uint8_t((left ? 0 : 1) << 4));
          else line.back() |= uint8_t(left ? 0 : 1);
          break;
        case 8: line.push_back(left ? 0 : 1); break;
        case 24:
          if (left) line.insert(line.end(), {0, 200, 0});
          else line.insert(line.end(), {255, 255, 255});
          break;
        default:
          if (left) line.insert(line.end(), {0, 200, 0, 255});
          else line.insert(line.end(), {255, 255, 255, uint8_t(transparent ? 0 : 255)});
          break;
      }
    }
    line.resize(size_t(row_bytes), 0);
    dib.insert(dib.end(), line.begin(), line.end());
  }
  for (int row = 0; row < h; ++row) {  // AND mask, bottom-up, rows of 32 bits, msb first
    bool top = row == h - 1;
    dib.push_back(top ? 0x10 : 0x00);
    dib.insert(dib.end(), {0, 0, 0});
  }
  Bytes ico;
  Put16(ico, 0);
  Put16(ico, 1);
  Put16(ico, 1);
  ico.push_back(w);
  ico.push_back(h);
  ico.push_back(uint8_t(palette == 16 ? 16 : 0));
  ico.push_back(0);
  Put16(ico, 1);
  Put16(ico, unsigned(bpp));
  Put32(ico, uint32_t(dib.size()));
  Put32(ico, 22);
  ico.insert(ico.end(), dib.begin(), dib.end());
  return ico;
}

bool Near(uint32_t colour, int r, int g, int b, int tolerance) {
  return std::abs(GuiRed(colour) - r) <= tolerance && std::abs(GuiGreen(colour) - g) <= tolerance &&
         std::abs(GuiBlue(colour) - b) <= tolerance;
}

}  // namespace

TEST_F(GuiTest, JpegFromMemoryDecodesToItsSizeAndColour) {
  Bytes jpeg = MakeJpeg(976, 76, 200, 40, 30);
  ASSERT_TRUE(GuiDecodeImage(7, jpeg.data(), jpeg.size()));
  EXPECT_EQ(GuiImageWidth(7), 976);
  EXPECT_EQ(GuiImageHeight(7), 76);
  EXPECT_TRUE(Near(GuiImagePixel(7, 500, 40), 200, 40, 30, 6));
}

// A damaged picture fails alone: its number stays free and the next picture decodes.
TEST_F(GuiTest, DamagedJpegFailsAloneAndTheNextOneDecodes) {
  Bytes good = MakeJpeg(32, 16, 10, 120, 240);
  Bytes truncated(good.begin(), good.begin() + 30);
  EXPECT_FALSE(GuiDecodeImage(313, truncated.data(), truncated.size()));
  EXPECT_FALSE(GuiImageExists(313));
  Bytes empty_frame = good;
  for (size_t i = 2; i + 8 < empty_frame.size(); ++i)
    if (empty_frame[i] == 0xFF && empty_frame[i + 1] == 0xC0) {
      // Frame header: length(2) precision(1) height(2) width(2): a zero size is an error.
      for (size_t k = i + 5; k < i + 9; ++k) empty_frame[k] = 0;
      break;
    }
  EXPECT_FALSE(GuiDecodeImage(314, empty_frame.data(), empty_frame.size()));
  Bytes garbage = {0xFF, 0xD8, 0xFF, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
  EXPECT_FALSE(GuiDecodeImage(315, garbage.data(), garbage.size()));
  ASSERT_TRUE(GuiDecodeImage(316, good.data(), good.size()));
  EXPECT_TRUE(Near(GuiImagePixel(316, 16, 8), 10, 120, 240, 6));
}

TEST_F(GuiTest, BmpRowsAreStoredBottomUp) {
  Bytes bmp = MakeBmp();
  ASSERT_TRUE(GuiDecodeImage(20, bmp.data(), bmp.size()));
  EXPECT_EQ(GuiImageWidth(20), 3);
  EXPECT_EQ(GuiImageHeight(20), 2);
  EXPECT_EQ(GuiImagePixel(20, 2, 0), GuiRgb(0, 0, 255));  // top row blue
  EXPECT_EQ(GuiImagePixel(20, 0, 1), GuiRgb(255, 0, 0));  // bottom row red
}

TEST_F(GuiTest, IconsOfEveryDepthTheProgramUsesDecodeWithTransparency) {
  for (int bpp : {4, 8, 24, 32}) {
    SCOPED_TRACE(bpp);
    Bytes ico = MakeIco(bpp);
    ASSERT_TRUE(GuiDecodeImage(44, ico.data(), ico.size()));
    EXPECT_EQ(GuiImageWidth(44), 4);
    EXPECT_EQ(GuiImageHeight(44), 4);
    EXPECT_EQ(GuiImagePixel(44, 0, 3), GuiRgb(0, 200, 0));
    EXPECT_EQ(GuiImagePixel(44, 3, 3), GuiRgb(255, 255, 255));
    // Drawn over red, the transparent top-right pixel lets the red through.
    ASSERT_TRUE(GuiCreateImage(45, 4, 4));
    ASSERT_TRUE(GuiBeginDrawingImage(45));
    GuiFillTarget(GuiRgb(255, 0, 0));
    GuiDrawImage(44, 0, 0);
    GuiEndDrawing();
    EXPECT_EQ(GuiImagePixel(45, 3, 0), GuiRgb(255, 0, 0));
    EXPECT_EQ(GuiImagePixel(45, 2, 0), GuiRgb(255, 255, 255));
  }
}

TEST_F(GuiTest, UnknownOrTooShortDataIsRefused) {
  Bytes png_like = {0x89, 'P', 'N', 'G', 0, 0, 0, 0};
  EXPECT_FALSE(GuiDecodeImage(1, png_like.data(), png_like.size()));
  EXPECT_FALSE(GuiDecodeImage(1, png_like.data(), 2));
  EXPECT_FALSE(GuiDecodeImage(1, nullptr, 0));
  Bytes bad_bmp = MakeBmp();
  bad_bmp.resize(20);
  EXPECT_FALSE(GuiDecodeImage(1, bad_bmp.data(), bad_bmp.size()));
  EXPECT_FALSE(GuiImageExists(1));
}

// Damage anywhere in a picture file must end in a failure or a picture, never in a crash: every
// byte of each file is overwritten in turn, and every file is cut at each length.
TEST_F(GuiTest, DamageAnywhereInAPictureFileIsSurvived) {
  const Bytes files[] = {MakeJpeg(16, 8, 1, 2, 3), MakeBmp(), MakeIco(8), MakeIco(24)};
  for (const Bytes &file : files) {
    for (size_t i = 0; i < file.size(); ++i) {
      Bytes damaged = file;
      damaged[i] = uint8_t(damaged[i] ^ 0xA5);
      GuiDecodeImage(60, damaged.data(), damaged.size());
      GuiDecodeImage(61, file.data(), i);
    }
    ASSERT_TRUE(GuiDecodeImage(62, file.data(), file.size()));  // the undamaged file still decodes
  }
}
