#pragma once
#include <QRect>
#include <QSize>

class QWidget;

// Windows on small screens: an installer's laptop often has 1366 x 768 and high-DPI
// scaling shrinks the area further. A window must keep its title, menu and status bar
// on the screen it is shown on.
namespace Dopasowanie_Ekranu {

// The part of the window's screen that windows may use (without the desktop's panels).
QRect Dostepny_Obszar(const QWidget &okno);

// What the window manager's frame adds to the window: measured once the window is
// framed, before that a title bar's height and thin borders.
QSize Ramka(const QWidget &okno);

// The largest size the window itself (without the frame) may take on its screen.
QSize Miejsce_Okna(const QWidget &okno);

// Moves the window so that its frame lies inside the available area, its top-left
// corner first when it cannot lie inside whole.
void Zmiesc_Na_Ekranie(QWidget &okno);

// Centres the frame in the available area, then as Zmiesc_Na_Ekranie.
void Wysrodkuj_Na_Ekranie(QWidget &okno);

} // namespace Dopasowanie_Ekranu
