#!/usr/bin/env python3
# Maintainer's generator of the fire class R-30 catalogue source (r30_catalogue.txt): the section of
# every element with an R-30 design that is left after 30 minutes of fire from below, derived from the
# element's cold record in r0_catalogue.txt. Run it again whenever a cold record changes.
#
#   python3 data/catalogue/generate_r30.py > data/catalogue/r30_catalogue.txt
#
# The reduction, in the order applied:
#   1. remove the bottom by element group: closed soffit "GE" 39 mm (the soffit board and the cross
#      layer above it; Morna Q 70, whose cross layer is 26.5 mm, 45.5 mm), "reflektierend" or
#      "Akustik" with Z1 or Z2 65.5 mm, "Akustik" with Z1+ 92 mm (for spruce the bottom acoustic row
#      counts first), the acoustic-classic series the 19-mm soffit board;
#   2. keep the layers above, renumbered from 1; the exposed layer has no contact width below;
#   3. a cross layer is never left lowest: it goes too;
#   4. the slotted exposed layer of the acoustic-classic series is charred at the sides of its slots:
#      narrower boards, wider slots;
#   5. the other fields follow the kept layers (joint and BSSH options, cross boards, dimension lines);
#      no bottom finger joint (but Morna Q and one Sonvara keep theirs), no bottom acoustic row, no
#      absorber; the drawing data of the office's 30-minute sheets (the overlap above the top layer,
#      narrow cross boards) as noted below; the fill kind of the series, and the fill area in balance
#      with the open area (below);
#   6. no kept layer is thicker, wider, in better contact or of a stronger grade than in the cold
#      record: the fire section is never stronger than what is left of the element.
# A removal that would cut through a layer stops the script: the cold record then does not carry its
# charring layers whole at the bottom, and the cold data need mending first.

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from catalogue_format import C24, C30, GL24H, MATERIAL_NAMES, WIDTH, parse_catalogue, write_record  # noqa: E402

# Acoustic-classic profile code -> (slat width cold -> after the fire, slot width after the fire): the
# fire chars the slats of the exposed slotted layer at the sides of their slots.
SLOT_CHARRING = {
    1: ({75: 55}, 70),
    2: ({75: 65}, 60),
    3: ({101: 75, 95: 75}, 81),
    4: ({101: 91, 95: 85}, 71),
}


def fail(why):
    raise SystemExit("generate_r30: " + why)


def designation_parts(name):
    """(acoustic classic, layer part, surface, wood) of a designation."""
    w = name.split()
    classic = "Kl" in w
    layer = next((x for x in w if x in ("Z1", "Z1+", "Z2")), "")
    surface = next((x for x in w if x in ("GE", "reflektierend", "Akustik")), "")
    return classic, layer, surface, w[-1]


def has_r30(rec):
    classic, layer, surface, _ = designation_parts(rec["names"][0])
    return classic or surface == "GE" or layer != ""


def removed_depth(rec):
    classic, layer, surface, _ = designation_parts(rec["names"][0])
    if classic:
        return 19.0
    if surface == "GE":
        return 45.5 if rec["names"][0].startswith("Morna Q 70 ") else 39.0
    return 92.0 if layer == "Z1+" else 65.5


def reduce_layers(rec):
    """Steps 1 and 3: the kept layers (cold dicts) and how many cold layers went."""
    target = removed_depth(rec)
    removed = 0.0
    if rec["bottom"]:
        removed += rec["bottom"]["du"] + rec["bottom"]["do"]
    gone = 0
    layers = rec["layers"]
    while removed < target - 1e-6:
        if gone == len(layers):
            fail("%s: the section is not %.1f mm deep" % (rec["names"][0], target))
        removed += layers[gone]["t"]
        gone += 1
    if abs(removed - target) > 1e-6:
        fail("%s (record %d): %.1f mm from the bottom cuts through layer %d" %
             (rec["names"][0], rec["number"], target, gone))
    while gone < len(layers) and layers[gone]["cross"]:
        gone += 1
    if gone == len(layers):
        fail("%s: nothing left" % rec["names"][0])
    return [dict(L, w=list(L["w"])) for L in layers[gone:]], gone


def char_slots(layer, profile, name):
    slats, slot = SLOT_CHARRING[profile]
    old = layer["w"][:6]
    k = sum(1 for b in old if b)
    if k < 2 or any(b not in slats for b in old[:k]):
        fail("%s: the exposed layer %s is not the slatted layer of profile %d" % (name, old, profile))
    joints = layer["w"][6:]
    stack_old = sum(old[:k]) + sum(joints[1:k])
    new = [slats[b] for b in old[:k]] + [0] * (6 - k)
    for i in range(1, k):
        joints[i] = slot
    # The slats stay centred where they were: the first joint takes up half of what the stack lost
    # (the rest of the width beyond the last slat is not stored).
    shrink = stack_old - (sum(new) + slot * (k - 1))
    joints[0] += shrink // 2
    layer["w"], layer["net"] = new + joints, sum(new)


# Bottom finger joints that stay in the fire section: the plates of Morna Q are finger-jointed
# through, and the tallest "625-95-30" element keeps the joint of its cold section. A finger joint
# lowers the bending strength of the bottom layer, so dropping one would overstate the resistance.
FINGER_JOINT_STAYS = {("Sonvara Q3 Kl 435 FI", 1)}
# Fire sections whose layers the office designs in C24 although the cold element is glulam.
C24_IN_FIRE = {"Tiska Q4 Z1+ 116 Akustik FI"}


# Drawing data of the office's 30-minute sheets; the section values read neither (the cross board
# width only draws the boards of a cross layer, the overlap above a layer is never read).
# The sheets of the elements with one or two additional layers (Z1, Z2) repeat the overlap of the
# top layer with the layer below (the smaller of their net widths) as its overlap above; the Velda
# Q3 sheets and those of the lowest Z2 element of Tiska Q3 and Tiska Q4 do not.
TOP_OVERLAP_LAYERS = ("Z1", "Z2")
NO_TOP_OVERLAP_SERIES = ("Velda Q3",)
NO_TOP_OVERLAP_LOWEST_Z2 = ("Tiska Q3", "Tiska Q4")
# The sheets of these (series, soffit) draw the cross layer left in the section in 62-mm boards
# where the cold element's has 115-mm ones.
NARROW_CROSS_BOARD_SHEETS = {("Morna Q3", "reflektierend")}
NARROW_CROSS_BOARD = 62


def series_of(name):
    return " ".join(name.split()[:2])


def height_of(name):
    return int(next(x for x in name.split() if x.isdigit()))


def lowest_z2_heights(cold):
    """The lowest height of the two-layer elements (Z2) per series."""
    out = {}
    for rec in cold:
        name = rec["names"][0]
        if designation_parts(name)[1] == "Z2":
            s = series_of(name)
            out[s] = min(out.get(s, 10 ** 6), height_of(name))
    return out


def has_top_overlap(name, lowest_z2):
    layer = designation_parts(name)[1]
    s = series_of(name)
    if layer not in TOP_OVERLAP_LAYERS or s in NO_TOP_OVERLAP_SERIES:
        return False
    return not (layer == "Z2" and s in NO_TOP_OVERLAP_LOWEST_Z2 and height_of(name) == lowest_z2.get(s))


def r30_record(rec, lowest_z2):
    kept, gone = reduce_layers(rec)
    classic, layer, surface, _ = designation_parts(rec["names"][0])
    name = rec["names"][0]
    n = len(kept)
    if classic:
        char_slots(kept[0], rec["profile_code"], name)
    for L in kept:
        # The fire design knows C24 and GL24h only. GL24h is stronger than C30 in shear and
        # compression, so a C30 board is taken as C24, which is nowhere stronger.
        if L["mat"] == C30:
            L["mat"] = C24
        if name in C24_IN_FIRE:
            L["mat"] = C24
        if L["mat"] not in (C24, GL24H):
            fail("%s: a kept layer of %s" % (name, MATERIAL_NAMES[L["mat"]]))
    kept[0]["contact"] = 0
    for i in range(1, n):
        # The cold contact widths stay, within the neighbours' net widths (the charred layer is narrower).
        kept[i]["contact"] = min(kept[i]["contact"], kept[i]["net"], kept[i - 1]["net"])
        if kept[i]["contact"] <= 0:
            fail("%s: layer %d has no contact width" % (name, i + 1))
    for i in range(n - 1):
        kept[i]["above"] = kept[i + 1]["contact"]
    if n > 1 and has_top_overlap(name, lowest_z2):
        kept[-1]["above"] = min(kept[-1]["net"], kept[-2]["net"])
    # The BSSH option stays with its layer while that layer is kept below the top; else "kein BSSH".
    pairs = [list(p) for p in rec["bssh"][gone:gone + n - 1]]
    for p, L in zip(pairs, kept):
        p[1] = L["mat"]
    if pairs and not any(p[0] for p in pairs):
        pairs[0][0] = 1
    # Joint options: [0] "keine Blockfuge", [k] a "Blockfuge" between layers k and k + 1; the joint
    # moves down with the layers, and one that went with the removed layers leaves none.
    joints = [0] * n
    cold_joint = next((k for k, v in enumerate(rec["blockjoints"]) if v), 0)
    moved = cold_joint - gone
    joints[moved if cold_joint and 1 <= moved <= n - 1 else 0] = 1
    cold_first, cold_second = rec["dims"]

    def renumbered(d):
        return min(max(d - gone, 1), n)

    dims = (1, 0) if n == 1 else (renumbered(cold_first), renumbered(cold_second))
    finger_stays = name.startswith("Morna Q ") or (name, rec["profile_code"]) in FINGER_JOINT_STAYS
    crossboards = [list(cb) for cb in rec["crossboards"][gone:gone + max(n - 2, 0)]]
    if (series_of(name), surface) in NARROW_CROSS_BOARD_SHEETS:
        for i, cb in enumerate(crossboards):
            if kept[i + 1]["cross"] and cb[0] == 115:
                cb[0] = NARROW_CROSS_BOARD
    return dict(profile_code=rec["profile_code"], layers=kept, finger=rec["finger"] if finger_stays else 0,
                weight=r30_weight(rec), blockjoints=joints, bssh=pairs,
                top=rec["top"], bottom=None, fill=r30_fill_kind(rec), area=r30_fill_area(rec, kept, gone),
                crossboards=crossboards, absorber=0, dims=dims)


def r30_fill_kind(rec):
    """The fire design takes the fill of the series: granular in Velda and Tiska, insulation in Morna
    and Sonvara Q3 Kl. A cold element with granular fill or none keeps it: the fire section is never
    given a lighter fill than the element holds."""
    if rec["fill"] != 2:
        return rec["fill"]
    return 1 if series_of(rec["names"][0]).split()[0] in ("Velda", "Tiska") else 2


# The fill of a fire section keeps its balance with the open area of the section: the layers the fire
# takes away take the fill in their joints with them, and slots widened by charring take more. The
# open area is reckoned against the width the fill spreads over: 617 mm in Morna Q3 and Tiska Q4, whose
# plates and cross layers stop 8 mm short of the element edge (so a removed full-width soffit or cross
# layer gives its 8-mm strip to the fill: 3.12 cm2 for 39 mm), 625 mm in the other series. In the
# slotted layers of the acoustic-classic elements only the slots between the boards hold insulation.
FILL_WIDTH = {"Morna Q3": 617, "Tiska Q4": 617}


def open_area_of(layer, width, slotted):
    if slotted:
        k = sum(1 for b in layer["w"][:6] if b)
        return sum(layer["w"][7:6 + k]) * layer["t"] / 100.0
    return (width - layer["net"]) * layer["t"] / 100.0


# The office draws the fill of the closed Tiska Q3 fire sections on the 392-mm flange (one additional
# layer up to 302 mm, and the two-layer 143-mm element, whose fire section is the same as the one-layer
# one) up to a 26.5-mm deck. The deck keeps its cold thickness here, since a thicker one would
# overstate the resistance; the deeper fill beside it errs on the safe side.
def fill_to_standard_deck(name):
    w = name.split()
    return (w[:2] == ["Tiska", "Q3"] and w[-2] == "GE" and
            ((w[2] == "Z1" and int(w[3]) <= 302) or (w[2] == "Z2" and w[3] == "143")))


# Two fire drawings of the office are those of a taller element; the section here is reduced by the
# rule (the taller section would overstate the resistance), but the fill the drawing shows in the
# fuller cavity is kept, a larger fill load than the element's own: (designation, profile code) -> the
# drawing's fill over the cold fill, cm2.
FILL_OF_TALLER_DRAWING = {("Tiska Q4 Z1 169 GE FI", 0): 154.23,  # drawn as the Z2 196 element
                          ("Sonvara Q3 Kl 169 FI", 3): 106.53}  # drawn as the 196 element
# The absorber mat left in the two tallest acoustic-classic sections (ONE_MAT_LEFT) takes its room
# of the cavity from the fill, cm2.
ROOM_OF_LEFT_MAT = 0.67
# Fill areas stored as measured, cm2: (designation, profile code) -> value.
FILL_MEASURED = {("Sonvara Q3 Kl Z1 169 FI", 1): 89.1682}


def r30_fill_area(rec, kept, gone):
    name = rec["names"][0]
    measured = FILL_MEASURED.get((name, rec["profile_code"]))
    if measured:
        return measured
    drawing = FILL_OF_TALLER_DRAWING.get((name, rec["profile_code"]))
    if drawing:
        return round(rec["area"] + drawing, 4)
    if not rec["fill"] or not rec["area"]:
        return rec["area"]
    classic = designation_parts(name)[0]
    width = FILL_WIDTH.get(series_of(name), WIDTH)
    removed = sum(open_area_of(L, width, classic and i == 0) for i, L in enumerate(rec["layers"][:gone]))
    if rec["bottom"]:
        removed += (width - rec["bottom"]["b"]) * (rec["bottom"]["du"] + rec["bottom"]["do"]) / 100.0
    charred = sum(open_area_of(F, width, classic and i == 0) - open_area_of(C, width, classic and i == 0)
                  for i, (F, C) in enumerate(zip(kept, rec["layers"][gone:])))
    area = rec["area"] - removed + charred
    if fill_to_standard_deck(name):
        top = kept[-1]
        area += (WIDTH - top["net"]) * (26.5 - top["t"]) / 100.0
    if (name, rec["profile_code"]) in ONE_MAT_LEFT:
        area -= ROOM_OF_LEFT_MAT
    return round(area, 4)


# Additional self weight of the fire records (the fire design takes the self weight of the cold
# element, so the field enters no result). The office cleared the absorber weight of the acoustic
# soffit where it goes with the soffit: in the Morna Q3 and Velda Q3 acoustic elements and in the
# acoustic-classic elements, whose absorber lies on the soffit board; the Z1 elements of Sonvara Q3 Kl
# keep theirs (but the re-measured 169-mm one), and the two tallest with two and three absorber mats
# keep one mat. The reflective Velda Q4 elements and the reflective Tiska Q3 elements with one
# additional layer have the fire record of their acoustic variant, whose absorber weight stays.
ABSORBER_CLEARED = {"Morna Q3", "Velda Q3"}
REFLECTIVE_AS_ACOUSTIC = {("Velda Q4", "Z1"), ("Velda Q4", "Z2"), ("Tiska Q3", "Z1")}
ONE_MAT_LEFT = {("Sonvara Q3 Kl 435 FI", 1), ("Sonvara Q3 Kl 435 FI", 2)}
ABSORBER_MAT = 1.72
ACOUSTIC_FLEECE = 1.63


def r30_weight(rec):
    name = rec["names"][0]
    classic, layer, surface, _ = designation_parts(name)
    series = series_of(name)
    if classic:
        if (name, rec["profile_code"]) in ONE_MAT_LEFT:
            return ABSORBER_MAT
        if layer == "Z1" and (name, rec["profile_code"]) not in FILL_MEASURED:
            return rec["weight"]
        return 0.0
    if surface == "Akustik" and series in ABSORBER_CLEARED:
        return 0.0
    if surface == "reflektierend" and (series, layer) in REFLECTIVE_AS_ACOUSTIC:
        return ACOUSTIC_FLEECE
    return rec["weight"]


def main():
    cold = parse_catalogue(os.path.join(HERE, "r0_catalogue.txt"))
    out = ["# Element catalogue, fire class R-30: the sections left after 30 minutes of fire from below,",
           "# one record per cold record with an R-30 design, in the order of the cold records and under",
           "# the same designations. Generated by generate_r30.py from r0_catalogue.txt: change the cold",
           "# record and run the generator again. Same line format as r0_catalogue.txt.",
           ""]
    lowest_z2 = lowest_z2_heights(cold)
    fire = [(rec, r30_record(rec, lowest_z2)) for rec in cold if has_r30(rec)]
    for number, (rec, f) in enumerate(fire, start=1):
        write_record(f, number, rec["names"], "", out)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
