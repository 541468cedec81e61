#!/usr/bin/env python3
# Maintainer's generator of the fire class R-60 catalogue source (r60_catalogue.txt): each record is
# the cold record of the same element (generate_r0.py) less what 60 minutes of fire char away from
# below, 65.5 mm of a closed soffit and 92 mm of a profiled or acoustic-classic one, as whole layers.
#
#   python3 data/catalogue/generate_r60.py > data/catalogue/r60_catalogue.txt

import copy
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0] if "/" in __file__ else ".")
import generate_r0 as r0  # noqa: E402

SERIES_ORDER = [6, 1, 2, 7, 8]
HEIGHTS = r0.HEIGHTS


def cold_index():
    """(series, class, height, soffit-or-profile) -> (names, record) of copy B."""
    out = {}
    for number, names, copies, rec, (kind, series, cls, h, soffit) in r0.build_entries(with_meta=True):
        if copies and "B" not in copies:
            continue
        out[(series, cls, h, soffit)] = (names, rec)
    return out


def order():
    """(series, class, height, soffit, designations) in stored order."""
    out = []
    for profile in (1, 2, 3, 4):
        for h in r0.run(169, 435):
            out.append((4, "Z1", h, profile, ["Sonvara Q3 Kl Z1 %d FI" % h, "Sonvara Q3 Kl Z1 %d WT" % h]))
    for series in SERIES_ORDER:
        hs = r0.STANDARD[series]["heights"]
        for soffit in ("A-FI", "A-WT", "R-FI", "R-WT"):
            for h in hs["Z2"]:
                out.append((series, "Z2", h, soffit, None))
        for cls in ("Z1", "Z2"):
            for h in hs[cls]:
                out.append((series, cls, h, "GE", None))
    return out


def removed_layers(series, soffit):
    if series == 4 or soffit.endswith("WT"):
        return 4
    if soffit == "GE":
        return 3
    return 2  # spruce profiled: the bottom acoustic row and two plies


def dimensions(series, cls, h, soffit, n):
    ge_z2 = cls == "Z2" and soffit == "GE"
    if series == 6:
        if ge_z2:
            return (2, 4) if h <= 302 else (2, 5)
        return (1, 3) if h <= 302 else (1, 0)
    if series == 4 or (series in (1, 2) and cls == "Z1") or (series == 2 and cls == "Z2" and not ge_z2):
        return (1, 0)
    if series == 1:
        return (2, 3) if ge_z2 else (1, 2)
    if series == 2:
        return (0, 2)
    if ge_z2:
        return (2, 0) if n == 1 else (2, 3) if n == 2 else (2, 4)
    return (1, 0) if n == 1 else (1, 2) if n == 2 else (1, 3)


def weight(series, cls, h, soffit):
    if series == 6 and h >= 309:
        return 1.63
    if series == 7 and cls == "Z2" and soffit == "GE" and h >= 309:
        return 1.63
    if series == 8 and cls == "Z2" and soffit != "GE" and h >= 143:
        return 1.63
    if series == 8 and cls == "Z2" and h == 116 and soffit == "A-FI":
        return 1.6
    return 0.0


def reduce(cold, series, cls, h, soffit, sonvara_area):
    k = removed_layers(series, soffit)
    rec = copy.deepcopy(cold)
    gone = rec["layers"][:k]
    layers = rec["layers"][k:]
    for L in layers:
        L["w"][12] = 0
    layers[0]["contact"] = 0
    n = len(layers)
    joints = [0] * n
    for j, state in enumerate(cold["blockjoints"]):
        if j > 0 and state == 1 and 1 <= j - k < n:
            joints[j - k] = 1
    if sum(joints) == 0:
        joints[0] = 1
    pairs = [[0, L["mat"]] for L in layers[:-1]]
    bssh = [i for i, p in enumerate(cold["bssh"]) if p[0] == 1 and i > 0]
    if bssh and 1 <= bssh[0] - k < n - 1:
        pairs[bssh[0] - k][0] = 1
    elif pairs:
        pairs[0][0] = 1
    cross_boards = cold["crossboards"]  # cold layers 2..n-1 at 0..
    rec.update(layers=layers, n=n, bottom=None, finger=0, blockjoints=joints, bssh=pairs, absorber=0,
               crossboards=[cross_boards[k + i - 1] for i in range(1, n - 1)],
               dims=dimensions(series, cls, h, soffit, n), weight=weight(series, cls, h, soffit),
               fill=2 if series in (4, 6) else 1)
    if series in (1, 2, 7):
        open_area = sum((625 - L["net"]) * L["t"] for L in gone) / 100.0
        rec["area"] = round(cold["area"] - open_area, 4)
    elif series in (6, 8):
        rec["area"] = round(cold["area"] + 3.12, 4)
    else:
        rec["area"] = sonvara_area
    rec.pop("final", None)
    return rec


# Fill areas the drawing office fixed (cm2).
SONVARA_AREA = {169: 89.3482}


def r60_records():
    cold = cold_index()
    out = []
    for series, cls, h, soffit, names in order():
        key = (series, cls, h, soffit)
        cold_names, rec = cold[key]
        # One fill area for the four profiles of a height: that of the first profile's section.
        sonvara_area = SONVARA_AREA.get(h, round(cold[(4, "Z1", h, 1)][1]["area"] + 3.52, 4)) if series == 4 else None
        out.append((names or cold_names, reduce(rec, series, cls, h, soffit, sonvara_area)))
    return out


def main():
    out = ["# Element catalogue, fire class R-60: the sections left after 60 minutes of fire from below,",
           "# each the cold record of its element less its charred bottom layers (generate_r60.py).",
           "# Same line format as r0_catalogue.txt.",
           ""]
    for number, (names, rec) in enumerate(r60_records(), start=1):
        if number == 1:
            # The dormant type A copy differs in this one fill area only.
            r0.write_record(rec, number, names, "BC", out)
            rec = dict(rec, area=88.8682)
            r0.write_record(rec, number, names, "A", out)
        else:
            r0.write_record(rec, number, names, "", out)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
