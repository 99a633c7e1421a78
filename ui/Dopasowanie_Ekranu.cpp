#include "ui/Dopasowanie_Ekranu.h"
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace Dopasowanie_Ekranu {

QRect Dostepny_Obszar(const QWidget &okno)
{
    QScreen *s = okno.screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1366, 768);
}

QSize Ramka(const QWidget &okno)
{
    auto zmierzona = [](const QWidget &w) {
        return w.isVisible() ? w.frameGeometry().size() - w.geometry().size() : QSize();
    };
    QSize d = zmierzona(okno);
    // A dialog not shown yet gets the frame its main window has.
    if (d.isEmpty() && okno.parentWidget())
        d = zmierzona(*okno.parentWidget()->window());
    if (d.width() > 0 || d.height() > 0)
        return d;
    // Not framed yet (or no window manager): assume a title bar and thin borders, so
    // that the frame the window manager adds later still fits.
    const int tytul = okno.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &okno);
    return {8, tytul + 8};
}

QSize Miejsce_Okna(const QWidget &okno)
{
    return Dostepny_Obszar(okno).size() - Ramka(okno);
}

namespace {
void Umiesc(QWidget &okno, QRect ramka)
{
    const QRect obszar = Dostepny_Obszar(okno);
    if (ramka.right() > obszar.right())
        ramka.moveRight(obszar.right());
    if (ramka.bottom() > obszar.bottom())
        ramka.moveBottom(obszar.bottom());
    if (ramka.left() < obszar.left())
        ramka.moveLeft(obszar.left());
    if (ramka.top() < obszar.top())
        ramka.moveTop(obszar.top());
    if (ramka.topLeft() != okno.frameGeometry().topLeft())
        okno.move(ramka.topLeft());
}

QRect Ramka_Okna(const QWidget &okno)
{
    QRect r = okno.frameGeometry();
    if (r.size() == okno.size())
        r.setSize(okno.size() + Ramka(okno));
    return r;
}
} // namespace

void Zmiesc_Na_Ekranie(QWidget &okno)
{
    Umiesc(okno, Ramka_Okna(okno));
}

void Wysrodkuj_Na_Ekranie(QWidget &okno)
{
    QRect r = Ramka_Okna(okno);
    r.moveCenter(Dostepny_Obszar(okno).center());
    Umiesc(okno, r);
}

} // namespace Dopasowanie_Ekranu
