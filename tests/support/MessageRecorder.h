#pragma once
#include "ui/Unit_Main.h"
#include <QList>
#include <QString>
#include <functional>

class TForm_Podglad_Zapisu;

// Answers the main window's message boxes in tests and records what was asked. A write's
// question, its preview dialog, is recorded as a Yes/No box with the dialog's question
// and answered by clicks on its buttons.
class MessageRecorder
{
public:
    struct Message {
        QString text;
        QString caption;
        int flags;
    };

    MessageRecorder();
    ~MessageRecorder();

    // The answer to Yes/No questions (6 or 7); OK boxes always answer 1.
    void answerQuestions(int result) { m_answer = result; }
    // Answers for the next questions, in order; then the default again.
    void queueAnswers(const QList<int> &answers) { m_queue = answers; }

    // Runs when a box is shown, before it is answered (to look at the window then).
    void onMessage(std::function<void()> f) { m_onMessage = std::move(f); }

    // What a write's preview showed.
    struct Preview {
        QString question;
        QString warning;      // the other-building warning; empty: none
        QString caption;      // above the list of changes; empty: none shown
        QStringList changes;  // the list's lines
        QString bytes;        // the bytes-without-a-setting line
        bool yesEnabled;      // as the dialog opened
    };
    const QList<Preview> &previews() const { return m_previews; }
    // A Yes to the preview first ticks its "right unit" box, when it has one (so by
    // default: a Yes is a Yes to the write).
    void confirmOtherUnit(bool tick) { m_confirmOtherUnit = tick; }
    // Acts on the preview itself in place of the answer (whatever is open then is No).
    void onPreview(std::function<void(TForm_Podglad_Zapisu &)> f) { m_onPreview = std::move(f); }

    const QList<Message> &messages() const { return m_messages; }
    QStringList texts() const;
    void clear()
    {
        m_messages.clear();
        m_previews.clear();
    }

private:
    int nextAnswer() { return m_queue.isEmpty() ? m_answer : m_queue.takeFirst(); }

    QList<Message> m_messages;
    QList<Preview> m_previews;
    bool m_confirmOtherUnit = true;
    std::function<void(TForm_Podglad_Zapisu &)> m_onPreview;
    QList<int> m_queue;
    int m_answer = 6;
    std::function<void()> m_onMessage;
};
