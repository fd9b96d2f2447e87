/*
 * Displays an SVG string on a white widget, scaled with its shape kept by a renderer the widget
 * owns. SetSvg stores the text, reloads the renderer and schedules a repaint; invalid SVG paints
 * only white.
 */
#include "common/ui/svg_picture.hpp"

#include <QPainter>
#include <QSvgRenderer>

namespace zun::ui {

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    renderer_->setAspectRatioMode(Qt::KeepAspectRatio);
    setMinimumSize(380, 260);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SvgPicture::SetSvg(const std::string& svg) {
    svg_ = svg;
    renderer_->load(QByteArray::fromStdString(svg));
    update();
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (renderer_->isValid()) renderer_->render(&painter, QRectF(rect()));
}

}  // namespace zun::ui
