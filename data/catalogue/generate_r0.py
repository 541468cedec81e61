#!/usr/bin/env python3
# Maintainer's generator of the fire class R-0 element catalogue source (r0_catalogue.txt): the 994
# build-ups from the series rules below. A rule is changed here and the text regenerated; the build
# packs the committed text and never runs this script. The fire catalogues (generate_r60.py,
# generate_r90.py) stand on these build-ups.
#
#   python3 data/catalogue/generate_r0.py > data/catalogue/r0_catalogue.txt

import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from catalogue_format import ACOUSTIC, C24, GL24H, WIDTH, write_record  # noqa: E402
from fire_rules import open_area  # noqa: E402

HEIGHTS = [70, 90, 116, 143, 169, 196, 222, 249, 275, 302, 309, 335, 355, 375, 395, 415, 435]

# Layer thicknesses the plant planes boards and ribs to (mm).
THICKNESSES = [19.0, 20.0, 24.0, 24.5, 26.5, 27.0, 28.0, 33.0, 48.0, 53.0, 60.0, 68.0, 73.0, 79.5, 80.0,
               88.0, 93.0, 100.0, 106.0, 108.0, 113.0, 120.0, 132.5, 133.0, 140.0, 159.0, 160.0, 184.0,
               185.5, 186.0, 210.5, 212.0]
RIB_THICKNESSES = [t for t in THICKNESSES if t >= 24.0]



def run(a, b):
    return [h for h in HEIGHTS if a <= h <= b]


# Standard series: designation stem, height lists per additional-layer class, and the number of
# layers of the closed build-up (closed soffit GE or silver-fir soffit) as thresholds: every
# threshold at or below the height adds one layer to the base count. The spruce soffits replace
# the two lowest layers by the bottom acoustic row, so they have two layers fewer. The plain
# elements with a profiled soffit ("none A" acoustic, "none R" reflecting) have thresholds of their
# own where their ribs run deeper than those of the closed element (Morna Q3, Tiska Q3/Q4); the
# Velda lines keep one rib layer (Q3: plate, rib, cap; Q4: rib and deck) at every height, as their
# elements with additional layers do.
STANDARD = {
    1: dict(stem="Velda Q3", heights={"none": run(143, 302), "Z1": run(143, 302), "Z1p": run(143, 302),
                                       "Z2": run(169, 302)},
            base=5, steps={"none": [], "Z1": [169], "Z1p": [302], "Z2": [302]}, group=3, toprow=True),
    2: dict(stem="Velda Q4", heights={"none": run(143, 302), "Z1": run(143, 302), "Z1p": run(143, 302),
                                       "Z2": run(169, 302)},
            base=4, steps={"none": [], "Z1": [222], "Z1p": [275], "Z2": [275]}, group=4, toprow=True),
    5: dict(stem="Morna Q", heights={"none": run(70, 143)},
            base=3, steps={"none": [90, 116]}, group=0, toprow=False),
    6: dict(stem="Morna Q3", heights={"none": run(143, 435), "Z1": run(143, 435), "Z1p": run(143, 435),
                                       "Z2": run(169, 435)},
            base=6, steps={"none": [395, 395], "none A": [], "none R": [], "Z1": [309, 435], "Z1p": [169, 309],
                           "Z2": [375]}, group=3, toprow=False),
    7: dict(stem="Tiska Q3", heights={"none": run(116, 435), "Z1": run(116, 435), "Z1p": run(143, 435),
                                       "Z2": run(143, 435)},
            base=5, steps={"none": [169, 309], "none A": [143, 309], "none R": [143, 309], "Z1": [222, 415],
                           "Z1p": [143, 309], "Z2": [143, 302]}, group=3, toprow=False),
    8: dict(stem="Tiska Q4", heights={"none": run(90, 302), "Z1": run(116, 302), "Z1p": run(116, 302),
                                       "Z2": run(116, 302)},
            base=4, steps={"none": [275], "none A": [116], "none R": [143], "Z1": [116, 143, 222],
                           "Z1p": [116, 169, 275], "Z2": [116, 169, 249]}, group=4, toprow=False),
}
CLASS_PART = {"none": "", "Z1": "Z1", "Z1p": "Z1+", "Z2": "Z2"}
CLASS_LAYERS = {"none": 0, "Z1": 1, "Z1p": 1, "Z2": 2}
ACOUSTIC_CLASSIC_PROFILES = {1: (95, 30), 2: (105, 20), 3: (126, 30), 4: (136, 20)}  # "625-b-j"

# Run order inside a standard series; low heights of some runs are laid last (as the plant lists them).
LOW_LAST = {(5, "R-FI", "none"): [90, 70], (5, "R-WT", "none"): [70, 90],
            (8, "GE", "none"): [90]}


def ordered(series, soffit, cls, hs):
    low = LOW_LAST.get((series, soffit, cls), [])
    return [h for h in hs if h not in low] + low


def wood_word(w):
    return "FI" if w == 1 else "WT"


def standard_name(series, cls, h, profile, wood):
    words = [STANDARD[series]["stem"]]
    if CLASS_PART[cls]:
        words.append(CLASS_PART[cls])
    words += [str(h), {1: "GE", 2: "reflektierend", 3: "Akustik"}[profile], wood_word(wood)]
    return " ".join(words)


def catalogue_order():
    """The records of a copy in their order: (kind, series, class, height, soffit/profile, names)."""
    out = []
    for profile in (1, 2, 3, 4):
        for h in (116, 143, 90):
            out.append(("ac", 3, "none", h, profile, ["Sonvara Q Kl %d FI" % h, "Sonvara Q Kl %d WT" % h]))
        for cls in ("none", "Z1"):
            part = " Z1" if cls == "Z1" else ""
            for h in run(143, 435):
                out.append(("ac", 4, cls, h, profile,
                            ["Sonvara Q3 Kl%s %d FI" % (part, h), "Sonvara Q3 Kl%s %d WT" % (part, h)]))
    for series in (5, 6, 1, 2, 7, 8):
        hs = STANDARD[series]["heights"]
        classes = [c for c in ("none", "Z1", "Z1p", "Z2") if c in hs]

        def add(soffit, cls):
            profile = {"GE": 1, "A-FI": 3, "A-WT": 3, "R-FI": 2, "R-WT": 2}[soffit]
            for h in ordered(series, soffit, cls, hs[cls]):
                if soffit == "GE":
                    names = [standard_name(series, cls, h, 1, 1), standard_name(series, cls, h, 1, 2)]
                else:
                    names = [standard_name(series, cls, h, profile, 1 if soffit.endswith("FI") else 2)]
                out.append(("st", series, cls, h, soffit, names))

        add("GE", "none")
        for soffit in ("A-FI", "A-WT", "R-FI", "R-WT"):
            for cls in classes:
                if cls == "Z1p" and not soffit.startswith("A"):
                    continue
                add(soffit, cls)
        for cls in classes:
            if cls not in ("none", "Z1p"):
                add("GE", cls)
    return out


# --- board layouts: (boards b1.., joints f1..); what the boards and joints leave of the width is not stored
PANEL = ([625], [0])
PLATE = ([299, 318], [8, 0])
RIB3 = ([70, 75, 70], [45, 155, 155, 55])
CAP3 = ([90, 95, 90], [45, 125, 125, 55])
RIB4 = ([60, 60, 60, 60], [30, 95, 95, 95, 70])
CAP4 = ([80, 80, 80, 80], [20, 75, 75, 75, 60])
THIN_ACOUSTIC = ([48, 115, 115, 62, 115, 47], [50, 5, 5, 4, 4, 5])
KL_RIB = ([75, 75, 75], [60, 145, 145, 50])
KL_TOP = ([90, 95, 95, 95, 90], [20, 30, 30, 30, 30, 20])
KL_TOP_BUTTED = ([95, 89, 95, 89, 95], [81])


def widths13(layout):
    boards, joints = layout
    b = list(boards) + [0] * (6 - len(boards))
    f = list(joints) + [0] * (7 - len(joints))
    # The boards and joints fit the element width; the rest of the width is not stored.
    assert sum(b) + sum(f) <= WIDTH, layout
    return b + f


def intervals(layer):
    if layer["cross"]:
        start = layer["w"][6]
        return [(start, start + layer["w"][0])]
    b, f = layer["w"][:6], layer["w"][6:]
    pos, out = 0, []
    for j in range(6):
        pos += f[j]
        if b[j]:
            out.append((pos, pos + b[j]))
        pos += b[j]
    return out


def overlap(lo, hi):
    return sum(max(0, min(a2, b2) - max(a1, b1)) for a1, a2 in intervals(lo) for b1, b2 in intervals(hi))


def longitudinal(material, t, layout, role):
    w = widths13(layout)
    return dict(cross=0, mat=material, t=t, share=0, w=w, net=sum(w[:6]), role=role)


def cross(material, t, share, net, role="cross"):
    w = [net] + [0] * 5 + [WIDTH - net] + [0] * 6
    return dict(cross=1, mat=material, t=t, share=share, w=w, net=net, role=role)


def acoustic_classic_bottom(profile, series=4):
    board, joint = ACOUSTIC_CLASSIC_PROFILES[profile]
    count = (WIDTH - 5 + joint) // (board + joint)
    l1 = ([board] * count, [5] + [joint] * (count - 1))
    # The slats above the slotted boards sit centred on them, leaving the absorber room beside them;
    # the wide profiles take broader slats (101 at the edges of the Q3 elements).
    if profile <= 2:
        slats = [75] * count
    else:
        slats = [101, 95, 95, 101] if series == 4 else [95] * count
    joints, end = [], 0
    for k, b in enumerate(slats):
        centre = 5 + k * (board + joint) + board // 2
        start = centre - b // 2
        joints.append(start - end)
        end = start + b
    return l1, (slats, joints)


def split_free(total, k, near=7):
    """k free thicknesses summing to total, as even as the planed sizes allow (from the sizes nearest
    the even split; all sizes where those give none)."""
    best = None
    if k == 0:
        return [] if abs(total) < 1e-9 else None
    target = total / k
    cands = sorted(RIB_THICKNESSES, key=lambda t: abs(t - target))[:near]
    for combo in itertools.combinations_with_replacement(sorted(cands), k - 1):
        last = total - sum(combo)
        if last not in RIB_THICKNESSES:
            continue
        parts = sorted(list(combo) + [last])
        score = parts[-1] - parts[0]
        if best is None or score < best[0]:
            best = (score, parts)
    if best is None and near < len(RIB_THICKNESSES):
        return split_free(total, k, len(RIB_THICKNESSES))
    return best[1] if best else None


def solve_thicknesses(total, fixed_options, k):
    """Pick one option per fixed role (earlier options preferred) and k free parts summing to total."""
    best = None
    for choice in itertools.product(*[list(enumerate(opts)) for opts in fixed_options]):
        rest = total - sum(t for _, t in choice)
        if rest <= 0 and k > 0:
            continue
        parts = split_free(rest, k)
        if parts is None:
            continue
        score = 3.0 * sum(i for i, _ in choice) + ((parts[-1] - parts[0]) if parts else 0.0)
        if best is None or score < best[0]:
            best = (score, [t for _, t in choice], parts)
    if best is None:
        raise SystemExit("no build-up for %.1f mm with %d free layers" % (total, k))
    return best[1], best[2]


PLATE_T = [26.5, 24.5, 27.0, 28.0, 33.0, 24.0]
TOP_T = [24.5, 26.5, 24.0, 27.0, 28.0]
ROW_T = [24.5, 24.0]


# Heights at which the plain elements of a series lay a cross layer on the bottom plate, under the
# ribs (the tall Tiska Q3 elements, whose ribs stand far apart): plate and cross layer span both
# ways between the ribs.
PLATE_CROSS = {7: run(309, 435)}


def layer_count(series, cls, h, soffit="GE"):
    """Layers of the closed build-up of the element (GE or the silver-fir WT soffit)."""
    s = STANDARD[series]
    steps = s["steps"][cls]
    if soffit != "GE":
        steps = s["steps"].get("%s %s" % (cls, soffit[0]), steps)
    return s["base"] + sum(1 for t in steps if t <= h)


def body_layers(series, cls, h, soffit):
    g = layer_count(series, cls, h, soffit)
    n = g - 2 if soffit.endswith("FI") else g
    return n if soffit.endswith("FI") else n - 2


def line_extras(series, cls, soffit):
    """Additional layers on the plates of a line: as many as the class has, as long as the ribs of
    every height of the line stay within the planed sizes."""
    s = STANDARD[series]
    e = CLASS_LAYERS[cls]
    for h in s["heights"][cls]:
        m = body_layers(series, cls, h, soffit)
        total = h - 39.0 - (24.5 if s["toprow"] else 0.0)
        limit = max(0, min(CLASS_LAYERS[cls], m - 3))
        while limit > 0 and total - 33.0 - 27.0 * limit - 28.0 > 212.0 * (m - 2 - limit):
            limit -= 1
        e = min(e, limit)
    return e


# What fills the cavities between the ribs of a standard element (0 none, 1 granular, 2 insulation):
# the Morna Q3 line is insulated except behind the closed and reflective soffits without additional
# layer; the Q4 lines are insulated behind the acoustic soffits without additional layer; everything
# else of Velda and Tiska takes granular fill. The Morna Q plates leave no cavity: the closed
# elements from 90 mm carry an insulation mat on the plates instead (no fill area, see finish).
# Single exceptions the plant builds: the insulated 169-mm acoustic Velda Q4 and 196-mm Tiska Q4
# elements, and granular fill in the 309-mm silver-fir Morna Q3 elements with two additional layers.
FILL_EXCEPTIONS = {
    (2, "Z1", 169, "A-FI"): 2, (2, "Z1", 169, "A-WT"): 2, (2, "Z1p", 169, "A-FI"): 2, (2, "Z1p", 169, "A-WT"): 2,
    (2, "Z2", 169, "A-FI"): 2,
    (8, "none", 196, "R-FI"): 2, (8, "none", 196, "R-WT"): 2, (8, "Z1", 196, "A-FI"): 2, (8, "Z1", 196, "A-WT"): 2,
    (8, "Z2", 196, "GE"): 2,
    (6, "Z2", 309, "A-WT"): 1, (6, "Z2", 309, "R-WT"): 1,
}


def fill_kind(series, cls, h, soffit):
    if (series, cls, h, soffit) in FILL_EXCEPTIONS:
        return FILL_EXCEPTIONS[(series, cls, h, soffit)]
    if series == 5:
        return 2 if soffit == "GE" and h >= 90 else 0
    if series == 6:
        return 1 if cls == "none" and not soffit.startswith("A") else 2
    if series in (2, 8):
        return 2 if cls == "none" and soffit.startswith("A") else 1
    return 1


# In the low acoustic Tiska Q4 elements without additional layer the absorber mats fill the shallow
# cavity behind the soffit: their weight is the additional self weight, and no fill area is left.
def absorber_fills_cavity(series, cls, h, soffit):
    return series == 8 and cls == "none" and soffit.startswith("A") and h <= 143


# A thin glulam layer between two lengthwise layers is laid as a BSSH layer, in every element but the
# closed ones of Velda Q3: their sheets show none (record 479 is one of them).
def bssh_allowed(series, soffit):
    return not (series == 1 and soffit == "GE")


def build_standard(series, cls, h, soffit, pins):
    if series != 5 and cls == "Z2" and soffit == "GE":
        return fire_r90_cold(series, h)
    if series != 5 and cls in ("Z1", "Z1p", "Z2"):
        return fire_stacked(series, cls, h, soffit)
    s = STANDARD[series]
    g = layer_count(series, cls, h, soffit)
    fi = soffit.endswith("FI")
    acoustic = soffit.startswith("A")
    n = g - 2 if fi else g
    rec = dict(n=n, layers=[], top=None, bottom=None)
    low = 26.5 if h == 70 else 20.0
    if soffit == "GE":
        rec["layers"] += [longitudinal(C24, 19.0, PANEL, "soffit"), cross(C24, low, 100, WIDTH)]
    elif not fi:
        rec["layers"] += [longitudinal(ACOUSTIC, 19.0, PANEL, "soffit"),
                          cross(C24, low, 50 if acoustic else 100, WIDTH)]
    m = n - len(rec["layers"])
    total = h - 19.0 - low
    rib, cap = (RIB3, CAP3) if s["group"] == 3 else (RIB4, CAP4)
    if not s["toprow"]:
        cap = PLATE
    if series == 5:
        rib = PLATE
    fixed = [ROW_T] if s["toprow"] else []
    if m == 1:
        roles = ["top"]
        fixed += [[24.5]]
        k = 0
    elif m == 2:
        roles = ["free", "top"]
        fixed += [TOP_T]
        k = 1
    else:
        e = line_extras(series, cls, soffit)
        k = m - 2 - e
        if cls == "Z1p":
            # The "plus" layer lies under the top deck.
            roles = ["plate"] + ["free"] * k + ["extra"] * e + ["top"]
            fixed += [PLATE_T] + [[26.5, 24.5, 27.0]] * e + [TOP_T]
        elif cls == "none" and h in PLATE_CROSS.get(series, ()):
            roles = ["plate", "cross"] + ["free"] * (k - 1) + ["top"]
            fixed += [PLATE_T, [26.5], TOP_T]
            k -= 1
        else:
            roles = ["plate"] + ["extra"] * e + ["free"] * k + ["top"]
            fixed += [PLATE_T] + [[26.5, 24.5, 27.0]] * e + [TOP_T]
    if "thicknesses" in pins:
        body = pins["thicknesses"]
        row_d = pins.get("row", 24.5) if s["toprow"] else None
    else:
        # A planed size asked for at one layer takes that layer out of the free ones.
        pin_idx, pin_t = pins.get("pin_layer", (None, 0.0))
        body_pin = pin_idx - 1 - len(rec["layers"]) if pin_idx else None
        chosen, free = solve_thicknesses(total - pin_t, fixed, k - (1 if pin_idx else 0))
        row_d = chosen.pop(0) if s["toprow"] else None
        body, free_iter, fixed_iter = [], iter(free), iter(chosen)
        for i, r in enumerate(roles):
            if i == body_pin:
                body.append(pin_t)
            else:
                body.append(next(free_iter) if r == "free" else next(fixed_iter))
    for i, (r, t) in enumerate(zip(roles, body)):
        if series == 5:
            mat = C24 if (m == 1 or 0 < i < m - 1) else GL24H
            layout = THIN_ACOUSTIC if m == 1 and fi else PLATE
        else:
            mat = GL24H
            if r == "cross":
                # Sawn under the closed soffit, as the cross layer below it; glulam over the profiled ones.
                rec["layers"].append(cross(C24 if soffit == "GE" else GL24H, t, 100, WIDTH, "plate cross"))
                continue
            layout = {"plate": PLATE, "extra": PLATE, "free": rib, "top": cap}[r]
        rec["layers"].append(longitudinal(mat, t, layout, r))
    if s["toprow"]:
        rec["top"] = dict(d=row_d, f=45.0, b=525.0, share=50.0, bw=62, box=0)
    if fi:
        rec["bottom"] = dict(du=19.0, do=low, f=0.0, b=625.0, share=50.0 if acoustic else 100.0, slots=1,
                             bw=62 if acoustic else 115, box=1 if acoustic else 0)
    rec["fill"] = fill_kind(series, cls, h, soffit)
    rec["weight"] = 0.0
    if acoustic:
        rec["weight"] = 1.63  # absorber fleece behind the slots
    if series == 5 and h == 70 and fi:
        rec["weight"] = 2.15
    rec["finger"] = 1 if soffit == "GE" else 0
    rec["bssh_allowed"] = bssh_allowed(series, soffit)
    rec["absorber"] = 0
    if s["toprow"]:
        rec["dims"] = (n - 1, n)
    else:
        rec["dims"] = (1, n) if n > 1 else (1, 0)
    return rec


# Acoustic-classic Q3 elements by profile code: the highest element with six layers and the highest
# with seven (one, two or three rib layers above the slats and the lower cross layer).
CLASSIC_LAYERS = {1: (275, 355), 2: (275, 355), 3: (302, 395), 4: (302, 395)}


def build_acoustic_classic(series, cls, h, profile, pins):
    l1, l2 = acoustic_classic_bottom(profile, series)
    if series == 3:
        n = 4
        # The slats over the slotted soffit board come first, so that a fire takes the soffit board
        # alone and leaves the slats exposed, with the cross layer still inside the section.
        chosen, free = solve_thicknesses(h - 39.0, [TOP_T], 1)
        layers = [longitudinal(C24, 19.0, l1, "soffit"), longitudinal(C24, free[0], l2, "slats"),
                  cross(C24, 20.0, 50, 575), longitudinal(C24, chosen[0], PLATE, "top")]
        fill, weight = 0, 0.0
    elif cls == "Z1" and h >= 169:
        # The additional layer is a glulam plate on the slats and the cross layer, so that a fire
        # takes the soffit, the slats, the cross layer and this plate as whole layers.
        layers = [longitudinal(C24, 19.0, l1, "soffit"), longitudinal(C24, 26.5, l2, "slats"),
                  cross(C24, 20.0, 50, 575), longitudinal(GL24H, 26.5, ([575], [25]), "plate")]
        ribs = 1 if h <= 302 else 2
        chosen, free = solve_thicknesses(h - 19.0 - 26.5 - 20.0 - 26.5 - 26.5, [[24.0, 24.5, 26.5, 27.0, 28.0]],
                                         ribs)
        for t in free:
            layers.append(longitudinal(GL24H, t, KL_RIB, "free"))
        # The tall ones are stiff enough with a glulam plate under the deck instead of a second cross layer.
        deck = cross(GL24H, 26.5, 50, 575) if h <= 302 else longitudinal(GL24H, 26.5, ([575], [25]), "plate")
        # The wide profiles up to 302 mm carry the butted top deck of 463 mm.
        top = KL_TOP_BUTTED if profile >= 3 and h <= 302 else KL_TOP
        layers += [deck, longitudinal(GL24H, chosen[0], top, "top")]
        n = len(layers)
        fill, weight = 2, 3.35
    else:
        if cls == "none":
            six, seven = CLASSIC_LAYERS[profile]
            n = 6 if h <= six else 7 if h <= seven else 8
            if h == 435 and profile == 1:
                n = 7  # the tallest narrow-profile element has two deep ribs instead of three
        else:
            n = 6 if h <= 169 else 7 if h <= 335 else 8
        layers = [longitudinal(C24, 19.0, l1, "soffit"), longitudinal(C24, 26.5, l2, "slats"),
                  cross(C24, 20.0, 50, 575)]
        # The additional layer of "Z1" is in the grade: its ribs are glulam.
        chosen, free = solve_thicknesses(h - 19.0 - 26.5 - 20.0 - 26.5, [TOP_T], n - 5)
        top = chosen[-1]
        for t in free:
            layers.append(longitudinal(GL24H if cls == "Z1" else C24, t, KL_RIB, "free"))
        # As with "Z1", the tall ones carry a glulam plate under a glulam deck instead of a second cross
        # layer under a sawn one.
        if h <= 302:
            layers += [cross(C24, 26.5, 50, 563), longitudinal(C24, top, KL_TOP, "top")]
        else:
            layers += [longitudinal(GL24H, 26.5, ([575], [25]), "plate"), longitudinal(GL24H, top, KL_TOP, "top")]
        fill, weight = 2, 1.72
    assert len(layers) == n
    return dict(n=n, layers=layers, top=None, bottom=None, fill=fill, weight=weight, finger=1,
                bssh_allowed=True, absorber=2, dims=(1, 2))


def finish(rec):
    if rec.get("final"):
        return rec
    layers = rec["layers"]
    n = len(layers)
    for i, L in enumerate(layers):
        L["contact"] = overlap(layers[i - 1], L) if i > 0 else 0
    for i, L in enumerate(layers):
        L["above"] = layers[i + 1]["contact"] if i + 1 < n else 0
    crosses = [i for i, L in enumerate(layers) if L["cross"]]
    rec["blockjoints"] = [0] * n if len(crosses) == 2 else [1] + [0] * (n - 1)
    # A block joint halves the shear strength of its joint; it lies on top of a block-laid flange.
    blocked = [i for i, L in enumerate(layers[:-1]) if L.get("blocks")]
    if blocked:
        rec["blockjoints"] = [0] * n
        rec["blockjoints"][blocked[0] + 1] = 1
    # Fill area: the cavities beside the ribs and caps, in cm2.
    if rec["fill"]:
        area = sum((WIDTH - L["net"]) * L["t"] for L in layers if not L["cross"] and L["role"] in ("free", "top")
                   and L["net"] < 600)
        rec["area"] = area / 100.0
    else:
        rec["area"] = 0.0
    # BSSH: the lowest thin inner longitudinal layer between longitudinal layers, where allowed.
    pairs = [[0, L["mat"]] for L in layers[:-1]]
    chosen = None
    if rec["bssh_allowed"]:
        for i in range(1, n - 1):
            L = layers[i]
            if (not L["cross"] and L["t"] in (24.0, 24.5, 26.5) and not layers[i - 1]["cross"]
                    and not layers[i + 1]["cross"]):
                chosen = i
                break
    if n > 1:
        pairs[chosen if chosen is not None else 0][0] = 1
    rec["bssh"] = pairs
    boards = []
    for i in range(1, n - 1):
        L = layers[i]
        if L["cross"]:
            boards.append((62, 1) if L["share"] == 50 and L.get("role") == "cross" and L["mat"] == C24
                          and layers[0]["mat"] == ACOUSTIC else (115, 0))
        else:
            boards.append((0, 0))
    rec["crossboards"] = boards
    return rec


# Records whose build-up the drawing office fixed by hand.
PINS = {
    479: dict(thicknesses=[26.5, 26.5, 26.5], row=24.5, area=267.1575),
    6: dict(area=271.8782),
    691: dict(pin_layer=(6, 120.0), area=1159.245),
}
# Two records as the drawing office left them: the top layer keeps an overlap with a layer that is
# not there, and the dimension lines name a layer above the section (the editor clears the pair).
IRREGULAR = {
    569: (290, (2, 4)),
    986: (353, (1, 7)),
}
# Dormant element types A and C: the four records in which their copies differ from B.
VARIANTS = {
    138: ("AB", "C"),
    196: ("AB", "C"),
    691: ("AB", "C"),
    759: ("B", "AC"),
}


def variant(number, rec):
    import copy
    v = copy.deepcopy(rec)
    if number == 138:
        v["layers"][0]["mat"] = C24
        v["layers"][2]["mat"] = C24
        v["bssh"][0][1] = 0
    elif number == 196:
        v["layers"][4]["w"][7] = 9
    elif number == 691:
        v["layers"][5]["t"] = 120.3
        v["area"] = 1159.92
    elif number == 759:
        v["dims"] = (2, v["dims"][1])
    return v



# --- elements with additional layers: the layers that char away in a fire sit at the bottom, so
# that each fire class takes away whole layers (the fire catalogues are these build-ups less them).
import generate_r90  # noqa: E402

PLATE5 = ([90, 134, 134, 134, 125], [8])  # the lowest glulam plate of a two-layer bottom stack


def from_layout(name, material, t, role, net=None):
    cross_flag, boards, joints, layout_net = generate_r90.LAYOUTS[name]
    if name == "B":
        # The cold cross layer is laid with the joint to the edge: 617 of the 625.
        boards, net = [617], 617 if net is None else net
    w = widths13((boards, joints))
    if name == "H":
        w[9] = 55  # the cold cap keeps its edge joint
        w[12] = 0
    n = net if net is not None else layout_net
    if cross_flag:
        return dict(cross=1, mat=material, t=t, share=100, w=w, net=n, role="cross")
    # The 335-mm flange over the ribs (D, J) is laid in glued blocks: finish() marks its joint to the
    # layer above as a block joint.
    return dict(cross=0, mat=material, t=t, share=0, w=w, net=sum(w[:6]), role=role, blocks=name in ("D", "J"))


def multiple_of_ply(t):
    return t > 0 and abs(t / 26.5 - round(t / 26.5)) < 1e-9 and t in THICKNESSES


def fire_body(series, h, H):
    """Layers above the bottom stack, (layout, material, thickness) bottom to top, and the top row's d:
    the series' rib-and-flange build-up for a body depth H."""
    if series == 1:
        for d in (24.5, 24.0):
            t = H - 26.5 - d
            if abs(t) < 1e-9:
                return [("H", GL24H, 26.5)], d
            if multiple_of_ply(t):
                return [("G", GL24H, t), ("H", GL24H, 26.5)], d
    elif series == 2:
        for d in (24.5, 24.0):
            if multiple_of_ply(H - d) or H - d == 26.5:
                return [("I", GL24H, H - d)], d
    elif series == 6 and h <= 302:
        if abs(H - 51.0) < 1e-9:
            return [("B", C24, 24.5), ("C", C24, 26.5)], None
        for top in (24.5, 24.0):
            t = H - 26.5 - top
            if multiple_of_ply(t):
                return [("A", GL24H, t), ("B", C24, 26.5), ("C", C24, top)], None
    elif series == 6:
        for a in (159.0, 132.5, 185.5, 212.0, 106.0):
            for dd in (24.0, 24.5):
                for f in (27.0, 33.0, 28.0):
                    e = H - a - dd - f
                    if e >= 33.0 and e in THICKNESSES:
                        return [("A", GL24H, a), ("D", GL24H, dd), ("E", GL24H, e), ("F", GL24H, f)], None
    elif series == 7 and h <= 302:
        if H - 26.5 in (24.0, 24.5):
            return [("J", GL24H, 26.5), ("K", GL24H, H - 26.5)], None
        for top in (24.5, 24.0):
            t = H - 26.5 - top
            if multiple_of_ply(t):
                return [("L", GL24H, t), ("J", GL24H, 26.5), ("K", GL24H, top)], None
    elif series == 7:
        for a in (159.0, 185.5, 132.5, 212.0):
            for j in (24.5, 24.0):
                m = H - a - j
                if m in (60.0, 80.0, 100.0, 120.0, 140.0, 160.0):
                    return [("L", GL24H, a), ("J", GL24H, j), ("M", GL24H, m)], None
    elif series == 8:
        if H in (24.0, 24.5):
            return [("N", GL24H, H)], None
        if H - 26.5 in (24.0, 24.5):
            return [("O", GL24H, 26.5), ("N", GL24H, H - 26.5)], None
        for top in (24.5, 24.0):
            t = H - 26.5 - top
            if multiple_of_ply(t):
                return [("P", GL24H, t), ("O", GL24H, 26.5), ("N", GL24H, top)], None
    raise SystemExit("no fire-stacked build-up for series %d, %d mm (body %.1f)" % (series, h, H))


def fire_stacked(series, cls, h, soffit):
    """A standard element with additional layers: soffit, one (Z1) or two (Z1p, Z2) glulam plates
    of 26.5 mm, then the series' body."""
    fi = soffit.endswith("FI")
    acoustic = soffit.startswith("A")
    rec = dict(layers=[], top=None, bottom=None)
    if soffit == "GE":
        rec["layers"] += [longitudinal(C24, 19.0, PANEL, "soffit"), cross(C24, 20.0, 100, WIDTH)]
    elif not fi:
        rec["layers"] += [longitudinal(ACOUSTIC, 19.0, PANEL, "soffit"),
                          cross(C24, 20.0, 50 if acoustic else 100, WIDTH)]
    # The smallest Morna Q3 keeps its stack in C24.
    plate_mat = C24 if (series == 6 and cls == "Z1" and h == 143 and soffit == "GE") else GL24H
    plates = [PLATE] if cls == "Z1" else [PLATE5, PLATE]
    for layout in plates:
        rec["layers"].append(longitudinal(plate_mat, 26.5, layout, "plate"))
    H = h - 39.0 - 26.5 * len(plates)
    body, d = fire_body(series, h, H)
    for i, (name, mat, t) in enumerate(body):
        if series == 6 and plate_mat == C24:
            mat = C24
        role = "top" if i == len(body) - 1 else "free"
        rec["layers"].append(from_layout(name, mat, t, role))
    if d is not None:
        rec["top"] = dict(d=d, f=45.0, b=525.0, share=50.0, bw=62, box=0)
    if fi:
        rec["bottom"] = dict(du=19.0, do=20.0, f=0.0, b=625.0, share=50.0 if acoustic else 100.0, slots=1,
                             bw=62 if acoustic else 115, box=1 if acoustic else 0)
    rec["n"] = len(rec["layers"])
    rec["fill"] = fill_kind(series, cls, h, soffit)
    rec["weight"] = 1.63 if acoustic else 0.0
    rec["finger"] = 1 if soffit == "GE" else 0
    rec["bssh_allowed"] = bssh_allowed(series, soffit)
    rec["absorber"] = 0
    n = rec["n"]
    rec["dims"] = (n - 1, n) if series in (1, 2) else ((1, n) if n > 1 else (1, 0))
    return rec


# The charred bottom of every closed-soffit element with two additional layers: 92 mm in four layers.
FIRE_BOTTOM_R90 = [
    dict(cross=0, mat=C24, t=19.0, share=0, w=widths13(([625], [0])), net=625, role="soffit"),
    dict(cross=1, mat=C24, t=20.0, share=100, w=widths13(([625], [0])), net=625, role="cross"),
    dict(cross=0, mat=GL24H, t=26.5, share=0, w=widths13(PLATE5), net=617, role="plate"),
    dict(cross=0, mat=GL24H, t=26.5, share=0, w=widths13(PLATE), net=617, role="plate"),
]

# Fill area of the cold element against its R-90 section (cm2, cold minus R-90).
def cold_fill_offset(series, h):
    if series in (1, 2):
        return 4.24
    if series == 6:
        return -3.58 if h in (169, 275) else -2.66 if h in (196, 249, 302) else -3.12
    if series == 7:
        if h == 143:
            return 5.405
        if h in (169, 222, 275):
            return 3.075
        if h in (196, 249, 302, 309):
            return 4.24
        return 2.79
    return -1.32 if h == 116 else -0.76 if h == 143 else -3.12


def fire_r90_cold(series, h):
    """The cold closed-soffit Z2 element: its R-90 section on the four layers that char away, with
    the few values the drawing office changed for the fire section put back."""
    import copy
    key = generate_r90.record_key(series, h)
    fire = copy.deepcopy(dict(generate_r90.r90_records())[key])
    body = fire["layers"]
    for L in body:
        L["w"][12] = 0
        if not L["cross"]:
            L["share"] = 0
        L["role"] = "free"
    if series == 6 and h <= 302:
        body[1]["net"] = 617
        body[1]["w"][0] = 617
    if series == 6 and h in (169, 196):
        body[0]["mat"] = GL24H
    top_t = {(6, 169): 24.0, (6, 275): 24.0, (6, 196): 24.5, (6, 249): 24.5, (6, 302): 24.5, (7, 143): 24.5,
             (7, 169): 24.0, (7, 222): 24.0, (7, 275): 24.0, (8, 116): 24.0, (8, 143): 24.5}
    if (series, h) in top_t:
        body[-1]["t"] = top_t[(series, h)]
    if series == 7 and h >= 335:
        body[1]["t"] = 24.0
    if series == 8 and h == 116:
        body[0]["mat"] = GL24H
    if series == 8 and h == 169:
        body[2]["mat"] = C24
    if series == 1:
        body[-1]["w"][9] = 55
    layers = copy.deepcopy(FIRE_BOTTOM_R90) + body
    for L in layers:
        L["w"][12] = 0
    n = len(layers)
    layers[0]["contact"] = 0
    for i in range(1, n):
        layers[i]["contact"] = min(layers[i]["net"], layers[i - 1]["net"])
    if series == 8 and h == 143:
        layers[5]["contact"] = 235
    for i, L in enumerate(layers):
        L["above"] = layers[i + 1]["contact"] if i + 1 < n else 0
    joints = [0] * n
    if fire["blockjoints"][2] if len(fire["blockjoints"]) > 2 else 0:
        joints[6] = 1
    elif not (series == 6 and h <= 302):  # two cross layers: no joint option set
        joints[0] = 1
    pairs = [[0, L["mat"]] for L in layers[:-1]]
    fire_bssh = [i for i, p in enumerate(fire["bssh"]) if p[0] == 1]
    if fire_bssh and fire_bssh[0] == 1:
        pairs[5][0] = 1
    elif (series, h) in ((7, 143), (8, 143)):
        pairs[4][0] = 1
    elif bssh_allowed(series, "GE"):
        pairs[3][0] = 1  # the upper glulam plate: the 60- and 90-minute sections lose it or keep it lowest
    else:
        pairs[0][0] = 1
    rec = dict(n=n, layers=layers, top=fire["top"], bottom=None, fill=fill_kind(series, "Z2", h, "GE"),
               area=round(fire["area"] + cold_fill_offset(series, h), 4), weight=0.0,
               finger=0 if (series, h) == (7, 309) else 1, blockjoints=joints, bssh=pairs,
               crossboards=[(115 if L["cross"] else 0, 0) for L in layers[1:-1]], absorber=0,
               dims=(n - 1, n) if series in (1, 2) else (1, n), final=True)
    return rec


def office_edits(rec, meta, seen):
    """Values the drawing office entered by hand in elements no fire class derives from: weights of
    the acoustic-classic elements, a C30 deck, swapped acoustic-row boards, spare grade bytes, the
    finger joint of a few profiled spruce elements, cross boards and overlaps noted on the drawings."""
    kind, series, cls, h, soffit = meta

    def first(group, count):
        seen[group] = seen.get(group, 0) + 1
        return seen[group] <= count

    layers = rec["layers"]
    # Fill areas the office measured: a profiled two-layer element whose ribs are those of the
    # closed element's 90-minute section has that section's fill plus the open plies below it.
    if kind == "st" and cls == "Z2" and soffit != "GE" and series in (1, 2, 7):
        key = generate_r90.record_key(series, h)
        fire = dict(generate_r90.r90_records()).get(key)
        body = [L["t"] for L in layers if L["role"] in ("free", "top")]
        row = rec["top"]["d"] if rec["top"] else None
        if fire and body == [L["t"] for L in fire["layers"]] and row == (fire["top"] or {}).get("d"):
            plies = [L for L in layers if L["role"] == "plate"]
            rec["area"] = round(fire["area"] + sum((WIDTH - L["net"]) * L["t"] for L in plies) / 100.0, 4)
    if kind == "st" and series == 6 and cls == "Z1" and h == 143 and soffit == "GE":
        rec["area"] = 105.855
    if kind == "st" and series == 1 and cls == "Z1" and h == 169 and soffit in ("A-FI", "A-WT"):
        rec["area"] = 373.995
    if kind == "ac" and series == 4 and cls == "Z1" and h == 169 and soffit == 1:
        rec["area"] = 85.828
    if kind == "ac" and series == 4 and cls == "Z1":
        rec["weight"] = 3.35
    if kind == "ac" and series == 4 and cls == "none" and h >= 375 and soffit in (1, 2):
        rec["weight"] = 3.44 if soffit == 1 and h >= 395 else 5.16 if soffit == 2 and h >= 395 else rec["weight"]
    if kind == "ac" and series == 3:
        rec["weight"] = 1.72
    if kind == "ac" and series == 4 and cls == "none" and soffit == 1 and first("grade", 14):
        rec["bssh"][1][1] = 2  # the option is off: the loader never reads this grade
    if kind == "st" and cls == "none" and soffit == "A-WT" and series == 7 and h == 116:
        rec["weight"] = 0.0
    if kind == "st" and cls == "none" and series == 6 and soffit == "GE" and h == 435:
        layers[-1]["mat"] = 1
    if kind == "st" and cls == "none" and soffit.endswith("FI") and series == 7 and first("swap", 16):
        b = rec["bottom"]
        b["du"], b["do"] = b["do"], b["du"]
    if kind == "st" and cls == "none" and soffit == "R-FI" and series == 8 and h in (249, 275):
        rec["finger"] = 1  # the glulam bottom layer of these two is finger-jointed
    if kind == "st" and cls == "none" and soffit == "GE" and series == 8 and h in (249, 275):
        rec["finger"] = 0
    if kind == "st" and cls == "none" and series in (6, 7):
        for i in range(1, len(layers) - 1):
            if layers[i]["cross"] and layers[i]["role"] != "plate cross" and rec["crossboards"][i - 1] == (115, 0):
                if first("board65", 1):
                    rec["crossboards"][i - 1] = (65, 0)
                elif first("board62", 4):
                    rec["crossboards"][i - 1] = (62, 1)
                elif first("box", 47):
                    rec["crossboards"][i - 1] = (115, 1)
    if kind == "st" and cls == "none" and series in (6, 7) and soffit == "R-WT" and first("above", 20):
        layers[0]["above"] = layers[0]["above"] - 5  # overlap measured on the drawing, not the boards


# Profiled two-layer elements whose 60-minute section is that of the closed one-layer element
# 26.5 mm lower (generate_r60.py); their fill keeps its balance with the open area across it.
SAME_AS_CLOSED_Z1 = {(6, 169), (6, 196), (6, 249), (6, 275), (6, 302), (7, 143), (7, 169), (7, 335)}


def take_over_closed_z1_sections(entries):
    """The profiled elements whose 60-minute section is the closed Z1 one's: their fill keeps its
    balance with the open area across it (Tiska Q3), and their BSSH layer lies where the closed one's does."""
    closed = {(m[1], m[3]): rec for _, _, _, rec, m in entries if m[0] == "st" and m[2] == "Z1" and m[4] == "GE"}
    for _, _, _, rec, (kind, series, cls, h, soffit) in entries:
        if kind == "st" and cls == "Z2" and soffit != "GE" and (series, h) in SAME_AS_CLOSED_Z1:
            z1 = closed[(series, HEIGHTS[HEIGHTS.index(h) - 1])]
            if series == 7:
                rec["area"] = round(z1["area"] - open_area(z1["layers"]) + open_area(rec["layers"]), 4)
            bssh_as_closed_z1(rec, z1)


def bssh_as_closed_z1(rec, z1):
    """Where the closed element's BSSH layer is still an inner layer of its 60-minute section (it loses
    three layers), the profiled element whose section that is lays its BSSH on the same layer, counted
    from the top, so that the section it shares keeps the layer it is built with."""
    on = [i for i, p in enumerate(z1["bssh"]) if p[0] == 1 and i > 0]
    if not on or on[0] < 4:
        return
    i = len(rec["layers"]) - len(z1["layers"]) + on[0]
    for p in rec["bssh"]:
        p[0] = 0
    rec["bssh"][i][0] = 1


# The drawing office draws the deck of the profiled 335-mm Morna Q3 elements with two additional
# layers as one 510-mm board between its edge joints. The deck is built 525 mm wide: that net width,
# and the overlaps reckoned from it, are what the section values read; only the picture shows the
# narrower board. Applied after finish(), which reckons the overlaps from the boards.
DRAWN_DECK_BOARDS = {(6, "Z2", 335): 510}


def drawn_deck_board(rec, meta):
    kind, series, cls, h, soffit = meta
    board = DRAWN_DECK_BOARDS.get((series, cls, h))
    if kind != "st" or board is None or soffit == "GE":
        return
    deck = rec["layers"][-1]
    assert not deck["cross"] and deck["w"][1:6] == [0] * 5 and deck["w"][0] == deck["net"], deck
    deck["w"][0] = board


def build_entries(with_meta=False):
    """Every entry of the source in order: (number, designations, copies, record); with_meta adds
    (kind, series, class, height, soffit or profile code) of the element, for the fire generators."""
    entries = []
    edits = {}
    for number, (kind, series, cls, h, soffit, names) in enumerate(catalogue_order(), start=1):
        pins = PINS.get(number, {})
        if kind == "ac":
            rec = build_acoustic_classic(series, cls, h, soffit, pins)
            rec["profile_code"] = soffit
        else:
            rec = build_standard(series, cls, h, soffit, pins)
        rec = finish(rec)
        if number in IRREGULAR:
            top_above, dims = IRREGULAR[number]
            rec["layers"][-1]["above"] = top_above
            rec["dims"] = dims
        if "area" in pins:
            rec["area"] = pins["area"]
        meta = (kind, series, cls, h, soffit)
        drawn_deck_board(rec, meta)
        office_edits(rec, meta, edits)
        if kind == "st" and absorber_fills_cavity(series, cls, h, soffit):
            rec["area"] = 0.0
        parts = [(number, names, VARIANTS[number][0], rec), (number, names, VARIANTS[number][1], variant(number, rec))] \
            if number in VARIANTS else [(number, names, "", rec)]
        entries += [p + (meta,) for p in parts]
    take_over_closed_z1_sections(entries)
    return entries if with_meta else [e[:4] for e in entries]


def main():
    out = ["# Element catalogue, fire class R-0: one entry per record, in the order of the built-in copies.",
           "# Generated by generate_r0.py (change a rule there and regenerate); the build packs each entry",
           "# into the cross-section record layout.",
           "# Widths and thicknesses in mm, fill area in cm2, weight (additional self weight) in kg/m.",
           "#   record <k> [copies <types>]  record k of the copies; 'copies' limits an entry to element types",
           "#                                A, B or C (a record that differs between them has one entry each)",
           "#   name <designation>           every designation the selection gives this record",
           "#   profile <code>               profile code 1..4 of an acoustic-classic record",
           "#   layer <i> long|cross <material> <t> share <%> b b1..b6 f f1..f7 net <w> reserved 0",
           "#         contact <to the layer below> above <to the layer above>   (layer 1 the visible underside;",
           "#         the rest of the element width is not stored; materials C24, C30, GL24h, AkustikWT)",
           "#   bssh <state/material> ...    per layer 1..n-1: the BSSH option (at 1 'kein BSSH') and the grade",
           "#   toprow off | on d f b share board <width> box <9049>          'Querlage oben'",
           "#   bottomrow off | on du do f b share slots board <width> box <9040>   'Akustik Fi unten'",
           "#   fill <0 none, 1 granular, 2 insulation> auto <7006> area <cm2>",
           "#   crossboards <width/box> ...  cross board width and box 9040+i of layers 2..n-1",
           "#   absorber <layer digits> dimensions <first> <second>",
           ""]
    for number, names, copies, rec in build_entries():
        write_record(rec, number, names, copies, out)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
