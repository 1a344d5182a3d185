#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Acts on the next modal window of type T as soon as it is shown, from
// inside its modal loop.
template <class T> void whenModal(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}
