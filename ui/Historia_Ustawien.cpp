/*
 * Records each change of the settings tab as a Krok on a QUndoStack, holding the settings before
 * and after it. Zmiana turns the tab's zmienione signals into steps unless m_wlasnaZmiana is set.
 * Every step shares that flag by reference and raises it while undoing or redoing, and
 * Jako_Jeden_Krok raises it while gathering, so neither spawns extra steps.
 */
#include "ui/Historia_Ustawien.h"
#include "model/SettingsTab.h"
#include <QUndoCommand>

namespace {
class Krok : public QUndoCommand
{
public:
    enum { Id_Opisu = 1 };

    Krok(SettingsTab &tab, bool &wlasnaZmiana, const Ustawienia &przed, const Ustawienia &po, const Nazwa_Zmiany &nazwa)
        : m_tab(tab), m_wlasnaZmiana(wlasnaZmiana), m_przed(przed), m_po(po), m_nazwa(nazwa)
    {
    }

    const Nazwa_Zmiany &Nazwa() const { return m_nazwa; }
    // Nothing more joins this step.
    void Zamknij() { m_zamkniety = true; }
    // The program's own adjustment holds on both sides of the step.
    void Dostosuj(const std::function<void(Ustawienia &)> &zmiana)
    {
        zmiana(m_przed);
        zmiana(m_po);
    }

    void undo() override { Ustaw(m_przed); }
    void redo() override
    {
        // The change was made before the step was pushed.
        if (m_pierwszy) {
            m_pierwszy = false;
            return;
        }
        Ustaw(m_po);
    }
    // Typing a description is one step, not one per character.
    int id() const override { return m_nazwa.tekst == Nazwa_Zmiany::Opis ? Id_Opisu : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // Only Krok objects are pushed on this stack, and QUndoStack merges only commands with the
        // same id, so other is a description step too.
        const auto *k = static_cast<const Krok *>(other);
        // The new step must start where this one ends, e.g. steps "" to "a" and "a" to "ab" merge
        // into one from "" to "ab"; a closed step starts a new one instead.
        if (m_zamkniety || k->m_przed != m_po)
            return false;
        m_po = k->m_po;
        return true;
    }

private:
    void Ustaw(const Ustawienia &u)
    {
        // Raised so that Zmiana ignores any zmienione the tab sends meanwhile instead of pushing a
        // new step.
        m_wlasnaZmiana = true;
        m_tab.Ustaw(u);
        m_wlasnaZmiana = false;
    }

    SettingsTab &m_tab;
    bool &m_wlasnaZmiana;
    Ustawienia m_przed;
    Ustawienia m_po;
    Nazwa_Zmiany m_nazwa;
    bool m_pierwszy = true;
    bool m_zamkniety = false;
};

QString Nazwa_Kroku(const QUndoCommand *c)
{
    return c ? static_cast<const Krok *>(c)->Nazwa().Tekst() : QString();
}
} // namespace

Historia_Ustawien::Historia_Ustawien(SettingsTab &tab, QObject *parent)
    : QObject(parent), m_tab(tab)
{
    // Past 1000 steps the stack drops the oldest ones.
    m_stos.setUndoLimit(Liczba_Krokow);
    connect(&m_tab, &SettingsTab::zmienione, this, &Historia_Ustawien::Zmiana);
    connect(&m_stos, &QUndoStack::indexChanged, this, &Historia_Ustawien::stanZmieniony);
    connect(&m_stos, &QUndoStack::cleanChanged, this, &Historia_Ustawien::stanZmieniony);
}

void Historia_Ustawien::Nowa_Historia()
{
    m_stos.clear();
    emit stanZmieniony();
}

void Historia_Ustawien::Zapisane()
{
    m_stos.setClean();
    emit stanZmieniony();
}

void Historia_Ustawien::Zamknij_Krok()
{
    // The last done step sits just below index(); steps from index() up are redo steps.
    if (m_stos.canUndo())
        static_cast<Krok *>(const_cast<QUndoCommand *>(m_stos.command(m_stos.index() - 1)))->Zamknij();
}

QString Historia_Ustawien::Nazwa_Cofniecia() const
{
    return m_stos.canUndo() ? Nazwa_Kroku(m_stos.command(m_stos.index() - 1)) : QString();
}

QString Historia_Ustawien::Nazwa_Ponowienia() const
{
    return m_stos.canRedo() ? Nazwa_Kroku(m_stos.command(m_stos.index())) : QString();
}

void Historia_Ustawien::Jako_Jeden_Krok(const Nazwa_Zmiany &nazwa, const std::function<void()> &zmiana)
{
    const Ustawienia przed = m_tab.Wartosci();
    // The previous value is restored rather than false, so a nested call leaves the outer one
    // still gathering.
    const bool bylo = m_wlasnaZmiana;
    m_wlasnaZmiana = true;
    zmiana();
    m_wlasnaZmiana = bylo;
    if (m_tab.Wartosci() != przed)
        m_stos.push(new Krok(m_tab, m_wlasnaZmiana, przed, m_tab.Wartosci(), nazwa));
}

void Historia_Ustawien::Ustaw(const Nazwa_Zmiany &nazwa, const Ustawienia &u)
{
    Jako_Jeden_Krok(nazwa, [this, &u] { m_tab.Ustaw(u); });
}

void Historia_Ustawien::Dostosuj(const std::function<void(Ustawienia &)> &zmiana)
{
    // Undone steps get the same adjustment too, so neither undo nor redo brings the old value
    // back.
    for (int i = 0; i < m_stos.count(); ++i)
        static_cast<Krok *>(const_cast<QUndoCommand *>(m_stos.command(i)))->Dostosuj(zmiana);
    Ustawienia u = m_tab.Wartosci();
    zmiana(u);
    const bool bylo = m_wlasnaZmiana;
    m_wlasnaZmiana = true;
    m_tab.Ustaw(u);
    m_wlasnaZmiana = bylo;
}

void Historia_Ustawien::Zmiana(const Ustawienia &poprzednie)
{
    if (m_wlasnaZmiana)
        return;
    // The tab already holds the new values when it signals; poprzednie brings the old ones.
    const Ustawienia &po = m_tab.Wartosci();
    m_stos.push(new Krok(m_tab, m_wlasnaZmiana, poprzednie, po, Nazwa_Zmiany::Miedzy(poprzednie, po)));
}
