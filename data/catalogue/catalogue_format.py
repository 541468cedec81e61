# The line format of the catalogue sources (<class>_catalogue.txt), written and read in one place by
# every generator: a record is a dict of the fields the lines name (r0_catalogue.txt's header lists
# them), and parse_catalogue gives back what write_record was given.

MATERIAL_NAMES = {0: "C24", 1: "C30", 2: "GL24h", 3: "AkustikWT"}
MATERIALS = {name: code for code, name in MATERIAL_NAMES.items()}
C24, C30, GL24H, ACOUSTIC = 0, 1, 2, 3
WIDTH = 625

# Lines that are the same in every record: the writer writes them as they stand, the reader refuses
# any other value, since a changed one would be lost on the next regeneration.
WIDTH_LINE = "width 625.0 reserved 0.0 mode 1"
FORCES_LINE = "forces 100.0 100.0 span 0.0 factor 1.0 1.0 divisor 1.0"
MARKER_LINE = "marker 9"


def fmt(x):
    s = ("%.4f" % x).rstrip("0")
    return s + "0" if s.endswith(".") else s


def write_record(rec, number, names, copies, out):
    """Appends the lines of one entry to out: record number, its designations and the element types
    ("" for all) it holds for."""
    out.append("record %d%s" % (number, (" copies " + copies) if copies else ""))
    for nm in names:
        out.append("name " + nm)
    if rec.get("profile_code"):
        out.append("profile %d" % rec["profile_code"])
    out.append(WIDTH_LINE)
    for i, L in enumerate(rec["layers"]):
        w = L["w"]
        out.append("layer %d %s %s %s share %d b %s f %s net %d reserved 0 contact %d above %d" % (
            i + 1, "cross" if L["cross"] else "long", MATERIAL_NAMES[L["mat"]], fmt(L["t"]), L["share"],
            " ".join(str(x) for x in w[:6]), " ".join(str(x) for x in w[6:]), L["net"], L["contact"],
            L["above"]))
    out.append(FORCES_LINE)
    out.append("fingerjoints %d 0" % rec["finger"])
    out.append("weight %s" % fmt(rec["weight"]))
    out.append("blockjoints " + " ".join(str(x) for x in rec["blockjoints"]))
    out.append(MARKER_LINE)
    out.append("bssh" + "".join(" %d/%d" % tuple(p) for p in rec["bssh"]))
    t = rec["top"]
    out.append("toprow " + ("on d %s f %s b %s share %s board %d box %d" % (
        fmt(t["d"]), fmt(t["f"]), fmt(t["b"]), fmt(t["share"]), t["bw"], t["box"]) if t else "off"))
    b = rec["bottom"]
    out.append("bottomrow " + ("on du %s do %s f %s b %s share %s slots %d board %d box %d" % (
        fmt(b["du"]), fmt(b["do"]), fmt(b["f"]), fmt(b["b"]), fmt(b["share"]), b["slots"], b["bw"], b["box"])
        if b else "off"))
    out.append("fill %d auto 0 area %s" % (rec["fill"], fmt(rec["area"])))
    out.append("crossboards" + "".join(" %d/%d" % tuple(cb) for cb in rec["crossboards"]))
    out.append("absorber %d dimensions %d %d" % (rec["absorber"], rec["dims"][0], rec["dims"][1]))
    out.append("end")
    out.append("")


def _fields(words, keys):
    """The values after the given keywords of one line, by keyword."""
    return {k: words[words.index(k) + 1] for k in keys}


def _layer(w):
    b, f = w.index("b"), w.index("f")
    v = _fields(w, ("share", "net", "reserved", "contact", "above"))
    if v["reserved"] != "0":
        raise ValueError("a layer with reserved %s" % v["reserved"])
    return dict(cross=1 if w[2] == "cross" else 0, mat=MATERIALS[w[3]], t=float(w[4]), share=int(v["share"]),
                w=[int(x) for x in w[b + 1:b + 7] + w[f + 1:f + 8]], net=int(v["net"]),
                contact=int(v["contact"]), above=int(v["above"]))


def _row(w, keys, whole):
    if w[1] == "off":
        return None
    v = _fields(w, keys)
    return {k: (int(x) if k in whole else float(x)) for k, x in v.items()}


def _record_line(rec, key, w, text):
    """Reads one line of a record into rec."""
    if key == "name":
        rec["names"].append(text.strip()[5:])
    elif key == "profile":
        rec["profile_code"] = int(w[1])
    elif key == "layer":
        rec["layers"].append(_layer(w))
    elif key in ("width", "forces", "marker"):
        if text.strip() != {"width": WIDTH_LINE, "forces": FORCES_LINE, "marker": MARKER_LINE}[key]:
            raise ValueError("the %s line is not the one every record has" % key)
    elif key == "fingerjoints":
        if w[2] != "0":
            raise ValueError("a second finger joint of %s" % w[2])
        rec["finger"] = int(w[1])
    elif key == "weight":
        rec["weight"] = float(w[1])
    elif key == "blockjoints":
        rec["blockjoints"] = [int(x) for x in w[1:]]
    elif key == "bssh":
        rec["bssh"] = [[int(x) for x in p.split("/")] for p in w[1:]]
    elif key == "toprow":
        rec["top"] = _row(w, ("d", "f", "b", "share", "board", "box"), ("board", "box"))
    elif key == "bottomrow":
        rec["bottom"] = _row(w, ("du", "do", "f", "b", "share", "slots", "board", "box"), ("slots", "board", "box"))
    elif key == "fill":
        if w[3] != "0":
            raise ValueError("fill auto %s" % w[3])
        rec["fill"], rec["area"] = int(w[1]), float(w[5])
    elif key == "crossboards":
        rec["crossboards"] = [tuple(int(x) for x in p.split("/")) for p in w[1:]]
    elif key == "absorber":
        rec["absorber"] = int(w[1])
        rec["dims"] = (int(w[3]), int(w[4]))
    else:
        raise ValueError("unknown line '%s'" % key)


def _rows_renamed(rec):
    # The writer's names for the rows' board width.
    for row in ("top", "bottom"):
        if rec.get(row):
            rec[row]["bw"] = rec[row].pop("board")
    return rec


def parse_catalogue(path, copy="B"):
    """The records of one element type's copy of a catalogue source, in order, as write_record takes
    them (with their number and copies besides). A line the format does not know stops the reader."""
    records = []
    rec = None
    for line, text in enumerate(open(path, encoding="utf-8"), start=1):
        w = text.split()
        if not w or w[0].startswith("#"):
            continue
        try:
            if w[0] == "record":
                copies = w[3] if len(w) > 3 and w[2] == "copies" else "ABC"
                rec = dict(number=int(w[1]), copies=copies, names=[], profile_code=0, layers=[])
            elif w[0] == "end":
                if copy in rec["copies"]:
                    records.append(_rows_renamed(rec))
                rec = None
            else:
                _record_line(rec, w[0], w, text)
        except (ValueError, IndexError, KeyError, TypeError) as fault:
            raise SystemExit("%s line %d: %s" % (path, line, fault))
    return records
