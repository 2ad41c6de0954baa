#pragma once
// Printing sheets of text as one job through the print dialog: each document
// on a sheet of its own, inside the report page's margins, never wrapped, and
// drawn smaller only when it would not fit the sheet otherwise. Nothing but
// the documents' own text is printed.

#include <vector>

class QPrinter;
class QTextDocument;

namespace lagwell::platform {

// The factor (at most 1) by which the sheet is drawn so that its widest line
// and all its lines fit the printer's page inside its margins.
double SheetScale(const QTextDocument& sheet, QPrinter& printer);

// Asks the print dialog, then prints the sheets it chose (all of them or a
// range, in as many copies as asked). False when the user cancelled; throws
// 482 with the reason when printing fails. Without sheets nothing is asked.
bool PrintSheets(const std::vector<const QTextDocument*>& sheets);

}  // namespace lagwell::platform
