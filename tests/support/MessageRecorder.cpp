/*
 * Installs two hooks for the recorder's lifetime: one records each message box and answers it, the
 * other records each write preview and then clicks its buttons. Both add to the same message list
 * and call the onMessage hook before answering; the destructor clears both hooks.
 */
#include "support/MessageRecorder.h"
#include "ui/MainWindowAccess.h"
#include "ui/Unit_Podglad_Zapisu.h"
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

MessageRecorder::MessageRecorder()
{
    TForm_Main::setMessageAnswerer([this](const QString &text, const QString &caption, int flags) {
        m_messages.append({text, caption, flags});
        if (m_onMessage)
            m_onMessage();
        // Boxes whose low four flag bits are not Yes/No get 1 without using up a queued answer.
        if ((flags & 0x0F) != Przyciski_Tak_Nie)
            return 1;
        return nextAnswer();
    });
    TForm_Podglad_Zapisu::setModalRunner([this](TForm_Podglad_Zapisu &d) {
        Preview p{d.Label_Pytanie->text(), QString(), QString(), QStringList(), d.Label_Bajty->text(),
                  d.Button_Tak->isEnabled()};
        if (d.Label_Ostrzezenie)
            p.warning = d.Label_Ostrzezenie->text();
        if (d.Label_Zmiany)
            p.caption = d.Label_Zmiany->text();
        if (d.ListBox_Zmiany)
            for (int i = 0; i < d.ListBox_Zmiany->count(); ++i)
                p.changes << d.ListBox_Zmiany->item(i)->text();
        m_previews.append(p);
        m_messages.append({p.question, d.windowTitle(), Ikona_Uwaga | Przyciski_Tak_Nie});
        if (m_onMessage)
            m_onMessage();
        // A preview hook takes over fully: no queued answer is used and no button is clicked here.
        if (m_onPreview) {
            m_onPreview(d);
            return;
        }
        if (nextAnswer() != Odpowiedz_Tak) {
            QTest::mouseClick(d.Button_Nie, Qt::LeftButton);
            return;
        }
        // The right-unit box, when the dialog has one, is clicked before Yes unless
        // confirmOtherUnit(false) was set.
        if (d.CheckBox_Wlasciwa_Centrala && m_confirmOtherUnit)
            QTest::mouseClick(d.CheckBox_Wlasciwa_Centrala, Qt::LeftButton);
        QTest::mouseClick(d.Button_Tak, Qt::LeftButton);
    });
}

MessageRecorder::~MessageRecorder()
{
    TForm_Main::setMessageAnswerer({});
    TForm_Podglad_Zapisu::setModalRunner({});
}

QStringList MessageRecorder::texts() const
{
    QStringList t;
    for (const Message &m : m_messages)
        t << m.text;
    return t;
}
