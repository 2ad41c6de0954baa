// The wizard's fields as a value, and its part of the unit switch: both walk
// the table of report/wizard/WizardFields.

#include <cfloat>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/FuelUnits.h"
#include "model/NumberText.h"
#include "model/UnitTexts.h"
#include "platform/KeptValue.h"
#include "report/wizard/ReportWizard.h"
#include "report/wizard/WizardFields.h"

namespace lagwell {

namespace {

constexpr int kPipeSurfaces = 26;

ListChoice ChoiceOf(const platform::ComboBox& list) {
    ListChoice choice;
    choice.Position = list.ListIndex();
    if (choice.Position >= 0) choice.ItemData = list.ItemData(choice.Position);
    choice.Text = list.Text();
    return choice;
}

void SetOption(platform::OptionButton* option, bool value) {
    if (option && option->Value() != value) option->SetValue(value);
}

// A cost page cell as its handler reads it: a single-precision number, the
// thickness from the units shown.
ReportNumber CostCell(const std::string& text, const units::Quantity& quantity, bool si) {
    double value = 0.0;
    if (!TryParseNumber(text, value) || std::fabs(value) > static_cast<double>(FLT_MAX)) return {text, std::nullopt};
    try {
        return {text, quantity.English(si, value)};
    } catch (const std::exception&) {
        return {text, std::nullopt};
    }
}

}  // namespace

void ReportWizard::ReadField(ReportInputs& v, const wizard::Field& f) const {
    if (f.OnUserPage()) {
        if (const platform::TextBox* box = mUserInformation.*f.UserBox) v.*f.Text = box->Text();
        return;
    }
    switch (f.Kind) {
    case wizard::FieldKind::Text:
    case wizard::FieldKind::Date:
        v.*f.Text = (this->*f.Box)->Text();
        break;
    case wizard::FieldKind::Number: {
        // A box that shows an entry of the other system converted gives the
        // entry's value in the units shown, unrounded.
        const platform::TextBox& box = *(this->*f.Box);
        const std::string text = f.Quantity ? platform::ValueText(box, *f.Quantity, v.ReportFuel.Position) : box.Text();
        v.*f.Number = {text, wizard::EnglishValue(f, text, v.SI, v.ReportFuel.Position)};
        break;
    }
    case wizard::FieldKind::List:
        v.*f.Choice = ChoiceOf(*(this->*f.List));
        break;
    case wizard::FieldKind::Option:
        v.*f.Flag = (this->*f.Option)->Value();
        break;
    }
}

// A box that still shows the text the page wrote gives its cell's own value.
ReportCostRow ReportWizard::CostRowValue(int row, bool si) const {
    auto kept = [](const platform::TextBox& box) -> std::optional<ReportNumber> {
        if (!box.Kept()) return std::nullopt;
        return CostCell(box.Kept()->Text, units::Number, false);
    };
    ReportCostRow r;
    const platform::TextBox& thickness = *txtThickness[row];
    if (auto value = kept(thickness)) {
        r.Thickness = {thickness.Text(), value->English};
    } else {
        r.Thickness = CostCell(thickness.Text(), units::Length, si);
        if (si && r.Thickness.English && mCostNominals)
            r.Thickness.English = NominalInches(*mCostNominals, checked::Single(ParseNumber(thickness.Text())));
    }
    const platform::TextBox& cost = *txtCost[row];
    if (auto value = kept(cost)) {
        r.Cost = {cost.Text(), value->English};
    } else {
        r.Cost = CostCell(cost.Text(), mCostSurfaceFlat ? units::PricePerArea : units::PricePerLength, si);
    }
    return r;
}

ReportInputs ReportWizard::Value(bool si) const {
    ReportInputs v;
    v.SI = si;
    // First: the fuel page's values are read in the fuel's units.
    v.ReportFuel = ChoiceOf(*cboReportFuels);
    for (const wizard::Field& f : wizard::Fields()) ReadField(v, f);
    for (int i = 0; i < kCostRows; ++i) v.CostRows[static_cast<size_t>(i)] = CostRowValue(i, si);
    v.Surfaces.All = optReportAllSurfaces->Value();
    for (int i = 0; i < kSurfaceCount; ++i)
        v.Surfaces.Checked[static_cast<size_t>(i)] = chkSurface[i]->Value() == platform::vbChecked;
    return v;
}

void ReportWizard::SetField(const ReportInputs& v, const wizard::Field& f) {
    if (f.OnUserPage()) {
        if (platform::TextBox* box = mUserInformation.*f.UserBox) box->SetText(v.*f.Text);
        return;
    }
    switch (f.Kind) {
    case wizard::FieldKind::Text:
    case wizard::FieldKind::Date:
        (this->*f.Box)->SetText(v.*f.Text);
        break;
    case wizard::FieldKind::Number:
        (this->*f.Box)->SetText((v.*f.Number).Text);
        break;
    case wizard::FieldKind::List:
        (this->*f.List)->SetListIndex((v.*f.Choice).Position);
        break;
    case wizard::FieldKind::Option: {
        const bool on = v.*f.Flag;
        if (f.Partner) {
            SetOption(on ? this->*f.Option : this->*f.Partner, true);
        } else {
            SetOption(this->*f.Option, on);
        }
        break;
    }
    }
}

void ReportWizard::SetValue(const ReportInputs& v) {
    for (int e = 0; e < job::kElementCount; ++e)
        if (const wizard::Field* f = wizard::FieldOf(static_cast<job::Element>(e))) SetField(v, *f);
    // A cost box that already shows its text keeps the cell value behind it.
    auto set = [](platform::TextBox& box, const std::string& text) {
        if (box.Text() != text) box.SetText(text);
    };
    for (int i = 0; i < kCostRows; ++i) {
        const ReportCostRow& row = v.CostRows[static_cast<size_t>(i)];
        set(*txtThickness[i], row.Thickness.Text);
        set(*txtCost[i], row.Cost.Text);
    }
    for (int i = 0; i < kSurfaceCount; ++i)
        chkSurface[i]->SetValue(v.Surfaces.Checked[static_cast<size_t>(i)] ? platform::vbChecked
                                                                           : platform::vbUnchecked);
}

void ReportWizard::WriteFuelCaptions(const CFuel* fuel, int position, bool si) {
    static constexpr const char* kPriceSI[] = {
        "First Year Cost ($/Mm^3):", "First Year Cost ($/l):", "First Year Cost ($/l):", "First Year Cost ($/tonne):",
        "First Year Cost ($/kwh):"};
    static constexpr const char* kHeatingValueSI[] = {
        "Heating Value (J/m^3):", "Heating Value (J/l):", "Heating Value (J/l):", "Heating Value (J/tonne):",
        "Heating Value (J/kwh):"};
    const int price = wizard::FieldOf(job::ReportFuelCost)->Label;
    const int heatingValue = wizard::FieldOf(job::ReportHeatingValue)->Label;
    if (fuel && (!si || !HasSIFuelUnits(position))) {
        Label4[price]->SetCaption("First Year Cost (" + fuel->CostUnits + "):");
        Label4[heatingValue]->SetCaption("Heating Value (" + fuel->BTUUnits + "):");
    }
    if (si && HasSIFuelUnits(position)) {
        Label4[price]->SetCaption(kPriceSI[position]);
        Label4[heatingValue]->SetCaption(kHeatingValueSI[position]);
    }
}

void ReportWizard::WriteUnitCaptions(const CApplication& app, bool si) {
    for (const wizard::Field& f : wizard::Fields())
        if (f.Label >= 0 && f.SICaption) Label4[f.Label]->SetCaption(f.Caption(si));

    // The English captions name the units of the fuel selected, the one whose
    // values the boxes hold. A list without a selection keeps its captions.
    const int reportFuel = cboReportFuels->ListIndex();
    if (si) {
        WriteFuelCaptions(nullptr, reportFuel, true);
    } else if (reportFuel >= 0) {
        WriteFuelCaptions(app.Fuels->Item(cboReportFuels->ItemData(reportFuel)).get(), reportFuel, false);
    }

    // A library short of sizes (a configuration that failed to load) leaves
    // the boxes of the missing ones as they are.
    const Collection<CPipe>& pipes = *app.Pipes;
    for (int i = 0; i < kPipeSurfaces && i < pipes.Count(); ++i) {
        const CPipe& pipe = *pipes.Item(i + 1);
        chkSurface[i]->SetCaption(si ? NumberText(pipe.USMetric) + " mm" : NumberText(pipe.USNPS) + "\"");
    }
}

void ReportWizard::ConvertUnitValues(bool si, bool write, bool keptOnly) {
    using units::Converter;
    const int reportFuel = cboReportFuels->ListIndex();
    for (const wizard::Field& f : wizard::Fields()) {
        if (f.Converts == wizard::Switch::None) continue;
        if (f.FuelValue() && !HasSIFuelUnits(reportFuel)) continue;
        // Electricity is priced per kWh in both systems.
        if (f.Quantity == &units::FuelPrice && reportFuel == fpElectricity) continue;
        const units::Quantity& q = *f.Quantity;
        const int fuel = f.FuelValue() ? reportFuel : -1;
        Converter converter;
        switch (f.Converts) {
        case wizard::Switch::None:
        case wizard::Switch::Lenient:
            converter = units::Through(q, si);
            break;
        case wizard::Switch::LenientSingle:
            converter = [&q, si](const std::string& text) {
                double value = 0.0;
                if (!TryParseNumber(text, value)) return q.Text(si, 0.0);
                return q.Text(si, q.Switched(si, checked::Single(value)));
            };
            break;
        case wizard::Switch::Strict:
            converter =
                units::PlainSingle([&q, si, fuel](float value) { return q.Text(si, q.Switched(si, value, fuel)); });
            break;
        case wizard::Switch::StrictDouble:
            converter = [&q, si](const std::string& text) {
                const std::optional<double> value = units::PlainNumber(text);
                return value ? q.Text(si, q.Switched(si, *value)) : text;
            };
            break;
        }
        // A box shows the value converted in place of the entry and keeps
        // the entry, so switching back writes the entry itself.
        try {
            platform::SwitchBox(*(this->*f.Box), si, write, keptOnly, converter);
        } catch (const std::exception&) {
            if (write) throw;
            // A number the conversion cannot hold refuses the switch as well.
            throw units::Refusal(f.DisplayName);
        }
    }
}

}  // namespace lagwell
