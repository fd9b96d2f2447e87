#pragma once
// The properties all windows share: a fixed frame, a title bar with system
// menu and minimise button only, placement the first time they are shown.
#include <QWidget>

class QScrollArea;

namespace zun::ui {

class ZunWindow : public QWidget {
public:
    ZunWindow(const QString& caption, QSize clientSize, const QColor& background, const QFont& font);

    // Shows the window (modeless) and brings it to the front. The first time
    // it is placed centred over `anchor`, or on the screen without one; later
    // it reappears where it was left.
    void ShowToFront(const QWidget* anchor);
    // Shows the window beside `mainWindow` the first time, not over its
    // entries: right of it where the screen has room, else left of it,
    // else as far right as the screen goes; later where it was left.
    void ShowBeside(const QWidget* mainWindow);

    // Sets the overall width, frame included; the left edge stays unless
    // the window would then reach beyond the screen.
    void SetOverallWidth(int width);

    bool placed() const { return placed_; }

    // Moves the window left or up as far as needed to lie inside the
    // screen's available area; a window larger than the area keeps its top
    // left corner (the title bar) on it, and its form of placed controls is
    // then shown in a scroll area as large as the area allows, so that every
    // control stays reachable. A window that fits has no scroll area.
    void KeepOnScreen();

    // The scroll area around the form, while the window does not fit.
    QScrollArea* scrollArea() const { return scroll_; }

    // Escape closes the window, as it closes a dialog: for the secondary
    // windows (closing one only hides it). A control that uses Escape
    // itself (an open grid editor) keeps it.
    void SetClosesOnEscape(bool closes) { closesOnEscape_ = closes; }

protected:
    // Sets the window's texts in the current language: called when the
    // language changes (and by a window's constructor, once its controls exist).
    virtual void Retranslate() {}
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A window manager frames the window only after it is shown: once the
    // frame is known, the window is kept on screen again, title bar and all.
    bool event(QEvent* event) override;

private:
    void FitIntoArea(const QRect& area);

    bool placed_ = false;
    bool adjusting_ = false;
    int adjustments_ = 0;  // kept on screen after the window manager framed it
    QSize formSize_;       // the form's own size, as designed
    QScrollArea* scroll_ = nullptr;
    QWidget* form_ = nullptr;  // the form inside the scroll area
    bool closesOnEscape_ = false;
};

// Builds a child control at a place and size given in client pixels.
template <typename W, typename... Args>
W* Place(QWidget* parent, const char* name, int x, int y, int w, int h, Args&&... args) {
    auto* widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

}  // namespace zun::ui
