// The cross-section file record: reading and writing the byte layout of a ".qxs" file, which is also
// the layout of every built-in catalogue record. Only bytes and fields here; putting a record into
// the editor and the model is done where the editor lives.
#include "section/section.h"

#include <cstring>

namespace {

// A bounded read cursor: once a read would pass the end, every later read fails too.
struct RecordCursor {
    const unsigned char *p;
    size_t remaining;
    size_t pos;
    bool ok;
};

bool Take(RecordCursor &c, size_t n) {
    if (!c.ok || c.remaining - c.pos < n) {
        c.ok = false;
        return false;
    }
    return true;
}

uint8_t ReadByte(RecordCursor &c) {
    if (!Take(c, 1)) return 0;
    return c.p[c.pos++];
}

uint32_t ReadWord(RecordCursor &c) {
    if (!Take(c, 4)) return 0;
    const unsigned char *q = c.p + c.pos;
    c.pos += 4;
    return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | uint32_t(q[3]) << 24;
}

int32_t ReadInt(RecordCursor &c) {
    uint32_t w = ReadWord(c);
    int32_t v;
    std::memcpy(&v, &w, 4);
    return v;
}

float ReadFloat(RecordCursor &c) {
    uint32_t w = ReadWord(c);
    float v;
    std::memcpy(&v, &w, 4);
    return v;
}

void PutByte(std::vector<unsigned char> &out, uint8_t v) { out.push_back(v); }

void PutWord(std::vector<unsigned char> &out, uint32_t w) {
    out.push_back(uint8_t(w));
    out.push_back(uint8_t(w >> 8));
    out.push_back(uint8_t(w >> 16));
    out.push_back(uint8_t(w >> 24));
}

void PutInt(std::vector<unsigned char> &out, int32_t v) {
    uint32_t w;
    std::memcpy(&w, &v, 4);
    PutWord(out, w);
}

void PutFloat(std::vector<unsigned char> &out, float v) {
    uint32_t w;
    std::memcpy(&w, &v, 4);
    PutWord(out, w);
}

bool ExtensionPresent(const CrossSectionFile &f) { return f.Marker == 9; }
bool TopRowPresent(const CrossSectionFile &f) { return ExtensionPresent(f) && f.BoardWidthMode == 1 && f.TopRowOn == 1; }
bool BottomRowPresent(const CrossSectionFile &f) {
    return ExtensionPresent(f) && f.BoardWidthMode == 1 && f.BottomRowOn == 1;
}

} // namespace

size_t CrossSectionRecordSize(const CrossSectionFile &f) {
    const size_t n = f.LayerCount;
    size_t size = 41 + 85 * n; // up to and including the marker
    if (!ExtensionPresent(f)) return size;
    size += 2 * (n - 1) + 6; // BSSH pairs, fill
    if (f.BoardWidthMode == 1) size += 2 + 5 * (n >= 2 ? n - 2 : 0) + 12;
    if (TopRowPresent(f)) size += 21;
    if (BottomRowPresent(f)) size += 26;
    return size;
}

bool ParseCrossSectionRecord(const unsigned char *p, size_t remaining, CrossSectionFile &out, size_t &consumed) {
    out = CrossSectionFile{};
    consumed = 0;
    RecordCursor c{p, p ? remaining : 0, 0, true};
    out.LayerCount = ReadByte(c);
    if (!c.ok || out.LayerCount < 1 || out.LayerCount > 8) return false;
    const int n = out.LayerCount;
    out.ElementWidth = ReadFloat(c);
    out.ReservedFloat = ReadFloat(c);
    out.BoardWidthMode = ReadByte(c);
    for (int i = 0; i < n; ++i) {
        CrossSectionFileLayer &L = out.Layers[i];
        L.CrossFlag = ReadInt(c);
        L.MaterialIndex = ReadInt(c);
        L.Thickness = ReadFloat(c);
        L.CrossShare = ReadInt(c);
        for (int j = 0; j < 13; ++j) L.Widths[j] = ReadInt(c);
        L.NetWidth = ReadInt(c);
        L.Reserved = ReadInt(c);
        L.ContactWidth = ReadInt(c);
        L.ContactWidthAbove = ReadInt(c);
    }
    out.ReferenceShear = ReadFloat(c);
    out.ReferenceMoment = ReadFloat(c);
    out.Span = ReadFloat(c);
    out.StrengthFactor1 = ReadFloat(c);
    out.FingerJointBottom = ReadByte(c);
    out.StrengthFactor2 = ReadFloat(c);
    out.AdditionalSelfWeight = ReadFloat(c);
    out.MaterialDivisor = ReadFloat(c);
    out.FingerJointTop = ReadByte(c);
    for (int i = 0; i < n; ++i) out.BlockJointStates[i] = ReadByte(c);
    out.Marker = ReadByte(c);
    if (!c.ok) return false;
    if (out.Marker == 9) {
        for (int i = 0; i < n - 1; ++i) {
            out.BsshState[i] = ReadByte(c);
            out.BsshMaterialState[i] = ReadByte(c);
        }
        const bool mode = out.BoardWidthMode == 1;
        if (mode) {
            out.TopRowOn = ReadByte(c);
            if (out.TopRowOn == 1) {
                out.TopRowD = ReadFloat(c);
                out.TopRowF = ReadFloat(c);
                out.TopRowB = ReadFloat(c);
            }
            out.BottomRowOn = ReadByte(c);
            if (out.BottomRowOn == 1) {
                out.BottomRowDu = ReadFloat(c);
                out.BottomRowDo = ReadFloat(c);
                out.BottomRowF = ReadFloat(c);
                out.BottomRowB = ReadFloat(c);
            }
        }
        const bool top = mode && out.TopRowOn == 1;
        const bool bottom = mode && out.BottomRowOn == 1;
        if (top) out.TopRowShare = ReadFloat(c);
        if (bottom) {
            out.BottomRowShare = ReadFloat(c);
            out.BottomRowSlots = ReadByte(c);
        }
        out.FillKind = ReadByte(c);
        out.AutoFillArea = ReadByte(c);
        out.FillArea = ReadFloat(c);
        if (mode) {
            for (int i = 2; i <= n - 1; ++i) {
                out.CrossBoardWidth[i - 1] = ReadInt(c);
                out.CrossBoardBox[i - 1] = ReadByte(c);
            }
        }
        if (top) {
            out.TopRowBoardWidth = ReadInt(c);
            out.TopRowBoardBox = ReadByte(c);
        }
        if (bottom) {
            out.BottomRowBoardWidth = ReadInt(c);
            out.BottomRowBoardBox = ReadByte(c);
        }
        if (mode) {
            out.AbsorberLayers = ReadInt(c);
            out.DimensionLayer1 = ReadInt(c);
            out.DimensionLayer2 = ReadInt(c);
        }
    }
    if (!c.ok) return false;
    consumed = c.pos;
    return true;
}

bool WriteCrossSectionRecord(const CrossSectionFile &f, std::vector<unsigned char> &out) {
    if (f.LayerCount < 1 || f.LayerCount > 8) return false;
    const int n = f.LayerCount;
    PutByte(out, f.LayerCount);
    PutFloat(out, f.ElementWidth);
    PutFloat(out, f.ReservedFloat);
    PutByte(out, f.BoardWidthMode);
    for (int i = 0; i < n; ++i) {
        const CrossSectionFileLayer &L = f.Layers[i];
        PutInt(out, L.CrossFlag);
        PutInt(out, L.MaterialIndex);
        PutFloat(out, L.Thickness);
        PutInt(out, L.CrossShare);
        for (int j = 0; j < 13; ++j) PutInt(out, L.Widths[j]);
        PutInt(out, L.NetWidth);
        PutInt(out, L.Reserved);
        PutInt(out, L.ContactWidth);
        PutInt(out, L.ContactWidthAbove);
    }
    PutFloat(out, f.ReferenceShear);
    PutFloat(out, f.ReferenceMoment);
    PutFloat(out, f.Span);
    PutFloat(out, f.StrengthFactor1);
    PutByte(out, f.FingerJointBottom);
    PutFloat(out, f.StrengthFactor2);
    PutFloat(out, f.AdditionalSelfWeight);
    PutFloat(out, f.MaterialDivisor);
    PutByte(out, f.FingerJointTop);
    for (int i = 0; i < n; ++i) PutByte(out, f.BlockJointStates[i]);
    PutByte(out, f.Marker);
    if (!ExtensionPresent(f)) return true;
    for (int i = 0; i < n - 1; ++i) {
        PutByte(out, f.BsshState[i]);
        PutByte(out, f.BsshMaterialState[i]);
    }
    const bool mode = f.BoardWidthMode == 1;
    const bool top = TopRowPresent(f);
    const bool bottom = BottomRowPresent(f);
    if (mode) {
        PutByte(out, f.TopRowOn);
        if (top) {
            PutFloat(out, f.TopRowD);
            PutFloat(out, f.TopRowF);
            PutFloat(out, f.TopRowB);
        }
        PutByte(out, f.BottomRowOn);
        if (bottom) {
            PutFloat(out, f.BottomRowDu);
            PutFloat(out, f.BottomRowDo);
            PutFloat(out, f.BottomRowF);
            PutFloat(out, f.BottomRowB);
        }
    }
    if (top) PutFloat(out, f.TopRowShare);
    if (bottom) {
        PutFloat(out, f.BottomRowShare);
        PutByte(out, f.BottomRowSlots);
    }
    PutByte(out, f.FillKind);
    PutByte(out, f.AutoFillArea);
    PutFloat(out, f.FillArea);
    if (mode) {
        for (int i = 2; i <= n - 1; ++i) {
            PutInt(out, f.CrossBoardWidth[i - 1]);
            PutByte(out, f.CrossBoardBox[i - 1]);
        }
    }
    if (top) {
        PutInt(out, f.TopRowBoardWidth);
        PutByte(out, f.TopRowBoardBox);
    }
    if (bottom) {
        PutInt(out, f.BottomRowBoardWidth);
        PutByte(out, f.BottomRowBoardBox);
    }
    if (mode) {
        PutInt(out, f.AbsorberLayers);
        PutInt(out, f.DimensionLayer1);
        PutInt(out, f.DimensionLayer2);
    }
    return true;
}
