#pragma once
// A picture button that the keyboard can use as well as the mouse: Tab
// reaches it, a focus frame shows where the focus is, and Space, Return
// and Enter press it.
#include <QToolButton>

namespace zun::ui {

class PictureButton : public QToolButton {
public:
    explicit PictureButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zun::ui
