#pragma once
#include "model/Nazwa_Zmiany.h"
#include "model/Ustawienia.h"
#include <QObject>
#include <QUndoStack>
#include <functional>

class SettingsTab;

// The undo history of the working copy: one step for each change, holding the settings
// before and after it. The stack's clean state is the baseline (the file opened or saved,
// the image read from or written to the unit, the tab cleared by New), so "changed" is
// never kept anywhere else.
class Historia_Ustawien : public QObject
{
    Q_OBJECT
public:
    static constexpr int Liczba_Krokow = 1000;

    explicit Historia_Ustawien(SettingsTab &tab, QObject *parent = nullptr);

    bool Zmienione() const { return !m_stos.isClean(); }
    // A new baseline without a history (a file opened, a read, New).
    void Nowa_Historia();
    // The working copy as it is now is the baseline (saved, written).
    void Zapisane();

    bool Mozna_Cofnac() const { return m_stos.canUndo(); }
    bool Mozna_Ponowic() const { return m_stos.canRedo(); }
    // What the next undo and redo restore; empty with nothing to do.
    QString Nazwa_Cofniecia() const;
    QString Nazwa_Ponowienia() const;
    void Cofnij() { m_stos.undo(); }
    void Ponow() { m_stos.redo(); }

    // The last step takes no more typing: the next change is a step of its own.
    void Zamknij_Krok();
    // Runs zmiana, whatever number of changes it makes, as one step named by nazwa.
    void Jako_Jeden_Krok(const Nazwa_Zmiany &nazwa, const std::function<void()> &zmiana);
    // A whole changed copy (an import) as one step named by nazwa.
    void Ustaw(const Nazwa_Zmiany &nazwa, const Ustawienia &u);

    // What the program sets by itself (the module version a unit answers with): it is
    // made in the working copy, the baseline and every step alike, so it is neither an
    // unsaved change nor a step, and no undo takes it back.
    void Dostosuj(const std::function<void(Ustawienia &)> &zmiana);

signals:
    // The clean state, the steps or their names changed.
    void stanZmieniony();

private:
    void Zmiana(const Ustawienia &poprzednie);

    SettingsTab &m_tab;
    QUndoStack m_stos;
    // Set while the history itself changes the working copy, or a step is gathered.
    bool m_wlasnaZmiana = false;
};
