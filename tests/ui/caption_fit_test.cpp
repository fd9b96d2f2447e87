// Every caption reads whole: the text of each label, check box, radio
// button, group title and caption panel fits its room, measured with the
// font the widget really draws with. Run at scale 1 and, by CTest, again
// with QT_SCALE_FACTOR=2.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "program_fixture.hpp"

namespace zun::ui::test {
namespace {

struct Caption {
    QString name;
    QString text;
    int width;
    int room;
};

// The room of a label: its own contents, and no further than the next
// control that stands on its right at the same height.
int LabelRoom(const QLabel* label) {
    int room = label->contentsRect().width() - 2 * std::max(label->margin(), 0) - std::max(label->indent(), 0);
    if (label->alignment() & Qt::AlignLeft) {
        const QRect g = label->geometry();
        for (const QObject* object : label->parent()->children()) {
            const auto* other = qobject_cast<const QWidget*>(object);
            if (!other || other == label || other->isWindow()) continue;
            const QRect o = other->geometry();
            if (o.left() > g.left() && o.top() < g.bottom() && o.bottom() > g.top()) {
                room = std::min(room, o.left() - g.left());
            }
        }
    }
    return room;
}

int ButtonRoom(const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button).width();
}

int GroupTitleRoom(const QGroupBox* group) {
    // The frame's width less the title's indent on either side.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
    return frame.width() - 2 * group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group);
}

std::vector<Caption> CutCaptions(QWidget* window) {
    std::vector<Caption> cut;
    auto check = [&](const QWidget* w, const QString& text, int room) {
        if (text.isEmpty()) return;
        const int width = QFontMetrics(w->font()).horizontalAdvance(text);
        if (width > room) cut.push_back({window->objectName() + "." + w->objectName(), text, width, room});
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<QLabel*>(w)) {
            if (label->pixmap().isNull()) check(label, label->text(), LabelRoom(label));
        } else if (const auto* box = qobject_cast<QCheckBox*>(w)) {
            check(box, box->text(), ButtonRoom(box, QStyle::SE_CheckBoxContents));
        } else if (const auto* radio = qobject_cast<QRadioButton*>(w)) {
            check(radio, radio->text(), ButtonRoom(radio, QStyle::SE_RadioButtonContents));
        } else if (const auto* group = qobject_cast<QGroupBox*>(w)) {
            check(group, group->title(), GroupTitleRoom(group));
        }
    }
    return cut;
}

using Captions = ProgramTest;

TEST_F(Captions, EveryCaptionFitsItsRoom) {
    // The windows in the states that show most: the wide elevator view and
    // every result panel with a text.
    f().PageControl1->setCurrentWidget(f().TabSheet2);
    Click(f().SpeedButton2);
    for (QWidget* window :
         std::initializer_list<QWidget*>{forms().Form1, forms().Form2, forms().Form3, forms().Form4}) {
        for (const Caption& c : CutCaptions(window)) {
            ADD_FAILURE()
                << c.name.toStdString() << " \"" << c.text.toStdString() << "\" is " << c.width << " px wide in "
                << QFontInfo(window->findChild<QWidget*>(c.name.section('.', 1))->font()).family().toStdString()
                << ", its room " << c.room << " px (scale " << qgetenv("QT_SCALE_FACTOR").toStdString() << ")";
        }
    }
}

}  // namespace
}  // namespace zun::ui::test
