#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// What the help and the cable-instruction windows share: the heading "Info", two
// read-only texts at the same place, "OK" and "Drukuj", and the hidden rich-text
// field through which a text is printed.
class Okno_Tekstu : public QDialog
{
    Q_OBJECT
public:
    QLabel *Label1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button_drukuj = nullptr;
    QTextEdit *RichEdit1 = nullptr;

    void Button1Click();
    // After the print dialog: the lines of Memo1 for the Polish slot, of Memo2 otherwise.
    void Button_drukujClick();

protected:
    Okno_Tekstu(QWidget *parent, Qt::WindowFlags flagi, const QString &tytul, const QStringList &linie1,
                const QStringList &linie2);
    // Between the texts and the buttons, for what one window adds.
    QVBoxLayout *m_uklad = nullptr;
};

// The lines a text field holds.
QStringList Linie(const QPlainTextEdit *memo);
