/*
 * Builds the splash and About pictures from SVG templates held in Qt resources. Each template's
 * placeholders are filled with the producer's details and one language's texts, and the result is
 * rendered. The shared logo and panel drawings are then painted over frames that the template
 * marks by element id. Those stamp renderers are parsed once and cached for the program's life,
 * while each picture's own renderer belongs to its widget. Ikona_Programu renders the same logo
 * stamp at several sizes.
 */
#include "ui/Obrazy.h"
#include "model/Adresy_Producenta.h"

#include <QFile>
#include <QPixmap>
#include <QPainter>
#include <QSvgRenderer>
#include <map>

static void Wczytaj_Zasoby_Obrazow()
{
    // The resources live in a static library: register them before the first use.
    Q_INIT_RESOURCE(Obrazy);
}

namespace {

struct Teksty_Obrazu {
    const char *opis;
    const char *slogan;
    const char *kraj;
    const char *telefon;
};

// Index: Jezyk_Obrazu.
const Teksty_Obrazu Teksty[] = {
    {"Konfiguracja central domofonowych przez kabel USB", "Domofony, które po prostu działają", "Polska", "tel."},
    {"Configuring intercom central units over a USB cable", "Intercoms that simply work", "Poland", "phone"},
    {"Konfiguration von Sprechanlagen-Zentralen über USB-Kabel", "Sprechanlagen, die einfach funktionieren",
     "Polen", "Tel."},
};

QByteArray Zasob(const QString &nazwa)
{
    Wczytaj_Zasoby_Obrazow();
    QFile f(QStringLiteral(":/obrazy/") + nazwa);
    // A missing or unreadable resource yields an empty byte array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The drawings shared by every picture, parsed once.
QSvgRenderer &Stempel(const QString &nazwa)
{
    // The cache is keyed by file name. operator[] inserts an empty pointer for a new name, which
    // the next check fills, so each file is read and parsed once.
    static std::map<QString, std::unique_ptr<QSvgRenderer>> stemple;
    auto &r = stemple[nazwa];
    if (!r)
        r = std::make_unique<QSvgRenderer>(Zasob(nazwa));
    return *r;
}

QByteArray Szablon(Rodzaj_Obrazu rodzaj, Jezyk_Obrazu jezyk)
{
    // The language indexes the text table directly, so the enum's order must match the table's
    // rows: Polski, Angielski, Niemiecki.
    const Teksty_Obrazu &t = Teksty[static_cast<int>(jezyk)];
    QString svg = QString::fromUtf8(
        Zasob(rodzaj == Rodzaj_Obrazu::Splash ? QStringLiteral("splash.svg") : QStringLiteral("about.svg")));
    const std::pair<const char *, QString> pola[] = {
        {"%WWW%", Adresy_Producenta::Strona_WWW()},
        {"%OPIS%", QString::fromUtf8(t.opis)},
        {"%SLOGAN%", QString::fromUtf8(t.slogan)},
        {"%ADRES%", Adresy_Producenta::Adres_Pocztowy()},
        {"%KRAJ%", QString::fromUtf8(t.kraj)},
        {"%TEL%", QString::fromUtf8(t.telefon) + QLatin1Char(' ') + Adresy_Producenta::Telefon()},
    };
    // Each placeholder is replaced wherever it appears. The values are HTML-escaped so that
    // characters such as "&" or "<" in an address keep the SVG well formed.
    for (const auto &[pole, tekst] : pola)
        svg.replace(QLatin1String(pole), tekst.toHtmlEscaped());
    return svg.toUtf8();
}

} // namespace

Obraz_SVG::Obraz_SVG(Rodzaj_Obrazu rodzaj, Jezyk_Obrazu jezyk, QWidget *parent)
    : QWidget(parent), m_jezyk(jezyk), m_obraz(std::make_unique<QSvgRenderer>(Szablon(rodzaj, jezyk)))
{
    // The widget takes the SVG's default size and keeps it, so a layout cannot stretch the
    // picture.
    setFixedSize(m_obraz->defaultSize());
    // Declares that the widget paints every pixel itself, so Qt does not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Obraz_SVG::~Obraz_SVG() = default;

void Obraz_SVG::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_obraz->render(&p, QRectF(rect()));
    // The stamps go where the picture keeps a frame of their id.
    const QRectF widok = m_obraz->viewBoxF();
    // The scale factors map view-box units to widget pixels. For example, a box 600 units wide
    // shown at 300 pixels gives sx = 0.5, so a frame at x 100 in a box starting at 0 lands at
    // pixel 50.
    const qreal sx = width() / widok.width();
    const qreal sy = height() / widok.height();
    const std::pair<const char *, const char *> stemple[] = {
        {"logo", "vezo.svg"}, {"panel", "panel.svg"}, {"panel2", "panel.svg"}};
    for (const auto &[id, plik] : stemple) {
        const QString element = QString::fromLatin1(id);
        // A template without a given frame simply gets no such stamp. "panel" and "panel2" both
        // draw the same panel drawing.
        if (!m_obraz->elementExists(element))
            continue;
        const QRectF b = m_obraz->boundsOnElement(element);
        Stempel(QString::fromLatin1(plik))
            .render(&p, QRectF((b.x() - widok.x()) * sx, (b.y() - widok.y()) * sy, b.width() * sx, b.height() * sy));
    }
}

void Wybierz_Obraz(int slot, QWidget *Image1, QWidget *Image2, QWidget *Image3)
{
    QWidget *obrazy[] = {Image1, Image2, Image3};
    // An out-of-range slot returns before any visibility changes; otherwise exactly one of the
    // three pictures is left visible.
    if (slot < 0 || slot > 2)
        return;
    for (int i = 0; i < 3; ++i)
        obrazy[i]->setVisible(i == slot);
}

QIcon Ikona_Programu()
{
    QIcon ikona;
    // Each size is drawn from the vector logo instead of being scaled from one bitmap. The
    // transparent fill leaves the area around the logo clear.
    for (int bok : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(bok, bok);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        Stempel(QStringLiteral("vezo.svg")).render(&p, QRectF(0, 0, bok, bok));
        p.end();
        ikona.addPixmap(pm);
    }
    return ikona;
}
