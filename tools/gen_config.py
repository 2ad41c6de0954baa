#!/usr/bin/env python3
"""Generate data/TarvoConfig.xml, the library that ships beside the program,
from the engineering tables (CSV files) in the folder given on the command line.

    python3 tools/gen_config.py <folder with the tables>

The file is checked before it is written, so a regeneration from faulty
tables stops with a message and leaves the old file in place.

Sources of the figures (all tables in English units: in, deg F, Btu,
conductivity in Btu*in/(hr*ft2*deg F)):

surface-geometries.csv, header-texts.csv, reporting-units.csv
    The program's own geometry codes 1-11, page header captions and
    reporting units; names and captions are ours. Reporting unit 1 defaults
    to NPS 2 / DN 50, a listed pipe size.

pipes.csv (ASME B36.10M, NPS 1/2 to 36; OD, STD wall, DN)
    https://www.engineerlaboratory.com/tables/pipe-schedule-dimensions
    Grinnell Mechanical Installation Handbook IH-1000M p.368:
    https://grinnell.com/e-catalog/IH-1000-M-Mechanical-Installation-Handbook/files/basic-html/page368.html
    https://studylib.net/doc/27126263/pipesize-b36.10-19-
    https://www.dsstainlesssteel.com/dimension/pipe-schedule-chart/ (NPS 14-36)
    http://howellpipe.com/howpspec.aspx (STD = Sch 40 to 10 in, 3/8 in above)
    https://www.scribd.com/document/379948728/Pipe-Thickness (mm OD above 16 in)
    European = EN 10220 / ISO 4200 outside diameter in mm (recalled; stored only).

tubes.csv (ASTM B88 copper water tube 1/4-6, Type L wall)
    https://www.engineeringtoolbox.com/astm-copper-tubes-d_779.html
    http://www.piping-toolbox.com/astm-copper-tubes-d_779.html
    https://app.unpkg.com/@neutrium/pipe@2.0.1/files/src/ASTM_B88_Tube.ts
    https://www.field-pm.com/charts/copper-tube-size-chart
    https://armpremfg.com/copper-tube-size-chart/
    (4 in Type L wall 0.110, the value of three of the four sources.)

c585-pipe.csv, c585-tube.csv ("ASTM C585" rows; derived, not read from the
standard): insulation OD = smallest nesting OD (pipe ODs of NPS 3/4-12 incl.
the legacy 4-1/2, 7, 9, 11, then whole inches 14-50) with
(OD - d)/2 >= t - 1/16 in, one OD per nominal thickness;
ActualThickness = (OD - d)/2. Nesting principle of ASTM C585:
    https://standards.iteh.ai/catalog/standards/astm/ecd3c7ef-fbb0-4b0b-8683-5ec51f8774e3/astm-c585-22
    https://pdfcoffee.com/astm-c-585-90-5-pdf-free.html

elastomeric-pipe.csv, elastomeric-tube.csv ("US Elastomeric" rows, ASTM C534
tubular; derived): ActualThickness = nominal wall, OD = size OD + 2 x wall,
walls 3/8-2 in, NPS 1/2-8 and tubes 1/4-6.
    https://tr.scribd.com/document/86721920/INDS-0001-1211-InsulTube-Tech-Data-Sheet-Screen
    https://studylib.net/doc/18137397/insul-tube%C2%AE---national-insulation-association
    https://pdfcoffee.com/armaflex-pipe-insulation-pdf-free.html
    https://www.formsbank.com/template/124234/pipe-and-tube-sizing-guide.html

nominal-thicknesses.csv: 3/8-6 in; whole and half inches as sold for rigid
pipe insulation (ASTM C533, C585), 3/8 and 3/4 in as sold for elastomeric
(sheets above). Metric labels 10-150 mm; European fields equal the metric
label (placeholders, stored only).

insulations.csv, insulation-points.csv (paired points, A = B = C = 0):
use ranges from the NIA Insulation Materials Specification Guide/Chart
    https://www.scribd.com/document/460647708/Insulation-Materials-Specification-Guide-NIA-pdf
    https://tr.scribd.com/document/357897671/Insulation-Materials-Spec-Chart-Updated-JULY-2016
    https://id.scribd.com/document/273831314/Insulation-Materials-Specification-Guide
and the standards' scopes
    https://www.scribd.com/document/726989927/C534C534M
    https://www.astm.org/Standards/C552.htm  https://www.astm.org/Standards/C591.htm
    https://www.scribd.com/document/649546440/ASTM-C610-2011-Standard-Specification-for-Molded-Expanded-Perlite-Block-and-Pipe-Thermal-Insulation
    https://www.northrefractories.com/calcium-silicate-pipe-segments-insulation/
conductivity points:
    1, 2 glass-fiber pipe, typical C335 values:
        https://imanson.com/en-us/products/pipe-equipment-insulation/alley-k
        http://www.knaufexeedinsulation.ae/content/pipe-insulation
    3-6, 8 mineral fiber pipe/board/blanket, perlite: estimated curves
    7 calcium silicate: 0.41 at 100 F (northrefractories above), rest recalled
        ASTM C533 maxima; cross-check
        https://www.civilengineeringhandbook.tk/energy-management/q.html
    9, 10 cellular glass: -100 F and 0 F from the NIA chart, 75-400 F estimated
    11 elastomeric: NIA charts (-100 F, 0 F), 75 F recalled, 150 F estimated
    12 polyisocyanurate: NIA chart, 75 F from
        http://insulation.org/io/articles/exploring-insulation-materials-8/
    13 extruded polystyrene: 75 F, 100 F from
        http://solutions.owenscorning.com/guide/division-22-23-ebook/40.php
    14 duct wrap (installed k at 25 % compression): 75 F from
        http://solutions.owenscorning.com/guide/division-22-23-ebook/133.php
        http://solutions.owenscorning.com/guide/division-22-23-ebook/252.php
        https://tr.scribd.com/document/409720653/1-Ficha-Tecnica
        https://www.jm.com/en/blog/2019/june/installed-r-value-vs-out-of-package-r-value/
        other points estimated

base-metals.csv (emittance; rows with ship_by_default = yes)
    1 carbon steel 0.80: https://www.manualshelf.com/manual/flir-systems/flirt8210/user-s-manual-english/page-225.html
        https://documents.pub/document/prorox-sentiarwiumbracortiny-en-steel-035-steel-black-painted-090-steel.html
    2 stainless 0.30 (estimated): https://manualshive.com/en/manual/raytek/marathon-fa/3982025?page=63
    3 copper 0.60: https://www.manualshelf.com/manual/flir/t10xx-series/operation-manual-english/page-265.html
        https://manuzoid.com/manuals/YBdYa-Omega%20OS100%20Series%20Owner's%20manual
        https://manualshive.com/en/manual/raytek/mi3/3967713?page=116
    4 plastic pipe 0.90: http://38.142.81.21:8001/manual/triplett/am320/use-and-care-manual-english/page-17.html

jackets.csv (emittance): Omega OS100 and LumaSense/Mikron tables
(http://biz.doczj.com/doc/4b17591239.html), FLIR tables (above), Triplett
(above), BS 5422 booklet (above),
https://jm.com/en/blog/2016/may/emissivity-%E2%80%93-the-impact-of-shiny-things
; ASJ, aluminium paint, stainless, galvanized new, coloured mastic and FRP
are estimates.

fuels.csv, fuel-pollutants.csv (fuel IDs 1-5: gas, two oils, coal,
electricity; pollutants CO2, NOx, CE in lb per million Btu)
    heating values: EIA; 40 CFR 98 Table C-1
        https://docest.com/doc/637161/below-are-tables-c-1-and-c-2-from-40-cfr-98-subpart-c
        http://frontiernaturalgas.com/NewHome/btu-conversion-guide.php
        https://www.generatorjoe.net/html/energy.html
    efficiencies (estimated): https://simupipe.com/tools/boiler-efficiency
        https://www.control-specialties.com/blog/average-boiler-losses/
    prices: estimated 2023 U.S. levels (defaults the user overwrites)
    CO2 = EPA kg/MMBtu x 2.20462: 40 CFR 98 Table C-1 (above), EPA GHG
        Emission Factors Hub 2022 Table 1
        https://metedologipenelitian.jagomart.net/item/34496/ghg-emission-factors-hub
        cross-check http://www.eia.gov/electricity/annual/html/epa_a_03.html
    electricity CO2, NOx: EIA Electric Power Annual Table 9.1 (2023)
        https://www.eia.gov/electricity/annual/html/epa_09_01.html
        over 2023 net generation, https://www.eia.gov/tools/faqs/faq.php?id=74&t=3
    NOx: EPA AP-42 Tables 1.4-1 (gas), 1.3-1 (oils), 1.2-1 (anthracite)
        https://www.der-bogensport.de/22493/how_to_calculate_formula_of_gas_boiler_atmospheric_emission_factor.html
        http://epa.illinois.gov/topics/air-quality/planning-reporting/annual-emission-reports/tables/common-emission-factors/index
    CE (carbon equivalent) = CO2 x 12/44

productivity-factors.csv: U.S. average, 50 states and DC, all 100 %
(no public source found; neutral placeholder).
"""

import csv
import math
import os
import re
import struct
import sys
import tempfile
import xml.etree.ElementTree as ET
from decimal import Decimal
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "data" / "TarvoConfig.xml"

# The report prices fuels 1-5 by kind (gas, liquid, liquid, solid,
# electricity) and the input page chooses SI units by list place; any fuel
# after them is treated as a user's own, so the shipped library stops at 5.
SHIPPED_FUELS = 5

# Pollutants beyond the three every fuel must carry are left to the user.
SHIPPED_POLLUTANTS = 3

# Page header cells asked for by the menu pages and the results page.
HEADER_CELLS = {0, 10, 20, 100, 110, 200, 210, 300, 310, 320, 330, 340, 500}


class TableError(Exception):
    pass


def check(condition, message):
    if not condition:
        raise TableError(message)


def read_table(folder, name):
    path = Path(folder) / name
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def f32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def num(text):
    """Shortest plain decimal that reads back as the same single-precision value."""
    value = f32(float(text))
    check(math.isfinite(value), "not a finite single-precision number: %r" % text)
    for digits in range(1, 10):
        candidate = "%.*e" % (digits - 1, value)
        if f32(float(candidate)) == value:
            break
    out = format(Decimal(candidate), "f")
    if "." in out:
        out = out.rstrip("0").rstrip(".")
    return "0" if out in ("-0", "") else out


def whole(text):
    value = Decimal(text.strip())
    check(value == value.to_integral_value(), "not a whole number: %r" % text)
    return str(int(value))


def flag(text):
    check(text in ("True", "False"), "not a flag: %r" % text)
    return text


def attr_text(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def elem_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Writer:
    def __init__(self):
        self.lines = []

    def element(self, depth, name, attrs, children=None, text=None):
        head = "  " * depth + "<" + name + "".join(
            ' %s="%s"' % (k, attr_text(v)) for k, v in attrs)
        if text is not None:
            self.lines.append(head + ">" + elem_text(text) + "</" + name + ">")
        elif not children:
            self.lines.append(head + "/>")
        else:
            self.lines.append(head + ">")
            for child_name, child_attrs in children:
                self.element(depth + 1, child_name, child_attrs)
            self.lines.append("  " * depth + "</" + name + ">")

    def open(self, depth, name):
        self.lines.append("  " * depth + "<" + name + ">")

    def close(self, depth, name):
        self.lines.append("  " * depth + "</" + name + ">")

    def text(self):
        return "\n".join(self.lines) + "\n"


def installed_rows(rows, size_key, size_od):
    """Installed-thickness rows of one size, checked against the size's OD."""
    out = []
    for r in rows:
        check(Decimal(r[size_key]) == Decimal(size_od),
              "installed row lists size OD %s, the size has %s" % (r[size_key], size_od))
        check(Decimal(r["od_in"]) == Decimal(size_od) + 2 * Decimal(r["actual_thickness_in"]),
              "installed OD %s is not size OD + 2 x %s" % (r["od_in"], r["actual_thickness_in"]))
        out.append(("Item", [
            ("NominalThickness", num(r["nominal_thickness_in"])),
            ("ActualThickness", num(r["actual_thickness_in"])),
            ("OD", num(r["od_in"])),
            ("InsulationType", whole(r["insulation_type"])),
        ]))
    return out


def numbered(rows, what):
    """Rows with their file IDs; the tables' own ids must already run 1, 2, 3,
    since children and reporting units refer to them."""
    for i, r in enumerate(rows, 1):
        check(int(r["id"]) == i, "%s id %s found where %d belongs" % (what, r["id"], i))
        yield i, r


def by_key(rows, key):
    groups = {}
    for r in rows:
        groups.setdefault(r[key], []).append(r)
    return groups


def build(folder):
    t = lambda name: read_table(folder, name)
    w = Writer()
    w.open(0, "Configuration")

    w.open(1, "HeaderText")
    for r in t("header-texts.csv"):
        w.element(2, "Item", [("ID", whole(r["id"]))], text=r["text"].strip())
    w.close(1, "HeaderText")

    w.open(1, "SurfaceGeometries")
    for i, r in numbered(t("surface-geometries.csv"), "surface geometry"):
        w.element(2, "Item", [("ID", str(i)), ("Name", r["name"])])
    w.close(1, "SurfaceGeometries")

    w.open(1, "ReportingUnits")
    for i, r in numbered(t("reporting-units.csv"), "reporting unit"):
        w.element(2, "Item", [
            ("ID", str(i)),
            ("Name", r["name"]),
            ("DefaultBaseMetalID", whole(r["default_base_metal_id"])),
            ("DefaultInsulationThickness", num(r["default_insulation_thickness_in"])),
            ("DefaultInsulationThicknessSI", num(r["default_insulation_thickness_si_mm"])),
            ("Pipe", flag(r["pipe"])),
            ("PipeLabel", r["pipe_label"]),
            ("DefaultSize", num(r["default_size_in"])),
            ("DefaultSizeSI", num(r["default_size_si_mm"])),
        ])
    w.close(1, "ReportingUnits")

    points = by_key(t("insulation-points.csv"), "insulation_id")
    w.open(1, "Insulations")
    for i, r in numbered(t("insulations.csv"), "insulation"):
        pts = points.get(r["id"], [])
        coeffs = [num(r[k]) for k in ("a", "b", "c")]
        check(pts or coeffs != ["0", "0", "0"],
              "insulation %s has neither points nor constants" % r["id"])
        w.element(2, "Insulation", [
            ("ID", str(i)),
            ("Active", "True"),
            ("Name", r["name"]),
            ("CreatedBy", "System"),
            ("InsulationType", whole(r["insulation_type"])),
            ("MaxTemp", num(r["max_temp_f"])),
            ("MinTemp", num(r["min_temp_f"])),
            ("A", coeffs[0]), ("B", coeffs[1]), ("C", coeffs[2]),
        ], [("TemperaturePoint", [
            ("Row", whole(p["row"])),
            ("Temperature", num(p["mean_temp_f"])),
            ("Conductivity", num(p["k_btu_in_per_hr_ft2_f"])),
        ]) for p in pts])
    w.close(1, "Insulations")

    w.open(1, "BaseMetals")
    metals = [r for r in t("base-metals.csv") if r["ship_by_default"] == "yes"]
    for i, r in numbered(metals, "base metal"):
        w.element(2, "BaseMetal", [
            ("ID", str(i)), ("Active", "True"), ("Name", r["name"]),
            ("CreatedBy", "System"), ("Emittance", num(r["emittance"])),
        ])
    w.close(1, "BaseMetals")

    w.open(1, "JacketMaterials")
    for i, r in numbered(t("jackets.csv"), "jacket"):
        w.element(2, "JacketMaterial", [
            ("ID", str(i)), ("Active", "True"), ("Name", r["name"]),
            ("CreatedBy", "System"), ("Emittance", num(r["emittance"])),
        ])
    w.close(1, "JacketMaterials")

    pollutants = by_key(t("fuel-pollutants.csv"), "fuel_id")
    w.open(1, "Fuels")
    for i, r in numbered(t("fuels.csv")[:SHIPPED_FUELS], "fuel"):
        pols = sorted(pollutants.get(r["id"], []), key=lambda p: int(p["pollutant_id"]))
        pols = pols[:SHIPPED_POLLUTANTS]
        w.element(2, "Fuel", [
            ("ID", str(i)), ("Active", "True"), ("Name", r["name"]),
            ("CreatedBy", "System"),
            ("Cost", num(r["cost"])),
            ("CostUnits", r["cost_units"]),
            ("BTU", num(r["btu"])),
            ("BTUUnits", r["btu_units"]),
            ("ConversionEfficiency", num(r["conversion_efficiency_pct"])),
            ("ConversionEfficiencyChange", flag(r["conversion_efficiency_change"])),
            ("UnitCostFactor", num(r["unit_cost_factor"])),
        ], [("Pollutant", [
            ("ID", str(j)), ("Name", p["name"]), ("Amount", num(p["amount_lb_per_mmbtu"])),
        ]) for j, p in enumerate(pols, 1)])
    w.close(1, "Fuels")

    c585 = by_key(t("c585-pipe.csv"), "pipe_id")
    elast = by_key(t("elastomeric-pipe.csv"), "pipe_id")
    known = {r["id"] for r in t("pipes.csv")}
    check(set(c585) <= known and set(elast) <= known, "installed rows of an unknown pipe size")
    w.open(1, "PipeSizes")
    for i, r in numbered(t("pipes.csv"), "pipe"):
        rows = (installed_rows(c585.get(r["id"], []), "pipe_od_in", r["od_in"])
                + installed_rows(elast.get(r["id"], []), "pipe_od_in", r["od_in"]))
        w.element(2, "Item", [
            ("ID", str(i)),
            ("US-NPS", num(r["us_nps_in"])),
            ("US-Metric", num(r["us_metric_dn_mm"])),
            ("European", num(r["european_od_mm"])),
            ("ActualPipeSizeInches", num(r["od_in"])),
            ("ActualPipeSizemm", num(r["od_mm"])),
            ("WallThicknessInches", num(r["wall_std_in"])),
            ("WallThicknessmm", num(r["wall_std_mm"])),
        ], rows)
    w.close(1, "PipeSizes")

    c585 = by_key(t("c585-tube.csv"), "tube_id")
    elast = by_key(t("elastomeric-tube.csv"), "tube_id")
    known = {r["id"] for r in t("tubes.csv")}
    check(set(c585) <= known and set(elast) <= known, "installed rows of an unknown tube size")
    w.open(1, "TubeSizes")
    for i, r in numbered(t("tubes.csv"), "tube"):
        rows = (installed_rows(c585.get(r["id"], []), "tube_od_in", r["od_in"])
                + installed_rows(elast.get(r["id"], []), "tube_od_in", r["od_in"]))
        w.element(2, "Item", [
            ("ID", str(i)),
            ("US-NTS", num(r["us_nts_in"])),
            ("ActualTubeSizeInches", num(r["od_in"])),
            ("WallThicknessInches", num(r["wall_type_l_in"])),
        ], rows)
    w.close(1, "TubeSizes")

    w.open(1, "NominalInsulationThicknesses")
    for r in t("nominal-thicknesses.csv"):
        w.element(2, "Item", [
            ("US", num(r["us_in"])),
            ("USMetric", num(r["us_metric_mm"])),
            ("European", num(r["european_mm"])),
            ("EuropeanFlat", num(r["european_flat_mm"])),
        ])
    w.close(1, "NominalInsulationThicknesses")

    w.open(1, "ProductivityFactors")
    for r in t("productivity-factors.csv"):
        w.element(2, "Item", [("Region", r["region"]), ("Factor", num(r["factor_pct"]))])
    w.close(1, "ProductivityFactors")

    w.close(0, "Configuration")
    return w.text()


PLAIN_NUMBER = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")

NUMBER_ATTRS = {
    "DefaultInsulationThickness", "DefaultInsulationThicknessSI", "DefaultSize",
    "DefaultSizeSI", "MaxTemp", "MinTemp", "A", "B", "C", "Temperature",
    "Conductivity", "Emittance", "Cost", "BTU", "ConversionEfficiency",
    "UnitCostFactor", "Amount", "US-NPS", "US-Metric", "European",
    "ActualPipeSizeInches", "ActualPipeSizemm", "WallThicknessInches",
    "WallThicknessmm", "US-NTS", "ActualTubeSizeInches", "NominalThickness",
    "ActualThickness", "OD", "US", "USMetric", "EuropeanFlat", "Factor",
}
WHOLE_ATTRS = {"ID", "DefaultBaseMetalID", "InsulationType", "Row"}

SECTIONS = [
    "HeaderText", "SurfaceGeometries", "ReportingUnits", "Insulations",
    "BaseMetals", "JacketMaterials", "Fuels", "PipeSizes", "TubeSizes",
    "NominalInsulationThicknesses", "ProductivityFactors",
]

GEOMETRY_WORDS = [
    ("horizontal", "pipe"), ("vertical", "pipe"), ("horizontal", "tube"),
    ("vertical", "tube"), ("vertical", "flat"), ("top",), ("bottom",),
    ("horizontal", "duct"), ("vertical", "duct"), ("tank",), ("tank",),
]
METAL_WORDS = ["carbon steel", "stainless", "copper"]
FUEL_WORDS = [("gas",), ("oil",), ("oil",), ("coal",), ("electric",)]


def verify(text):
    """The properties the program and its tests rely on in the shipped file."""
    check(text.startswith("<Configuration>"), "the root element must be the first node")
    check("<!--" not in text and "<?" not in text, "no comment or processing instruction")
    root = ET.fromstring(text)

    def layout_only(element):
        for e in [element] + list(element):
            if len(e):
                check(not (e.text or "").strip(), "character data in %s" % e.tag)
            if e is not element:
                check(not (e.tail or "").strip(), "character data after %s" % e.tag)

    layout_only(root)
    check([s.tag for s in root] == SECTIONS, "sections missing or out of order")
    sec = {s.tag: list(s) for s in root}
    for s in root:
        layout_only(s)
        for item in s:
            layout_only(item)
            for e in [item] + list(item):
                for k, v in e.attrib.items():
                    if k in NUMBER_ATTRS:
                        check(PLAIN_NUMBER.match(v) and num(v) == v,
                              "%s=%r is not a shortest plain number" % (k, v))
                    elif k in WHOLE_ATTRS:
                        check(re.match(r"^-?[0-9]+$", v), "%s=%r is not whole" % (k, v))

    for name in ["SurfaceGeometries", "ReportingUnits", "Insulations", "BaseMetals",
                 "JacketMaterials", "Fuels", "PipeSizes", "TubeSizes"]:
        ids = [int(i.get("ID")) for i in sec[name]]
        check(ids == list(range(1, len(ids) + 1)), "%s IDs are not 1, 2, 3..." % name)
    for name in ["Insulations", "BaseMetals", "JacketMaterials", "Fuels"]:
        for i in sec[name]:
            check(i.get("Active") == "True" and i.get("CreatedBy") == "System",
                  "%s %s must be active and System" % (name, i.get("ID")))

    cells = {}
    for h in sec["HeaderText"]:
        cell = int(h.get("ID"))
        c, m, s = cell // 100, cell % 100 // 10, cell % 10
        check(0 <= c <= 5 and 0 <= m <= 5 and 0 <= s <= 10, "header cell %d" % cell)
        check(cell not in cells, "header cell %d twice" % cell)
        cells[cell] = (h.text or "").strip()
    check(HEADER_CELLS <= set(cells), "header cells missing: %s" % sorted(HEADER_CELLS - set(cells)))
    check(all(cells[c] for c in HEADER_CELLS), "empty header text")

    geos = sec["SurfaceGeometries"]
    check(len(geos) == 11, "there must be exactly eleven geometries")
    for g, words in zip(geos, GEOMETRY_WORDS):
        check(all(wd in g.get("Name").lower() for wd in words),
              "geometry %s %r is not %s" % (g.get("ID"), g.get("Name"), " ".join(words)))

    metals = sec["BaseMetals"]
    check(len(metals) >= 3, "base metals 1-3 missing")
    for m, word in zip(metals, METAL_WORDS):
        check(word in m.get("Name").lower(), "base metal %s must be %s" % (m.get("ID"), word))
    for m in metals + sec["JacketMaterials"]:
        check(0 < float(m.get("Emittance")) <= 1, "emittance of %s" % m.get("Name"))

    fuels = sec["Fuels"]
    check(len(fuels) == SHIPPED_FUELS, "fuels 1-5 expected")
    for f, words in zip(fuels, FUEL_WORDS):
        check(all(wd in f.get("Name").lower() for wd in words),
              "fuel %s %r is not %s" % (f.get("ID"), f.get("Name"), words))
        check(float(f.get("BTU")) > 0 and 0 < float(f.get("ConversionEfficiency")) <= 100
              and float(f.get("UnitCostFactor")) > 0, "fuel %s values" % f.get("ID"))
        pols = list(f)
        check([p.get("Name") for p in pols[:3]] == ["CO2", "NOx", "CE"],
              "fuel %s must start with CO2, NOx, CE" % f.get("ID"))
        check([int(p.get("ID")) for p in pols] == list(range(1, len(pols) + 1)),
              "pollutant IDs of fuel %s" % f.get("ID"))
        co2, nox, ce = (float(p.get("Amount")) for p in pols[:3])
        check(co2 > 0 and nox > 0, "fuel %s pollutant amounts" % f.get("ID"))
        check(abs(ce - co2 * 12 / 44) < 0.01, "fuel %s CE is not carbon of CO2" % f.get("ID"))
        check(all(len(p.get("Name")) <= 8 for p in pols), "pollutant names up to 8 characters")

    nominal = [n.get("US") for n in sec["NominalInsulationThicknesses"]]
    check(nominal and all(float(n) > 0 for n in nominal), "nominal thicknesses")
    check([float(n) for n in nominal] == sorted(set(float(n) for n in nominal)),
          "nominal thicknesses must ascend")
    check(all(float(n.get("USMetric")) > 0 for n in sec["NominalInsulationThicknesses"]),
          "metric nominal thicknesses")

    def sizes(name, nominal_attr, od_attr, at_least):
        items = sec[name]
        check(len(items) >= at_least, "%s: at least %d sizes" % (name, at_least))
        noms = [float(i.get(nominal_attr)) for i in items]
        ods = [float(i.get(od_attr)) for i in items]
        check(noms == sorted(set(noms)) and ods == sorted(set(ods)), "%s must ascend" % name)
        with_type = {1: [], 2: []}
        for i in items:
            od = float(i.get(od_attr))
            check(0 < float(i.get("WallThicknessInches")) < od / 2, "%s wall" % name)
            for std in (1, 2):
                rows = [r for r in i if r.get("InsulationType") == str(std)]
                with_type[std].append(bool(rows))
                keys = [r.get("NominalThickness") for r in rows]
                check(all(k in nominal for k in keys),
                      "%s %s: row thickness not a nominal literal" % (name, i.get("ID")))
                check([float(k) for k in keys] == sorted(set(float(k) for k in keys)),
                      "%s %s: rows must ascend" % (name, i.get("ID")))
                for r in rows:
                    actual, rod = float(r.get("ActualThickness")), float(r.get("OD"))
                    check(actual > 0 and abs(rod - od - 2 * actual) < 1e-4,
                          "%s %s: row OD" % (name, i.get("ID")))
            check(all(r.get("InsulationType") in ("1", "2") for r in i),
                  "%s %s: sizing standard 1 or 2" % (name, i.get("ID")))
        for std in (1, 2):
            listed = with_type[std]
            n = sum(listed)
            # The size list holds the listed sizes only, and the driver takes
            # the size at list position + 1: they must be the leading sizes.
            check(n > 0 and listed[:n] == [True] * n,
                  "%s: sizes with standard %d rows must lead the list" % (name, std))
        return items

    pipes = sizes("PipeSizes", "US-NPS", "ActualPipeSizeInches", 26)
    check(all(any(r.get("InsulationType") == "1" for r in p) for p in pipes),
          "every pipe needs ASTM C585 rows")
    sizes("TubeSizes", "US-NTS", "ActualTubeSizeInches", 1)

    unit = sec["ReportingUnits"][0]
    match = [p for p in pipes if p.get("US-NPS") == unit.get("DefaultSize")]
    check(match and match[0].get("US-Metric") == unit.get("DefaultSizeSI"),
          "reporting unit 1's default sizes must be one listed pipe")
    for std in ("1", "2"):
        check(any(r.get("InsulationType") == std for r in match[0]),
              "the default pipe size must be listed under both standards")
    metal_ids = {m.get("ID") for m in metals}
    check(all(u.get("DefaultBaseMetalID") in metal_ids for u in sec["ReportingUnits"]),
          "reporting unit base metal")

    first = sec["Insulations"][0]
    check(float(first.get("MaxTemp")) >= 350 and float(first.get("MinTemp")) <= 75
          and "Duct Wrap" not in first.get("Name"),
          "the first insulation must suit 350 F and not be a duct wrap")
    names = [i.get("Name") for i in sec["Insulations"]]
    check(len(set(names)) == len(names), "insulation names must be unique")
    for ins in sec["Insulations"]:
        check(1 <= int(ins.get("InsulationType")) <= 5, "insulation type")
        check(float(ins.get("MinTemp")) < float(ins.get("MaxTemp")), "use range of %s" % ins.get("Name"))
        pts = list(ins)
        coeffs = [float(ins.get(k)) for k in "ABC"]
        if pts:
            check(coeffs == [0, 0, 0], "%s: points and constants" % ins.get("Name"))
            check(len(pts) >= 3, "%s: three points for the fit" % ins.get("Name"))
            rows = [int(p.get("Row")) for p in pts]
            temps = [float(p.get("Temperature")) for p in pts]
            check(rows == list(range(1, len(pts) + 1)) and len(pts) <= 10,
                  "%s: point rows 1-10" % ins.get("Name"))
            check(temps == sorted(set(temps)), "%s: point temperatures" % ins.get("Name"))
            check(all(float(p.get("Conductivity")) > 0 for p in pts), "%s: k" % ins.get("Name"))

    regions = [p.get("Region") for p in sec["ProductivityFactors"]]
    check(regions and len(set(regions)) == len(regions), "regions must be unique")
    check(all(float(p.get("Factor")) > 0 for p in sec["ProductivityFactors"]), "factors")


def main(argv):
    if len(argv) != 2:
        print("usage: %s <folder with the tables>" % argv[0], file=sys.stderr)
        return 2
    try:
        text = build(argv[1])
        verify(text)
    except (TableError, OSError, KeyError, ValueError, ArithmeticError) as e:
        print("gen_config: %s" % e, file=sys.stderr)
        return 1
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=OUTPUT.parent, prefix=".TarvoConfig.", suffix=".tmp")
    with os.fdopen(fd, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.chmod(tmp, 0o644)
    os.replace(tmp, OUTPUT)
    print("wrote %s" % OUTPUT)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
