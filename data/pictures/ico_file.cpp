// ICO encoder of the picture tool: one image per file, palettised (4 or 8 bit) through a
// median-cut palette, or true colour (24 bit with mask, 32 bit with alpha).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "data/pictures/picture_tool.h"

namespace {

using Rgb = std::array<int, 3>;

struct ColourCount {
    Rgb colour;
    long count;
};

// Pixels that a plain bitmap with a 1-bit mask can show: a pixel is drawn when at least half
// covered, and its partial coverage is blended onto the matte the icon is expected to sit on.
std::vector<int> MaskedColours(const PixelImage &image, const PictureColour &matte, std::vector<bool> &transparent) {
    const std::size_t n = std::size_t(image.Width) * image.Height;
    std::vector<int> rgb(n * 3, 0);
    transparent.assign(n, false);
    const float m[3] = {matte.R, matte.G, matte.B};
    for (std::size_t p = 0; p < n; ++p) {
        const std::uint8_t *s = &image.Rgba[p * 4];
        if (s[3] < 128) {
            transparent[p] = true;
            continue;
        }
        const float a = float(s[3]) / 255.0f;
        for (int k = 0; k < 3; ++k) rgb[p * 3 + k] = int(std::lround(float(s[k]) * a + m[k] * (1 - a)));
    }
    return rgb;
}

// Median cut: split the box with the widest channel range at its weighted median until `size` boxes;
// each palette entry is the weighted mean of its box.
std::vector<Rgb> MedianCutPalette(std::vector<ColourCount> colours, std::size_t size) {
    struct Box {
        std::size_t begin, end;
    };
    std::vector<Box> boxes{{0, colours.size()}};
    auto widest = [&](const Box &b, int &channel) {
        int best = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (std::size_t i = b.begin; i < b.end; ++i)
                lo = std::min(lo, colours[i].colour[k]), hi = std::max(hi, colours[i].colour[k]);
            if (hi - lo > best) best = hi - lo, channel = k;
        }
        return best;
    };
    while (boxes.size() < size) {
        int bestRange = 0, bestChannel = 0;
        std::size_t bestBox = boxes.size();
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            int channel = 0;
            const int range = boxes[b].end - boxes[b].begin > 1 ? widest(boxes[b], channel) : 0;
            if (range > bestRange) bestRange = range, bestChannel = channel, bestBox = b;
        }
        if (bestBox == boxes.size()) break; // every box holds one colour
        Box &b = boxes[bestBox];
        std::sort(colours.begin() + long(b.begin), colours.begin() + long(b.end),
                  [&](const ColourCount &p, const ColourCount &q) { return p.colour[bestChannel] < q.colour[bestChannel]; });
        long total = 0, half = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) total += colours[i].count;
        std::size_t cut = b.begin + 1;
        for (std::size_t i = b.begin; i + 1 < b.end; ++i) {
            half += colours[i].count;
            cut = i + 1;
            if (2 * half >= total) break;
        }
        const Box upper{cut, b.end};
        b.end = cut;
        boxes.push_back(upper);
    }
    std::vector<Rgb> palette;
    for (const Box &b : boxes) {
        double sum[3] = {0, 0, 0}, weight = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            for (int k = 0; k < 3; ++k) sum[k] += double(colours[i].colour[k]) * double(colours[i].count);
            weight += double(colours[i].count);
        }
        palette.push_back({int(std::lround(sum[0] / weight)), int(std::lround(sum[1] / weight)),
                           int(std::lround(sum[2] / weight))});
    }
    return palette;
}

int NearestEntry(const std::vector<Rgb> &palette, const int *c) {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        long d = 0;
        for (int k = 0; k < 3; ++k) d += long(palette[i][k] - c[k]) * (palette[i][k] - c[k]);
        if (bestDistance < 0 || d < bestDistance) bestDistance = d, best = int(i);
    }
    return best;
}

void Put16(std::vector<std::uint8_t> &b, unsigned v) {
    b.push_back(std::uint8_t(v & 0xFF));
    b.push_back(std::uint8_t((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t> &b, unsigned long v) {
    for (int k = 0; k < 4; ++k) b.push_back(std::uint8_t((v >> (8 * k)) & 0xFF));
}

std::size_t RowBytes(int width, int bits) { return (std::size_t(width) * bits + 31) / 32 * 4; }

} // namespace

bool WriteIcoFile(const std::string &path, const PixelImage &image, int bitDepth, const PictureColour &matte) {
    const int w = image.Width, h = image.Height;
    std::vector<bool> transparent;
    std::vector<int> rgb = MaskedColours(image, matte, transparent);
    // Palette entry 0 is black and stands under the transparent pixels, so that the screen shows
    // through where the mask is set (screen AND mask XOR colour).
    std::vector<Rgb> palette;
    std::vector<int> index(std::size_t(w) * h, 0);
    if (bitDepth <= 8) {
        std::map<Rgb, long> counts;
        for (std::size_t p = 0; p < index.size(); ++p)
            if (!transparent[p]) ++counts[{rgb[p * 3], rgb[p * 3 + 1], rgb[p * 3 + 2]}];
        std::vector<ColourCount> colours;
        for (const auto &[c, n] : counts) colours.push_back({c, n});
        const std::size_t room = (std::size_t(1) << bitDepth) - 1;
        palette.push_back({0, 0, 0});
        if (colours.size() <= room) {
            for (const ColourCount &c : colours) palette.push_back(c.colour);
        } else {
            for (const Rgb &c : MedianCutPalette(colours, room)) palette.push_back(c);
        }
        for (std::size_t p = 0; p < index.size(); ++p)
            if (!transparent[p]) index[p] = NearestEntry(palette, &rgb[p * 3]);
        palette.resize(std::size_t(1) << bitDepth, {0, 0, 0});
    }
    const std::size_t xorRow = RowBytes(w, bitDepth), andRow = RowBytes(w, 1);
    const std::size_t imageBytes = 40 + palette.size() * 4 + (xorRow + andRow) * h;

    std::vector<std::uint8_t> b;
    Put16(b, 0), Put16(b, 1), Put16(b, 1); // icon directory: reserved, type icon, one image
    b.push_back(std::uint8_t(w >= 256 ? 0 : w));
    b.push_back(std::uint8_t(h >= 256 ? 0 : h));
    b.push_back(std::uint8_t(bitDepth == 4 ? 16 : 0));
    b.push_back(0);
    Put16(b, 1), Put16(b, unsigned(bitDepth));
    Put32(b, imageBytes), Put32(b, 6 + 16);
    // Bitmap info header; the height counts the colour rows and the mask rows together.
    Put32(b, 40), Put32(b, unsigned(w)), Put32(b, unsigned(2 * h));
    Put16(b, 1), Put16(b, unsigned(bitDepth));
    Put32(b, 0), Put32(b, (xorRow + andRow) * h), Put32(b, 0), Put32(b, 0);
    Put32(b, palette.size()), Put32(b, 0);
    for (const Rgb &c : palette) {
        b.push_back(std::uint8_t(c[2])), b.push_back(std::uint8_t(c[1])), b.push_back(std::uint8_t(c[0]));
        b.push_back(0);
    }
    for (int y = h - 1; y >= 0; --y) { // rows bottom up
        std::vector<std::uint8_t> row(xorRow, 0);
        for (int x = 0; x < w; ++x) {
            const std::size_t p = std::size_t(y) * w + x;
            if (bitDepth == 4) row[x / 2] |= std::uint8_t(index[p] << (x % 2 ? 0 : 4));
            else if (bitDepth == 8) row[x] = std::uint8_t(index[p]);
            else if (bitDepth == 24) {
                for (int k = 0; k < 3; ++k) row[x * 3 + k] = std::uint8_t(transparent[p] ? 0 : rgb[p * 3 + 2 - k]);
            } else { // 32 bit keeps the drawn alpha with straight colour
                const std::uint8_t *s = &image.Rgba[p * 4];
                row[x * 4] = s[2], row[x * 4 + 1] = s[1], row[x * 4 + 2] = s[0], row[x * 4 + 3] = s[3];
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(andRow, 0);
        for (int x = 0; x < w; ++x) {
            const std::size_t p = std::size_t(y) * w + x;
            // With alpha stored, only the fully clear pixels are masked, so soft edges stay soft.
            const bool masked = bitDepth == 32 ? image.Rgba[p * 4 + 3] == 0 : bool(transparent[p]);
            if (masked) row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    return std::fclose(f) == 0 && ok;
}
