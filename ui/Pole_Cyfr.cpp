/*
 * Keeps line edits to digits in two layers: a validator rejects non-digit text however it arrives,
 * and a key filter swallows printable non-digit keys before the field sees them. A second filter
 * takes over Enter and clicks a confirm button only when the field is full. Each filter is
 * parented to its field, so it is deleted with the field.
 */
#include "ui/Pole_Cyfr.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
class FiltrCyfr : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            // Navigation and editing keys carry no text or a control character.
            const QString tekst = static_cast<QKeyEvent *>(event)->text();
            // Backspace arrives as a control character and fails isPrint, so it passes here;
            // returning true drops the key.
            if (!tekst.isEmpty() && tekst.at(0).isPrint() && !Pole_Cyfr::Znak_Dozwolony(tekst.at(0)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class FiltrEnter : public QObject
{
public:
    FiltrEnter(int dlugosc, QAbstractButton *zatwierdz, QLineEdit *pole)
        : QObject(pole), m_pole(pole), m_dlugosc(dlugosc), m_zatwierdz(zatwierdz)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The length is counted in characters; once Ustaw has been applied, a full field
                // holds exactly dlugosc digits. Because the button pointer is guarded, a deleted
                // button leads to a beep.
                if (m_pole->text().size() == m_dlugosc && m_zatwierdz && m_zatwierdz->isEnabled())
                    m_zatwierdz->click();
                else
                    QApplication::beep();
                // Enter is consumed in both cases, so the dialog's default button never receives
                // it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_pole;
    int m_dlugosc;
    QPointer<QAbstractButton> m_zatwierdz;
};
} // namespace

void Pole_Cyfr::Enter_Zatwierdza(QLineEdit *e, int dlugosc, QAbstractButton *zatwierdz)
{
    e->installEventFilter(new FiltrEnter(dlugosc, zatwierdz, e));
}

bool Pole_Cyfr::Znak_Dozwolony(QChar key)
{
    // QChar(8) is the Backspace character.
    return (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QChar(8);
}

void Pole_Cyfr::Ustaw(QLineEdit *e)
{
    // The pattern also accepts the empty string, so a field can be cleared.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->installEventFilter(new FiltrCyfr(e));
}
