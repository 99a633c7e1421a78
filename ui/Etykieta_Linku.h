#pragma once
#include <QLabel>

// A label that acts on a click and tells when the mouse enters and leaves it, as the
// information windows' link labels and the About window's OK box do.
class Etykieta_Linku : public QLabel
{
    Q_OBJECT
public:
    explicit Etykieta_Linku(const QString &text, QWidget *parent = nullptr);
    // Underlined in the given colour, with a hand cursor.
    void Styl_Linku(const QColor &kolor);
    void Kolor_Tekstu(const QColor &kolor);

signals:
    void clicked();
    void entered();
    void left();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
