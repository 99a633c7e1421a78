/*
 * Builds a white, frameless, always-on-top splash window holding three language pictures stacked
 * in one place. The window is sized to one picture plus a one-pixel border and centred on the
 * primary screen. FormCreate then lets Wybierz_Obraz choose among the pictures by Nr_Jezyka.
 */
#include "ui/Unit_Splash.h"
#include "lang/Teksty_WJ.h"
#include "ui/Obrazy.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int Ramka = 1;
}

TForm_Splash::TForm_Splash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form_Splash"));
    setWindowTitle(Tytul_Programu);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(Ramka);
    Image2 = new Obraz_SVG(Rodzaj_Obrazu::Splash, Jezyk_Obrazu::Angielski, this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image1 = new Obraz_SVG(Rodzaj_Obrazu::Splash, Jezyk_Obrazu::Polski, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image3 = new Obraz_SVG(Rodzaj_Obrazu::Splash, Jezyk_Obrazu::Niemiecki, this);
    Image3->setObjectName(QStringLiteral("Image3"));
    for (QWidget *w : {static_cast<QWidget *>(Image2), static_cast<QWidget *>(Image1), static_cast<QWidget *>(Image3)})
        w->move(Ramka, Ramka);
    // The size comes from the Polish picture alone, so all three are taken to be the same size.
    // Each picture sits one border width inside the frame, which is lowered beneath them.
    setFixedSize(Image1->width() + 2 * Ramka, Image1->height() + 2 * Ramka);
    Shape1->setGeometry(rect());
    Shape1->lower();
    // With no primary screen the window keeps its default position.
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    FormCreate();
}

void TForm_Splash::FormCreate()
{
    Wybierz_Obraz(Nr_Jezyka, Image1, Image2, Image3);
}
