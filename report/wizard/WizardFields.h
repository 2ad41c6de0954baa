#pragma once
// The one table of the report wizard's fields and the user information
// page's: for each its control's object name, its job file element, its
// caption in both unit systems, its name in messages, its quantity and its
// member of ReportInputs. The wizard's Value() and SetValue(), its unit
// switch, the handlers that copy fields into the report and the job window
// code walk this table, so a field is added or mended in one row.

#include <span>
#include <string>
#include <string_view>

#include "job/JobFile.h"
#include "model/Quantities.h"
#include "report/ReportInputs.h"

namespace lagwell {

class ReportWizard;
struct UserInformationBoxes;

namespace platform {
class ComboBox;
class OptionButton;
class TextBox;
}  // namespace platform

namespace wizard {

enum class FieldKind {
    Text,    // a box whose text the report takes as it stands
    Date,    // the project date: read in the user's formats
    Number,  // a box read as a number of its quantity
    List,    // a list's position
    Option,  // an option button, with the partner the other value selects
};

// When a number box copies itself into the report.
enum class Copy {
    None,
    OnLeave,   // empties a box that holds no single-precision number
    OnChange,  // the same, on every change
    // On every change; empties a box that holds no number, and keeps the
    // report's value when the number cannot be converted.
    OnChangeKeep,
};

// How the unit switch converts a box.
enum class Switch {
    None,
    // A text that is no number, or beyond the single range, becomes 0.
    Lenient,
    // The same, with the value narrowed to single precision first (a
    // number beyond it refuses).
    LenientSingle,
    // Blank stays; anything else that is no number refuses; read in single
    // precision.
    Strict,
    // The same, read in double precision.
    StrictDouble,
};

struct Field {
    const char* Name;  // the control's object name
    job::Element Element;
    FieldKind Kind;
    int Label = -1;  // the caption's Label4 element; -1: none of its own
    const char* EnglishCaption = nullptr;
    const char* SICaption = nullptr;  // the English one when the same
    const char* DisplayName = nullptr;
    const units::Quantity* Quantity = nullptr;
    Copy Copies = Copy::None;
    Switch Converts = Switch::None;

    // The control: a member of the wizard, or of the user information page.
    platform::TextBox* ReportWizard::*Box = nullptr;
    platform::ComboBox* ReportWizard::*List = nullptr;
    platform::OptionButton* ReportWizard::*Option = nullptr;
    platform::OptionButton* ReportWizard::*Partner = nullptr;
    platform::TextBox* UserInformationBoxes::*UserBox = nullptr;

    // The member of the value.
    std::string ReportInputs::*Text = nullptr;
    ReportNumber ReportInputs::*Number = nullptr;
    ListChoice ReportInputs::*Choice = nullptr;
    bool ReportInputs::*Flag = nullptr;

    const char* Caption(bool si) const { return si && SICaption ? SICaption : EnglishCaption; }
    bool OnUserPage() const { return UserBox != nullptr; }
    // Whether the quantity depends on the fuel chosen on the fuel page.
    bool FuelValue() const { return Quantity == &units::FuelHeatingValue || Quantity == &units::FuelPrice; }
};

// In the order of the pages; the unit switch converts in this order and
// names the first box that stops it.
std::span<const Field> Fields();

// nullptr when no field has the element or the name.
const Field* FieldOf(job::Element element);
const Field* FieldNamed(std::string_view objectName);

// The field's text in the job file from the value: a box's text, a list's
// position, "True" or "False".
std::string JobText(const ReportInputs& value, const Field& field);
// The same, except that a number box holding no number gives the report's
// value in the units shown: a saved job never holds an empty number.
std::string SavedText(const ReportInputs& value, const Field& field, const CReport& report);
// Takes a job file's text into the value; a number's English value is read
// as the box's own handler would, in the value's unit system with the fuel
// the value has chosen.
void SetJobText(ReportInputs& value, const Field& field, const std::string& text);

// A number box's text read as the report takes it: a number, converted from
// the units shown; nothing when the text is no number or the conversion
// cannot hold it.
std::optional<float> EnglishValue(const Field& field, const std::string& text, bool si, int fuel);

// Copies one field of the value into the report (lists: nothing; their
// handlers do it).
void ApplyField(const ReportInputs& value, const Field& field, CReport& report);

}  // namespace wizard
}  // namespace lagwell
