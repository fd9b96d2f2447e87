// Every window lies inside the screen's available area, at any scale: the
// main window's title bar never above the screen, the wide elevator view
// moved left as far as needed, the other windows likewise; a form larger
// than the screen is shown in a scroll area, and only then. Run on the
// usual screen and again at scale 2 on a 1600 × 1200 screen.
#include <QScreen>
#include <QScrollArea>

#include "program_fixture.hpp"

namespace zun::ui::test {
namespace {

using OnScreen = ProgramTest;

// Inside the available area; a window larger than it keeps its top left
// corner (title bar, system menu) on it.
void ExpectOnScreen(const QWidget* w) {
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    const std::string name = w->objectName().toStdString() + " at " + std::to_string(frame.x()) + "," +
                             std::to_string(frame.y()) + " size " + std::to_string(frame.width()) + "×" +
                             std::to_string(frame.height()) + " on " + std::to_string(area.width()) + "×" +
                             std::to_string(area.height());
    EXPECT_GE(frame.left(), area.left()) << name;
    EXPECT_GE(frame.top(), area.top()) << name;
    if (frame.width() <= area.width()) {
        EXPECT_LE(frame.right(), area.right()) << name;
    } else {
        EXPECT_EQ(frame.left(), area.left()) << name;  // as far left as it goes
    }
    if (frame.height() <= area.height()) {
        EXPECT_LE(frame.bottom(), area.bottom()) << name;
    } else {
        EXPECT_EQ(frame.top(), area.top()) << name;
    }
}

// The form's own size: the window's, or the scroll area's form where the
// window does not fit.
QSize FormSize(const ZunWindow& w) { return w.scrollArea() ? w.scrollArea()->widget()->size() : w.size(); }

TEST_F(OnScreen, EveryWindowInEveryViewStaysOnTheScreen) {
    const QRect area = f().screen()->availableGeometry();
    const int frameWidth = f().frameGeometry().width() - f().width();
    ExpectOnScreen(&f());
    EXPECT_EQ(FormSize(f()), QSize(579, 625));
    // A scroll area only where the form does not fit.
    EXPECT_EQ(f().scrollArea() != nullptr, f().frameGeometry().height() - f().height() + 625 > area.height());
    if (f().scrollArea()) {
        EXPECT_LE(f().frameGeometry().height(), area.height());
        EXPECT_TRUE(f().scrollArea()->isAncestorOf(f().Panel2));
    }

    f().PageControl1->setCurrentIndex(1);
    Click(f().SpeedButton2);  // the wide view
    EXPECT_EQ(FormSize(f()).width() + frameWidth, 1010);
    EXPECT_EQ(f().frameGeometry().width(), std::min(1010, area.width()));
    ExpectOnScreen(&f());
    Click(f().SpeedButton3);  // and narrow again
    EXPECT_EQ(FormSize(f()).width() + frameWidth, 590);
    ExpectOnScreen(&f());

    // Placed centred over the main window, then kept on the screen.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(f().SpeedButton5), static_cast<QAbstractButton*>(f().SpeedButton10)}) {
        Click(button);
    }
    f().PageControl1->setCurrentIndex(0);
    Click(f().SpeedButton9);
    for (QWidget* w : {static_cast<QWidget*>(forms().Form2), static_cast<QWidget*>(forms().Form3),
                       static_cast<QWidget*>(forms().Form4)}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        ExpectOnScreen(w);
    }
}

TEST_F(OnScreen, TheWideViewMovesLeftWhenItWouldReachBeyondTheRightEdge) {
    const QRect area = f().screen()->availableGeometry();
    if (area.width() < 1010) GTEST_SKIP() << "the wide view is wider than this screen";
    f().move(area.right() - 700, area.top() + 10);  // the user put it near the right edge
    f().PageControl1->setCurrentIndex(1);
    Click(f().SpeedButton2);
    EXPECT_EQ(f().frameGeometry().right(), area.right());
    EXPECT_EQ(f().frameGeometry().top(), area.top() + 10);  // it moves left only
}

}  // namespace
}  // namespace zun::ui::test
