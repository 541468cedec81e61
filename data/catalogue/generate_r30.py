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
#      absorber and no absorber weight once the acoustic bottom is gone; the drawing data of the
#      office's 30-minute sheets (the overlap above the top layer, narrow cross boards) as noted below;
#   6. no kept layer is thicker, wider, in better contact or of a stronger grade than in the cold
#      record: the fire section is never stronger than what is left of the element.
# A removal that would cut through a layer stops the script: the cold record then does not carry its
# charring layers whole at the bottom, and the cold data need mending first.

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from catalogue_format import C24, C30, GL24H, MATERIAL_NAMES, parse_catalogue, write_record  # noqa: E402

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
    acoustic_bottom_gone = classic or surface == "Akustik"
    finger_stays = name.startswith("Morna Q ") or (name, rec["profile_code"]) in FINGER_JOINT_STAYS
    crossboards = [list(cb) for cb in rec["crossboards"][gone:gone + max(n - 2, 0)]]
    if (series_of(name), surface) in NARROW_CROSS_BOARD_SHEETS:
        for i, cb in enumerate(crossboards):
            if kept[i + 1]["cross"] and cb[0] == 115:
                cb[0] = NARROW_CROSS_BOARD
    return dict(profile_code=rec["profile_code"], layers=kept, finger=rec["finger"] if finger_stays else 0,
                weight=0.0 if acoustic_bottom_gone else rec["weight"], blockjoints=joints, bssh=pairs,
                top=rec["top"], bottom=None, fill=rec["fill"], area=r30_fill_area(rec),
                crossboards=crossboards, absorber=0, dims=dims)


# Fill areas the drawing office measured on the 30-minute sections, cm2 added to the cold fill: the
# closed two-layer elements of Morna Q3 and Tiska Q4 and "Tiska Q3 Z2 143 GE" (their 60- and 90-minute
# fills differ from these by the office's figures). Every other record keeps the cold fill.
FILL_ADDED = {("Morna Q3", "Z2", "GE"): 3.12, ("Tiska Q4", "Z2", "GE"): 3.12}
FILL_ADDED_BY_NAME = {"Tiska Q3 Z2 143 GE FI": 4.66}
# Fill areas stored as measured, cm2: (designation, profile code) -> value.
FILL_MEASURED = {("Sonvara Q3 Kl Z1 169 FI", 1): 89.1682}


def r30_fill_area(rec):
    name = rec["names"][0]
    _, layer, surface, _ = designation_parts(name)
    measured = FILL_MEASURED.get((name, rec["profile_code"]))
    if measured:
        return measured
    added = FILL_ADDED_BY_NAME.get(name) or FILL_ADDED.get((" ".join(name.split()[:2]), layer, surface))
    if added:
        return round(rec["area"] + added, 4)
    return rec["area"]


def main():
    cold = parse_catalogue(os.path.join(HERE, "r0_catalogue.txt"))
    out = ["# Element catalogue, fire class R-30: the sections left after 30 minutes of fire from below,",
           "# one record per cold record with an R-30 design, in the order of the cold records and under",
           "# the same designations. Generated by generate_r30.py from r0_catalogue.txt: change the cold",
           "# record and run the generator again. Same line format as r0_catalogue.txt.",
           ""]
    number = 0
    lowest_z2 = lowest_z2_heights(cold)
    for rec in cold:
        if has_r30(rec):
            number += 1
            write_record(r30_record(rec, lowest_z2), number, rec["names"], "", out)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
