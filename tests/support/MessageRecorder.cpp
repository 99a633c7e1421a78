#include "support/MessageRecorder.h"

MessageRecorder::MessageRecorder()
{
    TForm_Main::setMessageAnswerer([this](const QString &text, const QString &caption, int flags) {
        m_messages.append({text, caption, flags});
        if (m_onMessage)
            m_onMessage();
        switch (flags & 0x0F) {
        case Przyciski_Tak_Nie: return m_queue.isEmpty() ? m_answer : m_queue.takeFirst();
        case Przyciski_Zapisz_Odrzuc_Anuluj: return m_queue.isEmpty() ? m_changesAnswer : m_queue.takeFirst();
        default: return Odpowiedz_OK;
        }
    });
}

MessageRecorder::~MessageRecorder()
{
    TForm_Main::setMessageAnswerer({});
}

QStringList MessageRecorder::texts() const
{
    QStringList t;
    for (const Message &m : m_messages)
        t << m.text;
    return t;
}
