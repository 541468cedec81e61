// The drawing canvas of the picture tool: shapes filled sample by sample on a supersampled grid,
// then reduced to picture pixels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "data/pictures/picture_tool.h"

namespace {

// Draws picture operations into a grid of float RGBA samples and reduces that grid to 8-bit
// pixels. CreateCanvas has to run first, because it sizes and clears the samples that the drawing
// functions index. DrawOperation checks an operation's argument counts, then for most shapes
// builds a bounding box and an inside test, which FillShape applies sample by sample. Samples hold
// premultiplied colour and are blended in call order, so a later shape lies over an earlier one.
// ReduceCanvas averages the samples under a pixel and divides the alpha back out.
constexpr float Pi = 3.14159265f;

// Sample grid: sample (i, j) has its centre at picture position ((i + 0.5) / s, (j + 0.5) / s).
// `inside` is asked for every sample centre within the bounding box [x0, x1) x [y0, y1).
void FillShape(Canvas &canvas, float x0, float y0, float x1, float y1, const PictureColour &colour,
               const std::function<bool(float, float)> &inside) {
    const int s = canvas.Supersampling;
    const int sw = canvas.Width * s, sh = canvas.Height * s;
    // Clamp before converting so that no huge or negative value reaches the integer conversion.
    auto clampIndex = [](float v, int limit) { return int(std::clamp(v, 0.0f, float(limit))); };
    // Floor and ceil widen the box to whole samples, and the upper index is exclusive. With s = 4,
    // x0 = 1.3 and x1 = 2.1 give 5.2 and 8.4, so columns 5 to 8 are asked. Clamping to the grid
    // cuts off what lies outside the canvas and keeps the index into Samples in range.
    const int i0 = clampIndex(std::floor(x0 * s), sw), i1 = clampIndex(std::ceil(x1 * s), sw);
    const int j0 = clampIndex(std::floor(y0 * s), sh), j1 = clampIndex(std::ceil(y1 * s), sh);
    const float a = colour.A / 255.0f;
    // Premultiplied once here, since the blend below adds the colour without a further alpha
    // factor.
    const float r = colour.R / 255.0f * a, g = colour.G / 255.0f * a, b = colour.B / 255.0f * a;
    for (int j = j0; j < j1; ++j) {
        const float py = (float(j) + 0.5f) / float(s);
        for (int i = i0; i < i1; ++i) {
            const float px = (float(i) + 0.5f) / float(s);
            if (!inside(px, py)) continue;
            float *d = &canvas.Samples[(std::size_t(j) * sw + i) * 4];
            d[0] = r + d[0] * (1 - a); // source over destination, premultiplied
            d[1] = g + d[1] * (1 - a);
            d[2] = b + d[2] * (1 - a);
            // Coverage builds up the same way as colour: alpha 0.5 drawn twice on an empty sample
            // gives 0.5, then 0.5 + 0.5 * 0.5 = 0.75.
            d[3] = a + d[3] * (1 - a);
        }
    }
}

float SegmentDistance(float px, float py, float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float len2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the segment; a segment of zero length
    // uses its start point instead of dividing by zero.
    float t = len2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0.0f;
    // Beyond an end the nearest point is that end, which gives DrawSegment its round caps. For (0,
    // 0) to (10, 0) and the point (13, 4), t = 1.3 becomes 1 and the distance is 5.
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = px - (x1 + t * dx), ey = py - (y1 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// A thick segment with round ends, so joined segments of a polyline meet without gaps.
void DrawSegment(Canvas &canvas, float x1, float y1, float x2, float y2, float width, const PictureColour &c) {
    const float h = width / 2;
    FillShape(canvas, std::min(x1, x2) - h, std::min(y1, y2) - h, std::max(x1, x2) + h, std::max(y1, y2) + h, c,
              [=](float px, float py) { return SegmentDistance(px, py, x1, y1, x2, y2) <= h; });
}

bool InsideRoundedRectangle(float px, float py, float x, float y, float w, float h, float r) {
    // Right and lower edges are exclusive, as in FillRectangle.
    if (px < x || px >= x + w || py < y || py >= y + h) return false;
    // Moves the point to the nearest spot of the rectangle inset by r; only in the corners does
    // this change both coordinates. With x = y = 0, w = h = 10 and r = 3, the point (1, 1) goes to
    // (3, 3) and its squared distance 8 is within 9, while (0.5, 0.5) gives 12.5 and is left out.
    // r must not exceed half of w or h, as std::clamp needs ordered bounds.
    const float cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

// Crossing-number test: a point is inside when a ray to the right crosses the outline an odd number of times.
bool InsidePolygon(float px, float py, const std::vector<float> &v) {
    bool in = false;
    const std::size_t n = v.size() / 2;
    // m trails k by one point and starts at the last, so the closing edge is tested too and the
    // outline need not repeat its first point.
    for (std::size_t k = 0, m = n - 1; k < n; m = k++) {
        const float xk = v[2 * k], yk = v[2 * k + 1], xm = v[2 * m], ym = v[2 * m + 1];
        // The first comparison picks edges with one end above py and one not, so a vertex shared
        // by two edges is not counted twice and ym - yk cannot be zero in the division. For k at
        // (4, 0), m at (8, 4) and py = 1, the crossing lies at x = 5, and a point with px = 3
        // flips the state.
        if ((yk > py) != (ym > py) && px < (xm - xk) * (py - yk) / (ym - yk) + xk) in = !in;
    }
    return in;
}

// Angle of (dx, dy) in degrees counter-clockwise from the positive x axis as seen on screen (y grows down).
float ScreenAngle(float dx, float dy) {
    // dy is negated because y grows down: a point straight above the centre has dy = -1 and gets
    // 90. Negative results of atan2 are then moved up by a full turn.
    float deg = std::atan2(-dy, dx) * 180.0f / Pi;
    return deg < 0 ? deg + 360.0f : deg;
}

bool AngleWithin(float a, float from, float to) {
    // The inner fmod keeps the sign of its argument, so a turn is added and reduced again: -30
    // becomes 330.
    from = std::fmod(std::fmod(from, 360.0f) + 360.0f, 360.0f);
    to = std::fmod(std::fmod(to, 360.0f) + 360.0f, 360.0f);
    // When from ends up greater than to, the range passes through 0. From 330 to 30 accepts 350 by
    // the first test and 10 by the second.
    return from <= to ? (a >= from && a <= to) : (a >= from || a <= to);
}

// Works on straight colour; FillShape premultiplies the result afterwards.
PictureColour Mix(const PictureColour &p, const PictureColour &q, float t) {
    return {p.R + (q.R - p.R) * t, p.G + (q.G - p.G) * t, p.B + (q.B - p.B) * t, p.A + (q.A - p.A) * t};
}

void FillGradient(Canvas &canvas, float x, float y, float w, float h, const PictureColour &c0,
                  const PictureColour &c1, bool vertical) {
    // One band per sample row or column: fine enough that no steps show.
    const int s = canvas.Supersampling;
    const float extent = vertical ? h : w;
    // An extent of 10 with s = 4 gives 40 bands; the minimum of 1 keeps the divisions by bands
    // defined.
    const int bands = std::max(1, int(std::ceil(extent * float(s))));
    for (int k = 0; k < bands; ++k) {
        const float t0 = float(k) / float(bands), t1 = float(k + 1) / float(bands);
        // Dividing by bands - 1 lets the last band reach c1 exactly: five bands use 0, 0.25, 0.5,
        // 0.75 and 1. A single band takes c0, which avoids 0 / 0.
        const PictureColour c = Mix(c0, c1, bands > 1 ? float(k) / float(bands - 1) : 0.0f);
        if (vertical) FillRectangle(canvas, x, y + t0 * h, w, (t1 - t0) * h, c);
        else FillRectangle(canvas, x + t0 * w, y, (t1 - t0) * w, h, c);
    }
}

struct OperationShape {
    const char *name;
    std::size_t numbers; // fixed count, or 0 for "an even count of at least `minimum`"
    std::size_t colours;
    std::size_t minimum;
};

// Argument counts of every operation; the description's user guide at the top of pictures.txt lists them.
const OperationShape Shapes[] = {
    {"background", 0, 1, 0}, {"rect", 4, 1, 0},    {"frame", 5, 1, 0},    {"roundrect", 5, 1, 0},
    {"roundframe", 6, 1, 0}, {"circle", 3, 1, 0},  {"ring", 4, 1, 0},     {"ellipse", 4, 1, 0},
    {"arc", 6, 1, 0},        {"line", 5, 1, 0},    {"polyline", 0, 1, 5}, {"polygon", 0, 1, 6},
    {"vgradient", 4, 2, 0},  {"hgradient", 4, 2, 0}, {"text", 3, 1, 0},   {"boldtext", 3, 1, 0},
};

// DrawOperation indexes Numbers and Colours without further checks, so the counts in the table
// must match what its branches read. Words and text are not examined here.
bool CheckShape(const DrawingOperation &op, const std::string &source) {
    for (const OperationShape &s : Shapes) {
        if (op.Name != s.name) continue;
        bool ok = op.Colours.size() == s.colours;
        // A polyline has its width in front of the coordinate pairs, so its count is odd: 5 for
        // two points, 7 for three. A polygon has pairs only, from 6 for a triangle.
        if (s.numbers) ok = ok && op.Numbers.size() == s.numbers;
        else if (op.Name == "polyline") ok = ok && op.Numbers.size() >= s.minimum && op.Numbers.size() % 2 == 1;
        else ok = ok && op.Numbers.size() >= s.minimum && op.Numbers.size() % 2 == 0;
        if (!ok) std::fprintf(stderr, "%s:%d: wrong arguments for %s\n", source.c_str(), op.Line, s.name);
        return ok;
    }
    std::fprintf(stderr, "%s:%d: unknown operation %s\n", source.c_str(), op.Line, op.Name.c_str());
    return false;
}

} // namespace

void CreateCanvas(Canvas &canvas, int width, int height, int supersampling) {
    canvas.Width = width;
    canvas.Height = height;
    canvas.Supersampling = supersampling;
    // Starts from transparent black, also when the canvas was used before. The cast comes first so
    // that the whole product is computed in size_t and not in int.
    canvas.Samples.assign(std::size_t(width) * height * supersampling * supersampling * 4, 0.0f);
}

// Left and top edges belong to the rectangle, right and bottom do not, so rectangles that share an
// edge do not both fill the samples on it.
void FillRectangle(Canvas &canvas, float x, float y, float w, float h, const PictureColour &colour) {
    FillShape(canvas, x, y, x + w, y + h, colour,
              [=](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; });
}

// Returns false after a message on stderr, before anything has been drawn for that operation.
bool DrawOperation(Canvas &canvas, const DrawingOperation &op, const std::string &source) {
    if (!CheckShape(op, source)) return false;
    const std::vector<float> &n = op.Numbers;
    const PictureColour &c = op.Colours[0];
    const std::string &name = op.Name;
    if (name == "background") {
        // Overwrites the samples instead of blending, so anything drawn earlier is lost and a
        // translucent background keeps its own alpha.
        for (std::size_t k = 0; k < canvas.Samples.size(); k += 4) {
            const float a = c.A / 255.0f;
            canvas.Samples[k] = c.R / 255.0f * a;
            canvas.Samples[k + 1] = c.G / 255.0f * a;
            canvas.Samples[k + 2] = c.B / 255.0f * a;
            canvas.Samples[k + 3] = a;
        }
    } else if (name == "rect") {
        FillRectangle(canvas, n[0], n[1], n[2], n[3], c);
    } else if (name == "frame") { // outline drawn inside the rectangle
        const float x = n[0], y = n[1], w = n[2], h = n[3], t = n[4];
        FillShape(canvas, x, y, x + w, y + h, c, [=](float px, float py) {
            return px >= x && px < x + w && py >= y && py < y + h &&
                   (px < x + t || px >= x + w - t || py < y + t || py >= y + h - t);
        });
    } else if (name == "roundrect") {
        const float x = n[0], y = n[1], w = n[2], h = n[3], r = n[4];
        FillShape(canvas, x, y, x + w, y + h, c,
                  [=](float px, float py) { return InsideRoundedRectangle(px, py, x, y, w, h, r); });
    } else if (name == "roundframe") {
        const float x = n[0], y = n[1], w = n[2], h = n[3], r = n[4], t = n[5];
        FillShape(canvas, x, y, x + w, y + h, c, [=](float px, float py) {
            // The inner radius shrinks with the inset so that the band keeps its thickness round
            // the corners: r = 6 and t = 2 leave 4. At t >= r the inner corners are square, and
            // once 2 * t reaches w or h nothing is cut out.
            return InsideRoundedRectangle(px, py, x, y, w, h, r) &&
                   !InsideRoundedRectangle(px, py, x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0f, r - t));
        });
    } else if (name == "circle" || name == "ellipse") {
        // A circle has only three numbers, so n[3] may be read for an ellipse alone.
        const float cx = n[0], cy = n[1], rx = n[2], ry = name == "circle" ? n[2] : n[3];
        FillShape(canvas, cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float px, float py) {
            const float u = (px - cx) / rx, v = (py - cy) / ry;
            return u * u + v * v <= 1.0f;
        });
    } else if (name == "ring" || name == "arc") {
        // ring CX CY R WIDTH; arc CX CY R FROM TO WIDTH (degrees, counter-clockwise from 3 o'clock)
        const float cx = n[0], cy = n[1], r = n[2];
        const bool arc = name == "arc";
        // The width is centred on the radius: R = 10 and WIDTH = 4 cover distances 8 to 12.
        const float from = arc ? n[3] : 0, to = arc ? n[4] : 360, h = (arc ? n[5] : n[3]) / 2;
        FillShape(canvas, cx - r - h, cy - r - h, cx + r + h, cy + r + h, c, [=](float px, float py) {
            const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
            // A ring skips the angle test, since AngleWithin reduces both 0 and 360 to 0. Arc ends
            // are cut along the radius, without round caps.
            return d >= r - h && d <= r + h && (!arc || AngleWithin(ScreenAngle(px - cx, py - cy), from, to));
        });
    } else if (name == "line") {
        DrawSegment(canvas, n[0], n[1], n[2], n[3], n[4], c);
    } else if (name == "polyline") { // polyline WIDTH COLOUR X1 Y1 X2 Y2 ...
        // Starts after the width and moves on by one point, so a segment's end is the next one's
        // start. Five numbers give one segment, seven give two.
        for (std::size_t k = 1; k + 3 < n.size(); k += 2) DrawSegment(canvas, n[k], n[k + 1], n[k + 2], n[k + 3], n[0], c);
    } else if (name == "polygon") {
        float x0 = n[0], x1 = n[0], y0 = n[1], y1 = n[1];
        for (std::size_t k = 0; k + 1 < n.size(); k += 2) {
            x0 = std::min(x0, n[k]), x1 = std::max(x1, n[k]);
            y0 = std::min(y0, n[k + 1]), y1 = std::max(y1, n[k + 1]);
        }
        // Capturing n by reference is enough, because FillShape has finished with the test when it
        // returns.
        FillShape(canvas, x0, y0, x1, y1, c, [&n](float px, float py) { return InsidePolygon(px, py, n); });
    } else if (name == "vgradient" || name == "hgradient") {
        FillGradient(canvas, n[0], n[1], n[2], n[3], op.Colours[0], op.Colours[1], name == "vgradient");
    } else { // text / boldtext X Y DOT COLOUR [left|center|right] "text"
        // CheckShape has already refused unknown names, so only the two text operations arrive
        // here. A name added to Shapes without its own branch above would be drawn as text.
        const std::string align = op.Words.empty() ? "left" : op.Words[0];
        if (align != "left" && align != "center" && align != "right") {
            std::fprintf(stderr, "%s:%d: alignment must be left, center or right\n", source.c_str(), op.Line);
            return false;
        }
        DrawBitmapText(canvas, n[0], n[1], n[2], c, align, name == "boldtext", op.Text);
    }
    return true;
}

PixelImage ReduceCanvas(const Canvas &canvas) {
    const int s = canvas.Supersampling, sw = canvas.Width * s;
    PixelImage image{canvas.Width, canvas.Height, {}};
    image.Rgba.resize(std::size_t(canvas.Width) * canvas.Height * 4);
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i)
                    for (int k = 0; k < 4; ++k)
                        sum[k] += canvas.Samples[((std::size_t(y) * s + j) * sw + std::size_t(x) * s + i) * 4 + k];
            // With s = 2 and two of four samples opaque red, the sums are 2, 0, 0, 2: a is 0.5,
            // and red is 0.5 / 0.5 = 1. The pixel is full red with alpha 128, not darkened by the
            // empty samples.
            const float n = float(s * s), a = sum[3] / n;
            std::uint8_t *d = &image.Rgba[(std::size_t(y) * canvas.Width + x) * 4];
            for (int k = 0; k < 3; ++k) {
                // Back to straight colour; a fully transparent pixel keeps black.
                const float v = a > 0 ? sum[k] / n / a : 0.0f;
                // The clamp catches float rounding that ends slightly above 1, which would wrap
                // round in eight bits.
                d[k] = std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
            d[3] = std::uint8_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}
