#pragma once

#include "model/layout.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QScreen;
class TSpeedButton;

constexpr int BarHeight = 30; // every bar's, in Qt's pixels

// Places a bar's clock buttons as laid out, as many as fit its width, then the button that
// opens the others where some do not fit (hidden where all do), then the menu button. The
// number of clocks shown.
int PlaceBarButtons(QWidget& bar, const std::vector<TSpeedButton*>& clocks, const BarLayout& layout,
                    TSpeedButton& more, TSpeedButton& menu);

// The bar on a screen other than the primary one, where the user wants a bar on every screen:
// the same clocks as the main bar, with their captions and shading as it shows them, laid out
// for its own screen's width, docked on that screen's edge. What is clicked here is done by
// the main bar, which opens its menus under the button clicked here.
class TScreenBar final : public QWidget
{
    Q_OBJECT
public:
    explicit TScreenBar(QScreen* screen);
    ~TScreenBar() override;

    // The screen it was made for; null once that screen is gone.
    QScreen* Screen() const { return FScreen; }
    // A bar's window, named after its screen where there are several.
    static QString NameFor(const QScreen* screen);
    // Claims the strip of the edge (ABE_TOP, ABE_BOTTOM) of its screen.
    void Dock(std::uint32_t edge);
    // Shows the main bar's clocks: the captions and shading of its buttons, in its layout.
    void Show(const std::vector<TSpeedButton*>& clocks, const BarLayout& layout,
              const TSpeedButton& menu);
    // Takes the captions and shading alone, as each second does.
    void ShowCaptions(const std::vector<TSpeedButton*>& clocks, const TSpeedButton& menu);
    int ClocksShown() const { return FClocksShown; }

    TSpeedButton* MenuButton = nullptr;
    TSpeedButton* MoreButton = nullptr;
    std::vector<TSpeedButton*> Clocks;
    // What a clock's button tells (its date, zone, next change), as the main bar's does.
    std::function<QString(int index)> DescribeClock;
    std::function<QString()> DescribeMenu, DescribeMore;

signals:
    void ClockClicked(int index, TSpeedButton* button);
    void MenuClicked(TSpeedButton* button);
    void MoreClicked(TScreenBar* bar);
    void Turned(int delta); // the wheel: up or right is later
    void PointerOver(bool over);

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::uintptr_t Handle();
    void Place();
    void KeepOnItsStrip(); // moved back where the desktop moved it off
    TSpeedButton* NewButton();

    QPointer<QScreen> FScreen;
    BarLayout FLayout;
    int FClocksShown = 0;
    bool FRegistered = false;
};
