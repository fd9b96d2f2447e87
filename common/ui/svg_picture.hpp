#pragma once
// A picture the core drew as SVG, scaled to the widget with its shape kept.
#include <QWidget>
#include <string>

class QSvgRenderer;

namespace zun::ui {

// Qt's SVG renderer takes one family: the program's own, which its font
// substitutions map to an installed font.
inline constexpr const char* kPictureFont = "Liberation Sans";

class SvgPicture : public QWidget {
public:
    explicit SvgPicture(QWidget* parent);
    void SetSvg(const std::string& svg);
    const std::string& svg() const { return svg_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string svg_;
    QSvgRenderer* renderer_;
};

}  // namespace zun::ui
