#include "common/ui/zun_window.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStyle>
#include <QScreen>
#include <algorithm>

#include "common/ui/look.hpp"

namespace zun::ui {

ZunWindow::ZunWindow(const QString& caption, QSize clientSize, const QColor& background, const QFont& font)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint) {
    setWindowTitle(caption);
    setFixedSize(clientSize);
    formSize_ = clientSize;
    setFont(font);
    SetBackground(this, background);
}

void ZunWindow::ShowToFront(const QWidget* anchor) {
    show();
    if (!placed_) {
        // Placed once the frame is known, so that the whole window is centred.
        const QRect area =
            anchor ? anchor->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024));
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
        placed_ = true;
        KeepOnScreen();
    }
    raise();
    activateWindow();
}

void ZunWindow::ShowBeside(const QWidget* mainWindow) {
    const bool first = !placed_;
    ShowToFront(mainWindow);
    if (!first || !mainWindow) return;
    const QRect main = mainWindow->frameGeometry();
    const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    const int width = frameGeometry().width();
    int x = main.right() + 8;
    if (x + width > area.right() + 1 && main.left() - 8 - width >= area.left()) x = main.left() - 8 - width;
    move(x, main.top());
    KeepOnScreen();
}

void ZunWindow::SetOverallWidth(int width) {
    const int frame = frameGeometry().width() - geometry().width();
    formSize_.setWidth(width - frame);
    if (form_) {
        form_->setFixedWidth(formSize_.width());
    } else {
        setFixedSize(formSize_.width(), height());
    }
    KeepOnScreen();
}

void ZunWindow::FitIntoArea(const QRect& area) {
    // Only a form of controls placed by hand moves into a scroll area; a
    // window laid out by a layout keeps it.
    if (layout()) return;
    const QMargins margins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                           frameGeometry().right() - geometry().right(),
                           frameGeometry().bottom() - geometry().bottom());
    const QSize room(area.width() - margins.left() - margins.right(), area.height() - margins.top() - margins.bottom());
    const bool fits = formSize_.width() <= room.width() && formSize_.height() <= room.height();
    if (fits && !form_) return;
    if (!form_) {
        // The form's controls move into a widget of their own inside a
        // scroll area; their places in it stay as designed.
        form_ = new QWidget(this);
        form_->setObjectName(QStringLiteral("Form"));
        form_->setAutoFillBackground(false);
        const QList<QWidget*> controls = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            if (control == form_) continue;
            const QRect place = control->geometry();
            const bool visible = !control->isHidden();
            control->setParent(form_);
            control->setGeometry(place);
            control->setVisible(visible);
        }
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(QStringLiteral("FormScrollArea"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidget(form_);
        scroll_->show();
    }
    form_->setFixedSize(formSize_);
    // Room for the scroll bars where they are needed.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize client(std::min(formSize_.width(), room.width()), std::min(formSize_.height(), room.height()));
    if (formSize_.height() > room.height()) client.setWidth(std::min(formSize_.width() + bar, room.width()));
    if (formSize_.width() > room.width()) client.setHeight(std::min(formSize_.height() + bar, room.height()));
    setFixedSize(client);
    scroll_->setGeometry(0, 0, client.width(), client.height());
}

void ZunWindow::KeepOnScreen() {
    const QScreen* s = screen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    FitIntoArea(area);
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

bool ZunWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The frame may come without the window moving (the manager puts it
    // around the window where it stands): looked at again on the events a
    // framed window gets, its first paint and activation among them.
    const auto type = event->type();
    const bool looked =
        type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate || type == QEvent::Paint;
    if (placed_ && !adjusting_ && adjustments_ < 8 && looked && frameGeometry() != geometry() && screen()) {
        const QRect area = screen()->availableGeometry();
        if (!area.contains(frameGeometry())) {
            adjusting_ = true;
            ++adjustments_;
            KeepOnScreen();
            adjusting_ = false;
        }
    }
    return handled;
}

void ZunWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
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
