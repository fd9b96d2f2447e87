#include "common/ui/zun_window.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "common/ui/look.hpp"

namespace zun::ui {

ZunWindow::ZunWindow(const QString& caption, QSize clientSize, const QColor& background, const QFont& font)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint) {
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(font);
    SetBackground(this, background);
}

void ZunWindow::ShowToFront(const QWidget* anchor) {
    show();
    if (!placed_) {
        // Placed once the frame is known, so that the whole window is centred.
        const QRect area = anchor ? anchor->frameGeometry()
                                  : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024));
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
        placed_ = true;
        KeepOnScreen();
    }
    raise();
    activateWindow();
}

void ZunWindow::SetOverallWidth(int width) {
    const int frame = frameGeometry().width() - geometry().width();
    setFixedSize(width - frame, height());
    KeepOnScreen();
}

void ZunWindow::KeepOnScreen() {
    const QScreen* s = screen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    int x = frame.x();
    int y = frame.y();
    // Left or up as far as needed; where the window is larger than the
    // screen, its top left corner (title bar and system menu) stays on it.
    if (x + frame.width() > area.x() + area.width()) x = area.x() + area.width() - frame.width();
    if (y + frame.height() > area.y() + area.height()) y = area.y() + area.height() - frame.height();
    x = std::max(x, area.x());
    y = std::max(y, area.y());
    if (x != frame.x() || y != frame.y()) move(x, y);
}

void ZunWindow::keyPressEvent(QKeyEvent* event) {
    if (closesOnEscape_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zun::ui
