#!/usr/bin/env python3
"""Generate the report templates in data/ (rich-text files beside the program).

    python3 tools/gen_templates.py

Every template is Courier New 10 pt, one paragraph per line, at most 80
columns once its tags are filled, its text ending in a line break. The report
viewer prints the text before each line of exactly 65 hyphens as a sheet of
its own, so every page ends with such a line. The columns of the tables are
laid out here by their right edges, the same edges the report writers pad
their cells to.
"""

import os
import sys

SEPARATOR = "-" * 65
# The program's report page (platform/PageLayout.h): Letter with half-inch
# margins, which holds 84 columns of 10 pt Courier New, as A4 does.
PAGE = "\\paperw12240\\paperh15840\\margl720\\margr720\\margt720\\margb720"
HEADER = ["<CompanyName/>", "<Address/>", "<CityStateZip/>", "<PhoneNumber/>", ""]


def centred(text, width=80):
    return " " * ((width - len(text)) // 2) + text


def right(page_no):
    """The page number's line; a tag counts as the two digits it becomes."""
    shown = page_no.replace("<PageNumber/>", "00")
    return " " * (72 - len(shown)) + page_no


def columns(edges, words):
    """Words right-aligned so that word i ends at column edges[i]."""
    line = ""
    for edge, word in zip(edges, words):
        line += " " * max(1 if line else 0, edge - len(line) - len(word)) + word
    return line


def escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 0x80:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode("cp1252")[0])
    return "".join(out)


def rtf(lines):
    """Lines starting with '!' are bold."""
    body = []
    for line in lines:
        if line.startswith("!"):
            body.append("{\\b " + escape(line[1:]) + "}\\par\r\n")
        else:
            body.append(escape(line) + "\\par\r\n")
    head = (
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\r\n"
        + PAGE + "\r\n\\pard\\f0\\fs20\r\n"
    )
    return head + "".join(body) + "}\r\n"


def surface_block():
    return [
        "  Surface <SurfaceNumber/>: <SurfaceGeometry/>   <PipeSize/>",
        "  Base Metal:          <BaseMetalName/>, emittance <BaseMetalEmittance/>",
        "  Installation:        <InstallationComplexity/>, complexity factor <ComplexityFactor/>",
        "  Labor:               <LaborRate/> $/hr at <ProductivityFactor/> % regional productivity",
    ]


COVER = HEADER + [
    "",
    "",
    "!" + centred("INSULATION ECONOMIC AND ENVIRONMENTAL REPORT"),
    "",
    centred("Economic thickness, installed cost, annual cost, payback"),
    centred("and emission reduction of insulation systems"),
    "",
    "",
    "        Project Name:      <ProjectName/>",
    "        Project Number:    <ProjectNumber/>",
    "        System:            <System/>",
    "        Location:          <Location/>",
    "        Project Date:      <Date/>",
    "",
    "        Engineer:          <Engineer/>",
    "        Contact:           <Contact/>",
    "        Phone:             <Phone/>",
    "",
    "        Report Date:       <ReportDate/>",
    "",
    "",
    right("Page 1"),
    SEPARATOR,
]

GENERAL = HEADER + [
    "",
    "!" + centred("GENERAL ECONOMIC DATA"),
    "",
    "  Fuel",
    "    Fuel Type:                        <FuelName/>",
    "    Fuel Price:                       <FuelPrice/> <FuelCostUnits/>",
    "    Heating Value:                    <FuelBTU/> <FuelBTUUnits/>",
    "    Conversion Efficiency:            <FuelEfficiency/> %",
    "    Fuel Price Escalation:            <FuelInflationRate/> % per year",
    "    Plant Maintenance:                <FuelMaintenancePercent/> % of the fuel bill",
    "    Incremental Plant Capacity Cost:  <InvestmentRate/>",
    "",
    "  Economics",
    "    Hours of Operation:               <OperatingHours/> hours per year",
    "    Discount Rate:                    <InterestRate/> %",
    "    Effective Income Tax Rate:        <TaxRate/> %",
    "    Plant Depreciation Period:        <PlantDepreciationPeriod/> years",
    "    Insulation Depreciation Period:   <InsulationDepreciationPeriod/> years",
    "    Insulation Maintenance:           <InsulationMaintenancePercent/> % of installed cost per year",
    "",
    "  Conditions",
    "    Average Ambient Temperature:      <AverageTemp/>",
    "    Average Wind Speed:               <AverageWindSpeed/>",
    "    Payback Reference Thickness:      <ReferenceThickness/>",
    "",
    "  Materials",
    "    Insulation:                       <InsulationName/>",
    "    Jacket:                           <JacketName/>",
    "    Jacket Emittance:                 <JacketEmittance/>",
    "    Base Metal Emittance:             <BaseEmittance/>",
    "",
    "    Project Date: <Date/>          Report Date: <ReportDate/>",
    "",
    right("Page 2"),
    SEPARATOR,
]


def six_column_rows(labels, stems, label_width, align_right):
    rows = []
    for label, stem in zip(labels, stems):
        shown = len(label.replace("<TemperatureUnit/>", "\u00b0F"))
        pad = " " * max(0, label_width - shown)
        cell = pad + label if align_right else label + pad
        rows.append(cell + "".join("<%s%d/>" % (stem, k) for k in range(1, 7)))
    return rows


STEMS = ["Temperature", "Thickness", "HeatLoss", "SurfaceTemp", "Payback", "AnnualCost", "TotalSavings"]

ECONOMIC = HEADER + [
    "!" + centred("ECONOMIC THICKNESS OF INSULATION"),
    "",
] + surface_block() + [
    "  Material Price:      <PipeInstallationCost/> (pipe), <BoardInstallationCost/> (board)",
    "",
    "  At each process temperature, the thickness of lowest annual cost:",
    "",
] + six_column_rows(
    ["  Process Temp.", "  Econ. Thickness", "  Heat Loss", "  Surface Temp.", "  Payback", "  Annual Cost",
     "  Savings vs. Bare"], STEMS, 19, False) + [
    "",
    "  Heat loss, annual cost and savings per <LengthUnit/> of pipe, or per <AreaUnit/> of",
    "  flat surface. Savings are the annual cost of the bare surface less the",
    "  annual cost of the economic thickness.",
    "",
    right("Page <PageNumber/>"),
    SEPARATOR,
]

ENG_EDGES = [16, 24, 32, 41, 53, 63]
ECONOMIC_ENGINEER = HEADER + [
    "!" + centred("ECONOMIC THICKNESS OF INSULATION - ENGINEERING DATA"),
    "",
] + surface_block() + [
    "  Material Price:      <PipeInstallationCost/> (pipe), <BoardInstallationCost/> (board)",
    "  Operating Temp.:     <Temperature/>",
    "",
    columns(ENG_EDGES, ["Insulation", "Install.", "Annual", "Payback", "Heat", "Surface"]),
    columns(ENG_EDGES, ["Thickness", "Cost", "Cost", "", "Loss", "Temp."]).replace("Loss", "<HeatGain/>"),
    "<Units1/><Units2/><Units3/><Units4/><Units6/><Units7/>",
    "",
    "<TableData/>",
    "  The economic thickness is a <EconomicThickness/>,",
    "  saving <Savings/> against the bare surface.",
    "",
    right("Page <PageNumber/>"),
    SEPARATOR,
]

ENVIRONMENTAL = HEADER + [
    "!" + centred("ECONOMIC THICKNESS AND EMISSION REDUCTION"),
    "",
] + surface_block() + [
    "  Material Price:      <PipeInstallationCost/> $/lnft (pipe), <BoardInstallationCost/> $/sqft (board)",
    "",
    "  At each process temperature, the thickness of lowest annual cost:",
    "",
] + six_column_rows(
    ["Process Temp., <TemperatureUnit/>", "Thickness, in", "Heat Loss, Btu/hr", "Surface Temp., \u00b0F", "Payback, yr",
     "Annual Cost, $/yr", "Savings, $/yr"], STEMS, 18, True) + [
    "",
    "  Yearly emission reduction by the economic thickness:",
    "<PollutionData/>",
    "  Heat loss, annual cost and savings per foot of pipe, or per square foot of",
    "  flat surface; savings against the bare surface.",
    "",
    right("Page <PageNumber/>"),
    SEPARATOR,
]

ENV_EDGES = [16, 24, 32, 41, 54, 64, 74]
ENVIRONMENTAL_ENGINEER = HEADER + [
    "!" + centred("EMISSION REDUCTION - ENGINEERING DATA"),
    "",
] + surface_block() + [
    "  Material Price:      <PipeInstallationCost/> $/lnft (pipe), <BoardInstallationCost/> $/sqft (board)",
    "  Operating Temp.:     <Temperature/> <TemperatureUnit/>",
    "",
    columns(ENV_EDGES, ["Insulation", "Install.", "Annual", "Payback", "Savings", "Heat", "Surface"]),
    columns(ENV_EDGES, ["Thickness", "Cost", "Cost", "", "", "Flow", "Temp."]),
    columns(ENV_EDGES, ["in", "$", "$/yr", "yr", "$/yr", "Btu/hr", "\u00b0F"]),
    "",
    "<TableData/>",
    "  Costs and heat flows per foot of pipe, or per square foot of flat surface.",
    "  The economic thickness is a <EconomicThickness/> inches,",
    "  saving <Savings/> $/yr against the bare surface.",
    "",
    "<PollutionData/>",
    right("Page <PageNumber/>"),
    SEPARATOR,
]

DISCLAIMER = [
    "",
    "!" + centred("DISCLAIMER"),
    "",
    "  This report was prepared with Lagwell from the data entered by its user.",
    "  Its results are engineering estimates: heat flows and surface temperatures",
    "  by a one-dimensional steady-state heat transfer calculation, and economic",
    "  thicknesses by a life-cycle cost method. They depend on the conductivity",
    "  data of the insulation materials, the emittances of the surfaces, the",
    "  ambient and operating conditions, the fuel prices and the financial and",
    "  installed cost data given.",
    "",
    "  Installed costs, fuel prices and financial rates vary with the project,",
    "  the region and the time. Actual heat losses, costs, savings, paybacks and",
    "  emission reductions will differ from the values shown. Before a design",
    "  decision, the results should be checked by a qualified engineer against",
    "  the project's own specifications, the manufacturers' published data and",
    "  the applicable codes and standards.",
    "",
    "  The authors and distributors of Lagwell make no warranty, expressed or",
    "  implied, as to the accuracy, completeness or fitness for any purpose of",
    "  this report, and assume no liability for its use.",
    "",
    SEPARATOR,
]

TABLE = HEADER + [
    "!" + centred("INSULATION THICKNESS TABLE"),
    "",
    "  Item Description:         <ItemDescription/>",
    "  Calculation Type:         <CalculationType/>",
    "  Geometry:                 <Geometry/>",
    "  Bare Surface Emittance:   <BareSurfaceEmittance/>",
    "  Average Ambient Temp.:    <AverageAmbientTemp/>",
    "  Average Wind Speed:       <AverageWindSpeed/>",
    "  Relative Humidity:        <RelativeHumidity/>",
    "  Dew Point:                <DewPoint/>",
    "  Outer Jacket Material:    <OuterJacketMaterial/>",
    "  Outer Surface Emittance:  <OuterSurfaceEmittance/>",
    "  Max. Surface Temperature: <MaxSurfaceTemperature/>",
    "  Insulation Layers:<InsulationLayers/>",
    "",
    "  Insulation thickness that keeps the outer surface at or below the maximum",
    "  surface temperature, by size and process temperature:",
    "<Table/>",
    SEPARATOR,
]

SHORT = HEADER + [
    "!" + centred("<CalculationType/>"),
    "",
    "              Item Description: <ItemDescription/>",
    "                  System Units: <SystemUnits/>",
    "                      Geometry: <Geometry/>",
    "        Bare Surface Emittance: <BareSurfaceEmittance/>",
    "                     <PipeType/> Size: <PipeSize/>",
    "                  Process Temp: <ProcessTemp/>",
    "             Ave. Ambient Temp: <AverageAmbientTemp/>",
    "               Ave. Wind Speed: <AverageWindSpeed/>",
    "             <RelativeHumidityLabel/>: <RelativeHumidity/>",
    "                  <DewPointLabel/>: <DewPoint/>",
    "<CondensationControlThicknessLabel/>: <CondensationControlThickness/>",
    "                                <Efficiency/>",
    "                                <HoursPerYear/>",
    "         Outer Jacket Material: <OuterJacketMaterial/>",
    "       Outer Surface Emittance: <OuterSurfaceEmittance/>",
    "",
    "  <InsulationLayer1/>",
    "  <InsulationLayer2/>",
    "  <InsulationLayer3/>",
    "  <InsulationLayer4/>",
    "  <InsulationLayer5/>",
    "",
    "<UpperHeader/>",
    "<LowerHeader/><Data/>",
    SEPARATOR,
]

TEMPLATES = {
    "CoverTemplate.rtf": COVER,
    "GeneralEconomicTemplate.rtf": GENERAL,
    "EconomicTemplate.rtf": ECONOMIC,
    "EconomicEngineerTemplate.rtf": ECONOMIC_ENGINEER,
    "EnvironmentalTemplate.rtf": ENVIRONMENTAL,
    "EnvironmentalEngineerTemplate.rtf": ENVIRONMENTAL_ENGINEER,
    "DisclaimerTemplate.rtf": DISCLAIMER,
    "TableTemplate.rtf": TABLE,
    "ShortReportTemplate.rtf": SHORT,
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    for name, lines in TEMPLATES.items():
        for line in lines:
            text = line.lstrip("!")
            if "<" not in text and len(text) > 80:
                sys.exit("%s: line over 80 columns: %r" % (name, text))
        if lines[-1] != SEPARATOR:
            sys.exit("%s: the last page does not end with the separator" % name)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(rtf(lines).encode("ascii"))


if __name__ == "__main__":
    main()
