// The ".qxs" cross-section file as a whole: reading its bytes from disk, and parsing and checking
// every value before the editor sees any of it. Qt-free, so the fuzz target can drive the parse.
#include "section/section.h"

#include <cmath>
#include <cstdio>

namespace {

// Both bounds are inclusive. NaN and infinity fail here, so no later comparison or conversion
// meets them.
bool FiniteIn(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }
bool Flag(uint8_t v) { return v <= 1; }

// Limits wide enough for any element the editor can describe, narrow enough that no later
// conversion to an integer or text can overflow.
constexpr float kMaxLength = 100000.0f;
// The integer twin of kMaxLength, used for stored board, joint, net and contact widths.
constexpr int32_t kMaxWidth = 100000;

// Checks layers from the bottom up and stops at the first fault. Each failing return uses the
// comma operator: it fills why first and then yields false. LayerCount must already be within 1 to
// kMaxLayers, because it bounds the index into Layers.
bool CheckLayers(const CrossSectionFile &f, std::string &why) {
    int n = f.LayerCount;
    // Starting at -10 keeps the neighbour test from matching before a cross layer has been seen;
    // with 0, layer 1 would count as following one.
    int crossCount = 0, lastCross = -10;
    for (int i = 1; i <= n; ++i) {
        const CrossSectionFileLayer &l = f.Layers[i - 1];
        std::string where = " (Lage " + std::to_string(i) + ")";
        if (l.CrossFlag != 0 && l.CrossFlag != 1) return why = "Querlagenkennung ungültig" + where, false;
        if (l.CrossFlag == 1) {
            if (i == 1 || i == n) return why = "Querlage als äußere Lage" + where, false;
            // With cross layers at 2 and 3, lastCross is 2 when i is 3, so the file is refused; 2
            // and 4 pass.
            if (i == lastCross + 1) return why = "zwei Querlagen nebeneinander" + where, false;
            if (++crossCount > 2) return why = "mehr als 2 Querlagen", false;
            lastCross = i;
            // A cross layer needs a share of at least 1, while the general test further down also
            // lets other layers carry 0.
            if (l.CrossShare < 1 || l.CrossShare > 100) return why = "Anteil der Querlage ungültig" + where, false;
        }
        // Material index 3 is accepted solely for the bottom layer of a section with three or more
        // layers; elsewhere the range is 0 to 2.
        bool acoustic = (i == 1 && n > 2 && l.MaterialIndex == 3);
        if (l.MaterialIndex < 0 || (l.MaterialIndex > 2 && !acoustic)) return why = "Holzgüte ungültig" + where, false;
        if (!FiniteIn(l.Thickness, 0.0f, kMaxLength)) return why = "Lagendicke ungültig" + where, false;
        if (l.CrossShare < 0 || l.CrossShare > 100) return why = "Anteil der Querlage ungültig" + where, false;
        for (int j = 0; j < 13; ++j)
            if (l.Widths[j] < 0 || l.Widths[j] > kMaxWidth) return why = "Brett- oder Fugenbreite ungültig" + where, false;
        if (l.NetWidth < 0 || l.NetWidth > kMaxWidth) return why = "Nettobreite ungültig" + where, false;
        if (l.ContactWidth < 0 || l.ContactWidth > kMaxWidth || l.ContactWidthAbove < 0 ||
            l.ContactWidthAbove > kMaxWidth)
            return why = "Kontaktbreite ungültig" + where, false;
    }
    return true;
}

// Covers the part of the record that follows marker 9. The joints between layers and the fill
// values are checked in both width modes, the additional rows and cross board widths in individual
// mode alone.
bool CheckExtension(const CrossSectionFile &f, std::string &why) {
    int n = f.LayerCount;
    // n layers have n - 1 joints between them, so a single layer skips this loop.
    for (int i = 0; i < n - 1; ++i)
        if (!Flag(f.BsshState[i]) || f.BsshMaterialState[i] > 3) return why = "BSSH-Angaben ungültig", false;
    if (f.BoardWidthMode == 1) {
        if (!Flag(f.TopRowOn) || !Flag(f.BottomRowOn)) return why = "Zusatzlagen ungültig", false;
        // The values of a row count only when its box is on; a switched-off row may hold anything.
        if (f.TopRowOn == 1) {
            if (!FiniteIn(f.TopRowD, 0, kMaxLength) || !FiniteIn(f.TopRowF, 0, kMaxLength) ||
                !FiniteIn(f.TopRowB, 0, kMaxLength) || !FiniteIn(f.TopRowShare, 0, 100) ||
                f.TopRowBoardWidth < 0 || f.TopRowBoardWidth > 240 || !Flag(f.TopRowBoardBox))
                return why = "Werte der Querlage oben ungültig", false;
        }
        if (f.BottomRowOn == 1) {
            if (!FiniteIn(f.BottomRowDu, 0, kMaxLength) || !FiniteIn(f.BottomRowDo, 0, kMaxLength) ||
                !FiniteIn(f.BottomRowF, 0, kMaxLength) || !FiniteIn(f.BottomRowB, 0, kMaxLength) ||
                !FiniteIn(f.BottomRowShare, 0, 100) || !Flag(f.BottomRowSlots) || f.BottomRowBoardWidth < 0 ||
                f.BottomRowBoardWidth > 240 || !Flag(f.BottomRowBoardBox))
                return why = "Werte der Akustiklage unten ungültig", false;
        }
        // Outer layers cannot be cross layers, so the loop runs over the inner ones: for n = 5 it
        // checks layers 2, 3 and 4 in slots 1 to 3.
        for (int i = 2; i <= n - 1; ++i)
            if (f.CrossBoardWidth[i - 1] < 0 || f.CrossBoardWidth[i - 1] > 240 || !Flag(f.CrossBoardBox[i - 1]))
                return why = "Brettbreite einer Querlage ungültig (Lage " + std::to_string(i) + ")", false;
    }
    if (f.FillKind > 2 || !Flag(f.AutoFillArea) || !FiniteIn(f.FillArea, 0, 1.0e7f))
        return why = "Angaben zur Schüttung ungültig", false;
    return true;
}

// The dimension-line marker 39 (bottom to top layer) makes the last integer of the file unused, so
// the file reader stops before it: a file that ends right after the 39 is complete.
bool EndsAtDimensionMarker(const unsigned char *data, size_t size, CrossSectionFile &out) {
    std::vector<unsigned char> padded(data, data + size);
    // Four zero bytes stand in for the missing integer, so that the ordinary parser can run to its
    // end.
    padded.resize(size + 4, 0);
    size_t consumed = 0;
    if (!ParseCrossSectionRecord(padded.data(), padded.size(), out, consumed)) return false;
    // The parser must use up exactly the padded length. A file cut two bytes short would leave
    // padding over and is refused, as is one whose first dimension layer is not 39.
    bool ok = consumed == padded.size() && out.Marker == 9 && out.BoardWidthMode == 1 && out.DimensionLayer1 == 39;
    if (!ok) out = CrossSectionFile{};
    return ok;
}

} // namespace

// The layer count comes first because the later loops index by it. Extension values are looked at
// only under marker 9, since without it they carry no meaning here.
bool CheckSectionFileValues(const CrossSectionFile &f, std::string &why) {
    if (f.LayerCount < 1 || f.LayerCount > kMaxLayers) return why = "Anzahl der Lagen nicht zwischen 1 und 8", false;
    if (!Flag(f.BoardWidthMode)) return why = "Eingabeart der Brettbreiten ungültig", false;
    if (!FiniteIn(f.ElementWidth, 0.0f, kMaxLength)) return why = "Elementbreite ungültig", false;
    if (!CheckLayers(f, why)) return false;
    if (!Flag(f.FingerJointBottom) || !Flag(f.FingerJointTop)) return why = "Keilzinkung ungültig", false;
    if (!FiniteIn(f.AdditionalSelfWeight, -1.0e6f, 1.0e6f)) return why = "Zusätzliches Eigengewicht ungültig", false;
    for (int k = 0; k < f.LayerCount; ++k)
        if (!Flag(f.BlockJointStates[k])) return why = "Blockfugen ungültig", false;
    if (f.Marker == 9 && !CheckExtension(f, why)) return false;
    return true;
}

// On failure out stays an empty record and why holds the reason; out receives the parsed values
// only after all checks have passed.
bool ParseSectionFile(const unsigned char *data, size_t size, CrossSectionFile &out, std::string &why) {
    out = CrossSectionFile{};
    if (size == 0 || data == nullptr) return why = "Die Datei ist leer.", false;
    // The first byte is the layer count. Testing it before the parse gives a precise message
    // instead of "unvollständig" for a foreign file.
    if (data[0] < 1 || data[0] > kMaxLayers) return why = "Anzahl der Lagen nicht zwischen 1 und 8", false;
    size_t consumed = 0;
    CrossSectionFile parsed{};
    // The padded second attempt runs only when the plain parse fails, so a complete file never
    // goes through it.
    if (!ParseCrossSectionRecord(data, size, parsed, consumed) && !EndsAtDimensionMarker(data, size, parsed))
        return why = "Die Datei ist unvollständig.", false;
    if (!CheckSectionFileValues(parsed, why)) return false;
    out = parsed;
    return true;
}

