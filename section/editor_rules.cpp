// The cross-section editor's checks over plain values: each says which message lines (title and
// text, in order) a value raises, and the window code shows them and puts the fields back.
#include "section/section.h"

#include <algorithm>
#include <cmath>

#include "program/conventions.h"

namespace {

constexpr const char *kAttention = "ACHTUNG !";

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

} // namespace

int32_t RoundedMm(float value) {
    if (!std::isfinite(value)) return 0;
    return RoundToInt(std::clamp(value, -2.0e9f, 2.0e9f));
}

std::string RightAligned(const std::string &text, int width) {
    if (int(text.size()) >= width) return text;
    return std::string(size_t(width - int(text.size())), ' ') + text;
}

std::vector<EditorMessageLine> CrossShareLines(bool crossLayer, int32_t share) {
    if (!crossLayer || InRange(share, 1, 100)) return {};
    return {{kAttention, "Anteil der Querlage muss größer 0% und kleiner 100% sein. "}};
}

std::vector<EditorMessageLine> CrossBoardWidthLines(bool crossLayer, int32_t width) {
    if (!crossLayer || InRange(width, 1, 240)) return {};
    return {{kAttention, "Die Brettbreite muss größer 0 und kleiner 240 mm sein. "}};
}

ContactWidthCheck CheckContactWidth(int layer, int32_t contact, float netBelow, float netAbove) {
    ContactWidthCheck check;
    if (contact <= RoundedMm(netAbove) && contact <= RoundedMm(netBelow)) return check;
    check.NarrowerLayer = netBelow >= netAbove ? layer : layer - 1;
    check.Lines.push_back({kAttention, "Die Breite der " + std::to_string(layer - 1) +
                                           ". Kontaktfuge ist größer als die Nettobreite der " +
                                           std::to_string(check.NarrowerLayer) + ". Lage."});
    return check;
}

std::vector<EditorMessageLine> ZeroContactJointLines(int layerCount, const int32_t (&contactWidth)[9]) {
    std::vector<EditorMessageLine> lines;
    for (int i = 2; i <= layerCount && i <= kMaxLayers; ++i)
        if (contactWidth[i] == 0)
            lines.push_back({kAttention, "Die Breite der " + std::to_string(i - 1) + ". Kontaktfuge ist Null!"});
    return lines;
}

int32_t LamellaFigureOf(int layerCount, const float (&thickness)[9], const bool (&crossBox)[9]) {
    const int n = std::clamp(layerCount, 0, kMaxLayers);
    // The first two cross layers from below split the layers into up to three groups.
    int firstCross = 0, secondCross = 0;
    for (int i = 1; i <= n; ++i) {
        if (!crossBox[i]) continue;
        if (firstCross == 0) firstCross = i;
        else if (secondCross == 0) secondCross = i;
    }
    int counts[3] = {0, 0, 0};
    for (int i = 1; i <= n; ++i) {
        if (crossBox[i]) continue;
        int group = 2;
        if (firstCross != 0 && i < firstCross) group = 0;
        else if (secondCross != 0 && i < secondCross) group = 1;
        const float q = thickness[i] / 26.5f;
        if (std::isfinite(q) && q == std::floor(q) && std::fabs(q) < 1.0e6f) counts[group] += RoundToInt(q);
    }
    int32_t figure = std::max({counts[0], counts[1], counts[2]});
    auto listed = [](float v) {
        for (int s = 60; s <= 200; s += 20)
            if (v == float(s)) return true;
        return false;
    };
    // A top pair or a top layer of a listed thickness names the figure itself (the later rule wins).
    if (n >= 2 && listed(thickness[n] + thickness[n - 1])) figure = RoundToInt(thickness[n] + thickness[n - 1]);
    if (n >= 1 && listed(thickness[n])) figure = RoundToInt(thickness[n]);
    return figure;
}
