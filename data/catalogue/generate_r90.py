#!/usr/bin/env python3
# Maintainer's generator of the fire class R-90 catalogue source (r90_catalogue.txt): the 47 sections
# left of the two-additional-layer closed-soffit elements after 90 minutes of fire from below.
# The drawing office's tables below are the product data; the cold build-ups of the same elements
# (generate_r0.py) are these sections on top of the four layers that char away. On output each
# section is held against its cold record in r0_catalogue.txt, so regenerate that one first.
#
#   python3 data/catalogue/generate_r90.py > data/catalogue/r90_catalogue.txt

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from catalogue_format import parse_catalogue, write_record  # noqa: E402
from fire_rules import never_stronger  # noqa: E402

# Board layouts: boards b1.., joints f1.., net width. The boards of H to N leave part of the width
# unstored; the reduced records keep only what they list.
LAYOUTS = {
    "A": (0, [70, 75, 70], [8, 201, 201], 215),
    "B": (1, [617], [8], 625),
    "C": (0, [110, 115, 75, 115, 110], [50, 0, 0, 0, 0, 50], 525),
    "D": (0, [110, 115, 110], [8, 141, 141], 335),
    "E": (0, [617], [8], 617),
    "F": (0, [525], [50, 50], 525),
    "G": (0, [70, 75, 70], [45, 155, 155, 55], 215),
    "H": (0, [90, 95, 90], [45, 125, 125], 275),
    "I": (0, [70, 75, 75, 70], [45, 78, 79, 78], 290),
    "J": (0, [110, 115, 110], [45, 95, 95], 335),
    "K": (0, [129, 134, 129], [45, 66, 67], 392),
    "L": (0, [70, 75, 70], [45, 155, 155], 215),
    "M": (0, [120, 160, 120], [45, 62, 63], 400),
    "N": (0, [64, 115, 115, 59], [50, 57, 58, 57], 353),
    "O": (0, [106, 115, 115, 109], [8, 57, 58, 57], 445),
    "P": (0, [87, 75, 75, 90], [8, 96, 98, 96], 327),
}

SERIES_STEM = {1: "Velda Q3", 2: "Velda Q4", 6: "Morna Q3", 7: "Tiska Q3", 8: "Tiska Q4"}


def family(series, h):
    """Layers bottom to top (layout, material), longitudinal share, top contact above, weight,
    layer joint, BSSH and fill kind of the family of one record key."""
    if series == 6 and h <= 302:
        return dict(layers=[("A", 0 if h <= 196 else 2), ("B", 0), ("C", 0)], share=0, above=123, weight=0.0,
                    joint="none", bssh="none", fill=2)
    if series == 6:
        return dict(layers=[("A", 2), ("D", 2), ("E", 2), ("F", 2)], share=100, above=0, weight=1.63,
                    joint="above2", bssh="layer2", fill=2)
    if series == 1:
        return dict(layers=[("G", 2), ("H", 2)], share=100, above=275 if h <= 249 else 0, weight=0.0,
                    joint="none", bssh="none", fill=1)
    if series == 2:
        return dict(layers=[("I", 2)], share=100, above=0, weight=0.0, joint="none", bssh="nopairs", fill=1)
    if series == 7 and h == 143:
        return dict(layers=[("J", 2), ("K", 2)], share=0, above=392, weight=0.0, joint="none", bssh="none",
                    fill=1)
    if series == 7 and h <= 302:
        return dict(layers=[("L", 2), ("J", 2), ("K", 2)], share=0, above=392, weight=0.0, joint="none",
                    bssh="layer2", fill=1)
    if series == 7:
        return dict(layers=[("L", 2), ("J", 2), ("M", 2)], share=0, above=400 if h == 309 else 0, weight=0.0,
                    joint="above2", bssh="layer2", fill=1)
    if h == 116:
        return dict(layers=[("N", 0)], share=0, above=353, weight=0.0, joint="none", bssh="nopairs", fill=1)
    if h == 143:
        return dict(layers=[("O", 2), ("N", 2)], share=100, above=0, weight=1.63, joint="none", bssh="none",
                    fill=1)
    return dict(layers=[("P", 2), ("O", 2), ("N", 2)], share=100, above=0, weight=1.63, joint="none",
                bssh="layer2", fill=1)


# Record key: (series, height) -> layer thicknesses bottom to top, top cross row d, fill area (cm2).
RECORDS = [
    (6, 169, [26.5, 26.5, 24.5], None, "108.975"),
    (6, 196, [53.0, 26.5, 24.0], None, "215.045"),
    (6, 222, [79.5, 26.5, 24.0], None, "321.575"),
    (6, 249, [106.0, 26.5, 24.0], None, "428.105"),
    (6, 275, [132.5, 26.5, 24.5], None, "535.095"),
    (6, 302, [159.0, 26.5, 24.0], None, "641.165"),
    (6, 309, [132.5, 24.5, 33.0, 27.0], None, "591.485"),
    (6, 335, [159.0, 24.0, 33.0, 27.0], None, "696.605"),
    (6, 355, [159.0, 24.0, 53.0, 27.0], None, "691.605"),
    (6, 375, [159.0, 24.0, 73.0, 27.0], None, "686.605"),
    (6, 395, [159.0, 24.0, 93.0, 27.0], None, "681.605"),
    (6, 415, [159.0, 24.0, 113.0, 27.0], None, "676.605"),
    (6, 435, [159.0, 24.0, 133.0, 27.0], None, "671.605"),
    (1, 169, [26.5, 26.5], 24.0, "263.225"),
    (1, 196, [53.0, 26.5], 24.5, "373.6875"),
    (1, 222, [79.5, 26.5], 24.0, "480.525"),
    (1, 249, [106.0, 26.5], 24.5, "590.9875"),
    (1, 275, [132.5, 26.5], 24.0, "697.825"),
    (1, 302, [159.0, 26.5], 24.5, "808.2875"),
    (2, 169, [53.0], 24.0, "239.375"),
    (2, 196, [79.5], 24.5, "329.9625"),
    (2, 222, [106.0], 24.0, "416.925"),
    (2, 249, [132.5], 24.5, "507.5125"),
    (2, 275, [159.0], 24.0, "594.475"),
    (2, 302, [185.5], 24.5, "685.0625"),
    (7, 143, [26.5, 24.0], None, "107.595"),
    (7, 169, [26.5, 26.5, 24.5], None, "217.41"),
    (7, 196, [53.0, 26.5, 24.5], None, "326.06"),
    (7, 222, [79.5, 26.5, 24.5], None, "434.71"),
    (7, 249, [106.0, 26.5, 24.5], None, "543.36"),
    (7, 275, [132.5, 26.5, 24.5], None, "652.01"),
    (7, 302, [159.0, 26.5, 24.5], None, "760.66"),
    (7, 309, [132.5, 24.5, 60.0], None, "724.125"),
    (7, 335, [159.0, 24.5, 60.0], None, "832.775"),
    (7, 355, [159.0, 24.5, 80.0], None, "877.775"),
    (7, 375, [159.0, 24.5, 100.0], None, "922.775"),
    (7, 395, [159.0, 24.5, 120.0], None, "967.775"),
    (7, 415, [159.0, 24.5, 140.0], None, "1012.775"),
    (7, 435, [159.0, 24.5, 160.0], None, "1057.775"),
    (8, 116, [24.5], None, "41.465"),
    (8, 143, [26.5, 24.0], None, "87.805"),
    (8, 169, [26.5, 26.5, 24.0], None, "165.695"),
    (8, 196, [53.0, 26.5, 24.5], None, "243.865"),
    (8, 222, [79.5, 26.5, 24.0], None, "319.395"),
    (8, 249, [106.0, 26.5, 24.5], None, "397.565"),
    (8, 275, [132.5, 26.5, 24.0], None, "473.095"),
    (8, 302, [159.0, 26.5, 24.5], None, "551.265"),
]


def record_key(series, h):
    return "%s Z2 %d GE" % (SERIES_STEM[series], h)


def widths13(boards, joints):
    return list(boards) + [0] * (6 - len(boards)) + list(joints) + [0] * (7 - len(joints))


def r90_record(series, h, thicknesses, d, area):
    """One reduced section as a record dict (the fields the source lines name)."""
    fam = family(series, h)
    layers = []
    for (name, mat), t in zip(fam["layers"], thicknesses):
        cross, boards, joints, net = LAYOUTS[name]
        layers.append(dict(cross=cross, mat=mat, t=t, share=100 if cross else fam["share"],
                           w=widths13(boards, joints), net=net, layout=name))
    n = len(layers)
    for i, L in enumerate(layers):
        L["contact"] = min(L["net"], layers[i - 1]["net"]) if i else 0
    for i, L in enumerate(layers):
        L["above"] = layers[i + 1]["contact"] if i + 1 < n else fam["above"]
    joints = [0] * n
    joints[2 if fam["joint"] == "above2" else 0] = 1
    pairs = [[0, L["mat"]] for L in layers[:-1]]
    if pairs:
        pairs[1 if fam["bssh"] == "layer2" else 0][0] = 1
    return dict(n=n, layers=layers, finger=0, weight=fam["weight"], blockjoints=joints, bssh=pairs,
                top=dict(d=d, f=45.0, b=525.0, share=50.0, bw=62, box=0) if d is not None else None,
                bottom=None, fill=fam["fill"], area=float(area),
                crossboards=[(115 if L["cross"] else 0, 0) for L in layers[1:-1]],
                absorber=0, dims=(1, n if n > 1 else 0))


def r90_records():
    """(record key, record) in stored order."""
    return [(record_key(s, h), r90_record(s, h, t, d, a)) for s, h, t, d, a in RECORDS]


def main():
    # The tables are the office's; the stored section is never stronger than what is left of the
    # cold element (the cold records stand on these tables, so this is applied here, on output, to
    # copy B of r0_catalogue.txt: regenerate that first).
    cold = {rec["names"][0]: rec for rec in parse_catalogue(os.path.join(HERE, "r0_catalogue.txt"))}
    out = ["# Element catalogue, fire class R-90: the sections left after 90 minutes of fire from below,",
           "# one record per closed-soffit element with two additional layers, for both woods.",
           "# Same line format as r0_catalogue.txt; the fill area is the drawing office's figure.",
           ""]
    for number, (key, rec) in enumerate(r90_records(), start=1):
        never_stronger(rec, cold[key + " FI"])
        write_record(rec, number, [key + " FI", key + " WT"], "", out)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
