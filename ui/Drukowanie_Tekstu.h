#pragma once
#include <QStringList>
#include <functional>

class QPrinter;
class QTextEdit;
class QWidget;

// Prints lines of plain text as one job with an empty title, after the print dialog
// (pages 1 to 1). The text goes through the hidden rich-text field, which is empty
// again afterwards. False when the user cancelled the dialog: nothing is printed.
bool Drukuj_Linie(QWidget *okno, QTextEdit *RichEdit1, const QStringList &linie);

// The print dialog, pages 1 to 1; false for Cancel. Every print of the program goes
// through here, so one answerer serves the tests of all of them.
bool Pokaz_Dialog_Drukowania(QWidget *okno, QPrinter &printer);

// Answers the print dialog instead of showing it: true for Print (the answerer may set
// the printer up, e.g. to a PDF file), false for Cancel.
using PrintDialogAnswerer = std::function<bool(QPrinter &)>;
void setPrintDialogAnswerer(PrintDialogAnswerer answerer);
