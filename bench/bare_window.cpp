// The baseline of bench_monitor: a plain Qt Widgets window, titled "bare window", with
// at least as many widgets as the count given (those of vezo's main window), and
// nothing else running.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int wanted = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;

    QWidget w;
    w.setWindowTitle(QStringLiteral("bare window"));
    auto *grid = new QGridLayout(&w);
    auto *model = new QStandardItemModel(8, 11, &w);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 11; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("%1").arg(r * 11 + c, 4, 10, QLatin1Char('0'))));
    int n = 0;
    for (int t = 0; t < 3; ++t) {
        auto *v = new QTableView(&w);
        v->setModel(model);
        grid->addWidget(v, 0, t * 4, 1, 4);
    }
    while (w.findChildren<QWidget *>().size() < wanted) {
        QWidget *c = nullptr;
        switch (n % 4) {
        case 0: c = new QLabel(QStringLiteral("Label %1").arg(n), &w); break;
        case 1: c = new QPushButton(QStringLiteral("Button %1").arg(n), &w); break;
        case 2: {
            auto *combo = new QComboBox(&w);
            combo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
            c = combo;
            break;
        }
        default: c = new QLineEdit(QStringLiteral("%1").arg(n), &w); break;
        }
        grid->addWidget(c, 1 + n / 12, n % 12);
        ++n;
    }
    w.show();
    return app.exec();
}
