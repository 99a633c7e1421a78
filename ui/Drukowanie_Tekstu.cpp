/*
 * Prints plain-text lines after a print dialog that tests can answer instead: Drukuj_Linie asks
 * Pokaz_Dialog_Drukowania, which uses the answerer stored by setPrintDialogAnswerer when one is
 * set and shows a QPrintDialog otherwise.
 */
#include "ui/Drukowanie_Tekstu.h"
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

namespace {
PrintDialogAnswerer g_answerer;

} // namespace

bool Pokaz_Dialog_Drukowania(QWidget *okno, QPrinter &printer)
{
    // An empty std::function, whether the default or one set back to empty, falls through to the
    // real dialog.
    if (g_answerer)
        return g_answerer(printer);
    QPrintDialog dialog(&printer, okno);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

void setPrintDialogAnswerer(PrintDialogAnswerer answerer)
{
    g_answerer = std::move(answerer);
}

bool Drukuj_Linie(QWidget *okno, QTextEdit *RichEdit1, const QStringList &linie)
{
    QPrinter printer;
    printer.setFromTo(1, 1);
    if (!Pokaz_Dialog_Drukowania(okno, printer))
        return false;
    printer.setDocName(QString());
    RichEdit1->setPlainText(linie.join(QLatin1Char('\n')));
    RichEdit1->print(&printer);
    RichEdit1->clear();
    return true;
}
