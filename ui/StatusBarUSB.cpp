/*
 * Paints a two-field status bar and exposes the painted parts to screen readers. The first field
 * holds the connection text and a coloured lamp, the second the version text. Each part has an
 * invisible, mouse-transparent child widget placed over it in resizeEvent. A process-wide
 * accessibility factory, installed once, answers only for these children and reads their name and
 * value through lambdas bound to the bar's current strings. The Maluj_ setters store a value,
 * repaint only on change, and raise accessibility events only while an assistive tool is active.
 */
#include "ui/StatusBarUSB.h"
#include "lang/Teksty_WJ.h"
#include <QSet>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOption>
#include <functional>

namespace {
// Fill painted behind each text, only as wide as the text itself.
const QColor Tlo_Tekstow(206, 221, 230);
// Name of the lamp for screen readers.
constexpr int Tekst_Lampy = 1102;

// A painted part of the status bar, as a screen reader sees it.
class Pole_Paska : public QWidget
{
public:
    Pole_Paska(QAccessible::Role rola, std::function<QString()> nazwa, std::function<QString()> wartosc,
               QWidget *parent)
        : QWidget(parent), rola(rola), nazwa(std::move(nazwa)), wartosc(std::move(wartosc))
    {
        // Clicks pass through to the status bar below; the field exists only for screen readers.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Registered on construction and removed in the destructor, so the factory never accepts a
        // destroyed field.
        Pola().insert(this);
    }
    ~Pole_Paska() override { Pola().remove(this); }

    // The fields alive, known by address: the accessibility factory is asked about every
    // object, the web view's half-built scene items too, which must not be touched.
    static QSet<const QObject *> &Pola()
    {
        static QSet<const QObject *> pola;
        return pola;
    }
    const QAccessible::Role rola;
    const std::function<QString()> nazwa;
    const std::function<QString()> wartosc;
};

class Dostepne_Pole : public QAccessibleWidget
{
public:
    // The role comes from the field. Name and value are read at each query, so they follow the
    // latest painted text.
    explicit Dostepne_Pole(Pole_Paska *pole) : QAccessibleWidget(pole, pole->rola), m_pole(pole) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return m_pole->nazwa();
        // Value and Description both give the lamp's state. The two text fields have no wartosc
        // function and answer with an empty string.
        if (t == QAccessible::Value || t == QAccessible::Description)
            return m_pole->wartosc ? m_pole->wartosc() : QString();
        return QAccessibleWidget::text(t);
    }

private:
    Pole_Paska *m_pole;
};

// Membership is checked on the raw pointer before any cast, so objects that are not fields are
// never touched. Returning null leaves them to the other factories and the default handling.
QAccessibleInterface *Fabryka_Pol(const QString &, QObject *object)
{
    if (!Pole_Paska::Pola().contains(object))
        return nullptr;
    // Cast in two steps because the set holds QObject pointers and Pole_Paska derives from
    // QWidget.
    return new Dostepne_Pole(static_cast<Pole_Paska *>(static_cast<QWidget *>(object)));
}
} // namespace

StatusBarUSB::StatusBarUSB(QWidget *parent) : QWidget(parent)
{
    QFont f = font();
    f.setPointSize(7);
    setFont(f);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A function-local static, so the factory is installed once per process however many bars are
    // built.
    static const bool fabryka = (QAccessible::installFactory(Fabryka_Pol), true);
    Q_UNUSED(fabryka);
    // The text fields have no value function. Names are trimmed so that padding blanks are not
    // read aloud.
    m_poleTekstu = new Pole_Paska(QAccessible::StaticText, [this] { return m_polaczenie.trimmed(); }, {}, this);
    m_poleLampy = new Pole_Paska(QAccessible::Indicator, [] { return WJ(Tekst_Lampy); }, [this] { return m_stanLampy; },
                                 this);
    m_poleWersji = new Pole_Paska(QAccessible::StaticText, [this] { return m_wersja.trimmed(); }, {}, this);
    m_poleTekstu->setObjectName(QStringLiteral("StatusBar_Tekst_Polaczenia"));
    m_poleLampy->setObjectName(QStringLiteral("StatusBar_Lampa"));
    m_poleWersji->setObjectName(QStringLiteral("StatusBar_Tekst_Wersji"));
}

QRect StatusBarUSB::Miejsce_Lampy() const
{
    // A 12x10 box ending 6 pixels before the first field's right edge, vertically centred. With a
    // height of 20 it spans x 282..293 and y 5..14.
    return {Szerokosc_Pola_1 - 18, height() / 2 - 5, 12, 10};
}

void StatusBarUSB::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The text field covers the first field up to the lamp, the lamp field covers the lamp's box,
    // and the version field covers the rest. qMax keeps that width from going negative on a bar
    // narrower than 300 pixels.
    m_poleTekstu->setGeometry(0, 0, Miejsce_Lampy().left(), height());
    m_poleLampy->setGeometry(Miejsce_Lampy());
    m_poleWersji->setGeometry(Szerokosc_Pola_1, 0, qMax(0, width() - Szerokosc_Pola_1), height());
}

void StatusBarUSB::Zglos_Zmiane(QWidget *pole)
{
    // No assistive tool is listening, so no events are built or sent.
    if (!QAccessible::isActive())
        return;
    // NameChanged covers the texts, and DescriptionChanged covers the lamp's state, which
    // Dostepne_Pole returns as Description. Both events are sent for every field.
    QAccessibleEvent nazwa(pole, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nazwa);
    QAccessibleEvent stan(pole, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&stan);
}

QSize StatusBarUSB::sizeHint() const
{
    // The width of both fields; the height of one text line plus 8 pixels for the frame and
    // padding.
    return {Szerokosc_Pola_1 + Szerokosc_Pola_2, fontMetrics().height() + 8};
}

void StatusBarUSB::Maluj_Lampe(const QColor &lampa, const QString &stan)
{
    // Ten ticks a second mostly repeat what is shown: only a change is painted.
    if (m_lampa == lampa && m_stanLampy == stan)
        return;
    m_lampa = lampa;
    m_stanLampy = stan;
    Zglos_Zmiane(m_poleLampy);
    update();
}

void StatusBarUSB::Maluj_Tekst_Polaczenia(const QString &text)
{
    if (m_polaczenie == text)
        return;
    m_polaczenie = text;
    Zglos_Zmiane(m_poleTekstu);
    update();
}

void StatusBarUSB::Maluj_Tekst_Wersji(const QString &text)
{
    if (m_wersja == text)
        return;
    m_wersja = text;
    Zglos_Zmiane(m_poleWersji);
    update();
}

void StatusBarUSB::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int h = height();
    const QRect pole1(0, 0, Szerokosc_Pola_1, h);
    const QRect pole2(Szerokosc_Pola_1, 0, width() - Szerokosc_Pola_1, h);

    // Sunken field frames, as a classic status bar draws them.
    p.fillRect(rect(), palette().window());
    // Each field is inset by 1 pixel at the top-left and 2 at the bottom-right. Dark top and left
    // edges with light bottom and right edges give the sunken look.
    for (const QRect &r : {pole1.adjusted(1, 1, -2, -2), pole2.adjusted(1, 1, -2, -2)}) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

    const QFontMetrics fm(font());
    // One vertical offset centres a text line in both fields.
    const int y = (h - fm.height()) / 2;
    if (!m_polaczenie.isEmpty()) {
        const QRect t(4, y, fm.horizontalAdvance(m_polaczenie), fm.height());
        p.fillRect(t, Tlo_Tekstow);
        p.setPen(Qt::black);
        p.drawText(t, Qt::AlignLeft | Qt::AlignVCenter, m_polaczenie);
    }
    // A default-constructed QColor is invalid, so no lamp is drawn until Maluj_Lampe passes a
    // valid colour.
    if (m_lampa.isValid()) {
        const QRect lampa = Miejsce_Lampy();
        p.fillRect(lampa, m_lampa);
        p.setPen(Qt::darkGray);
        // Shrunk by one pixel so the 1-pixel outline falls inside the filled box.
        p.drawRect(lampa.adjusted(0, 0, -1, -1));
    }
    if (!m_wersja.isEmpty()) {
        const QRect t(Szerokosc_Pola_1 + 4, y, fm.horizontalAdvance(m_wersja), fm.height());
        p.fillRect(t, Tlo_Tekstow);
        p.setPen(Qt::black);
        p.drawText(t, Qt::AlignLeft | Qt::AlignVCenter, m_wersja);
    }
}
