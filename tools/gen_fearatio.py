#!/usr/bin/env python3
"""Generate data/FEAratio.dta, the installed-cost ratios that the report's
cost estimate reads, from the shipped library data/TarvoConfig.xml.

    python3 tools/gen_fearatio.py [TarvoConfig.xml] [FEAratio.dta]

The assumptions are written down in data/README.md; in short:
- 18 nominal thicknesses, 6 per layer group (single, double, triple), each
  one that all of the first 26 pipes have an ASTM C585 row for;
- material ratio = insulation volume per foot (from the installed outer
  diameter of the C585 row) over that of 2 in on NPS 2, times 1.05 per layer
  beyond the first (laps and waste of the extra layer), times a type factor;
  flat surfaces: thickness / 2 in, with the same layer factor;
- labour ratio = 10 at 2 in on NPS 2 (0.12 h/ft), growing with the installed
  outer diameter to the power 0.75 and by 60 % per layer beyond the first;
  flat surfaces: 5 at 2 in (0.06 h/ft2), growing by 10 % per inch of
  thickness and by 60 % per extra layer.
"""

import math
import sys
import xml.etree.ElementTree as ET

SERIES = [
    (1, [0.5, 1, 1.5, 2, 2.5, 3]),
    (2, [2.5, 3, 3.5, 4, 4.5, 5]),
    (3, [3.5, 4, 4.5, 5, 5.5, 6]),
]
PIPE_ROWS = 26
# Material factor per insulation type: 1 glass fiber, 2 mineral wool,
# 3 calcium silicate or perlite, 4 cellular glass (fabrication waste).
TYPE_FACTORS = {1: 1.0, 2: 1.0, 3: 1.05, 4: 1.10}
LAYER_MATERIAL = 0.05
LAYER_LABOUR = 0.60
PIPE_LABOUR_BASE = 10.0
BOARD_LABOUR_BASE = 5.0
LABOUR_EXPONENT = 0.75
BOARD_LABOUR_PER_INCH = 0.10
REFERENCE_NPS = 2.0
REFERENCE_THICKNESS = 2.0


def text(value):
    t = f"{value:.4f}".rstrip("0").rstrip(".")
    return t if t else "0"


def c585_od(pipe, nominal):
    for row in pipe.findall("Item"):
        if row.get("InsulationType") == "1" and float(row.get("NominalThickness")) == nominal:
            return float(row.get("OD"))
    raise SystemExit(f"pipe NPS {pipe.get('US-NPS')} has no ASTM C585 row for {nominal} in")


def main():
    config = sys.argv[1] if len(sys.argv) > 1 else "data/TarvoConfig.xml"
    target = sys.argv[2] if len(sys.argv) > 2 else "data/FEAratio.dta"
    root = ET.parse(config).getroot()
    pipes = root.find("PipeSizes").findall("Item")[:PIPE_ROWS]
    if len(pipes) != PIPE_ROWS:
        raise SystemExit("the library has fewer than 26 pipe sizes")

    slots = [(layers, t) for layers, ts in SERIES for t in ts]

    def volume(pipe, nominal):
        d = float(pipe.get("ActualPipeSizeInches"))
        return math.pi / 4.0 * (c585_od(pipe, nominal) ** 2 - d**2)

    reference = next(p for p in pipes if float(p.get("US-NPS")) == REFERENCE_NPS)
    reference_volume = volume(reference, REFERENCE_THICKNESS)
    reference_od = c585_od(reference, REFERENCE_THICKNESS)

    lines = [",".join(text(t) for _, t in slots)]
    for pipe in pipes:
        lines.append(",".join(
            text(PIPE_LABOUR_BASE * (c585_od(pipe, t) / reference_od) ** LABOUR_EXPONENT
                 * (1 + LAYER_LABOUR * (layers - 1)))
            for layers, t in slots))
    lines.append(",".join(
        text(BOARD_LABOUR_BASE * (1 + BOARD_LABOUR_PER_INCH * (t - REFERENCE_THICKNESS))
             * (1 + LAYER_LABOUR * (layers - 1)))
        for layers, t in slots))
    for insulation_type, factor in TYPE_FACTORS.items():
        lines.append(str(insulation_type))
        for pipe in pipes:
            lines.append(",".join(
                text(volume(pipe, t) / reference_volume * (1 + LAYER_MATERIAL * (layers - 1)) * factor)
                for layers, t in slots))
        lines.append(",".join(
            text(t / REFERENCE_THICKNESS * (1 + LAYER_MATERIAL * (layers - 1)) * factor) for layers, t in slots))

    assert len(lines) == 140, len(lines)
    with open(target, "w", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
