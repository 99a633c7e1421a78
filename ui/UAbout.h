#pragma once
#include <QDialog>

class Etykieta_Linku;
class QFrame;
class Obraz_SVG;

// The About window: the maker's picture with its links, and a small "OK" box that closes it.
class TAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TAbout(QWidget *parent = nullptr);

    // The picture of the current language slot; run at each opening.
    void Wybierz_Obraz();

    QWidget *Panel1 = nullptr;
    // Stacked bottom to top: English, German, Polish.
    Obraz_SVG *Image2 = nullptr;
    Obraz_SVG *Image3 = nullptr;
    Obraz_SVG *Image1 = nullptr;
    Etykieta_Linku *Label6 = nullptr;
    Etykieta_Linku *Label_wsparcie = nullptr;
    Etykieta_Linku *Label3 = nullptr;
    QFrame *GroupBox1 = nullptr;
    Etykieta_Linku *Label1 = nullptr;

    void Label6Click();
    void Label_wsparcieClick();
    void Label3Click();
    void Button1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Kolor_Pola_OK(const QColor &kolor);
};
