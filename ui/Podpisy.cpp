/*
 * Keeps a list of controls with their string indexes, and on zastosuj writes each control's text
 * in the current language, choosing the setter by the control's type. Controls deleted in the
 * meantime are skipped through their guarded pointers. A plain widget is treated as a tab page,
 * whose caption is found through its ancestors.
 */
#include "ui/Podpisy.h"
#include "lang/Teksty_WJ.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {
// A tab page sits in its tab widget's stack, directly or inside a scroll area.
void Podpisz_Zakladke(QWidget *w, const QString &text)
{
    // Walks up from the widget, checking each level's grandparent for a tab widget, since a page's
    // parent is the tab widget's stack. A widget inside no tab is left unchanged.
    for (QWidget *strona = w; strona; strona = strona->parentWidget()) {
        QWidget *stos = strona->parentWidget();
        if (auto *t = qobject_cast<QTabWidget *>(stos ? stos->parentWidget() : nullptr)) {
            if (const int i = t->indexOf(strona); i >= 0) {
                t->setTabText(i, text);
                return;
            }
        }
    }
}
} // namespace

void Podpisy::dodaj(QObject *control, int index, bool spaced)
{
    m_lista.push_back({control, index, spaced});
}

void Podpisy::zastosuj() const
{
    for (const Podpis &p : m_lista) {
        if (!p.control)
            continue;
        const QString text = p.spaced ? QLatin1Char(' ') + WJ(p.index) + QLatin1Char(' ') : WJ(p.index);
        // The plain-widget case must stay last, because menus, group boxes, labels and buttons are
        // widgets too.
        if (auto *a = qobject_cast<QAction *>(p.control))
            a->setText(text);
        else if (auto *m = qobject_cast<QMenu *>(p.control))
            m->setTitle(text);
        else if (auto *g = qobject_cast<QGroupBox *>(p.control))
            g->setTitle(text);
        else if (auto *l = qobject_cast<QLabel *>(p.control))
            l->setText(text);
        else if (auto *b = qobject_cast<QAbstractButton *>(p.control))
            b->setText(text);
        else if (auto *w = qobject_cast<QWidget *>(p.control))
            Podpisz_Zakladke(w, text);
    }
}
