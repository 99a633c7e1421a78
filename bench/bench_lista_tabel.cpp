// The code table list holds 10 000 numbers. Prints what filling it costs item by item,
// with one addItems call and through the on-demand model the dialog uses, and what the
// first opening of the list costs in each case; the ratios are against the model.
#include "ui/NumberListModel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Each of the four ways fills the list with this many numbers.
constexpr int Pozycje = 10000;
// An odd count of runs, so the median in mediana is one real sample: with 15 runs it is the one at
// index 7 after sorting.
constexpr int Powtorzenia = 15;

struct Czasy
{
    double wypelnienie_ms;
    double otwarcie_ms;
};

// Sorts its own copy and returns the middle element. It expects a non-empty vector, which holds
// because zmierz always passes Powtorzenia samples.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Builds a fresh combo box for each run, so every fill starts empty and every opening is the
// list's first. It returns the median fill time and the median opening time, both in milliseconds.
Czasy zmierz(const std::function<void(QComboBox &)> &wypelnij)
{
    std::vector<double> wypelnienie, otwarcie;
    for (int k = 0; k < Powtorzenia; ++k) {
        QComboBox c;
        c.setMaxVisibleItems(10);
        c.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c.setMinimumContentsLength(6);
        QElapsedTimer t;
        t.start();
        wypelnij(c);
        // Selecting row 1234 is timed as part of the fill, so each way also pays for setting a
        // current row deep in the list.
        c.setCurrentIndex(1234);
        wypelnienie.push_back(t.nsecsElapsed() / 1e6);
        c.show();
        t.restart();
        c.showPopup();
        // Processing events after showPopup lets the popup lay out and paint, which is counted in
        // the opening time.
        QCoreApplication::processEvents();
        otwarcie.push_back(t.nsecsElapsed() / 1e6);
        c.hidePopup();
    }
    return {mediana(wypelnienie), mediana(otwarcie)};
}
} // namespace

int main(int argc, char **argv)
{
    // Keeps a platform the caller set; otherwise it uses offscreen, so the benchmark runs without
    // a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The offscreen platform's notes about raise() and keyboard grabs are not figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // Uniform item sizes let the list view take one row's height for all 10 000 rows instead of
    // measuring each one.
    const Czasy model = zmierz([](QComboBox &c) {
        c.setModel(new NumberListModel(Pozycje, &c));
        if (auto *v = qobject_cast<QListView *>(c.view()))
            v->setUniformItemSizes(true);
    });
    // The same model without uniform sizes, to show what that flag saves on opening.
    const Czasy modelBezJednakowych = zmierz([](QComboBox &c) { c.setModel(new NumberListModel(Pozycje, &c)); });
    const Czasy poJednej = zmierz([](QComboBox &c) {
        for (int i = 0; i < Pozycje; ++i)
            c.addItem(QString::number(i));
    });
    const Czasy naRaz = zmierz([](QComboBox &c) {
        QStringList l;
        l.reserve(Pozycje);
        for (int i = 0; i < Pozycje; ++i)
            l << QString::number(i);
        c.addItems(l);
    });

    std::printf("10 000 items, median of %d, fill / first opening of the list:\n", Powtorzenia);
    std::printf("  on-demand model (used): %8.2f ms / %8.2f ms\n", model.wypelnienie_ms, model.otwarcie_ms);
    std::printf("  model, rows not uniform: %7.2f ms / %8.2f ms   opening ratio %.1fx\n",
                modelBezJednakowych.wypelnienie_ms, modelBezJednakowych.otwarcie_ms,
                modelBezJednakowych.otwarcie_ms / std::max(model.otwarcie_ms, 1e-3));
    std::printf("  addItem x 10 000:       %8.2f ms / %8.2f ms   fill ratio %.0fx\n", poJednej.wypelnienie_ms,
                poJednej.otwarcie_ms, poJednej.wypelnienie_ms / std::max(model.wypelnienie_ms, 1e-3));
    std::printf("  addItems(list):         %8.2f ms / %8.2f ms   fill ratio %.0fx\n", naRaz.wypelnienie_ms,
                naRaz.otwarcie_ms, naRaz.wypelnienie_ms / std::max(model.wypelnienie_ms, 1e-3));
    return 0;
}
