/*
 * Shows each notice in a small window of its own and reports which button answered it.
 * WindowNotices measures the notice windows already visible, opens the new one below them and
 * passes its signals on with the notice's key. The window places itself, by the overlay where that
 * works and by screen coordinates otherwise, and deletes itself when closed.
 */
#include "dialogs/notice.h"

#include "desktop/wayland/waylanddesktopbar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TNoticeWindow::TNoticeWindow(const Notice& notice, int below)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("NoticeWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(notice.Title);
    setAccessibleName(notice.Title);
    setAccessibleDescription(notice.Body);
    TitleLabel = new QLabel(notice.Title, this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    BodyLabel = new QLabel(notice.Body, this);
    BodyLabel->setObjectName(QStringLiteral("BodyLabel"));
    for (QLabel* label : {TitleLabel, BodyLabel}) {
        // Markup in a title or body is shown as it was written, not interpreted.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMaximumWidth(420);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont bold = TitleLabel->font();
    bold.setBold(true);
    TitleLabel->setFont(bold);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Without the offer SnoozeButton stays null, so code that uses it must check first.
    if (notice.Snooze) {
        SnoozeButton = new QPushButton(NoticeService::tr("Snooze 10 min"), this);
        SnoozeButton->setObjectName(QStringLiteral("SnoozeButton"));
        buttons->addWidget(SnoozeButton);
        connect(SnoozeButton, &QPushButton::clicked, this, [this] {
            emit Snoozed();
            close();
        });
    }
    DismissButton = new QPushButton(NoticeService::tr("Dismiss"), this);
    DismissButton->setObjectName(QStringLiteral("DismissButton"));
    DismissButton->setDefault(true);
    buttons->addWidget(DismissButton);
    connect(DismissButton, &QPushButton::clicked, this, [this] {
        // Only the buttons emit: a window closed in another way reports neither answer.
        emit Dismissed();
        close();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitleLabel);
    layout->addWidget(BodyLabel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!PlaceOnOverlay(this, below)) {
        // The size must be settled first, because the position is reckoned from the width.
        adjustSize();
        // At the right, below the bar's strip (whether or not the window manager has counted
        // it out yet): where notifications appear on most desktops.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            constexpr int Strip = 30, Gap = 12;
            // On a 1920 by 1080 screen with nothing reserved, a window 300 wide goes to x = 1919 -
            // 300 - 12 = 1607 and y = 30 + 12 = 42, plus the height of the notices above it. If 40
            // pixels are reserved at the top, y starts at 52.
            move(area.right() - width() - Gap,
                 std::max(area.top(), screen->geometry().top() + Strip) + Gap + below);
        }
    }
}

void TNoticeWindow::paintEvent(QPaintEvent*)
{
    // Frameless: a line round it keeps it apart from what lies below.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so without the
    // adjustment its right and bottom lines would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void WindowNotices::Show(const Notice& notice)
{
    int below = 0;
    // Two visible notices, 90 and 110 high, give 98 + 118 = 216.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<TNoticeWindow*>(top) && top->isVisible())
            below += top->height() + 8;
    auto* window = new TNoticeWindow(notice, below);
    // Copied, because the buttons are pressed long after this call, when the notice referred to
    // may be gone.
    const int key = notice.Key;
    connect(window, &TNoticeWindow::Snoozed, this, [this, key] { emit Snoozed(key); });
    connect(window, &TNoticeWindow::Dismissed, this, [this, key] { emit Dismissed(key); });
    window->show();
    window->raise();
}
