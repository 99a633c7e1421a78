/*
 * Builds the shared body of the text windows: a bold heading, two read-only plain-text fields
 * stacked in one grid cell, an extra layout for subclasses, and the OK and print buttons. The
 * constructor fills both fields from the given lines and hides neither of them. Printing picks a
 * field by Nr_Jezyka and hands its lines, together with the hidden rich-text field, to
 * Drukuj_Linie.
 */
#include "ui/Okno_Tekstu.h"
#include "lang/Teksty_WJ.h"
#include "ui/Drukowanie_Tekstu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
QPlainTextEdit *Pole_Tekstu(const char *nazwa, const QStringList &linie, QWidget *parent)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(nazwa));
    m->setAccessibleName(QString::fromLatin1(nazwa));
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The lines are joined with "\n" so that Linie, which splits on "\n", gives back the same
    // list.
    m->setPlainText(linie.join(QLatin1Char('\n')));
    return m;
}
} // namespace

QStringList Linie(const QPlainTextEdit *memo)
{
    // Splitting keeps empty parts, so an empty field gives one empty line, and a trailing newline
    // gives a final empty line.
    return memo->toPlainText().split(QLatin1Char('\n'));
}

Okno_Tekstu::Okno_Tekstu(QWidget *parent, Qt::WindowFlags flagi, const QString &tytul, const QStringList &linie1,
                         const QStringList &linie2)
    : QDialog(parent, flagi)
{
    setModal(true);
    setWindowTitle(tytul);
    auto *v = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Info"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Label1->setFont(f);
    v->addWidget(Label1);

    // Both texts take the same place; only one of them is seen.
    auto *miejsce = new QGridLayout;
    Memo1 = Pole_Tekstu("Memo1", linie1, this);
    Memo2 = Pole_Tekstu("Memo2", linie2, this);
    miejsce->addWidget(Memo1, 0, 0);
    miejsce->addWidget(Memo2, 0, 0);
    // The heading names the text for screen readers.
    for (QPlainTextEdit *m : {Memo1, Memo2})
        m->setAccessibleName(Label1->text());
    // A stretch of 1 gives the texts all the height the dialog gains.
    v->addLayout(miejsce, 1);

    m_uklad = new QVBoxLayout;
    v->addLayout(m_uklad);

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    Button_drukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    Button_drukuj->setObjectName(QStringLiteral("Button_drukuj"));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Being the default button makes Enter in the dialog press OK.
    Button1->setDefault(true);
    przyciski->addWidget(Button_drukuj);
    przyciski->addWidget(Button1);
    v->addLayout(przyciski);
    connect(Button1, &QPushButton::clicked, this, &Okno_Tekstu::Button1Click);
    connect(Button_drukuj, &QPushButton::clicked, this, &Okno_Tekstu::Button_drukujClick);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAcceptRichText(false);
    // The field stays hidden; it is handed to Drukuj_Linie along with the lines.
    RichEdit1->hide();
}

void Okno_Tekstu::Button1Click()
{
    accept();
}

void Okno_Tekstu::Button_drukujClick()
{
    // Nr_Jezyka 0 prints Memo1 and any other value prints Memo2, whichever of them is visible.
    Drukuj_Linie(this, RichEdit1, Linie(Nr_Jezyka == 0 ? Memo1 : Memo2));
}
