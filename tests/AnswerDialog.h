#pragma once

#include <QApplication>
#include <QTimer>

// Answers the next modal dialog of its kind once it is up, from inside its event loop.
template<typename Dialog, typename Answer> void AnswerNextDialog(QObject *context, Answer answer)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, answer] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(10);
}
