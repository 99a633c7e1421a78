#include "ui/Pole_Cyfr.h"
#include <QEvent>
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
            if (!tekst.isEmpty() && tekst.at(0).isPrint() && !Pole_Cyfr::Znak_Dozwolony(tekst.at(0)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

bool Pole_Cyfr::Znak_Dozwolony(QChar key)
{
    return (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QChar(8);
}

void Pole_Cyfr::Ustaw(QLineEdit *e)
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->installEventFilter(new FiltrCyfr(e));
}
