/*
 * Builds the frameless About dialog: three language pictures stacked in one panel, plus three link
 * labels and an OK box at fixed pixel positions over the picture. The panel and the dialog both
 * take Image1's size. Wybierz_Obraz, run before each opening, picks the language's picture through
 * the shared helper and fills in the support link's text, which the constructor leaves empty. The
 * OK box reacts both through Label1's signals and through the event filter on its frame, so a
 * click on either closes the dialog, and hover over either highlights it.
 */
#include "ui/UAbout.h"
#include "lang/Teksty_WJ.h"
#include "model/Adresy_Producenta.h"
#include "ui/Etykieta_Linku.h"
#include "ui/Obrazy.h"
#include "ui/Otworz_Adres.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// Hover colour for both the links and the OK box.
const QColor Kolor_Wskazany(180, 220, 70);
const QColor Kolor_Linku(128, 128, 128);

// The links and the OK box lie over the picture's free space at the bottom left.
constexpr int Lewa = 24;
// Link rows start at y 222, one every 22 pixels: row 0 at 222, row 1 at 244, row 2 at 266. The OK
// box sits below them at y 292.
constexpr int Gora_Linkow = 222;
constexpr int Odstep_Linkow = 22;
const QRect Miejsce_OK(Lewa, 292, 64, 26);

// The system's scroll-bar colour.
QColor Kolor_Paska(const QWidget *w)
{
    // Read from the palette at each call, so it follows the palette at the moment of hover or
    // leave.
    return w->palette().color(QPalette::Mid);
}
} // namespace

// Frameless, so the picture fills the whole window.
TAbout::TAbout(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(Tytul_Programu);
    setModal(true);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    v->addWidget(Panel1);

    Image2 = new Obraz_SVG(Rodzaj_Obrazu::About, Jezyk_Obrazu::Angielski, Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = new Obraz_SVG(Rodzaj_Obrazu::About, Jezyk_Obrazu::Niemiecki, Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image1 = new Obraz_SVG(Rodzaj_Obrazu::About, Jezyk_Obrazu::Polski, Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Panel1->setFixedSize(Image1->size());

    // Places a link on its row in the grey link colour and switches it to the hover colour on
    // enter and back on leave. adjustSize fits the label to its current text, so a text set later
    // needs adjustSize again, as Wybierz_Obraz does.
    auto link = [this](const char *nazwa, const QString &tekst, int wiersz, void (TAbout::*akcja)()) {
        auto *l = new Etykieta_Linku(tekst, Panel1);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->Styl_Linku(Kolor_Linku);
        l->move(Lewa, Gora_Linkow + wiersz * Odstep_Linkow);
        l->adjustSize();
        connect(l, &Etykieta_Linku::clicked, this, akcja);
        connect(l, &Etykieta_Linku::entered, l, [l] { l->Kolor_Tekstu(Kolor_Wskazany); });
        connect(l, &Etykieta_Linku::left, l, [l] { l->Kolor_Tekstu(Kolor_Linku); });
        return l;
    };
    Label6 = link("Label6", Adresy_Producenta::Strona_WWW(), 0, &TAbout::Label6Click);
    // Left empty here because its text depends on the language slot.
    Label_wsparcie = link("Label_wsparcie", QString(), 1, &TAbout::Label_wsparcieClick);
    Label3 = link("Label3", Adresy_Producenta::Adres_Poczty(), 2, &TAbout::Label3Click);

    GroupBox1 = new QFrame(Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setAccessibleName(QStringLiteral("OK"));
    GroupBox1->setGeometry(Miejsce_OK);
    GroupBox1->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The frame paints its palette's Window colour, which Kolor_Pola_OK changes on hover.
    GroupBox1->setAutoFillBackground(true);
    GroupBox1->setCursor(Qt::PointingHandCursor);
    // The filter catches hover and clicks on the frame itself; the label inside has its own
    // signals.
    GroupBox1->installEventFilter(this);
    Label1 = new Etykieta_Linku(QStringLiteral("OK"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    // Text in the palette's Base colour over the scroll-bar-coloured fill.
    Label1->Kolor_Tekstu(palette().color(QPalette::Base));
    auto *ok = new QVBoxLayout(GroupBox1);
    ok->setContentsMargins(0, 0, 0, 0);
    ok->addWidget(Label1);
    connect(Label1, &Etykieta_Linku::clicked, this, &TAbout::Button1Click);
    connect(Label1, &Etykieta_Linku::entered, this, [this] { Kolor_Pola_OK(Kolor_Wskazany); });
    connect(Label1, &Etykieta_Linku::left, this, [this] { Kolor_Pola_OK(Kolor_Paska(this)); });
    Kolor_Pola_OK(Kolor_Paska(this));
    setFixedSize(Panel1->size());
}

void TAbout::Kolor_Pola_OK(const QColor &kolor)
{
    QPalette pal = GroupBox1->palette();
    pal.setColor(QPalette::Window, kolor);
    GroupBox1->setPalette(pal);
}

bool TAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GroupBox1) {
        switch (event->type()) {
        case QEvent::Enter: Kolor_Pola_OK(Kolor_Wskazany); break;
        case QEvent::Leave: Kolor_Pola_OK(Kolor_Paska(this)); break;
        case QEvent::MouseButtonRelease:
            // Only a left-button release closes the dialog; where the press happened is not
            // checked.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                Button1Click();
            break;
        default: break;
        }
    }
    // Events are always passed on, never consumed here.
    return QDialog::eventFilter(watched, event);
}

void TAbout::Wybierz_Obraz()
{
    ::Wybierz_Obraz(Nr_Jezyka, Image1, Image2, Image3);
    // The support label names the site it opens.
    Label_wsparcie->setText(Adresy_Producenta::Strona_Wsparcia(Nr_Jezyka).host());
    // Refits the label to the host name just set.
    Label_wsparcie->adjustSize();
}

void TAbout::Label6Click()
{
    Otworz_Adres(Adresy_Producenta::Strona_Domowa());
}

void TAbout::Label_wsparcieClick()
{
    Otworz_Adres(Adresy_Producenta::Strona_Wsparcia(Nr_Jezyka));
}

void TAbout::Label3Click()
{
    Otworz_Adres(Adresy_Producenta::Nowa_Wiadomosc(Nr_Jezyka));
}

void TAbout::Button1Click()
{
    accept();
}
