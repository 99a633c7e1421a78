/*
 * Runs the main window. It builds the menu, tool bar, group row, a tab widget with the settings
 * and USB test pages wrapped in scroll areas, and a status bar, then reads the language, binds the
 * cable and starts a worker. Timer_Splash fades the splash once and starts Timer_USB, whose ticks
 * go to the worker one at a time and come back through Pokaz_Tik to the status bar. The working
 * copy lives in m_tab: its zmienione signal makes Pokaz_Ustawienia redraw the controls, and edits
 * flow back through m_tab setters behind signal blockers that stop loops. Blokada_Wlaczona holds
 * the current tab and shapes closing while a transfer runs, and captions registered through
 * Podpisz are applied again at each language change.
 */
#include "ui/Unit_Main.h"
#include "model/Jezyk_INI.h"
#include "lang/Teksty_WJ.h"
#include "link/MonitorUSB.h"
#include "link/Pracownik_Kabla.h"
#include "link/Wymiana.h"
#include "model/Plik_Ustawien.h"
#include "model/Reguly_Ustawien.h"
#include "present/LinkPresentation.h"
#include "ui/Dopasowanie_Ekranu.h"
#include "ui/Nazwy_Dostepne.h"
#include "ui/Pole_Cyfr.h"
#include "ui/StatusBarUSB.h"
#include "ui/Tlumaczenie_Qt.h"
#include "ui/Unit_Admin.h"
#include "ui/Unit_Panel_Edycji.h"
#include "ui/Unit_Splash.h"
#include "ui/Unit_Tabela_Kodow.h"
#include "ui/Unit_USB_Test.h"
#include "ui/Unit_Wizytowki.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>


namespace {
// When set, MessageBox returns this function's answer and builds no box. It is shared by every
// main window.
TForm_Main::MessageAnswerer g_answerer;
// When set, the box is shown without a modal loop, and this runner acts on it before the clicked
// button is read.
TForm_Main::MessageBoxRunner g_boxRunner;


// Tab icons of the image list: 12 on the active tab, 11 on the others.
QIcon Ikona_Zakladki(bool aktywna)
{
    // The current tab gets a green filled circle and the others a grey one, each drawn on a
    // transparent 16×16 pixmap.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(aktywna ? QColor(40, 160, 60) : QColor(170, 170, 170));
    p.drawEllipse(QRectF(3, 3, 10, 10));
    return QIcon(pm);
}
} // namespace

void TForm_Main::setMessageAnswerer(MessageAnswerer answerer)
{
    g_answerer = std::move(answerer);
}

void TForm_Main::setMessageBoxRunner(MessageBoxRunner runner)
{
    g_boxRunner = std::move(runner);
}

int TForm_Main::MessageBox(const QString &messText, const QString &messCaption, int messFlags)
{
    // An empty caption falls back to the program title, for the answerer as well as for the box.
    const QString caption = messCaption.isEmpty() ? Tytul_Programu : messCaption;
    if (g_answerer)
        return g_answerer(messText, caption, messFlags);

    QMessageBox box(this);
    box.setWindowTitle(caption);
    box.setText(messText);
    // The upper four bits choose the icon and the lower four the buttons, so callers combine one
    // of each with |, as FormCloseQuery does with Ikona_Pytanie | Przyciski_Tak_Nie. Any other
    // upper value leaves the box without an icon.
    switch (messFlags & 0xF0) {
    case Ikona_Stop: box.setIcon(QMessageBox::Critical); break;
    case Ikona_Pytanie: box.setIcon(QMessageBox::Question); break;
    case Ikona_Uwaga: box.setIcon(QMessageBox::Warning); break;
    case Ikona_Informacja: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // Only the Yes/No set is told apart; every other lower value shows a single OK button, with
    // Yes as the default only in the Yes/No case.
    const bool takNie = (messFlags & 0x0F) == Przyciski_Tak_Nie;
    if (takNie) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    int przycisk = QMessageBox::NoButton;
    if (g_boxRunner) {
        box.show();
        g_boxRunner(box);
        // If the runner closes the box without a click, clickedButton is null and the result is
        // NoButton, which a Yes/No question reports as No.
        przycisk = box.standardButton(box.clickedButton());
    } else {
        // exec returns the standard button that was clicked.
        przycisk = box.exec();
    }
    // An OK-only box always answers Odpowiedz_OK, however it was closed.
    if (takNie)
        return przycisk == QMessageBox::Yes ? Odpowiedz_Tak : Odpowiedz_Nie;
    return Odpowiedz_OK;
}

TForm_Main::TForm_Main(LinkBinder bindLink, QWidget *parent)
    : QMainWindow(parent), m_bindLink(std::move(bindLink))
{
    setObjectName(QStringLiteral("Form_Main"));
    // Before any list exists: the toolkit keeps the first view of a control it is asked for.
    Nazwy_Dostepne::Zainstaluj();
    // The window colour and the 8-point font set here are passed on to the children created
    // afterwards that set none of their own.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(pal);
    QFont czcionka = font();
    czcionka.setPointSize(8);
    setFont(czcionka);
    setAutoFillBackground(true);

    // Timer_Splash fires after one second and its handler stops it. Timer_USB ticks every 100 ms,
    // and that same handler is what first starts it.
    Timer_Splash = new QTimer(this);
    Timer_Splash->setObjectName(QStringLiteral("Timer_Splash"));
    Timer_Splash->setInterval(1000);
    connect(Timer_Splash, &QTimer::timeout, this, &TForm_Main::Timer_SplashTimer);
    Timer_USB = new QTimer(this);
    Timer_USB->setObjectName(QStringLiteral("Timer_USB"));
    Timer_USB->setInterval(100);
    connect(Timer_USB, &QTimer::timeout, this, &TForm_Main::Timer_USBTimer);

    // These two windows exist before the pages and before FormCreate, which clears the pages
    // through m_formTabelaKodow.
    m_formTabelaKodow = new TForm_Tabela_Kodow(this);
    m_formWizytowki = new TForm_Wizytowki(this);

    Zbuduj_Menu();
    Zbuduj_Pasek_Narzedzi();

    auto *central = new QWidget(this);
    auto *v = new QVBoxLayout(central);
    v->setContentsMargins(4, 4, 4, 0);
    v->setSpacing(4);
    m_rzadGrup = Zbuduj_Rzad_Grup();
    v->addWidget(m_rzadGrup);

    PageControl = new QTabWidget(central);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    D1_TabSheet_Ustawienia_1 = Zbuduj_Zakladke_Ustawien();
    PageControl->addTab(Przewijana(D1_TabSheet_Ustawienia_1), QString());
    // The test page's lock controls are registered with Blokowana, like the boxes of the group
    // row.
    D1_TabSheet_USB_Test = m_zakladkaUsbTest = new TTabSheet_USB_Test(this);
    for (QWidget *w : m_zakladkaUsbTest->Kontrolki_Blokady())
        Blokowana(w);
    PageControl->addTab(Przewijana(D1_TabSheet_USB_Test), QString());
    Podpisz(D1_TabSheet_USB_Test, 380);
    connect(PageControl, &QTabWidget::currentChanged, this, &TForm_Main::PageControlChange);
    v->addWidget(PageControl);
    setCentralWidget(central);

    StatusBar = new StatusBarUSB(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    v->addWidget(StatusBar);

    // Every change of the working copy, whoever made it: the controls show it again
    // (the grids repaint from their models by themselves).
    connect(&m_tab, &SettingsTab::zmienione, this, [this] { Pokaz_Ustawienia(); });
    // Typing in the description writes it straight into the working copy. Pokaz_Ustawienia blocks
    // this signal when it writes the text back, so the two never loop.
    connect(D1_Edit_Krotki_Opis, &QLineEdit::textChanged, this, [this](const QString &t) { m_tab.Ustaw_Opis(t); });

    Podlacz_Siatki();
    Podlacz_Klawiature();
    // FormCreate runs after the grids and the keypad are wired up. The edit panel window is made
    // only after it, which is why Przygotuj_Dzwonki_Pojedynczo checks that the window exists.
    FormCreate();
    // The other windows, once for the whole run.
    m_formPanelEdycji = new TForm_Panel_Edycji(this);
    Polacz_Etykiety();
    Ustaw_Nazwy_Dostepne();
    Ustaw_Kolejnosc_Tab();
    Utworz_Okna_Informacyjne();
    // The access window is made last; Action_Opcje_AdminExecute uses it with no null check.
    m_formAdmin = new TForm_Admin(this);

    // Fixed size comes at the first show, once the contents are styled.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint) &
                   ~Qt::WindowMaximizeButtonHint);
}

void TForm_Main::showEvent(QShowEvent *event)
{
    // This runs once per window. Later shows keep the size, and a language change refits it
    // through Jezyk_Click instead.
    if (!m_rozmiarUstalony) {
        // The window sizes itself to its contents once they are styled, and keeps that size.
        m_rozmiarUstalony = true;
        Dopasuj_Rozmiar();
        Dopasowanie_Ekranu::Wysrodkuj_Na_Ekranie(*this);
        // Moved to another screen: that screen's room decides.
        if (QWindow *okno = windowHandle())
            connect(okno, &QWindow::screenChanged, this, [this] { Dopasuj_Rozmiar(); });
    }
    QMainWindow::showEvent(event);
}

QScrollArea *TForm_Main::Przewijana(QWidget *strona)
{
    // Each page is wrapped this way and listed in m_przewijane, so Dopasuj_Rozmiar can set or
    // release its minimum. The tab widget becomes the area's parent when it takes it.
    auto *a = new QScrollArea;
    // Example: a page named X gives an area named X_Przewijanie.
    a->setObjectName(strona->objectName() + QStringLiteral("_Przewijanie"));
    a->setFrameShape(QFrame::NoFrame);
    // Tab goes through the page's controls, scrolling each into view, never stops here.
    a->setFocusPolicy(Qt::NoFocus);
    // Resizable lets the page grow to fill the area when the area is larger than the page asks
    // for.
    a->setWidgetResizable(true);
    a->setWidget(strona);
    m_przewijane.push_back(a);
    return a;
}

void TForm_Main::Dopasuj_Rozmiar()
{
    // The texts of each language need their own width: every size the layouts keep is
    // taken afresh, and the fixed size with them.
    for (QWidget *w : findChildren<QWidget *>())
        w->updateGeometry();
    for (QLayout *l : findChildren<QLayout *>())
        l->invalidate();
    // The old fixed size is cleared first, so sizeHint reports the new contents rather than the
    // previous limits.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Where the screen has room, the pages show whole and nothing scrolls.
    for (QScrollArea *a : m_przewijane)
        a->setMinimumSize(a->widget()->sizeHint());
    // The hint already includes each page whole, because the scroll areas' minimums were just set
    // to their pages' hints.
    const QSize pelny = sizeHint();
    const QSize miejsce = Dopasowanie_Ekranu::Miejsce_Okna(*this);
    QSize rozmiar = pelny;
    // Worked example: contents of 900×700 in room of 1000×600 overflow in height. A vertical
    // scroll bar of, say, 17 pixels widens the request to 917×700, which the room then bounds to
    // 917×600. When both sides overflow, only the width grows.
    if (pelny.height() > miejsce.height() || pelny.width() > miejsce.width()) {
        // Only the pages give way; menu, tool bar, the group row and the status bar keep
        // their size. A scroll bar takes room across the way it scrolls.
        const int pasek = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (pelny.height() > miejsce.height())
            rozmiar.rwidth() += pasek;
        else
            rozmiar.rheight() += pasek;
        rozmiar = rozmiar.boundedTo(miejsce);
        // Narrower than the group row the captions would be cut: rather past the screen's edge.
        const QMargins m = centralWidget()->layout()->contentsMargins();
        // The group row's full width plus the layout's side margins is a floor on the width, even
        // above the room.
        rozmiar.setWidth(qMax(rozmiar.width(), m_rzadGrup->sizeHint().width() + m.left() + m.right()));
        // Without their minimum the scroll areas may shrink below their pages and scroll.
        for (QScrollArea *a : m_przewijane)
            a->setMinimumSize(0, 0);
    }
    setFixedSize(rozmiar);
    // Only a window already on screen is moved back into view; the first show centres it in
    // showEvent instead.
    if (isVisible())
        Dopasowanie_Ekranu::Zmiesc_Na_Ekranie(*this);
}

TForm_Main::~TForm_Main()
{
    // With no worker, because the cable binding failed in FormCreate, there is no thread to stop.
    if (!m_pracownik)
        return;
    // Whatever the cable's thread waits for is answered No; the port goes back to this
    // thread, which owns the backend, before the thread ends.
    m_pracownik->Zakoncz();
    if (m_kabel.Przenies_Do_Watku)
        m_pracownik->Zlec([this] { m_kabel.Przenies_Do_Watku(QCoreApplication::instance()->thread()); });
    // quit and wait follow the queued move, so the thread ends only after the port is back, and
    // the worker is destroyed only once its thread has stopped.
    m_watek->quit();
    m_watek->wait();
    m_pracownik.reset();
}

MonitorUSB *TForm_Main::Monitor() const
{
    // This is null until Uruchom_Pracownika has run, which FormCreate reaches only when the
    // binding supplies both api and clock.
    return m_pracownik ? &m_pracownik->Monitor() : nullptr;
}

void TForm_Main::FormCreate()
{
    // The language comes first: the slot is read, written back, and its texts loaded and applied
    // before anything below can show a message.
    Odczytaj_Nr_Jezyka_z_INI();
    Zapisz_Nr_Jezyka();
    Wczytaj_WJ_do_tablicy();
    Ustaw_WJ_na_komponentach();

    setWindowTitle(Tytul_Programu);
    // Device 1 with clearing empties the pages, and clearing the file name leaves no settings file
    // current.
    Wybor_Urzadzenia(1, true);
    Nazwa_Pliku_Ustawien.clear();
    m_folderDialogow = Folder_Dialogow();

    if (m_bindLink)
        m_kabel = m_bindLink();
    // Without api or clock the program stays open without a worker, so no tick ever runs. The
    // message is the binding's own error when it gave one, otherwise WJ(751), and the font change
    // below is skipped.
    if (!m_kabel.api || !m_kabel.clock) {
        Timer_USB->stop();
        if (m_kabel.Blad_Powiazania.isEmpty())
            MessageBox(WJ(751), QString(), Przyciski_OK);
        else
            MessageBox(m_kabel.Blad_Powiazania, QString(), Ikona_Stop);
        return;
    }
    Uruchom_Pracownika();

    // The three grids and the status bar get a 7-point font, one point below the window's.
    QFont f7 = D1_StringGrid_Kody_Lokali->font();
    f7.setPointSize(7);
    for (QWidget *w : {static_cast<QWidget *>(D1_StringGrid_Kody_Lokali),
                       static_cast<QWidget *>(D1_StringGrid_Parametry),
                       static_cast<QWidget *>(D1_StringGrid_Ustawienia_Dzwonienia),
                       static_cast<QWidget *>(StatusBar)})
        w->setFont(f7);
    m_startedUp = true;
}

void TForm_Main::Odczytaj_Nr_Jezyka_z_INI()
{
    ::Odczytaj_Nr_Jezyka_z_INI();
    // Jezyk1 is checked by design; it gives way to any other slot.
    Jezyk[Nr_Jezyka]->setChecked(true);
    // Example: slot 0 checks Jezyk0 and unchecks Jezyk1, while slot 1 leaves Jezyk1 as built. The
    // action group does not enforce a single choice, so this is done by hand.
    if (Nr_Jezyka != 1)
        Jezyk[1]->setChecked(false);
}

void TForm_Main::Zapisz_Nr_Jezyka()
{
    // The slot stays in force when the file cannot be written.
    Zglos_Blad_INI(Zapisz_Nr_Jezyka_do_INI());
}

void TForm_Main::Zglos_Blad_INI(const QString &blad)
{
    // An INI file that cannot be written is reported once for the run.
    if (!blad.isEmpty() && !m_bladIniPokazany) {
        // The flag is set before the box shows, so a second failure while the box waits is not
        // reported again.
        m_bladIniPokazany = true;
        MessageBox(blad, QString(), Ikona_Stop);
    }
}

void TForm_Main::Uruchom()
{
    // The splash has no parent, so it is a window of its own. repaint draws it at once rather than
    // when the event loop next runs.
    m_formSplash = new TForm_Splash;
    m_formSplash->show();
    m_formSplash->repaint();
    Timer_Splash->start();
}

void TForm_Main::Timer_SplashTimer()
{
    Timer_Splash->stop();
    if (m_formSplash) {
        // The fade takes 101 steps with alpha = lround(255 − i·2.55). So i = 0 gives 255 (opaque),
        // i = 50 gives 128 (opacity about 0.50), and i = 100 gives 0.
        for (int i = 0; i <= 100; ++i) {
            const int alpha = static_cast<int>(std::lround(255 - i * 2.55));
            m_formSplash->setWindowOpacity(alpha / 255.0);
            m_formSplash->repaint();
        }
        m_formSplash->setWindowOpacity(0);
        m_formSplash->close();
        // Once the splash is deleted and the pointer cleared, a later timeout skips the fade and
        // only restarts the ticks.
        delete m_formSplash;
        m_formSplash = nullptr;
    }
    // USB ticks start only now, and the first one runs at once rather than 100 ms later.
    Timer_USB->start();
    Timer_USBTimer();
}

void TForm_Main::Timer_USBTimer()
{
    // One tick at a time: a slow one (a listening read, a version question) is not
    // queued up behind.
    if (!m_pracownik || m_tikTrwa)
        return;
    m_tikTrwa = true;
    // The flag stays set until Pokaz_Tik receives this tick's result.
    m_pracownik->Tik();
}

void TForm_Main::Pokaz_Tik(const Wynik_Tiku_USB &w, const QString &powod)
{
    // Clearing the flag first lets the next timer tick go to the worker.
    m_tikTrwa = false;
    // A negative odpowiedzWersji means no version answer came in this tick.
    if (w.odpowiedzWersji >= 0)
        Wersja_Centrali(w.odpowiedzWersji);
    // Widok_Tiku turns the raw result into the lamp colour, the lamp state and the texts that the
    // status bar paints.
    const Widok_Tiku_USB widok = Widok_Tiku(w);
    StatusBar->Maluj_Lampe(QColor(widok.lampka.r, widok.lampka.g, widok.lampka.b), widok.stanLampki);
    if (widok.malujWersje)
        StatusBar->Maluj_Tekst_Wersji(widok.tekstWersji);
    StatusBar->Maluj_Tekst_Polaczenia(widok.tekstPolaczenia);
    // Received data is added to the test page's log as a received entry.
    if (!w.odebrane.isEmpty())
        m_zakladkaUsbTest->Dopisz_Wpis({Wpis_USB_Test::Naglowek::Odebrane, 0, 0, w.odebrane, {}});

    // A port the user may not open is said once, until it changes or the cable opens.
    if (powod != m_powodPokazany) {
        // Example: the reasons A, A, empty, A show the box twice. The repeat is skipped, and the
        // empty reason clears the memory so A counts as new.
        m_powodPokazany = powod;
        if (!powod.isEmpty()) {
            const bool dzialal = Timer_USB->isActive();
            Timer_USB->stop(); // no tick while the box waits
            MessageBox(powod, QString(), Ikona_Uwaga);
            // The timer restarts only if it was running before the box and no transfer lock came
            // on while the box was open.
            if (dzialal && !Blokada_Wlaczona)
                Timer_USB->start();
        }
    }
}

void TForm_Main::Wersja_Centrali(int odpowiedz)
{
    // Wersja_39 selects button 0 (VODU39) and Wersja_40 button 1 (RIVO40); any other answer leaves
    // the choice alone. An already checked button does not toggle, so its click does not run
    // again.
    const int item = odpowiedz == Wersja_39 ? 0 : odpowiedz == Wersja_40 ? 1 : -1;
    if (item < 0)
        return;
    // Selecting the item runs the radio group's click, as the user's choice would.
    RadioGroup_wersja_modulu->button(item)->setChecked(true);
}

void TForm_Main::closeEvent(QCloseEvent *event)
{
    // Once m_zamykanie is set, the close goes through without a second question, and the flag is
    // cleared for the next one.
    if (m_zamykanie) {
        // Asked and confirmed during the run that has now ended.
        m_zamykanie = false;
        FormClose();
        event->accept();
        return;
    }
    if (Blokada_Wlaczona && m_pracownik) {
        // The program never quits with the unit half-written: a read or a backup pass
        // ends at once, a write pass and its check run to their end first.
        event->ignore();
        // The question is asked once per pass: after a Yes, m_zamknijPoBiegu makes further close
        // attempts return quietly.
        if (m_zamknijPoBiegu || !FormCloseQuery())
            return;
        m_zamknijPoBiegu = true;
        // m_moznaPrzerwac chooses between asking the worker to stop now and letting the write pass
        // finish.
        if (m_moznaPrzerwac) {
            m_pracownik->Przerwij();
        } else if (m_przebiegZapisu) {
            m_ostatniZapis.linia = 1022;
            Pokaz_Wynik_Zapisu();
        }
        Pokaz_Przerwanie();
        return;
    }
    // With no transfer running, a No keeps the window open.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TForm_Main::FormCloseQuery()
{
    // True only for Yes; a box closed without a click counts as No.
    return MessageBox(WJ(752), QString(), Ikona_Pytanie | Przyciski_Tak_Nie) == Odpowiedz_Tak;
}

void TForm_Main::FormClose()
{
    // Every exchange closes the cable itself; nothing stays open between ticks.
    Timer_USB->stop();
}

void TForm_Main::Wybor_Urzadzenia(int numerUrzadzenia, bool Wyczysc_zawartosc)
{
    Numer_Urzadzenia = numerUrzadzenia;
    int pierwsza = 0;
    int ostatnia = 0;
    // Only the settings file's device gets the pages its access level allows. Any other number
    // shows tab 0 alone, since pierwsza and ostatnia both stay 0.
    if (Numer_Urzadzenia == Plik_Ustawien::Numer_Urzadzenia) {
        // What the access level offers: the generator button and the service tab.
        ostatnia = Ostatnia_Widoczna_Zakladka(Poziom());
        D1_BitBtn_Generuj_tabele_kodow->setVisible(Widac_Generator_Kodow(Poziom()));
        // Clearing puts the grid descriptions back before emptying the pages.
        if (Wyczysc_zawartosc) {
            D1_Nanies_Opisy_StringGridow();
            D1_Wyczysc_Zakladki();
        }
    }
    // Example: with ostatnia 1 both tabs show; with 0 only the settings tab does.
    for (int t = 0; t < PageControl->count(); ++t)
        PageControl->setTabVisible(t, t >= pierwsza && t <= ostatnia);
    // Listening ends with the page: nobody could see it or switch it off.
    if (!PageControl->isTabVisible(PageControl->indexOf(m_zakladkaUsbTest)))
        m_zakladkaUsbTest->D1_Button_USB_Test_Wylacz_Nasluchiwanie_USBClick();
    // Each time the administrator level is taken the test page's rows come back from the file.
    if (Numer_Urzadzenia == Plik_Ustawien::Numer_Urzadzenia && Tryb_Admin)
        m_zakladkaUsbTest->Odczytaj_Ustawienia_USB_Test_z_INI();
    // The view always returns to tab 0, and m_zakladkaAktywna follows, so PageControlChange holds
    // that tab during a lock.
    PageControl->setCurrentIndex(pierwsza);
    m_zakladkaAktywna = pierwsza;
    Ustaw_Ikony_Zakladek();
}

void TForm_Main::Ustaw_Ikony_Zakladek()
{
    for (int t = 0; t < PageControl->count(); ++t)
        PageControl->setTabIcon(t, Ikona_Zakladki(t == PageControl->currentIndex()));
}

void TForm_Main::PageControlChange(int index)
{
    // A change of tab is refused while a transfer holds the window.
    if (Blokada_Wlaczona && index != m_zakladkaAktywna) {
        // QTabWidget has already switched, so it is switched back with signals blocked, or the
        // reset would run this handler again. The icons stay as they were.
        const QSignalBlocker b(PageControl);
        PageControl->setCurrentIndex(m_zakladkaAktywna);
        return;
    }
    m_zakladkaAktywna = index;
    Ustaw_Ikony_Zakladek();
}

void TForm_Main::D1_Nanies_Opisy_StringGridow()
{
    m_tab.D1_Nanies_Opisy_StringGridow();
}

void TForm_Main::D1_Wyczysc_Zakladki()
{
    // The order is: code table refreshed, description cleared, version caption read again, working
    // copy emptied, then the port labels follow the emptied values.
    m_formTabelaKodow->D1_odswierz_tabele_kodow();
    D1_Edit_Krotki_Opis->clear();
    RadioGroup_wersja_moduluClick(); // option 3's caption and the version it follows
    m_tab.Wyczysc_Ustawienia();
    D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy();
}

void TForm_Main::D1_Dane_Podstawowe_z_Tablicy_do_StringGridow()
{
    // After the grids take the data, the port labels are refreshed from the same values.
    m_tab.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(m_dane);
    D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy();
}

bool TForm_Main::D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy()
{
    return m_tab.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(m_dane);
}

QModelIndex TForm_Main::Komorka_Kodow() const
{
    return D1_StringGrid_Kody_Lokali->currentIndex();
}

QModelIndex TForm_Main::Komorka_Parametrow() const
{
    return D1_StringGrid_Parametry->currentIndex();
}

void TForm_Main::Wybierz_Lokal_Kody(int n)
{
    // Numbers outside 1..Ustawienia::Liczba_Lokali, 0 included, clear the selection to -1, and the
    // label then shows WJ(57) instead of a number. The grid repaints so its marking follows.
    m_lokalKody = n >= 1 && n <= Ustawienia::Liczba_Lokali ? n : -1;
    D1_Label_Numer_Lokalu_Kody->setText(m_lokalKody < 0 ? WJ(57) : QString::number(m_lokalKody));
    D1_StringGrid_Kody_Lokali->viewport()->update();
}

void TForm_Main::Wybierz_Lokal_Dzwonki(int n)
{
    // The bell selection keeps the same range rule, with WJ(284) for no flat.
    m_lokalDzwonki = n >= 1 && n <= Ustawienia::Liczba_Lokali ? n : -1;
    D1_Label_Numer_Lokalu_Dzwonki->setText(m_lokalDzwonki < 0 ? WJ(284) : QString::number(m_lokalDzwonki));
    D1_StringGrid_Ustawienia_Dzwonienia->viewport()->update();
}

void TForm_Main::Pokaz_Ustawienia()
{
    const Ustawienia &u = m_tab.Wartosci();
    // Every list control is set from the working copy, not only one that changed.
    for (int l = 0; l < SettingsTab::Liczba_List; ++l)
        Pokaz_Wybor_Listy(SettingsTab::Lista(l));
    D1_Label_Numer_Tabeli_kodow_lokali->setText(Ustawienia::Cztery_Cyfry(u.Numer_Tabeli_Kodow));
    // The text is written only when it differs, and with signals blocked. So the cursor does not
    // jump while the user types, and the write does not feed back through Ustaw_Opis.
    if (D1_Edit_Krotki_Opis->text() != u.Opis) {
        const QSignalBlocker b(D1_Edit_Krotki_Opis);
        D1_Edit_Krotki_Opis->setText(u.Opis);
    }
    // A negative Wersja_Modulu leaves the radio group alone. The group's click handler is blocked
    // here, so Label8 is set directly to match.
    if (u.Wersja_Modulu >= 0 && RadioGroup_wersja_modulu->checkedId() != u.Wersja_Modulu) {
        const QSignalBlocker b(RadioGroup_wersja_modulu);
        RadioGroup_wersja_modulu->button(u.Wersja_Modulu)->setChecked(true);
        Label8->setText(WJ(SettingsTab::Etykieta_Opcji_3(u.Wersja_Modulu)));
    }
    D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy();
}

void TForm_Main::D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy()
{
    // Ports 1 and 2 each have two labels, filled from the two lines m_tab gives for that port.
    for (int port = 1; port <= 2; ++port) {
        const auto linie = m_tab.Opis_Funkcji_Portu(port);
        auto &etykiety = port == 1 ? D1_Label_port_P1_opis_funkcji : D1_Label_port_P2_opis_funkcji;
        etykiety[0]->setText(linie[0]);
        etykiety[1]->setText(linie[1]);
    }
}

void TForm_Main::RadioGroup_wersja_moduluClick()
{
    // checkedId is -1 when no button is checked. When Etykieta_Opcji_3 gives a negative label,
    // neither Label8 nor the working copy changes.
    const int item = RadioGroup_wersja_modulu->checkedId();
    const int etykieta = SettingsTab::Etykieta_Opcji_3(item);
    if (etykieta < 0)
        return;
    Label8->setText(WJ(etykieta));
    m_tab.Ustaw_Wersje_Modulu(item);
}

void TForm_Main::Jezyk_Click(int slot)
{
    // The group's exclusion is off, so one-of-six is kept here: only the clicked slot ends
    // checked, even if the user clicked the item that was already checked.
    for (int i = 0; i < 6; ++i)
        Jezyk[i]->setChecked(i == slot);
    Nr_Jezyka_Poprzedni = Nr_Jezyka;
    Nr_Jezyka = slot;
    Ustaw_WJ_na_komponentach();
    // Before the first show the size is not fixed yet, and showEvent will fit it then.
    if (m_rozmiarUstalony)
        Dopasuj_Rozmiar();
    // The slot is saved last, so a failing write is reported after the new texts are in place.
    Zapisz_Nr_Jezyka();
}

void TForm_Main::Podpisz(QObject *control, int index, bool spaced)
{
    // Each registered control keeps its text index in m_podpisy, and zastosuj in
    // Ustaw_WJ_na_komponentach writes the captions.
    m_podpisy.dodaj(control, index, spaced);
}

void TForm_Main::Ustaw_Pozycje_Tak_Nie()
{
    // Options 1..8 share one pair of item texts. Signals are blocked so the retitling is not taken
    // for a user's choice.
    for (int k = 1; k <= 8; ++k) {
        QComboBox *c = m_combos[SettingsTab::Opcja(k)];
        const QSignalBlocker b(c);
        c->setItemText(0, WJ(179));
        c->setItemText(1, WJ(180));
    }
}

void TForm_Main::Ustaw_WJ_na_komponentach()
{
    Ustaw_Tlumaczenie_Qt(Nr_Jezyka);
    // Only texts change here: the settings stay as they are, and the grids, which make
    // their texts when painted, repaint. A change of language clears both selections.
    m_podpisy.zastosuj();
    Wybierz_Lokal_Kody(-1);
    D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy();
    D1_Label_Otwieranie_lub_dzwonienie->setText(WJ(m_tab.Etykieta_Wejscia_dodatkowego()));
    // Label8 follows the checked version only when that version has a label.
    if (const int etykieta = SettingsTab::Etykieta_Opcji_3(RadioGroup_wersja_modulu->checkedId()); etykieta >= 0)
        Label8->setText(WJ(etykieta));
    Ustaw_Pozycje_Tak_Nie();
    Wybierz_Lokal_Dzwonki(-1);
    D1_Nanies_Opisy_StringGridow();
    m_zakladkaUsbTest->Ustaw_WJ();
    Pokaz_Wynik_Zapisu();
    Ustaw_Klawisze_na_komponentach();
    Ustaw_Nazwy_Dostepne();
}

void TForm_Main::Zbuduj_Menu()
{
    // akcja makes an action owned by the window. An index of -1 registers no caption, for actions
    // whose text is set by hand.
    auto akcja = [this](const char *name, int index) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        if (index >= 0)
            Podpisz(a, index);
        return a;
    };
    Action_Plik_Nowe_ustawienia = akcja("Action_Plik_Nowe_ustawienia", 1);
    Action_Plik_Nowe_ustawienia->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    Action_Plik_Otworz_ustawienia = akcja("Action_Plik_Otworz_ustawienia", 2);
    Action_Plik_Otworz_ustawienia->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Action_Plik_Zapisz_ustawienia = akcja("Action_Plik_Zapisz_ustawienia", 3);
    Action_Plik_Zapisz_ustawienia->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Action_Plik_Zapisz_jako_ustawienia = akcja("Action_Plik_Zapisz_jako_ustawienia", 4);
    Action_Plik_Kopie_zapasowe = akcja("Action_Plik_Kopie_zapasowe", 793);
    Action_Plik_Przywroc_kopie = akcja("Action_Plik_Przywroc_kopie", 1088);
    Action_Plik_Eksport_CSV = akcja("Action_Plik_Eksport_CSV", 1130);
    Action_Plik_Import_CSV = akcja("Action_Plik_Import_CSV", 1131);
    connect(Action_Plik_Eksport_CSV, &QAction::triggered, this, &TForm_Main::Action_Plik_Eksport_CSVExecute);
    connect(Action_Plik_Import_CSV, &QAction::triggered, this, &TForm_Main::Action_Plik_Import_CSVExecute);
    Action_Plik_Zamknij = akcja("Action_Plik_Zamknij", 5);
    // Zamknij goes through close, so it meets the same question and lock rules as the title bar's
    // close button.
    connect(Action_Plik_Zamknij, &QAction::triggered, this, &QWidget::close);
    connect(Action_Plik_Nowe_ustawienia, &QAction::triggered, this, &TForm_Main::Action_Plik_Nowe_ustawieniaExecute);
    connect(Action_Plik_Otworz_ustawienia, &QAction::triggered, this,
            &TForm_Main::Action_Plik_Otworz_ustawieniaExecute);
    connect(Action_Plik_Zapisz_ustawienia, &QAction::triggered, this,
            &TForm_Main::Action_Plik_Zapisz_ustawieniaExecute);
    connect(Action_Plik_Zapisz_jako_ustawienia, &QAction::triggered, this,
            &TForm_Main::Action_Plik_Zapisz_jako_ustawieniaExecute);
    connect(Action_Plik_Kopie_zapasowe, &QAction::triggered, this, &TForm_Main::Action_Plik_Kopie_zapasoweExecute);
    connect(Action_Plik_Przywroc_kopie, &QAction::triggered, this, &TForm_Main::Action_Plik_Przywroc_kopieExecute);
    Action_Opcje_Admin = akcja("Action_Opcje_Admin", 11);
    connect(Action_Opcje_Admin, &QAction::triggered, this, &TForm_Main::Action_Opcje_AdminExecute);
    // The menu item shows the action's caption; it is defined disabled, the action is not.
    ActionOpcjeAdmin1 = new QAction(this);
    ActionOpcjeAdmin1->setObjectName(QStringLiteral("ActionOpcjeAdmin1"));
    // This item stays disabled until Wlacz_Logowanie enables it, while the real action stays
    // enabled. The item copies the action's text on each change and forwards its trigger.
    ActionOpcjeAdmin1->setEnabled(false);
    connect(Action_Opcje_Admin, &QAction::changed, ActionOpcjeAdmin1,
            [this] { ActionOpcjeAdmin1->setText(Action_Opcje_Admin->text()); });
    connect(ActionOpcjeAdmin1, &QAction::triggered, Action_Opcje_Admin, &QAction::trigger);
    // The device actions are not on a menu; their captions are their names.
    Action_VORU_odczytaj_ustawienia = akcja("Action_VORU_odczytaj_ustawienia", -1);
    Action_VORU_odczytaj_ustawienia->setText(Action_VORU_odczytaj_ustawienia->objectName());
    Action_VORU_zapisz_ustawienia = akcja("Action_VORU_zapisz_ustawienia", -1);
    Action_VORU_zapisz_ustawienia->setText(Action_VORU_zapisz_ustawienia->objectName());
    connect(Action_VORU_odczytaj_ustawienia, &QAction::triggered, this,
            &TForm_Main::Action_VORU_odczytaj_ustawieniaExecute);
    connect(Action_VORU_zapisz_ustawienia, &QAction::triggered, this,
            &TForm_Main::Action_VORU_zapisz_ustawieniaExecute);

    QMenuBar *mb = menuBar();
    Menu_Plik = mb->addMenu(QString());
    Menu_Plik->setObjectName(QStringLiteral("Plik"));
    Podpisz(Menu_Plik, 0);
    Menu_Plik->addAction(Action_Plik_Nowe_ustawienia);
    Menu_Plik->addAction(Action_Plik_Otworz_ustawienia);
    Menu_Plik->addAction(Action_Plik_Zapisz_ustawienia);
    Menu_Plik->addAction(Action_Plik_Zapisz_jako_ustawienia);
    Menu_Plik->addAction(Action_Plik_Kopie_zapasowe);
    Menu_Plik->addAction(Action_Plik_Przywroc_kopie);
    Menu_Plik->addAction(Action_Plik_Eksport_CSV);
    Menu_Plik->addAction(Action_Plik_Import_CSV);
    Menu_Plik->addSeparator()->setObjectName(QStringLiteral("N1"));
    Menu_Plik->addAction(Action_Plik_Zamknij);

    Menu_Opcje1 = mb->addMenu(QString());
    Menu_Opcje1->setObjectName(QStringLiteral("Opcje1"));
    Podpisz(Menu_Opcje1, 10);
    Menu_Opcje1->addAction(ActionOpcjeAdmin1);

    Menu_Jezyk = mb->addMenu(QString());
    Menu_Jezyk->setObjectName(QStringLiteral("Jezyk"));
    Podpisz(Menu_Jezyk, 20);
    auto *grupa = new QActionGroup(this);
    // With exclusion set to None, the one-checked rule is kept by Jezyk_Click and
    // Odczytaj_Nr_Jezyka_z_INI instead.
    grupa->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (int i = 0; i < 6; ++i) {
        // Slot i takes caption 21 + i; for example, Jezyk3 takes 24.
        Jezyk[i] = akcja(qPrintable(QStringLiteral("Jezyk%1").arg(i)), 21 + i);
        Jezyk[i]->setCheckable(true);
        grupa->addAction(Jezyk[i]);
        connect(Jezyk[i], &QAction::triggered, this, [this, i] { Jezyk_Click(i); });
    }
    // Jezyk1 starts checked, before the INI file is read.
    Jezyk[1]->setChecked(true);
    // The menu order differs from the slot order: slot 1 comes first, then 4, 2, 0, 3 and 5.
    for (int i : {1, 4, 2, 0, 3, 5})
        Menu_Jezyk->addAction(Jezyk[i]);
    // Slots 2, 3 and 4 are hidden and disabled; slot 5 stays visible but cannot be chosen.
    for (int i : {2, 3, 4}) {
        Jezyk[i]->setVisible(false);
        Jezyk[i]->setEnabled(false);
    }
    Jezyk[5]->setEnabled(false);

    // The Info menu's title is fixed and not registered for translation, unlike its four items.
    Menu_Info1 = mb->addMenu(QStringLiteral("Info"));
    Menu_Info1->setObjectName(QStringLiteral("Info1"));
    OUSB1 = akcja("OUSB1", 27);
    Dodatkowe1 = akcja("Dodatkowe1", 28);
    About1 = akcja("About1", 29);
    Sprwersj2 = akcja("Sprwersj2", 18);
    for (QAction *a : {OUSB1, Dodatkowe1, About1, Sprwersj2})
        Menu_Info1->addAction(a);
}

void TForm_Main::Zbuduj_Pasek_Narzedzi()
{
    auto *tb = new QToolBar(this);
    tb->setObjectName(QStringLiteral("ToolBar"));
    Blokowana(tb);
    tb->setMovable(false);
    tb->setFloatable(false);
    tb->setIconSize(QSize(16, 16));
    // The tool bar holds the same action objects as the File menu and the group row, so enabling
    // or disabling an action changes every place it appears.
    tb->addAction(Action_Plik_Nowe_ustawienia);
    tb->addAction(Action_Plik_Otworz_ustawienia);
    tb->addAction(Action_Plik_Zapisz_ustawienia);
    tb->widgetForAction(Action_Plik_Nowe_ustawienia)->setObjectName(QStringLiteral("ToolButton_Plik_Nowy"));
    tb->widgetForAction(Action_Plik_Otworz_ustawienia)
        ->setObjectName(QStringLiteral("ToolButton_Plik_Otworz_Ustawienia"));
    tb->widgetForAction(Action_Plik_Zapisz_ustawienia)
        ->setObjectName(QStringLiteral("ToolButton_Plik_Zapisz_ustawienia_do_pliku"));
    // An expanding spacer pushes Label1 to the right end of the bar.
    auto *spacer = new QWidget(tb);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tb->addWidget(spacer);
    Label1 = new QLabel(tb);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setContentsMargins(0, 0, 8, 0);
    Podpisz(Label1, 44);
    tb->addWidget(Label1);
    addToolBar(Qt::TopToolBarArea, tb);
}

QWidget *TForm_Main::Zbuduj_Rzad_Grup()
{
    auto *row = new QWidget;
    // On a short screen the settings page gives way, never this row.
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);

    auto *pliki = new QGroupBox(row);
    pliki->setObjectName(QStringLiteral("GroupBox_Operacje_Na_Plikach"));
    Blokowana(pliki);
    Podpisz(pliki, 30);
    auto *pl = new QGridLayout(pliki);
    int i = 0;
    const char *nazwy[] = {"Button_Nowe_Ustawienia", "Button_Otworz_Ustawienia", "Button_Zapisz_Ustawienia",
                           "Button_Zapisz_Jako_Ustawienia"};
    // The buttons fill a 2×2 grid row by row: i = 0..3 gives (0,0), (0,1), (1,0) and (1,1).
    for (QAction *a : {Action_Plik_Nowe_ustawienia, Action_Plik_Otworz_ustawienia,
                       Action_Plik_Zapisz_ustawienia, Action_Plik_Zapisz_jako_ustawienia}) {
        auto *b = new QToolButton(pliki);
        b->setObjectName(QString::fromLatin1(nazwy[i]));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pl->addWidget(b, i / 2, i % 2);
        ++i;
    }
    h->addWidget(pliki);

    RadioGroup_wersja_modulu_Box = new QGroupBox(row);
    RadioGroup_wersja_modulu_Box->setObjectName(QStringLiteral("RadioGroup_wersja_modulu"));
    Podpisz(RadioGroup_wersja_modulu_Box, 85);
    auto *rl = new QVBoxLayout(RadioGroup_wersja_modulu_Box);
    RadioGroup_wersja_modulu = new QButtonGroup(RadioGroup_wersja_modulu_Box);
    const char *items[] = {"VODU39", "RIVO40"};
    for (int k = 0; k < 2; ++k) {
        auto *r = new QRadioButton(QString::fromLatin1(items[k]), RadioGroup_wersja_modulu_Box);
        RadioGroup_wersja_modulu->addButton(r, k);
        rl->addWidget(r);
    }
    // Button 1 is checked before idToggled is connected, so building the row runs no click
    // handler.
    RadioGroup_wersja_modulu->button(1)->setChecked(true);
    connect(RadioGroup_wersja_modulu, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            RadioGroup_wersja_moduluClick();
    });
    h->addWidget(RadioGroup_wersja_modulu_Box);

    auto *voru = new QGroupBox(row);
    voru->setObjectName(QStringLiteral("GroupBox_Zapisz_Odczyt_VORU"));
    Blokowana(voru);
    Podpisz(voru, 40);
    auto *vl = new QGridLayout(voru);
    Label17 = new QLabel(voru);
    Label17->setObjectName(QStringLiteral("Label17"));
    Podpisz(Label17, 41);
    Edit_Haslo_Instalatora = new QLineEdit(Haslo_Instalatora_Domyslne, voru);
    Edit_Haslo_Instalatora->setObjectName(QStringLiteral("Edit_Haslo_Instalatora"));
    // The installer password takes at most 8 characters and starts as Haslo_Instalatora_Domyslne.
    Edit_Haslo_Instalatora->setMaxLength(8);
    Pole_Cyfr::Ustaw(Edit_Haslo_Instalatora);
    Edit_Haslo_Instalatora->setFixedWidth(80);
    auto *odczyt = new QPushButton(voru);
    odczyt->setObjectName(QStringLiteral("Button_Odczytaj_Dane_Podstawowe"));
    Blokowana(odczyt);
    Podpisz(odczyt, 42);
    // Both buttons only trigger the device actions, so those actions are the single entry points
    // for reading and writing.
    connect(odczyt, &QPushButton::clicked, Action_VORU_odczytaj_ustawienia, &QAction::trigger);
    auto *zapis = new QPushButton(voru);
    zapis->setObjectName(QStringLiteral("Button_Zapisz_Dane_Podstawowe"));
    Blokowana(zapis);
    Podpisz(zapis, 43);
    connect(zapis, &QPushButton::clicked, Action_VORU_zapisz_ustawienia, &QAction::trigger);
    Gauge_VORU = new QProgressBar(voru);
    Gauge_VORU->setObjectName(QStringLiteral("Gauge_VORU"));
    // The gauge runs from 0 to 32 and starts empty.
    Gauge_VORU->setRange(0, 32);
    Gauge_VORU->setValue(0);
    Gauge_VORU->setTextVisible(false);
    Gauge_VORU->setFixedHeight(10);
    vl->addWidget(Label17, 0, 0);
    vl->addWidget(Edit_Haslo_Instalatora, 0, 1, Qt::AlignRight);
    vl->addWidget(odczyt, 1, 0);
    vl->addWidget(zapis, 1, 1);
    Label_Wynik_Zapisu = new QLabel(voru);
    Label_Wynik_Zapisu->setObjectName(QStringLiteral("Label_Wynik_Zapisu"));
    Label_Wynik_Zapisu->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long backup path must not widen the window.
    Label_Wynik_Zapisu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    vl->addWidget(Gauge_VORU, 2, 0, 1, 2);
    vl->addWidget(Label_Wynik_Zapisu, 3, 0, 1, 2);
    vl->setColumnStretch(0, 1);
    vl->setColumnStretch(1, 1);
    h->addWidget(voru, 1);
    // Outside the group that the lock disables, level with the gauge.
    Button_Przerwij = new QPushButton(row);
    Button_Przerwij->setObjectName(QStringLiteral("Button_Przerwij"));
    Podpisz(Button_Przerwij, 1023);
    // It starts disabled. Its own arrow cursor is used over it whatever cursor the window shows.
    Button_Przerwij->setEnabled(false);
    Button_Przerwij->setCursor(Qt::ArrowCursor);
    connect(Button_Przerwij, &QPushButton::clicked, this, &TForm_Main::Button_PrzerwijClick);
    h->addWidget(Button_Przerwij, 0, Qt::AlignBottom);
    return row;
}

void TForm_Main::Otworz_Strone_Kodu()
{
    // A code page that fails to load opens nothing.
    if (!m_formPanelEdycji->Wczytaj_Strone_Kodu())
        return;
    // The three openers pass panel 1 for codes, 3 for parameters and 4 for bells.
    m_formPanelEdycji->Ustaw_Formatke_Panelow_Edycji(1);
    m_formPanelEdycji->Pokaz_Modalnie();
}

void TForm_Main::Otworz_Strone_Parametrow()
{
    m_formPanelEdycji->Wczytaj_Strone_Parametrow();
    m_formPanelEdycji->Ustaw_Formatke_Panelow_Edycji(3);
    m_formPanelEdycji->Pokaz_Modalnie();
}

void TForm_Main::Otworz_Strone_Dzwonkow(int lokal)
{
    // Flat 0 loads the bell settings for all flats. Any other number loads that flat's settings
    // and opens nothing if the load fails.
    if (lokal == 0)
        m_formPanelEdycji->Wczytaj_Strone_Dzwonkow_Globalnie();
    else if (!m_formPanelEdycji->Wczytaj_Strone_Dzwonkow(lokal))
        return;
    m_formPanelEdycji->Ustaw_Formatke_Panelow_Edycji(4);
    m_formPanelEdycji->Pokaz_Modalnie();
}

void TForm_Main::Przygotuj_Dzwonki_Pojedynczo()
{
    // Nothing happens while the edit panel window does not exist; the constructor makes it only
    // after FormCreate.
    if (m_formPanelEdycji)
        m_formPanelEdycji->Przygotuj_Strone_Dzwonkow_Lokalu();
}

void TForm_Main::Action_Opcje_AdminExecute()
{
    m_formAdmin->Pokaz_Modalnie();
}

void TForm_Main::Ustaw_Poziom_Dostepu(const Poziom_Dostepu &poziom)
{
    Tryb_Admin = poziom.Tryb_Admin;
    Tryb_Kody = poziom.Tryb_Kody;
    // Running the device choice again without clearing re-applies the generator button and the
    // visible tabs for the new level. It also returns the view to tab 0 and keeps the settings
    // shown.
    Wybor_Urzadzenia(Numer_Urzadzenia, false);
}

void TForm_Main::Wlacz_Logowanie()
{
    // This only enables the menu item; the action behind it has been enabled from the start.
    ActionOpcjeAdmin1->setEnabled(true);
}

void TForm_Main::D1_BitBtn_Generuj_tabele_kodowClick()
{
    m_formTabelaKodow->Otworz();
}
