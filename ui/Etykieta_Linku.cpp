/*
 * Turns a QLabel into a clickable link: each event override calls the QLabel handler first, then
 * emits clicked on a left-button release, and entered or left as the mouse crosses the label's
 * edge.
 */
#include "ui/Etykieta_Linku.h"
#include <QMouseEvent>

Etykieta_Linku::Etykieta_Linku(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void Etykieta_Linku::Styl_Linku(const QColor &kolor)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    Kolor_Tekstu(kolor);
}

void Etykieta_Linku::Kolor_Tekstu(const QColor &kolor)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, kolor);
    setPalette(pal);
}

void Etykieta_Linku::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Pressing, dragging off the label and releasing outside it is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Etykieta_Linku::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void Etykieta_Linku::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit left();
}
