#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs the action once a modal widget of type W is up; a watchdog closes whatever is left.
template <class W> void WhenModal(std::function<void(W*)> action)
{
    QTimer::singleShot(0, [action] {
        W* w = nullptr;
        QTRY_VERIFY((w = qobject_cast<W*>(QApplication::activeModalWidget())));
        action(w);
    });
    QTimer::singleShot(5000, [] {
        if (QWidget* left = QApplication::activeModalWidget())
            left->close();
    });
}

// Runs the action once a popup (a menu) of type W is open.
template <class W> void WhenPopup(std::function<void(W*)> action)
{
    QTimer::singleShot(0, [action] {
        W* w = nullptr;
        QTRY_VERIFY((w = qobject_cast<W*>(QApplication::activePopupWidget())));
        action(w);
    });
}
