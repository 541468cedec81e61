// Build tool: packs the readable element catalogue source into the three built-in copies (element
// types A, B, C) in the cross-section record layout, and writes the record start offsets.
//   pack_catalogue <source.txt> <copyA.bin> <copyB.bin> <copyC.bin> <offsets.bin>
// Any line it cannot read stops the build with the line number, so a slip in the source never
// reaches the program.
#include "program/conventions.h"
#include "section/section.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns a line-based text into records in memory and then into byte files. main splits each source
// line into Words, opens an Entry at "record", hands the lines inside it to ReadLine, and at "end"
// appends the Entry to the list of each copy it names. Values are taken strictly in written order,
// and layersRead, raised by each layer line, sets how many values some later lines must hold.
// Nothing is written until the whole source has been read and the record starts of the three lists
// agree, so a rejected source leaves existing output files untouched.
struct Entry {
    int number = 0;
    std::string copies = "ABC";
    CrossSectionFile file{};
    int layersRead = 0;
};

// Ends the process with exit code 1. Because it does not return, callers need no recovery path,
// and MaterialOf can end on it without a return value.
[[noreturn]] void Fail(int line, const std::string &why) {
    std::fprintf(stderr, "pack_catalogue: line %d: %s\n", line, why.c_str());
    std::exit(1);
}

// The words of one source line, read left to right with checks on the expected keywords.
struct Words {
    std::vector<std::string> w;
    size_t at = 0;
    int line = 0;

    // The reference points into w, which is filled before reading starts and not changed
    // afterwards, so callers may hold it across further calls while this Words lives.
    const std::string &Next() {
        if (at >= w.size()) Fail(line, "line ends too early");
        return w[at++];
    }
    void Expect(const char *word) {
        if (Next() != word) Fail(line, std::string("expected '") + word + "'");
    }
    // Accepts an optional leading minus and at least one digit. A lone "-" fails because the sign
    // is skipped only when more characters follow; an empty word fails too.
    bool Digits(const std::string &s) const {
        size_t i = (s.size() > 1 && s[0] == '-') ? 1 : 0;
        if (i >= s.size()) return false;
        for (; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9') return false;
        return true;
    }
    int32_t Int() {
        const std::string &s = Next();
        if (!Digits(s)) Fail(line, "not a whole number: " + s);
        return TextToInt(s);
    }
    uint8_t Byte() {
        int32_t v = Int();
        if (v < 0 || v > 255) Fail(line, "byte out of range");
        return uint8_t(v);
    }
    // Checks the parts on both sides of the first dot before converting: "12.5" gives "12" and
    // "5", while "12" gets the fraction "0". ".5" and "5." fail on an empty part, and "1.2.3"
    // fails because "2.3" is not all digits. Digits would let "1.-5" through, hence the extra test
    // for a minus in the fraction.
    float Float() {
        const std::string &s = Next();
        size_t dot = s.find('.');
        std::string whole = s.substr(0, dot), frac = dot == std::string::npos ? "0" : s.substr(dot + 1);
        if (!Digits(whole) || !Digits(frac) || frac[0] == '-') Fail(line, "not a decimal number: " + s);
        return TextToFloat(s);
    }
    // Called once a line's values are taken, so a surplus value is an error instead of being
    // dropped silently.
    void End() {
        if (at != w.size()) Fail(line, "unexpected words at the end");
    }
};

int MaterialOf(const std::string &name, int line) {
    if (name == "C24") return 0;
    if (name == "C30") return 1;
    if (name == "GL24h") return 2;
    if (name == "AkustikWT") return 3;
    Fail(line, "unknown material " + name);
}

void ReadLayer(Words &in, Entry &e) {
    int i = in.Int();
    // Demanding the next number in sequence also rules out 0, negatives and repeats, which keeps
    // the index i - 1 within 0 to 7 below.
    if (i != e.layersRead + 1 || i > 8) Fail(in.line, "layers must run 1, 2, ... up to 8");
    CrossSectionFileLayer &L = e.file.Layers[i - 1];
    const std::string &kind = in.Next();
    if (kind != "long" && kind != "cross") Fail(in.line, "layer kind is 'long' or 'cross'");
    L.CrossFlag = kind == "cross";
    L.MaterialIndex = MaterialOf(in.Next(), in.line);
    L.Thickness = in.Float();
    in.Expect("share");
    L.CrossShare = in.Int();
    in.Expect("b");
    // Widths is one array filled from two groups: six values after "b" go to 0 to 5, seven after
    // "f" to 6 to 12.
    for (int j = 0; j < 6; ++j) L.Widths[j] = in.Int();
    in.Expect("f");
    for (int j = 6; j < 13; ++j) L.Widths[j] = in.Int();
    in.Expect("net");
    L.NetWidth = in.Int();
    in.Expect("reserved");
    L.Reserved = in.Int();
    in.Expect("contact");
    L.ContactWidth = in.Int();
    in.Expect("above");
    L.ContactWidthAbove = in.Int();
    in.End();
    e.layersRead = i;
    e.file.LayerCount = uint8_t(i);
}

// Pairs written as "state/material".
void ReadPairs(Words &in, int count, uint8_t *first, uint8_t *second, int line) {
    for (int i = 0; i < count; ++i) {
        const std::string &s = in.Next();
        size_t slash = s.find('/');
        if (slash == std::string::npos) Fail(line, "pair must be written a/b");
        // A small Words over the two halves reuses the byte checks and reports the same source
        // line. "2/1" stores 2 in first and 1 in second; "2/1/3" fails because its second half
        // "1/3" is not a number.
        Words part{{s.substr(0, slash), s.substr(slash + 1)}, 0, line};
        first[i] = part.Byte();
        second[i] = part.Byte();
    }
    in.End();
}

void ReadLine(Words &in, Entry &e) {
    CrossSectionFile &f = e.file;
    const std::string key = in.Next();
    // Number of layers read so far, not the final count, so lines that depend on it belong after
    // all layer lines of the record. With five layers, "blockjoints" takes 5 values, "bssh" 4
    // pairs and "crossboards" 3 pairs.
    const int n = e.layersRead;
    // Returns before End, so the rest of these lines is neither read nor checked.
    if (key == "name" || key == "profile") return; // designations are the selection's business
    if (key == "width") {
        f.ElementWidth = in.Float();
        in.Expect("reserved");
        f.ReservedFloat = in.Float();
        in.Expect("mode");
        f.BoardWidthMode = in.Byte();
    } else if (key == "layer") {
        ReadLayer(in, e);
        // ReadLayer has already checked the end of the line, as ReadPairs does for "bssh".
        return;
    } else if (key == "forces") {
        f.ReferenceShear = in.Float();
        f.ReferenceMoment = in.Float();
        in.Expect("span");
        f.Span = in.Float();
        in.Expect("factor");
        f.StrengthFactor1 = in.Float();
        f.StrengthFactor2 = in.Float();
        in.Expect("divisor");
        f.MaterialDivisor = in.Float();
    } else if (key == "fingerjoints") {
        f.FingerJointBottom = in.Byte();
        f.FingerJointTop = in.Byte();
    } else if (key == "weight") {
        f.AdditionalSelfWeight = in.Float();
    } else if (key == "blockjoints") {
        for (int i = 0; i < n; ++i) f.BlockJointStates[i] = in.Byte();
    } else if (key == "marker") {
        f.Marker = in.Byte();
    } else if (key == "bssh") {
        ReadPairs(in, n - 1, f.BsshState, f.BsshMaterialState, in.line);
        return;
    } else if (key == "toprow") {
        const std::string &on = in.Next();
        // With "off" the remaining fields of the row keep their initial values, and the End below
        // rejects anything written after it. A word other than "on" or "off" fails.
        f.TopRowOn = on == "on";
        if (f.TopRowOn) {
            in.Expect("d");
            f.TopRowD = in.Float();
            in.Expect("f");
            f.TopRowF = in.Float();
            in.Expect("b");
            f.TopRowB = in.Float();
            in.Expect("share");
            f.TopRowShare = in.Float();
            in.Expect("board");
            f.TopRowBoardWidth = in.Int();
            in.Expect("box");
            f.TopRowBoardBox = in.Byte();
        } else if (on != "off") {
            Fail(in.line, "toprow is 'on ...' or 'off'");
        }
    } else if (key == "bottomrow") {
        const std::string &on = in.Next();
        f.BottomRowOn = on == "on";
        if (f.BottomRowOn) {
            in.Expect("du");
            f.BottomRowDu = in.Float();
            in.Expect("do");
            f.BottomRowDo = in.Float();
            in.Expect("f");
            f.BottomRowF = in.Float();
            in.Expect("b");
            f.BottomRowB = in.Float();
            in.Expect("share");
            f.BottomRowShare = in.Float();
            in.Expect("slots");
            f.BottomRowSlots = in.Byte();
            in.Expect("board");
            f.BottomRowBoardWidth = in.Int();
            in.Expect("box");
            f.BottomRowBoardBox = in.Byte();
        } else if (on != "off") {
            Fail(in.line, "bottomrow is 'on ...' or 'off'");
        }
    } else if (key == "fill") {
        f.FillKind = in.Byte();
        in.Expect("auto");
        f.AutoFillArea = in.Byte();
        in.Expect("area");
        f.FillArea = in.Float();
    } else if (key == "crossboards") {
        // Board width and box of layers 2..n-1, written "width/box".
        for (int i = 2; i <= n - 1; ++i) {
            const std::string &s = in.Next();
            size_t slash = s.find('/');
            if (slash == std::string::npos) Fail(in.line, "cross board width must be written width/box");
            Words part{{s.substr(0, slash), s.substr(slash + 1)}, 0, in.line};
            f.CrossBoardWidth[i - 1] = part.Int();
            f.CrossBoardBox[i - 1] = part.Byte();
        }
    } else if (key == "absorber") {
        f.AbsorberLayers = in.Int();
        in.Expect("dimensions");
        f.DimensionLayer1 = in.Int();
        f.DimensionLayer2 = in.Int();
    } else {
        Fail(in.line, "unknown keyword " + key);
    }
    in.End();
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: pack_catalogue <source> <copyA> <copyB> <copyC> <offsets>\n");
        return 2;
    }
    std::ifstream src(argv[1]);
    if (!src) {
        std::fprintf(stderr, "pack_catalogue: cannot read %s\n", argv[1]);
        return 1;
    }
    // Each copy keeps its own list, so a record can differ between copies by being given once per
    // group of letters, such as "copies A" and then "copies BC" under the same number.
    std::map<char, std::vector<Entry>> copies; // per element type, in source order
    Entry current;
    bool open = false;
    std::string text;
    int line = 0;
    while (std::getline(src, text)) {
        ++line;
        // Lines ending in carriage return and line feed would otherwise keep the carriage return,
        // and a blank one would not count as empty here.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        Words in;
        in.line = line;
        std::istringstream split(text);
        for (std::string w; split >> w;) in.w.push_back(w);
        if (in.w.empty()) continue;
        if (in.w[0] == "record") {
            if (open) Fail(line, "record without 'end'");
            // Resets the layer count, the copies and all section fields, so nothing carries over
            // from the record before.
            current = Entry{};
            in.Next();
            current.number = in.Int();
            if (in.at < in.w.size()) {
                in.Expect("copies");
                current.copies = in.Next();
            }
            in.End();
            open = true;
        } else if (in.w[0] == "end") {
            if (!open) Fail(line, "'end' without 'record'");
            if (current.layersRead < 1) Fail(line, "record without layers");
            for (char c : current.copies) {
                if (c != 'A' && c != 'B' && c != 'C') Fail(line, "copies are A, B and C");
                std::vector<Entry> &list = copies[c];
                // Numbering is checked per copy: once copy B holds 4 records, the next one naming
                // B must be 5. A letter given twice in one record fails here as well, since its
                // first use has already lengthened the list.
                if (current.number != int(list.size()) + 1)
                    Fail(line, std::string("records of copy ") + c + " must be numbered 1, 2, ... in order");
                list.push_back(current);
            }
            open = false;
        } else {
            if (!open) Fail(line, "line outside a record");
            ReadLine(in, current);
        }
    }
    if (open) Fail(line, "last record without 'end'");

    std::vector<std::vector<unsigned char>> bytes(3);
    std::vector<std::vector<uint32_t>> offsets(3);
    const char types[3] = {'A', 'B', 'C'};
    for (int k = 0; k < 3; ++k) {
        // A type the source never names yields an empty list here, which the comparison below
        // rejects unless the other lists are empty too.
        for (const Entry &e : copies[types[k]]) {
            // Taken before the record is written, so it is the record's start; the first is 0.
            offsets[k].push_back(uint32_t(bytes[k].size()));
            WriteCrossSectionRecord(e.file, bytes[k]);
        }
    }
    // One offset table serves all three copies, so a record starting elsewhere in one copy would
    // be read from the wrong byte. Comparing whole vectors also catches differing record counts.
    if (offsets[0] != offsets[1] || offsets[2] != offsets[1]) {
        std::fprintf(stderr, "pack_catalogue: the copies must hold each record at the same offset\n");
        return 1;
    }
    for (int k = 0; k < 3; ++k) {
        // Binary mode keeps bytes that look like line ends from being translated, which would
        // shift the offsets. A failed open shows up in the check after the write.
        std::ofstream out(argv[2 + k], std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes[k].data()), std::streamsize(bytes[k].size()));
        if (!out) return 1;
    }
    std::vector<unsigned char> table;
    // Four bytes per offset, lowest first, as CatalogueR0RecordOffset reassembles them: 300
    // becomes 44, 1, 0, 0.
    for (uint32_t o : offsets[1])
        for (int s = 0; s < 32; s += 8) table.push_back(uint8_t(o >> s));
    std::ofstream out(argv[5], std::ios::binary);
    out.write(reinterpret_cast<const char *>(table.data()), std::streamsize(table.size()));
    return out ? 0 : 1;
}
