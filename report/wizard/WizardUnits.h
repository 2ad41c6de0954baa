#pragma once
// The wizard's part of the switch between English and SI units: its unit
// captions and the surface page's pipe sizes, and the conversion of the
// values its boxes hold. The main window's unit switch calls both.

namespace lagwell {

class CApplication;
class ReportWizard;

namespace wizard {

// Every unit caption of the wizard for the unit system, and the captions of
// the 26 pipe surfaces of the surface page (from start-up on, not only after
// a switch).
void WriteUnitCaptions(ReportWizard& wizard, const CApplication& app, bool si);

// Converts the values of the wizard's boxes into `si`'s system; with write
// false it only reads them. A box that holds something other than a number
// (an empty box is fine) throws std::invalid_argument with the field's name
// as its page names it, before anything is written.
void ConvertUnitValues(ReportWizard& wizard, bool si, bool write);

}  // namespace wizard
}  // namespace lagwell
