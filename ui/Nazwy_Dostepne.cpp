/*
 * Gives controls screen-reader names taken from their caption labels, and replaces the toolkit's
 * accessible view of drop-down lists that cannot be edited. Polacz ties labels to controls as
 * buddies. Nazwa reads those buddies back, or falls back to the title of a group box that holds a
 * single control. The list interface made by the factory asks Nazwa for its name and the list
 * itself for its value. Zainstaluj registers that factory only once, however often it is called.
 */
#include "ui/Nazwy_Dostepne.h"
#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QtGlobal>

void Nazwy_Dostepne::Polacz(QWidget *gdzie, std::initializer_list<Para> pary)
{
    // findChild searches recursively, so the first match by object name under gdzie wins. A pair
    // whose label or control is not found is only reported through qWarning, and the remaining
    // pairs are still linked.
    for (const Para &p : pary) {
        auto *etykieta = gdzie->findChild<QLabel *>(QLatin1String(p.etykieta));
        auto *kontrolka = gdzie->findChild<QWidget *>(QLatin1String(p.kontrolka));
        if (etykieta && kontrolka)
            etykieta->setBuddy(kontrolka);
        else
            qWarning("no label %s for %s", p.etykieta, p.kontrolka);
    }
}

namespace {
// Without the mnemonic's "&".
QString Bez_Znacznika(QString t)
{
    // A doubled "&&" stands for a literal ampersand. It is parked as \x01 while single ampersands
    // are removed, then restored as one "&". For example, "&Plik && Edycja" becomes "Plik &
    // Edycja".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

class Lista_Dostepna : public QAccessibleWidget
{
public:
    explicit Lista_Dostepna(QComboBox *c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Nazwy_Dostepne::Nazwa(widget());
        // The value is the current item, which the toolkit would otherwise have reported as the
        // name.
        if (t == QAccessible::Value)
            return lista()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // expanded follows whether the popup view is visible, so it is read afresh on each query.
        s.expandable = true;
        s.expanded = lista()->view() && lista()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Both the show-menu action and the press action open the popup; any other action goes to
        // the base class.
        if (action == showMenuAction() || action == pressAction())
            lista()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox *lista() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *Fabryka_List(const QString &klasa, QObject *object)
{
    // Decided by the class name the toolkit passes (it walks up to the base classes), so
    // nothing of a half-built object, such as the web view's scene items, is touched.
    if (klasa != QLatin1String("QComboBox"))
        return nullptr;
    // The cast is not checked and rests on the class name alone. Because the toolkit also passes
    // base-class names, subclasses of QComboBox arrive here too.
    auto *c = static_cast<QComboBox *>(static_cast<QWidget *>(object));
    // An editable list has a field of its own; the toolkit's view of it serves.
    if (c && !c->isEditable())
        return new Lista_Dostepna(c);
    return nullptr;
}
} // namespace

QString Nazwy_Dostepne::Nazwa(const QWidget *kontrolka)
{
    // An explicit accessible name wins over any caption.
    if (!kontrolka->accessibleName().isEmpty())
        return kontrolka->accessibleName();
    QWidget *rodzic = kontrolka->parentWidget();
    if (!rodzic)
        return QString();
    // Only labels that are direct siblings of the control are searched. The found label's mnemonic
    // is stripped and its blanks are trimmed.
    for (QLabel *l : rodzic->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == kontrolka)
            return Bez_Znacznika(l->text()).trimmed();
    if (auto *g = qobject_cast<QGroupBox *>(rodzic)) {
        // Counts the direct children that can take focus; with exactly one, the group's title
        // names it. For example, a group holding one combo box and one label counts 1, since a
        // label takes no focus by default.
        int kontrolki = 0;
        for (QWidget *w : g->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            kontrolki += w->focusPolicy() != Qt::NoFocus ? 1 : 0;
        if (kontrolki == 1)
            return g->title().trimmed();
    }
    return QString();
}

void Nazwy_Dostepne::Zainstaluj()
{
    // The comma expression makes the installation a side effect of initialising a function-local
    // static, which C++ does only on the first call.
    static const bool zainstalowane = (QAccessible::installFactory(Fabryka_List), true);
    Q_UNUSED(zainstalowane);
}
