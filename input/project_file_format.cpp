// The ".qdm" project file as bytes: the writer, and the reader that checks the whole file before
// anything of it reaches the main window.
#include "program/conventions.h"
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

void PutTexts(std::vector<unsigned char> &out, const std::string (&texts)[7]) {
    for (const std::string &t : texts) PutText(out, t);
}

} // namespace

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

const char *const FieldNames[7] = {"Kragarm links", "Feld 1", "Feld 2", "Feld 3", "Feld 4", "Feld 5",
                                   "Kragarm rechts"};

// Reads fields from the bytes; never beyond `size`. The first failure is kept and ends the reading.
struct FieldReader {
    const unsigned char *Data;
    std::size_t Size;
    std::size_t Pos = 0;
    std::string Error;

    bool Failed() const { return !Error.empty(); }
    bool AtEnd() const { return Pos == Size; }

    void Fail(const std::string &why) {
        if (Error.empty()) Error = why;
    }

    int32_t Int() {
        if (Failed()) return 0;
        if (Size - Pos < 4) {
            Fail("Die Projektdatei ist unvollständig: sie endet vor dem Ende der Angaben.");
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
            Fail("Die Projektdatei ist unvollständig: sie endet vor dem Ende der Angaben.");
            return {};
        }
        const std::size_t start = Pos;
        while (Pos < Size && Data[Pos] != '\r' && Data[Pos] != '\n' && Data[Pos] != 0) ++Pos;
        const std::size_t length = Pos - start;
        // A line without its end, or a CR that ends the file, is a file cut short.
        if (Pos == Size || (Data[Pos] == '\r' && Pos + 1 == Size)) {
            Fail("Die Projektdatei ist unvollständig: sie endet vor dem Ende der Angaben.");
            return {};
        }
        if (Data[Pos] == '\r' && Data[Pos + 1] == '\n') ++Pos;
        ++Pos;
        if (length > ProjectTextMaxBytes) {
            Fail("Die Projektdatei enthält eine zu lange Textzeile.");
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
void CheckItem(FieldReader &r, int32_t item, int count, const char *what, bool noneAllowed = true) {
    if (item < (noneAllowed ? -1 : 0) || item >= count)
        r.Fail(std::string("Die Projektdatei enthält eine ungültige Auswahl für ") + what + " (" +
               std::to_string(item) + ").");
}

void CheckState(FieldReader &r, int32_t state, const char *what) {
    if (state != 0 && state != 1)
        r.Fail(std::string("Die Projektdatei enthält einen ungültigen Schaltzustand für ") + what + ".");
}

void CheckRange(FieldReader &r, double value, double low, double high, const std::string &what) {
    if (!(value >= low && value <= high))
        r.Fail("Die Projektdatei enthält einen ungültigen Zahlenwert für " + what + ".");
}

void CheckTexts(FieldReader &r, const std::string (&texts)[7], double low, double high, const char *what) {
    for (int k = 0; k < 7; ++k) CheckRange(r, EntryValue(texts[k]), low, high, std::string(what) + " (" + FieldNames[k] + ")");
}

void CheckMaterial(FieldReader &r, const ProjectFile &p) {
    CheckState(r, p.GraphicsOutput, "die Grafikausgabe");
    // The series list always has a selection, and the other lists depend on it.
    CheckItem(r, p.SeriesItem, 9, "das Tarvolin-Element", false);
    if (r.Failed()) return;
    CheckItem(r, p.TypeItem, 4, "den Elementtyp");
    CheckItem(r, p.WoodItem, 3, "die Holzart der Untersicht");
    CheckItem(r, p.ProfileItem, ProfileItemCount(p.SeriesItem), "das Profil der Untersicht");
    CheckItem(r, p.AdditionalLayerItem, AdditionalLayerItemCount, "die Zusatzlage");
    CheckItem(r, p.HeightItem, FullHeightCounts[p.SeriesItem], "die Elementhöhe");
    CheckItem(r, p.ServiceClassItem, 2, "die Nutzungsklasse");
    CheckItem(r, p.FireResistanceItem, 4, "den Brandschutznachweis");
    CheckItem(r, p.VibrationCheckItem, 2, "den Schwingungsnachweis");
}

void CheckSystem(FieldReader &r, const ProjectFile &p) {
    // The span-count list always has a selection.
    CheckItem(r, p.SpanCountItem, 5, "die Anzahl der Felder", false);
    CheckState(r, p.LeftCantilever, "den linken Kragarm");
    CheckState(r, p.RightCantilever, "den rechten Kragarm");
    for (int k = 0; k < 7; ++k) {
        const double limit = k == 0 || k == 6 ? 9000.0 : 18000.0;
        CheckRange(r, EntryValue(p.Lengths[k]), 0.0, limit, std::string("die Länge (") + FieldNames[k] + ")");
    }
}

void CheckLoads(FieldReader &r, const ProjectFile &p, DesignCodeChoice code, bool french) {
    CheckState(r, p.FillPresent, "die Schüttung");
    CheckRange(r, p.FillDensity, 0.0, 9999.0, "die Rohdichte der Schüttung");
    CheckTexts(r, p.ExtraDeadLoads, -1000.0, 1000.0, "die Ausbaulast");
    CheckState(r, p.LiveLoadByCategory, "die Nutzlast nach Kategorie");
    if (p.LiveLoadByCategory == 0) {
        CheckTexts(r, p.LiveLoads, -1000.0, 1000.0, "die Nutzlast");
        CheckItem(r, p.LiveLoadDurationItem, 4, "die Lasteinwirkungsdauer der Nutzlast");
        CheckItem(r, p.LiveLoadPsiItem, 7, "die Kombinationsbeiwerte der Nutzlast");
    } else {
        CheckItem(r, p.CategoryItem, LiveLoadCategoryItemCount(code, french), "die Nutzlastkategorie");
        CheckState(r, p.PartitionNone, "den Trennwandzuschlag");
        CheckState(r, p.Partition080, "den Trennwandzuschlag");
        CheckState(r, p.Partition120, "den Trennwandzuschlag");
        if (!r.Failed() && p.PartitionNone + p.Partition080 + p.Partition120 > 1)
            r.Fail("Die Projektdatei wählt mehr als einen Trennwandzuschlag.");
    }
    CheckState(r, p.SnowOn, "die Schneelast");
    if (p.SnowOn == 1) {
        // Computed from zone and altitude, s may exceed what can be typed; only its sign is fixed.
        CheckRange(r, EntryValue(p.SnowLoad), 0.0, std::numeric_limits<float>::max(), "die Schneelast");
        CheckRange(r, p.Altitude, 0.0, 9999.0, "die Geländehöhe");
        CheckState(r, p.ComputeSnow, "die Berechnung der Schneelast");
        if (p.ComputeSnow == 1) {
            CheckItem(r, p.SnowZoneItem, 5, "die Schneelastzone");
            CheckRange(r, p.ShapeCoefficient, 0.0, 9999.0, "den Formbeiwert µ1");
        }
    }
    CheckTexts(r, p.PointG, -1000.0, 1000.0, "die Einzellast G");
    CheckTexts(r, p.PointQ, -1000.0, 1000.0, "die Einzellast Q");
    for (int k = 0; k < 7; ++k) {
        const float length = EntryValue(p.Lengths[k]);
        const float positions[2] = {EntryValue(p.PositionG[k]), EntryValue(p.PositionQ[k])};
        for (float x : positions) {
            CheckRange(r, x, 0.0, 18000.0, std::string("die Lage einer Einzellast (") + FieldNames[k] + ")");
            // Without a length the position waits for the next length entry, which resets it.
            if (!r.Failed() && !p.Lengths[k].empty() && x > length)
                r.Fail(std::string("Die Projektdatei enthält eine Einzellast außerhalb ihres Feldes (") + FieldNames[k] +
                       ").");
        }
    }
}

void CheckCode(FieldReader &r, const ProjectFile &p) {
    CheckState(r, p.DesignCodeDin, "die Berechnung nach DIN");
    CheckState(r, p.DesignCodeEc, "die Berechnung nach EC");
    if (!r.Failed() && p.DesignCodeDin == 1 && p.DesignCodeEc == 1)
        r.Fail("Die Projektdatei wählt beide Normen (DIN und EC) zugleich.");
    CheckItem(r, p.EcSnowDurationItem, 2, "die Lasteinwirkungsdauer der Schneelast");
    CheckItem(r, p.EcSnowFactorItem, 2, "die Kombinationsbeiwerte der Schneelast");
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
    CheckState(r, p.LiveLoadByCategory, "die Nutzlast nach Kategorie");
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
    CheckState(r, p.SnowOn, "die Schneelast");
    if (p.SnowOn == 1) {
        p.SnowLoad = r.Text();
        p.Altitude = r.Int();
        p.ComputeSnow = r.Int();
        CheckState(r, p.ComputeSnow, "die Berechnung der Schneelast");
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
    if (!r.Failed() && !r.AtEnd()) r.Fail("Die Projektdatei enthält hinter den Angaben weitere Daten.");
}

} // namespace

bool ParseProjectFile(const unsigned char *data, std::size_t size, ProjectFile &project, std::string &error,
                      int currentLanguage) {
    FieldReader r{data, size, 0, {}};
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
