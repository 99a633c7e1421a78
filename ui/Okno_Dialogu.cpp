#include "ui/Okno_Dialogu.h"
#include "ui/Dopasowanie_Ekranu.h"

Qt::WindowFlags Flagi_Dialogu()
{
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::CustomizeWindowHint;
}

void Ustal_Rozmiar(QDialog &okno)
{
    okno.adjustSize();
    const QSize rozmiar = okno.sizeHint().expandedTo(okno.minimumSizeHint());
    if (okno.minimumSize() != rozmiar || okno.maximumSize() != rozmiar)
        okno.setFixedSize(rozmiar);
}

void Wysrodkuj_Nad(QWidget &okno, const QWidget *glowne)
{
    if (glowne) {
        QRect ramka = okno.frameGeometry();
        ramka.moveCenter(glowne->frameGeometry().center());
        okno.move(ramka.topLeft());
    }
    // Over a main window near the screen's edge the dialog would stick out. (A main window
    // not on the screen has no place to respect.)
    if (!glowne || glowne->isVisible())
        Dopasowanie_Ekranu::Zmiesc_Na_Ekranie(okno);
}

int Pokaz_Modalnie(QDialog &okno, const std::function<void()> &runner)
{
    okno.setResult(QDialog::Rejected);
    if (!runner)
        return okno.exec();
    okno.show();
    runner();
    if (okno.isVisible())
        okno.reject();
    return okno.result();
}
