#pragma once

#include "reminders/notices.h"

#include <QWidget>

class QLabel;
class QPushButton;

// A notice in a window of Klemora's own, where no notification service answers: at the top
// right of the screen, above other windows (on Wayland, on the overlay layer), with "Snooze 10
// min" and "Dismiss".
class TNoticeWindow : public QWidget
{
    Q_OBJECT
public:
    // Below the notices already shown (below) on the screen, so that none hides another.
    explicit TNoticeWindow(const Notice& notice, int below = 0);

    QLabel* TitleLabel = nullptr;
    QLabel* BodyLabel = nullptr;
    QPushButton* SnoozeButton = nullptr; // where the notice offers it
    QPushButton* DismissButton = nullptr;

signals:
    void Snoozed();
    void Dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class WindowNotices final : public NoticeService
{
    Q_OBJECT
public:
    using NoticeService::NoticeService;
    void Show(const Notice& notice) override;
};
