// Picture build tool: reads the picture descriptions and writes one ICO or JPEG file per picture.
//   qdm_picture_tool <pictures.txt> <output dir> [--preview <dir>]
// Output files are named picture_<number>.ico / picture_<number>.jpg; with --preview a PPM of
// each picture is written as well, to look at while editing the description.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/pictures/picture_tool.h"

namespace {

// Small pictures get a finer sample grid: their edges are few pixels and each one shows.
int SupersamplingFor(const PictureDescription &p) { return p.Width * p.Height <= 128 * 128 ? 6 : 3; }

bool RenderPicture(const PictureDescription &p, const std::string &source, PixelImage &image) {
    Canvas canvas;
    CreateCanvas(canvas, p.Width, p.Height, SupersamplingFor(p));
    if (p.Format == "JPEG") {
        DrawingOperation white{"background", {}, {{255, 255, 255, 255}}, {}, "", p.Line};
        DrawOperation(canvas, white, source);
    }
    for (const DrawingOperation &op : p.Operations)
        if (!DrawOperation(canvas, op, source)) return false;
    image = ReduceCanvas(canvas);
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--preview") == 0)) {
        std::fprintf(stderr, "usage: qdm_picture_tool <pictures.txt> <output dir> [--preview <dir>]\n");
        return 2;
    }
    const std::string source = argv[1], outDir = argv[2], previewDir = argc == 5 ? argv[4] : "";
    std::vector<PictureDescription> pictures;
    if (!ReadPictureDescriptions(source, pictures)) return 1;
    for (const PictureDescription &p : pictures) {
        PixelImage image;
        if (!RenderPicture(p, source, image)) return 1;
        const std::string base = "picture_" + std::to_string(p.Number);
        const bool ok = p.Format == "ICO" ? WriteIcoFile(outDir + "/" + base + ".ico", image, p.BitDepth, p.Matte)
                                          : WriteJpegFile(outDir + "/" + base + ".jpg", image, 90);
        if (!ok) return 1;
        if (!previewDir.empty() && !WritePreviewPpm(previewDir + "/" + base + ".ppm", image)) return 1;
    }
    return 0;
}
