#include "help/ui/tform3.hpp"

#include <QCoreApplication>
#include <QPixmap>

#include "common/ui/look.hpp"
#include "help/ui/performance_picture.hpp"

namespace zun::ui {

TForm3::TForm3() : ZunWindow(QString(), QSize(627, 467), kButtonFace, PixelFont(kMsSansSerif, 11)) {
    setObjectName(QStringLiteral("Form3"));
    SetClosesOnEscape(true);
    // The picture is shown at its natural size from its top-left corner; its
    // last column and last two rows lie outside the 625 × 465 place.
    Image1 = Place<QLabel>(this, "Image1", 0, 0, 625, 465);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Retranslate();
}

void TForm3::Retranslate() {
    setWindowTitle(QCoreApplication::translate("TForm3", "Form3"));
    // The picture's title and axes are drawn in the language.
    Image1->setPixmap(QPixmap::fromImage(DrawPerformanceCurves()));
}

}  // namespace zun::ui
