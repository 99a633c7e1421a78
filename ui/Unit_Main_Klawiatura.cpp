// The main window from the keyboard: the usual shortcuts, the menus' mnemonics, and
// Enter or F2 on a grid cell for the edit panel.
#include "ui/Klawisze_Dostepu.h"
#include "ui/Unit_Main.h"
#include "ui/Unit_Panel_Edycji.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

namespace {
// Enter and F2 on a grid do what a double click on its current cell does.
class Klawisze_Siatki : public QObject
{
public:
    Klawisze_Siatki(std::function<void()> otworz, QObject *parent) : QObject(parent), m_otworz(std::move(otworz)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            const bool klawisz = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_F2;
            if (klawisz && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                m_otworz();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_otworz;
};
} // namespace

void TForm_Main::Podlacz_Klawiature()
{
    const std::pair<QAction *, QKeySequence> skroty[] = {
        {Action_Plik_Nowe_ustawienia, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Action_Plik_Otworz_ustawienia, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Action_Plik_Zapisz_ustawienia, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Action_Plik_Zapisz_jako_ustawienia, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {Action_Plik_Zamknij, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {Action_VORU_odczytaj_ustawienia, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {Action_VORU_zapisz_ustawienia, QKeySequence(Qt::CTRL | Qt::Key_W)},
    };
    for (const auto &[akcja, skrot] : skroty)
        akcja->setShortcut(skrot);
    // The device actions sit on no menu: the window carries their shortcuts.
    addAction(Action_VORU_odczytaj_ustawienia);
    addAction(Action_VORU_zapisz_ustawienia);
    // A transfer locks the file menu; its shortcuts and the device's go with it, so that
    // no key starts another exchange or a save inside one.
    connect(Menu_Plik->menuAction(), &QAction::enabledChanged, this, [this, skroty](bool wolne) {
        for (const auto &s : skroty)
            s.first->setEnabled(wolne);
    });

    const std::pair<QTableView *, std::function<void()>> siatki[] = {
        {D1_StringGrid_Kody_Lokali, [this] { D1_StringGrid_Kody_LokaliDblClick(); }},
        {D1_StringGrid_Parametry, [this] { D1_StringGrid_ParametryDblClick(); }},
        {D1_StringGrid_Ustawienia_Dzwonienia, [this] { StringGrid1DblClick(); }},
    };
    for (const auto &[siatka, otworz] : siatki)
        siatka->installEventFilter(new Klawisze_Siatki(otworz, siatka));
}

void TForm_Main::Ustaw_Klawisze_na_komponentach()
{
    Klawisze_Dostepu::Oznacz_Menu(menuBar());
    // The read and write buttons tell their shortcuts.
    const std::pair<const char *, QAction *> przyciski[] = {
        {"Button_Odczytaj_Dane_Podstawowe", Action_VORU_odczytaj_ustawienia},
        {"Button_Zapisz_Dane_Podstawowe", Action_VORU_zapisz_ustawienia},
    };
    for (const auto &[nazwa, akcja] : przyciski) {
        if (auto *b = findChild<QPushButton *>(QLatin1String(nazwa)))
            b->setToolTip(b->text() + QStringLiteral(" (") + akcja->shortcut().toString(QKeySequence::NativeText)
                          + QLatin1Char(')'));
    }
}

void TForm_Main::Ustaw_Kolejnosc_Tab()
{
    // The ringing page builds its three boxes before their lists; each box goes with
    // the list beside it.
    TForm_Panel_Edycji *p = m_formPanelEdycji;
    QWidget *kolejne[] = {p->CheckBox_LDzw, p->D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow,
                          p->CheckBox_GlCi, p->D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho,
                          p->CheckBox_Podzw, p->D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie,
                          p->D1_Button_Zatwierdz_zmiane_ustawien_dzwonkow, p->D1_Button_Anuluj_zmiane_ustawien_dzwonkow};
    for (size_t i = 0; i + 1 < std::size(kolejne); ++i)
        QWidget::setTabOrder(kolejne[i], kolejne[i + 1]);
}
