/*
 * Renders the program's SVG pictures from compiled-in resources into transparent pixmaps of a
 * requested size. First, the words of each plain SVG text element are replaced with their
 * translation in the current language. PicturePixmap registers the resources on its first call and
 * maps the enum to a resource path. It then translates the SVG text and paints the result
 * antialiased.
 */
#include "common/ui/pictures.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

// Resources compiled into a static library are registered explicitly.
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace zun::ui {
namespace {

const char* ResourceOf(Picture picture) {
    switch (picture) {
        case Picture::Banner:
            return ":/pictures/banner.svg";
        case Picture::CheckMark:
            return ":/pictures/check.svg";
        case Picture::RightArrow:
            return ":/pictures/arrow_right.svg";
        case Picture::LeftArrow:
            return ":/pictures/arrow_left.svg";
        case Picture::Help:
            return ":/pictures/help.svg";
        case Picture::ChartIcon:
            return ":/pictures/chart.svg";
        case Picture::MachineIcon:
            return ":/pictures/machine.svg";
        case Picture::Plus:
            return ":/pictures/plus.svg";
        case Picture::Minus:
            return ":/pictures/minus.svg";
        case Picture::DutySketch:
            return ":/pictures/duty_sketch.svg";
        case Picture::SpeedProfile:
            return ":/pictures/speed_profile.svg";
    }
    // An enum value outside the switch gives an empty path; the file then fails to open and the
    // pixmap stays transparent.
    return "";
}

// The pictures' words, for the catalogue; the pictures hold them as designed.
[[maybe_unused]] const char* const kPictureWords[] = {
    QT_TRANSLATE_NOOP("Pictures", "Regenerative feedback unit"),
    QT_TRANSLATE_NOOP("Pictures", "selection calculator"),
    QT_TRANSLATE_NOOP("Pictures", "t : Working Time"),
    QT_TRANSLATE_NOOP("Pictures", "T : Period"),
    QT_TRANSLATE_NOOP("Pictures", "Time"),
};

// The picture's SVG with the words of its texts in the current language.
QByteArray TranslatedSvg(const char* resource) {
    // The words are looked up under the "Pictures" context, the same one kPictureWords lists them
    // under for the catalogue.
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString svg = QString::fromUtf8(file.readAll());
    // Matches only a text element holding plain text; a text with nested elements such as tspan
    // has a '<' in it and is left as designed.
    static const QRegularExpression text(QStringLiteral("(<text[^>]*>)([^<]+)(</text>)"));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& m : text.globalMatch(svg)) {
        // The translation is HTML-escaped below, so an & or < in it cannot break the XML.
        const QString words = QCoreApplication::translate("Pictures", m.captured(2).toUtf8().constData());
        // Copies everything from the end of the previous words up to these words, opening tag
        // included, and then the translated words; the closing tag goes out with the next chunk.
        out += svg.mid(last, m.capturedStart(2) - last) + words.toHtmlEscaped();
        last = m.capturedEnd(2);
    }
    // The tail after the last match, or the whole SVG when nothing matched.
    out += svg.mid(last);
    return out.toUtf8();
}

}  // namespace

QPixmap PicturePixmap(Picture picture, QSize size) {
    // A function-local static is initialised once, so the resources are registered on first use,
    // before any resource path is opened.
    static const bool registered = (InitPictureResources(), true);
    (void)registered;
    QPixmap pixmap(size);
    // A new QPixmap's contents are undefined, and the picture may not cover all of it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(TranslatedSvg(ResourceOf(picture)));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn into the whole rectangle, so the picture is stretched to the size rather than keeping
    // its shape.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

}  // namespace zun::ui
