#!/usr/bin/env python3
# Maintainer's generator of the fire class R-60 catalogue source (r60_catalogue.txt): each record is
# the cold record of the same element (generate_r0.py) less what 60 minutes of fire char away from
# below, 65.5 mm of a closed soffit and 92 mm of a profiled or acoustic-classic one, as whole layers.
#
#   python3 data/catalogue/generate_r60.py > data/catalogue/r60_catalogue.txt
#
# Where the office's fire values would make a layer thicker, wider, better in contact or of a
# stronger grade than the same layer of the cold record, the cold value stands (never_stronger).

import copy
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_r0 as r0  # noqa: E402
import generate_r90  # noqa: E402
from catalogue_format import C24, GL24H, WIDTH, write_record  # noqa: E402
from fire_rules import never_stronger, open_area  # noqa: E402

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
        # The second dimension line never names a layer above the section.
        return (2, 0) if n <= 2 else (2, 3) if n == 3 else (2, 4)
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
        rec["area"] = round(cold["area"] - open_area(gone), 4)
    elif series in (6, 8):
        rec["area"] = round(cold["area"] + 3.12, 4)
    else:
        rec["area"] = sonvara_area
    rec.pop("final", None)
    apply_exceptions(rec, series, cls, h, soffit)
    return rec


def apply_exceptions(rec, series, cls, h, soffit):
    """Values the drawing office set for the fire section against the cold one."""
    layers = rec["layers"]
    top = layers[-1]
    profiled = soffit != "GE"
    open_before = open_area(layers)
    thickness_before = [L["t"] for L in layers]
    if series == 6 and h <= 302 and ((cls == "Z1" and not profiled) or (cls == "Z2" and profiled)):
        for L in layers:
            if L["cross"]:
                L["net"] = 625
    if series == 6 and cls == "Z2" and profiled:
        if h in (169, 275):
            top["t"] = 24.5
        elif h in (196, 249, 302):
            top["t"] = 24.0
        if h in (169, 196):
            layers[0]["mat"] = C24
    if series == 6 and cls == "Z1" and h == 169 and not profiled:
        layers[0]["mat"] = C24
    if series == 7 and cls == "Z1" and not profiled and h >= 335:
        layers[1]["t"] = 24.5
    if series == 7 and cls == "Z2" and profiled:
        if h == 143:
            top["t"] = 24.0
        elif h in (169, 222, 275):
            top["t"] = 24.5
        elif h >= 335:
            layers[1]["t"] = 24.5
        if h == 143 and soffit == "A-WT":
            for L in layers:
                L["mat"] = GL24H
    if series == 8 and cls == "Z2" and profiled:
        if h == 116:
            top["t"], top["mat"] = 24.5, C24
        elif h == 143:
            top["t"] = 24.0
    if (series, cls, h) in r0.DRAWN_DECK_BOARDS and profiled:
        # The fire sheets draw the deck board as wide as the deck is built (the cold drawing: 510).
        top["w"][0] = top["net"]
    if series == 4:
        # The drawing office's joints of the fire section: up to 302, 25 mm first joints of the slat
        # layer and the cross layer, the joints beyond their boards 0; the deck boards butted with
        # one first joint (81 beside the five boards of the 463 mm deck, 80 beside the 465 mm deck).
        if h <= 302:
            for L in layers[:2]:
                L["w"][6] = 25
                L["w"][6 + sum(1 for b in L["w"][:6] if b)] = 0
            top["w"][:6] = [95, 89, 95, 89, 95, 0]
            top["net"] = 463
        top["w"][6:13] = [81 if h <= 302 else 80, 0, 0, 0, 0, 0, 0]
    if series == 1 and (cls == "Z1" or profiled):
        for L in layers:
            if L["t"] == 26.5 and L["w"][9] == 55:
                L["w"][9] = 0
    if series == 2 and cls == "Z1" and not profiled:
        layers[0]["w"][9] = 80
    for i in range(1, len(layers)):
        layers[i]["contact"] = min(layers[i]["net"], layers[i - 1]["net"])
        layers[i - 1]["above"] = layers[i]["contact"]
    for i, p in enumerate(rec["bssh"]):
        p[1] = layers[i]["mat"]
    # The fill beside the ribs keeps its balance with the open area of the section. In Morna Q3 and
    # Tiska Q4 the office's fill follows the flange thicknesses of its drawing (a thicker flange is
    # kept at its cold thickness afterwards, so the deeper fill errs on the safe side), not the net
    # widths it redrew.
    if series in (1, 2, 7):
        rec["area"] = round(rec["area"] + open_area(layers) - open_before, 4)
    elif series in (6, 8):
        deeper = sum((WIDTH - L["net"]) * (L["t"] - t) for L, t in zip(layers, thickness_before)) / 100.0
        rec["area"] = round(rec["area"] + deeper, 4)


# Fill areas the drawing office fixed (cm2).
SONVARA_AREA = {169: 89.3482}
# Single sheets whose fill is not the rule's: (series, class, height, soffit) -> fill over the cold fill,
# cm2; each a larger fill load than the rule gives.
FILL_OVER_COLD = {
    (8, "Z1", 169, "GE"): 154.23,  # drawn as the Z2 196 element like its 30-minute sheet: the fuller cavity
}


def r60_from_r90(series, h):
    """A closed Z2 element: its R-90 section on the 26.5 mm ply that 60 minutes leave, with the few
    values the drawing office set differently for the two classes."""
    fire = copy.deepcopy(dict(generate_r90.r90_records())[generate_r90.record_key(series, h)])
    body = fire["layers"]
    ply = dict(cross=0, mat=GL24H, t=26.5, share=0, w=r0.widths13(r0.PLATE), net=617, role="plate")
    ply["w"][12] = 0
    top_above = body[-1]["above"]
    area = fire["area"]
    if series == 6 and h <= 302:
        if h in (169, 196):
            body[0]["mat"] = GL24H
        body[1]["net"] = 617
        body[1]["w"][0] = 617
        top_above = 0
        if h in (169, 275):
            body[-1]["t"], area = 24.0, area - 0.46
        elif h in (249, 302):
            body[-1]["t"], area = 24.5, area + 0.46
    elif series == 1:
        for L in body:
            L["share"] = 0
        body[-1]["w"][9] = 25 if h == 169 else 55
        if h != 169:
            body[0]["w"][9] = 0
        if 196 <= h <= 249:
            top_above = 0
        area += 2.12
    elif series == 2:
        body[0]["share"] = 0
        body[0]["w"][9] = 80
        top_above, area = 290, area + 2.12
    elif series == 7 and h == 143:
        top_above, area = 335, area + 2.12
    elif series == 7 and h <= 302:
        body[-1]["t"], area = 24.0, area + 0.955
    elif series == 7 and h == 309:
        body[2]["share"], area = 100, area + 2.12
    elif series == 7:
        body[1]["t"], body[2]["share"], top_above, area = 24.0, 100, 400, area + 0.67
    elif series == 8 and h == 116:
        body[0]["t"], body[0]["mat"], body[0]["share"], area = 24.0, GL24H, 100, area + 0.76
    elif series == 8 and h == 143:
        body[-1]["t"], top_above, area = 24.5, 353, area + 2.36
    elif series == 8:
        top_above = 353
    layers = [ply] + body
    n = len(layers)
    layers[0]["contact"] = 0
    for i in range(1, n):
        layers[i]["contact"] = min(layers[i]["net"], layers[i - 1]["net"])
    for i, L in enumerate(layers):
        L["above"] = layers[i + 1]["contact"] if i + 1 < n else top_above
    joints = [0] * n
    if len(fire["blockjoints"]) > 2 and fire["blockjoints"][2]:
        joints[3] = 1
    else:
        joints[0] = 1
    pairs = [[0, L["mat"]] for L in layers[:-1]]
    fire_bssh = [i for i, p in enumerate(fire["bssh"]) if p[0] == 1 and i > 0]
    if fire_bssh:
        pairs[fire_bssh[0] + 1][0] = 1
    elif n == 3 and series in (7, 8):
        pairs[1][0] = 1  # the lower flange of the two-layer fire section is still inside here
    else:
        pairs[0][0] = 1
    fire.update(layers=layers, n=n, blockjoints=joints, bssh=pairs, area=round(area, 4),
                weight=weight(series, "Z2", h, "GE"), fill=2 if series == 6 else 1,
                crossboards=[(115 if L["cross"] else 0, 0) for L in layers[1:-1]],
                dims=dimensions(series, "Z2", h, "GE", n))
    return fire


# Profiled two-layer elements whose fire section the office took over from the closed one-layer
# element 26.5 mm lower, fill area included.
SAME_AS_CLOSED_Z1 = r0.SAME_AS_CLOSED_Z1


def r60_records():
    out = _r60_records()
    by_key = {(s, c, h, so): rec for (s, c, h, so, _), (names, rec) in zip(order(), out)}
    cold = cold_index()
    # The first profile's section, held by every profile of its height, is never stronger than the
    # first profile's cold element (the other profiles' cold decks are at least as wide).
    for h in r0.run(169, 435):
        never_stronger(by_key[(4, "Z1", h, 1)], cold[(4, "Z1", h, 1)][1])
    for i, (series, cls, h, soffit, _) in enumerate(order()):
        if series == 4 and soffit != 1:
            # Once the slotted layers are gone the profile makes no difference: every profile of a
            # height holds the first profile's section, deck boards included.
            same = copy.deepcopy(by_key[(4, "Z1", h, 1)])
            same["profile_code"] = soffit
            out[i] = (out[i][0], same)
        elif cls == "Z2" and soffit != "GE" and (series, h) in SAME_AS_CLOSED_Z1:
            lower = HEIGHTS[HEIGHTS.index(h) - 1]
            out[i] = (out[i][0], copy.deepcopy(by_key[(series, "Z1", lower, "GE")]))
        elif cls == "Z2" and soffit != "GE":
            # The profiled element has the upper layers of the closed one of its height, and with
            # them the overlap above the top layer; a profiled section of one or two layers under
            # no top cross row (the lowest Tiska Q4 elements) is drawn without it.
            fire = out[i][1]
            thin = len(fire["layers"]) <= 2 and not fire["top"]
            fire["layers"][-1]["above"] = 0 if thin else by_key[(series, "Z2", h, "GE")]["layers"][-1]["above"]
    for (series, cls, h, soffit, _), (names, rec) in zip(order(), out):
        never_stronger(rec, cold[(series, cls, h, soffit)][1], fill_balance=series in (1, 2, 7))
    return out


def _r60_records():
    cold = cold_index()
    out = []
    for series, cls, h, soffit, names in order():
        key = (series, cls, h, soffit)
        cold_names, rec = cold[key]
        # One fill area for the four profiles of a height: that of the first profile's section.
        sonvara_area = SONVARA_AREA.get(h, round(cold[(4, "Z1", h, 1)][1]["area"] + 3.52, 4)) if series == 4 else None
        if cls == "Z2" and soffit == "GE":
            out.append((cold_names, r60_from_r90(series, h)))
        else:
            out.append((names or cold_names, reduce(rec, series, cls, h, soffit, sonvara_area)))
        if key in FILL_OVER_COLD:
            out[-1][1]["area"] = round(rec["area"] + FILL_OVER_COLD[key], 4)
    return out


def main():
    out = ["# Element catalogue, fire class R-60: the sections left after 60 minutes of fire from below,",
           "# each the cold record of its element less its charred bottom layers (generate_r60.py).",
           "# Same line format as r0_catalogue.txt.",
           ""]
    for number, (names, rec) in enumerate(r60_records(), start=1):
        if number == 1:
            # The dormant type A copy differs in this one fill area only.
            write_record(rec, number, names, "BC", out)
            rec = dict(rec, area=88.8682)
            write_record(rec, number, names, "A", out)
        else:
            write_record(rec, number, names, "", out)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
