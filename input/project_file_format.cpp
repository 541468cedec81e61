// The ".qdm" project file as bytes: the writer, and the reader that checks the whole file before
// anything of it reaches the main window.
#include "program/conventions.h"
#include "program/texts.h"
#include "input/input.h"

#include <cmath>
#include <cstring>
#include <limits>

// ---- The lists of the Material tab, as far as the file's items depend on them -----------------

namespace {

// Items of the full height list of each series (item 0 of list 9 shows only its placeholder). An
// additional layer may take the first height off, so this is the bound of the stored item.
constexpr int FullHeightCounts[9] = {1, 7, 7, 3, 14, 4, 14, 15, 9};

// The two Sonvara series have the five acoustic profile codes, the others the standard profiles.
int ProfileItemCount(int seriesItem) { return seriesItem == 3 || seriesItem == 4 ? 5 : 4; }

// "keine", "Z1", "Z2", and "Z1p" before "Z2" while the acoustic profile is or was chosen.
constexpr int AdditionalLayerItemCount = 4;

} // namespace

// ---- Writer ------------------------------------------------------------------------------------

namespace {

void PutInt(std::vector<unsigned char> &out, int32_t value) {
    const uint32_t u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>((u >> shift) & 0xFF));
}

void PutFloat(std::vector<unsigned char> &out, float value) {
    uint32_t u;
    std::memcpy(&u, &value, sizeof u);
    PutInt(out, static_cast<int32_t>(u));
}

void PutText(std::vector<unsigned char> &out, const std::string &utf8) {
    std::string line = Utf8ToCp1252(utf8);
    for (char &c : line)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    if (line.size() > ProjectTextMaxBytes) line.resize(ProjectTextMaxBytes);
    out.insert(out.end(), line.begin(), line.end());
    out.push_back('\r');
    out.push_back('\n');
}

bool Fits(const std::string &utf8) { return Utf8ToCp1252(utf8).size() <= ProjectTextMaxBytes; }

void PutTexts(std::vector<unsigned char> &out, const std::string (&texts)[7]) {
    for (const std::string &t : texts) PutText(out, t);
}

} // namespace

std::string OverlongProjectText(const ProjectFile &p) {
    std::vector<const std::string *> texts = {&p.ProjectName, &p.PositionNumber, &p.SnowLoad};
    for (const auto *group : {&p.Lengths, &p.ExtraDeadLoads, &p.LiveLoads, &p.PointG, &p.PositionG, &p.PointQ,
                              &p.PositionQ})
        for (const std::string &t : *group) texts.push_back(&t);
    for (const std::string *t : texts)
        if (!Fits(*t)) return *t;
    return {};
}

void WriteProjectFile(const ProjectFile &p, std::vector<unsigned char> &out) {
    out.clear();
    for (int32_t v : {p.GraphicsOutput, p.SeriesItem, p.TypeItem, p.HeightItem, p.WoodItem, p.ProfileItem,
                      p.AdditionalLayerItem, p.ServiceClassItem, p.FireResistanceItem, p.VibrationCheckItem})
        PutInt(out, v);
    PutText(out, p.ProjectName);
    PutText(out, p.PositionNumber);
    PutInt(out, p.SpanCountItem);
    PutInt(out, p.LeftCantilever);
    PutInt(out, p.RightCantilever);
    PutTexts(out, p.Lengths);
    PutInt(out, p.FillPresent);
    PutInt(out, p.FillDensity);
    PutTexts(out, p.ExtraDeadLoads);
    PutInt(out, p.LiveLoadByCategory);
    if (p.LiveLoadByCategory == 0) {
        PutTexts(out, p.LiveLoads);
        PutInt(out, p.LiveLoadDurationItem);
        PutInt(out, p.LiveLoadPsiItem);
    } else {
        for (int32_t v : {p.CategoryItem, p.PartitionNone, p.Partition080, p.Partition120}) PutInt(out, v);
    }
    PutInt(out, p.SnowOn);
    if (p.SnowOn == 1) {
        PutText(out, p.SnowLoad);
        PutInt(out, p.Altitude);
        PutInt(out, p.ComputeSnow);
        if (p.ComputeSnow == 1) {
            PutInt(out, p.SnowZoneItem);
            PutFloat(out, p.ShapeCoefficient);
        }
    }
    PutTexts(out, p.PointG);
    PutTexts(out, p.PositionG);
    PutTexts(out, p.PointQ);
    PutTexts(out, p.PositionQ);
    // An older file read in is written back with its own last field (64, 66 or 68).
    if (p.LastField >= 66) {
        PutInt(out, p.DesignCodeDin);
        PutInt(out, p.DesignCodeEc);
    }
    if (p.LastField >= 68) {
        PutInt(out, p.EcSnowDurationItem);
        PutInt(out, p.EcSnowFactorItem);
    }
    if (p.LastField >= 69) PutInt(out, p.Language);
}

// ---- Reader ------------------------------------------------------------------------------------

namespace {

// Reasons of a refusal, in the language in force (message lines), about the controls as their
// labels name them.
constexpr int EndsEarlyLine = 1123;
constexpr int LongLineLine = 1124;
constexpr int InvalidChoiceLine = 1125;
constexpr int InvalidStateLine = 1126;
constexpr int InvalidNumberLine = 1127;
constexpr int TwoPartitionsLine = 1128;
constexpr int PointLoadOutsideLine = 1129;
constexpr int BothCodesLine = 1130;
constexpr int TrailingDataLine = 1131;

std::string Replaced(std::string text, const std::string &mark, const std::string &by) {
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? text : text.replace(at, mark.size(), by);
}

// A label as a name in a sentence: runs of blanks made one, outer blanks and a closing colon gone.
std::string Label(int line) {
    std::string out;
    for (char c : LabelTable[line])
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out.push_back(c);
    while (!out.empty() && (out.back() == ' ' || out.back() == ':')) out.pop_back();
    return out;
}

std::string Part(int groupLine, const std::string &item) { return Label(groupLine) + " – " + item; }

// The name of field k (left cantilever, spans 1 to 5, right cantilever).
std::string FieldName(int k) { return Label(58 + k); }

std::string InField(const std::string &what, int k) { return what + " (" + FieldName(k) + ")"; }

// Reads fields from the bytes; never beyond `size`. The first failure is kept and ends the reading.
struct FieldReader {
    const unsigned char *Data;
    std::size_t Size;
    std::size_t Pos = 0;
    std::string Error;
    bool Refused = false;

    bool Failed() const { return Refused; }
    bool AtEnd() const { return Pos == Size; }

    void Fail(const std::string &why) {
        if (!Refused) Error = why;
        Refused = true;
    }
    void FailWith(int line) { Fail(TextTable[line]); }

    int32_t Int() {
        if (Failed()) return 0;
        if (Size - Pos < 4) {
            FailWith(EndsEarlyLine);
            return 0;
        }
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(Data[Pos + i]) << (8 * i);
        Pos += 4;
        return static_cast<int32_t>(u);
    }

    float Float() {
        const uint32_t u = static_cast<uint32_t>(Int());
        float value;
        std::memcpy(&value, &u, sizeof value);
        return value;
    }

    std::string Text() {
        if (Failed()) return {};
        if (AtEnd()) {
            FailWith(EndsEarlyLine);
            return {};
        }
        const std::size_t start = Pos;
        while (Pos < Size && Data[Pos] != '\r' && Data[Pos] != '\n' && Data[Pos] != 0) ++Pos;
        const std::size_t length = Pos - start;
        // A line without its end, or a CR that ends the file, is a file cut short.
        if (Pos == Size || (Data[Pos] == '\r' && Pos + 1 == Size)) {
            FailWith(EndsEarlyLine);
            return {};
        }
        if (Data[Pos] == '\r' && Data[Pos + 1] == '\n') ++Pos;
        ++Pos;
        if (length > ProjectTextMaxBytes) {
            FailWith(LongLineLine);
            return {};
        }
        return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char *>(Data + start), length));
    }

    void Texts(std::string (&texts)[7]) {
        for (std::string &t : texts) t = Text();
    }
};

// The value of an entry as the load preparation reads it (a comma counts as a point).
float EntryValue(std::string text) {
    CommasToPoints(text);
    return TextToFloat(text);
}

// An item of a list of `count` items; -1 stands for no selection where a list can have none.
void CheckItem(FieldReader &r, int32_t item, int count, const std::string &what, bool noneAllowed = true) {
    if (item < (noneAllowed ? -1 : 0) || item >= count)
        r.Fail(Replaced(Replaced(TextTable[InvalidChoiceLine], "%1", what), "%2", std::to_string(item)));
}

void CheckState(FieldReader &r, int32_t state, const std::string &what) {
    if (state != 0 && state != 1) r.Fail(Replaced(TextTable[InvalidStateLine], "%1", what));
}

void CheckRange(FieldReader &r, double value, double low, double high, const std::string &what) {
    if (!(value >= low && value <= high)) r.Fail(Replaced(TextTable[InvalidNumberLine], "%1", what));
}

void CheckTexts(FieldReader &r, const std::string (&texts)[7], double low, double high, const std::string &what) {
    for (int k = 0; k < 7; ++k) CheckRange(r, EntryValue(texts[k]), low, high, InField(what, k));
}

void CheckMaterial(FieldReader &r, const ProjectFile &p) {
    CheckState(r, p.GraphicsOutput, Label(170));
    // The series list always has a selection, and the other lists depend on it.
    CheckItem(r, p.SeriesItem, 9, Label(6), false);
    if (r.Failed()) return;
    CheckItem(r, p.TypeItem, 4, Label(24));
    CheckItem(r, p.WoodItem, 3, Label(10));
    CheckItem(r, p.ProfileItem, ProfileItemCount(p.SeriesItem), Label(14));
    CheckItem(r, p.AdditionalLayerItem, AdditionalLayerItemCount, Label(20));
    CheckItem(r, p.HeightItem, FullHeightCounts[p.SeriesItem], Label(8));
    CheckItem(r, p.ServiceClassItem, 2, Label(25));
    CheckItem(r, p.FireResistanceItem, 4, Label(26));
    CheckItem(r, p.VibrationCheckItem, 2, Label(29));
}

void CheckSystem(FieldReader &r, const ProjectFile &p) {
    // The span-count list always has a selection.
    CheckItem(r, p.SpanCountItem, 5, Label(35), false);
    CheckState(r, p.LeftCantilever, Label(36));
    CheckState(r, p.RightCantilever, Label(37));
    for (int k = 0; k < 7; ++k) {
        const double limit = k == 0 || k == 6 ? 9000.0 : 18000.0;
        CheckRange(r, EntryValue(p.Lengths[k]), 0.0, limit, InField(Label(38), k));
    }
}

void CheckImposedLoads(FieldReader &r, const ProjectFile &p, DesignCodeChoice code, bool french) {
    CheckState(r, p.LiveLoadByCategory, Label(75));
    if (p.LiveLoadByCategory == 0) {
        CheckTexts(r, p.LiveLoads, -1000.0, 1000.0, Label(74));
        CheckItem(r, p.LiveLoadDurationItem, 4, Part(74, Label(113)));
        CheckItem(r, p.LiveLoadPsiItem, 7, Part(74, "ψ"));
        return;
    }
    CheckItem(r, p.CategoryItem, LiveLoadCategoryItemCount(code, french), Label(75));
    for (int32_t state : {p.PartitionNone, p.Partition080, p.Partition120}) CheckState(r, state, Label(97));
    if (!r.Failed() && p.PartitionNone + p.Partition080 + p.Partition120 > 1) r.FailWith(TwoPartitionsLine);
}

void CheckSnow(FieldReader &r, const ProjectFile &p) {
    CheckState(r, p.SnowOn, Label(47));
    if (p.SnowOn != 1) return;
    // Computed from zone and altitude, s may exceed what can be typed; only its sign is fixed.
    CheckRange(r, EntryValue(p.SnowLoad), 0.0, std::numeric_limits<float>::max(), Label(47));
    CheckRange(r, p.Altitude, 0.0, 9999.0, Label(48));
    CheckState(r, p.ComputeSnow, Part(47, Label(49)));
    if (p.ComputeSnow == 1) {
        CheckItem(r, p.SnowZoneItem, 5, Label(50));
        CheckRange(r, p.ShapeCoefficient, 0.0, 9999.0, Part(47, "µ1"));
    }
}

void CheckPointLoads(FieldReader &r, const ProjectFile &p) {
    CheckTexts(r, p.PointG, -1000.0, 1000.0, Label(114) + " G");
    CheckTexts(r, p.PointQ, -1000.0, 1000.0, Label(114) + " Q");
    for (int k = 0; k < 7; ++k) {
        const float length = EntryValue(p.Lengths[k]);
        const struct { const std::string &text; int label; } positions[2] = {{p.PositionG[k], 138}, {p.PositionQ[k], 160}};
        for (const auto &position : positions) {
            const float x = EntryValue(position.text);
            CheckRange(r, x, 0.0, 18000.0, InField(Label(position.label), k));
            // Without a length the position waits for the next length entry, which resets it.
            if (!r.Failed() && !p.Lengths[k].empty() && x > length)
                r.Fail(Replaced(TextTable[PointLoadOutsideLine], "%1", FieldName(k)));
        }
    }
}

void CheckLoads(FieldReader &r, const ProjectFile &p, DesignCodeChoice code, bool french) {
    CheckState(r, p.FillPresent, Label(54));
    CheckRange(r, p.FillDensity, 0.0, 9999.0, Part(54, Label(57)));
    CheckTexts(r, p.ExtraDeadLoads, -1000.0, 1000.0, Label(46));
    CheckImposedLoads(r, p, code, french);
    CheckSnow(r, p);
    CheckPointLoads(r, p);
}

void CheckCode(FieldReader &r, const ProjectFile &p) {
    CheckState(r, p.DesignCodeDin, Label(167));
    CheckState(r, p.DesignCodeEc, Label(168));
    if (!r.Failed() && p.DesignCodeDin == 1 && p.DesignCodeEc == 1) r.FailWith(BothCodesLine);
    CheckItem(r, p.EcSnowDurationItem, 2, Part(47, Label(113)));
    CheckItem(r, p.EcSnowFactorItem, 2, Part(47, "ψ"));
}

// Fields 1 to 64, with the groups under their conditions.
void ReadUpToPointLoads(FieldReader &r, ProjectFile &p) {
    int32_t *const head[10] = {&p.GraphicsOutput, &p.SeriesItem, &p.TypeItem, &p.HeightItem,
                               &p.WoodItem, &p.ProfileItem, &p.AdditionalLayerItem, &p.ServiceClassItem,
                               &p.FireResistanceItem, &p.VibrationCheckItem};
    for (int32_t *v : head) *v = r.Int();
    p.ProjectName = r.Text();
    p.PositionNumber = r.Text();
    p.SpanCountItem = r.Int();
    p.LeftCantilever = r.Int();
    p.RightCantilever = r.Int();
    r.Texts(p.Lengths);
    p.FillPresent = r.Int();
    p.FillDensity = r.Int();
    r.Texts(p.ExtraDeadLoads);
    p.LiveLoadByCategory = r.Int();
    CheckState(r, p.LiveLoadByCategory, Label(75));
    if (p.LiveLoadByCategory == 0) {
        r.Texts(p.LiveLoads);
        p.LiveLoadDurationItem = r.Int();
        p.LiveLoadPsiItem = r.Int();
    } else {
        p.CategoryItem = r.Int();
        p.PartitionNone = r.Int();
        p.Partition080 = r.Int();
        p.Partition120 = r.Int();
    }
    p.SnowOn = r.Int();
    CheckState(r, p.SnowOn, Label(47));
    if (p.SnowOn == 1) {
        p.SnowLoad = r.Text();
        p.Altitude = r.Int();
        p.ComputeSnow = r.Int();
        CheckState(r, p.ComputeSnow, Part(47, Label(49)));
        if (p.ComputeSnow == 1) {
            p.SnowZoneItem = r.Int();
            p.ShapeCoefficient = r.Float();
        }
    }
    r.Texts(p.PointG);
    r.Texts(p.PositionG);
    r.Texts(p.PointQ);
    r.Texts(p.PositionQ);
}

// Fields 65 to 69. Older versions stored no design code, or no EC snow items, or no language, so
// a file may end after field 64, 66 or 68; an end anywhere else is a file cut short.
void ReadTail(FieldReader &r, ProjectFile &p) {
    p.LastField = 64;
    if (r.Failed() || r.AtEnd()) return;
    p.DesignCodeDin = r.Int();
    p.DesignCodeEc = r.Int();
    p.LastField = 66;
    if (r.Failed() || r.AtEnd()) return;
    p.EcSnowDurationItem = r.Int();
    p.EcSnowFactorItem = r.Int();
    p.LastField = 68;
    if (r.Failed() || r.AtEnd()) return;
    p.Language = r.Int();
    p.LastField = 69;
    if (!r.Failed() && !r.AtEnd()) r.FailWith(TrailingDataLine);
}

} // namespace

bool ParseProjectFile(const unsigned char *data, std::size_t size, ProjectFile &project, std::string &error,
                      int currentLanguage) {
    FieldReader r{data, size};
    ProjectFile p;
    ReadUpToPointLoads(r, p);
    ReadTail(r, p);
    // The category list depends on the code (none chosen reads as DIN) and on the language.
    const DesignCodeChoice code = p.DesignCodeEc == 1 && p.DesignCodeDin == 0 ? DesignCodeEc : DesignCodeDin;
    const int language = p.Language >= 1 && p.Language <= 3 ? p.Language : currentLanguage;
    if (!r.Failed()) CheckMaterial(r, p);
    if (!r.Failed()) CheckSystem(r, p);
    if (!r.Failed()) CheckCode(r, p);
    if (!r.Failed()) CheckLoads(r, p, code, language == 2);
    if (r.Failed()) {
        error = r.Error;
        return false;
    }
    project = p;
    error.clear();
    return true;
}
