# Rules every fire catalogue generator applies to a fire section against its cold record (records
# in the shape of catalogue_format).

from catalogue_format import C24, WIDTH


def open_area(layers):
    """The open area beside the boards of the layers across the element width, in cm2."""
    return sum((WIDTH - L["net"]) * L["t"] for L in layers) / 100.0


def never_stronger(fire, cold, fill_balance=False):
    """Keeps every layer of a fire section (the cold layers less the charred bottom, so the two line
    up from the top) at most as thick, wide, in contact and strong as the same layer of its cold
    record: charring takes wood away and adds none. Where the office's fire tables ask for more, the
    cold value stands. Grades: C24 is nowhere stronger than C30 or GL24h, while GL24h and C30 each
    exceed the other somewhere, so a changed grade becomes C24. The fill area is left as it is, or,
    with fill_balance, keeps its balance with the open area of the section beside the ribs."""
    open_before = open_area(fire["layers"])
    k = len(cold["layers"]) - len(fire["layers"])
    assert k >= 0
    for i, L in enumerate(fire["layers"]):
        C = cold["layers"][i + k]
        assert L["cross"] == C["cross"]
        L["t"] = min(L["t"], C["t"])
        if L["net"] > C["net"]:
            L["net"] = C["net"]
            if L["cross"]:
                L["w"][0] = min(L["w"][0], C["w"][0])
        if i > 0:
            L["contact"] = min(L["contact"], C["contact"])
        if L["mat"] != C["mat"]:
            L["mat"] = C24
    layers = fire["layers"]
    for i in range(len(layers) - 1):
        layers[i]["above"] = layers[i + 1]["contact"]
    for i, p in enumerate(fire["bssh"]):
        p[1] = layers[i]["mat"]
    if fill_balance:
        fire["area"] = round(fire["area"] + open_area(layers) - open_before, 4)
    return fire
