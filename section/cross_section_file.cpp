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

bool ExtensionPresent(const CrossSectionFile &f) { return f.marker == 9; }
bool TopRowPresent(const CrossSectionFile &f) { return ExtensionPresent(f) && f.boardWidthMode == 1 && f.topRowOn == 1; }
bool BottomRowPresent(const CrossSectionFile &f) {
    return ExtensionPresent(f) && f.boardWidthMode == 1 && f.bottomRowOn == 1;
}

} // namespace

size_t CrossSectionRecordSize(const CrossSectionFile &f) {
    const size_t n = f.layerCount;
    size_t size = 41 + 85 * n; // up to and including the marker
    if (!ExtensionPresent(f)) return size;
    size += 2 * (n - 1) + 6; // BSSH pairs, fill
    if (f.boardWidthMode == 1) size += 2 + 5 * (n >= 2 ? n - 2 : 0) + 12;
    if (TopRowPresent(f)) size += 21;
    if (BottomRowPresent(f)) size += 26;
    return size;
}

bool ParseCrossSectionRecord(const unsigned char *p, size_t remaining, CrossSectionFile &out, size_t &consumed) {
    out = CrossSectionFile{};
    consumed = 0;
    RecordCursor c{p, p ? remaining : 0, 0, true};
    out.layerCount = ReadByte(c);
    if (!c.ok || out.layerCount < 1 || out.layerCount > 8) return false;
    const int n = out.layerCount;
    out.elementWidth = ReadFloat(c);
    out.reservedFloat = ReadFloat(c);
    out.boardWidthMode = ReadByte(c);
    for (int i = 0; i < n; ++i) {
        CrossSectionFileLayer &L = out.layers[i];
        L.crossFlag = ReadInt(c);
        L.materialIndex = ReadInt(c);
        L.thickness = ReadFloat(c);
        L.crossShare = ReadInt(c);
        for (int j = 0; j < 13; ++j) L.widths[j] = ReadInt(c);
        L.netWidth = ReadInt(c);
        L.reserved = ReadInt(c);
        L.contactWidth = ReadInt(c);
        L.contactWidthAbove = ReadInt(c);
    }
    out.referenceShear = ReadFloat(c);
    out.referenceMoment = ReadFloat(c);
    out.span = ReadFloat(c);
    out.strengthFactor1 = ReadFloat(c);
    out.fingerJointBottom = ReadByte(c);
    out.strengthFactor2 = ReadFloat(c);
    out.additionalSelfWeight = ReadFloat(c);
    out.materialDivisor = ReadFloat(c);
    out.fingerJointTop = ReadByte(c);
    for (int i = 0; i < n; ++i) out.blockJointStates[i] = ReadByte(c);
    out.marker = ReadByte(c);
    if (!c.ok) return false;
    if (out.marker == 9) {
        for (int i = 0; i < n - 1; ++i) {
            out.bsshState[i] = ReadByte(c);
            out.bsshMaterialState[i] = ReadByte(c);
        }
        const bool mode = out.boardWidthMode == 1;
        if (mode) {
            out.topRowOn = ReadByte(c);
            if (out.topRowOn == 1) {
                out.topRowD = ReadFloat(c);
                out.topRowF = ReadFloat(c);
                out.topRowB = ReadFloat(c);
            }
            out.bottomRowOn = ReadByte(c);
            if (out.bottomRowOn == 1) {
                out.bottomRowDu = ReadFloat(c);
                out.bottomRowDo = ReadFloat(c);
                out.bottomRowF = ReadFloat(c);
                out.bottomRowB = ReadFloat(c);
            }
        }
        const bool top = mode && out.topRowOn == 1;
        const bool bottom = mode && out.bottomRowOn == 1;
        if (top) out.topRowShare = ReadFloat(c);
        if (bottom) {
            out.bottomRowShare = ReadFloat(c);
            out.bottomRowSlots = ReadByte(c);
        }
        out.fillKind = ReadByte(c);
        out.autoFillArea = ReadByte(c);
        out.fillArea = ReadFloat(c);
        if (mode) {
            for (int i = 2; i <= n - 1; ++i) {
                out.crossBoardWidth[i - 1] = ReadInt(c);
                out.crossBoardBox[i - 1] = ReadByte(c);
            }
        }
        if (top) {
            out.topRowBoardWidth = ReadInt(c);
            out.topRowBoardBox = ReadByte(c);
        }
        if (bottom) {
            out.bottomRowBoardWidth = ReadInt(c);
            out.bottomRowBoardBox = ReadByte(c);
        }
        if (mode) {
            out.absorberLayers = ReadInt(c);
            out.dimensionLayer1 = ReadInt(c);
            out.dimensionLayer2 = ReadInt(c);
        }
    }
    if (!c.ok) return false;
    consumed = c.pos;
    return true;
}

bool WriteCrossSectionRecord(const CrossSectionFile &f, std::vector<unsigned char> &out) {
    if (f.layerCount < 1 || f.layerCount > 8) return false;
    const int n = f.layerCount;
    PutByte(out, f.layerCount);
    PutFloat(out, f.elementWidth);
    PutFloat(out, f.reservedFloat);
    PutByte(out, f.boardWidthMode);
    for (int i = 0; i < n; ++i) {
        const CrossSectionFileLayer &L = f.layers[i];
        PutInt(out, L.crossFlag);
        PutInt(out, L.materialIndex);
        PutFloat(out, L.thickness);
        PutInt(out, L.crossShare);
        for (int j = 0; j < 13; ++j) PutInt(out, L.widths[j]);
        PutInt(out, L.netWidth);
        PutInt(out, L.reserved);
        PutInt(out, L.contactWidth);
        PutInt(out, L.contactWidthAbove);
    }
    PutFloat(out, f.referenceShear);
    PutFloat(out, f.referenceMoment);
    PutFloat(out, f.span);
    PutFloat(out, f.strengthFactor1);
    PutByte(out, f.fingerJointBottom);
    PutFloat(out, f.strengthFactor2);
    PutFloat(out, f.additionalSelfWeight);
    PutFloat(out, f.materialDivisor);
    PutByte(out, f.fingerJointTop);
    for (int i = 0; i < n; ++i) PutByte(out, f.blockJointStates[i]);
    PutByte(out, f.marker);
    if (!ExtensionPresent(f)) return true;
    for (int i = 0; i < n - 1; ++i) {
        PutByte(out, f.bsshState[i]);
        PutByte(out, f.bsshMaterialState[i]);
    }
    const bool mode = f.boardWidthMode == 1;
    const bool top = TopRowPresent(f);
    const bool bottom = BottomRowPresent(f);
    if (mode) {
        PutByte(out, f.topRowOn);
        if (top) {
            PutFloat(out, f.topRowD);
            PutFloat(out, f.topRowF);
            PutFloat(out, f.topRowB);
        }
        PutByte(out, f.bottomRowOn);
        if (bottom) {
            PutFloat(out, f.bottomRowDu);
            PutFloat(out, f.bottomRowDo);
            PutFloat(out, f.bottomRowF);
            PutFloat(out, f.bottomRowB);
        }
    }
    if (top) PutFloat(out, f.topRowShare);
    if (bottom) {
        PutFloat(out, f.bottomRowShare);
        PutByte(out, f.bottomRowSlots);
    }
    PutByte(out, f.fillKind);
    PutByte(out, f.autoFillArea);
    PutFloat(out, f.fillArea);
    if (mode) {
        for (int i = 2; i <= n - 1; ++i) {
            PutInt(out, f.crossBoardWidth[i - 1]);
            PutByte(out, f.crossBoardBox[i - 1]);
        }
    }
    if (top) {
        PutInt(out, f.topRowBoardWidth);
        PutByte(out, f.topRowBoardBox);
    }
    if (bottom) {
        PutInt(out, f.bottomRowBoardWidth);
        PutByte(out, f.bottomRowBoardBox);
    }
    if (mode) {
        PutInt(out, f.absorberLayers);
        PutInt(out, f.dimensionLayer1);
        PutInt(out, f.dimensionLayer2);
    }
    return true;
}
