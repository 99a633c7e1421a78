#pragma once
#include "model/Kopie_Ustawien.h"
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTableWidget;

// File > Restore backup...: the backups newest first, with when each was taken, what
// before and its description. The one chosen is written to the unit exactly.
class TForm_Przywracanie_Kopii : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Przywracanie_Kopii(QWidget *parent);

    // Lists the backups of `folder` and shows the dialog modally, centred on `nad`. The
    // backup chosen, or the empty text.
    QString Wybierz(const QString &folder, QWidget *nad);

    QLabel *Label_Opis = nullptr;
    QLabel *Label_Folder = nullptr;
    QTableWidget *D1_Lista_Kopii = nullptr;
    QPushButton *Button_Przywroc = nullptr;
    QPushButton *Button_Anuluj = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    QString m_folder;
    QList<Kopie_Ustawien::Kopia> m_kopie;
};
