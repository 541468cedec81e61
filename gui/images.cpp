// Numbered images: creation, copies, scaling, pixels, PNG output, picture decoding from memory
// (BMP and ICO through the toolkit's readers, JPEG through libjpeg) and showing them in
// picture controls.
#include "gui/gui_internal.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Canvases larger than this are refused like a failed allocation (the preview steps its zoom
// back on that), before the toolkit tries and aborts on it.
const qint64 kMaxImageBytes = qint64(1) << 30;
// Zero switches this extra limit off. It can only tighten kMaxImageBytes, since ImageTooLarge
// tests both.
qint64 g_test_image_limit = 0;

// Larger images than this are refused as out of memory.
bool ImageTooLarge(int w, int h) {
    // Widened before multiplying: 40000 x 40000 x 4 is 6.4 billion, beyond a 32-bit int. At 4
    // bytes a pixel, 16384 x 16384 gives exactly 2^30 and still passes.
    const qint64 bytes = qint64(w) * qint64(h) * 4;
    return bytes > kMaxImageBytes || (g_test_image_limit > 0 && bytes > g_test_image_limit);
}

QRgb ToQRgb(uint32_t colour) { return qRgb(GuiRed(colour), GuiGreen(colour), GuiBlue(colour)); }

// Reads a little-endian number of up to 4 bytes, so 28 00 00 00 (hex) gives 40. The caller must
// have checked that the bytes exist.
uint32_t Le(const unsigned char *p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The toolkit's reader ignores the AND mask of some icon depths (24 bits); an icon's mask makes
// its set pixels transparent, so apply it here to every icon below 32 bits (those carry alpha).
void ApplyIcoMask(const unsigned char *data, size_t size, QImage *image) {
    // 22 bytes are the 6-byte file header plus one 16-byte directory entry, whose last field, at
    // 18, is the picture's offset. Only this first entry is looked at.
    if (size < 22) return;
    uint32_t offset = Le(data + 18, 4);
    // The offset is compared first so that the unsigned subtraction cannot wrap around.
    if (offset > size || size - offset < 40) return;
    const unsigned char *dib = data + offset;
    uint32_t header = Le(dib, 4);
    // An icon's stored height counts the colour rows and the mask rows together, so a 32 x 32 icon
    // says 64.
    int w = int(Le(dib + 4, 4)), h = int(Le(dib + 8, 4)) / 2, bpp = int(Le(dib + 14, 2));
    uint32_t colours = Le(dib + 32, 4);
    // A size differing from the decoded image means the first entry does not describe it, so its
    // mask is not applied.
    if (bpp >= 32 || w != image->width() || h != image->height() || w <= 0 || h <= 0) return;
    // A zero count stands for the full palette: 16 colours at 4 bits.
    if (bpp <= 8 && colours == 0) colours = 1u << bpp;
    if (header > 1024 || colours > 256) return;
    // Rows are padded to 4 bytes. At 24 bits and width 17, a colour row takes 52 bytes and a mask
    // row 4.
    size_t xor_row = size_t((w * bpp + 31) / 32) * 4, and_row = size_t((w + 31) / 32) * 4;
    // The mask follows header, palette and colour rows. For a 32 x 32 icon at 24 bits with offset
    // 22 and header 40 it starts at 22 + 40 + 0 + 96 * 32 = 3134.
    size_t mask_at = offset + header + size_t(colours) * 4 + xor_row * size_t(h);
    if (mask_at > size || size - mask_at < and_row * size_t(h)) return;
    *image = image->convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < h; ++row) {
        const unsigned char *bits = data + mask_at + and_row * size_t(row);
        int y = h - 1 - row;  // stored bottom-up
        for (int x = 0; x < w; ++x)
            if (bits[x / 8] & (0x80 >> (x % 8))) image->setPixel(x, y, qRgba(0, 0, 0, 0));
    }
}

}  // namespace

QImage *GuiFindImage(int image) {
    // The pointer goes into the map: adding other images leaves it valid, erasing this number does
    // not.
    auto found = g_gui_images.find(image);
    return found == g_gui_images.end() ? nullptr : &found->second;
}

QPixmap GuiImagePixmap(int image) {
    QImage *img = GuiFindImage(image);
    return img ? QPixmap::fromImage(*img) : QPixmap();
}

bool GuiCreateImage(int image, int w, int h) {
    // Drawing ends before the target image goes. The old image is dropped even when the new one is
    // then refused.
    GuiEndDrawingOn(image);
    g_gui_images.erase(image);
    if (w <= 0 || h <= 0 || ImageTooLarge(w, h)) return false;
    QImage img(w, h, QImage::Format_RGB32);
    if (img.isNull()) return false;
    img.fill(ToQRgb(0));
    g_gui_images[image] = img;
    return true;
}

void GuiFreeImage(int image) {
    GuiEndDrawingOn(image);
    g_gui_images.erase(image);
}

bool GuiImageExists(int image) { return GuiFindImage(image) != nullptr; }

int GuiImageWidth(int image) {
    QImage *img = GuiFindImage(image);
    return img ? img->width() : 0;
}

int GuiImageHeight(int image) {
    QImage *img = GuiFindImage(image);
    return img ? img->height() : 0;
}

uint32_t GuiImagePixel(int image, int x, int y) {
    QImage *img = GuiFindImage(image);
    if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height()) return 0;
    QRgb p = img->pixel(x, y);
    return GuiRgb(qRed(p), qGreen(p), qBlue(p));
}

bool GuiCopyImageRect(int src, int dst, int x, int y, int w, int h) {
    // The copy is finished before dst is touched, so a refusal leaves dst as it was, and src may
    // equal dst.
    QImage *from = GuiFindImage(src);
    if (!from || w <= 0 || h <= 0 || ImageTooLarge(w, h)) return false;
    QImage copy(w, h, from->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (copy.isNull()) return false;
    copy.fill(from->hasAlphaChannel() ? qRgba(0, 0, 0, 255) : qRgb(0, 0, 0));  // outside the source: black
    {
        QPainter p(&copy);
        // Source mode replaces the black fill, alpha included; blending would turn transparent
        // pixels black.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // With a source 10 wide, x = 6 and w = 8, columns 0 to 3 are copied and 4 to 7 keep the
        // fill.
        p.drawImage(0, 0, *from, x, y, w, h);
    }
    GuiEndDrawingOn(dst);
    g_gui_images[dst] = copy;
    return true;
}

bool GuiCopyImage(int src, int dst) {
    QImage *from = GuiFindImage(src);
    if (!from) return false;
    // Returning here also leaves any drawing on that image running.
    if (src == dst) return true;
    QImage copy = from->copy();
    GuiEndDrawingOn(dst);
    g_gui_images[dst] = copy;
    return true;
}

bool GuiScaleImage(int src, int dst, int w, int h) {
    QImage *from = GuiFindImage(src);
    if (!from || w <= 0 || h <= 0) return false;
    // The proportions are not kept: 200 x 100 scaled to 50 x 50 is squashed.
    QImage scaled = from->scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) return false;
    GuiEndDrawingOn(dst);
    g_gui_images[dst] = scaled;
    return true;
}

bool GuiSaveImagePng(int image, const std::string &path) {
    QImage *img = GuiFindImage(image);
    return img && img->save(Q(path), "PNG");
}

bool GuiDecodeImage(int image, const unsigned char *data, size_t size) {
    // The old image goes first, so after a failed decode the number holds no image.
    GuiEndDrawingOn(image);
    g_gui_images.erase(image);
    if (!data || size < 4) return false;
    QImage decoded;
    if (data[0] == 0xFF && data[1] == 0xD8) {
        if (!GuiDecodeJpeg(data, size, &decoded)) return false;
    } else {
        const char *format = nullptr;
        if (data[0] == 'B' && data[1] == 'M') format = "BMP";
        else if (data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0) format = "ICO";
        else return false;
        // The bytes are wrapped, not copied; the caller's data must stay in place until the reader
        // is done.
        QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        if (!reader.read(&decoded)) return false;
        if (format[0] == 'I') ApplyIcoMask(data, size, &decoded);
    }
    if (decoded.isNull()) return false;
    // An icon given transparency by its mask has an alpha channel by now and keeps it here.
    decoded =
        decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    g_gui_images[image] = decoded;
    return true;
}

void GuiSetControlImage(int window, int control, int image) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c) return;
    // An unknown image number gives a null pixmap, which empties the control below.
    QPixmap pixmap = GuiImagePixmap(image);
    if (c->Kind == GUI_CONTROL_PICTURE) {
        auto *label = static_cast<QLabel *>(c->Widget.data());
        if (pixmap.isNull()) label->clear();
        else label->setPixmap(pixmap);
    } else if (c->Kind == GUI_CONTROL_PICTURE_BUTTON) {
        auto *button = static_cast<QPushButton *>(c->Widget.data());
        button->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
        // Without this the button would shrink a larger picture to its current icon size.
        if (!pixmap.isNull()) button->setIconSize(pixmap.size());
    }
}

// Zero or a negative value lifts the limit; images already stored are not affected.
void GuiTestSetImageMemoryLimit(long long bytes) { g_test_image_limit = bytes > 0 ? bytes : 0; }
