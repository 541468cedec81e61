// Picture build tool: the records shared by its reader, canvas, bitmap font and file encoders.
// The tool turns the readable picture descriptions (pictures.txt) into the ICO and JPEG files
// the program carries as built-in data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A colour with straight (not premultiplied) alpha, each channel 0..255.
struct PictureColour {
    float R, G, B, A;
};

// One drawing operation as written in the description: its name, its numbers, its colours
// and its text, in the order they appear on the line.
struct DrawingOperation {
    std::string Name;
    std::vector<float> Numbers;
    std::vector<PictureColour> Colours;
    std::vector<std::string> Words; // alignment keywords
    std::string Text;
    int Line;
};

struct PictureDescription {
    int Number;
    std::string Format; // "ICO" or "JPEG"
    int BitDepth;       // ICO only: 4, 8, 24 or 32
    int Width, Height;
    std::string Title;
    PictureColour Matte; // what half-transparent edges are blended onto where no alpha can be stored
    std::vector<DrawingOperation> Operations;
    int Line;
};

// Reads every picture of a description file; on an error prints file:line and returns false.
bool ReadPictureDescriptions(const std::string &path, std::vector<PictureDescription> &pictures);

// The drawing surface: premultiplied RGBA floats (0..1) at Supersampling times the picture's size,
// so edges come out smooth when the canvas is reduced to the picture's pixels.
struct Canvas {
    int Width, Height; // picture pixels
    int Supersampling;
    std::vector<float> Samples; // 4 floats per sample, row by row
};

// Finished picture pixels: straight RGBA bytes, row by row from the top.
struct PixelImage {
    int Width, Height;
    std::vector<std::uint8_t> Rgba;
};

void CreateCanvas(Canvas &canvas, int width, int height, int supersampling);
// Runs one operation; on an unknown name or a wrong argument count prints why and returns false.
bool DrawOperation(Canvas &canvas, const DrawingOperation &op, const std::string &source);
PixelImage ReduceCanvas(const Canvas &canvas);

// Bitmap font: fills the glyph dots of `text` (UTF-8) with `colour`; `dot` is one font dot in pixels.
// `align` is "left", "center" or "right" about x; y is the top of the capitals.
void DrawBitmapText(Canvas &canvas, float x, float y, float dot, const PictureColour &colour,
                    const std::string &align, bool bold, const std::string &text);
// Called by the text drawing for each dot: fills the rectangle in picture pixels.
void FillRectangle(Canvas &canvas, float x, float y, float w, float h, const PictureColour &colour);

// Encoders; each returns false with a message on stderr when the file cannot be written.
bool WriteIcoFile(const std::string &path, const PixelImage &image, int bitDepth, const PictureColour &matte);
bool WriteJpegFile(const std::string &path, const PixelImage &image, int quality);
bool WritePreviewPpm(const std::string &path, const PixelImage &image);
