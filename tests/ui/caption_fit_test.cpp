// Every caption reads whole: the text of each label, check box, radio
// button, group title, choice of a drop-down box and caption panel fits its
// room, measured with the
// font the widget really draws with, in each language. Run at scale 1 and,
// by CTest, again with QT_SCALE_FACTOR=2.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

#include "cases/ui/trace_window.hpp"
#include "cases/ui/machine_window.hpp"
#include "common/ui/language.hpp"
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

int ComboRoom(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

std::vector<Caption> CutCaptions(QWidget* window) {
    std::vector<Caption> cut;
    auto check = [&](const QWidget* w, const QString& text, int room) {
        if (text.isEmpty()) return;
        // A key letter's "&" is not drawn.
        QString shown = text;
        shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        const int width = QFontMetrics(w->font()).horizontalAdvance(shown);
        if (width > room) cut.push_back({window->objectName() + "." + w->objectName(), text, width, room});
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<QLabel*>(w)) {
            // A label that wraps its words has the room of its lines.
            if (label->pixmap().isNull() && !label->wordWrap()) check(label, label->text(), LabelRoom(label));
        } else if (const auto* box = qobject_cast<QCheckBox*>(w)) {
            check(box, box->text(), ButtonRoom(box, QStyle::SE_CheckBoxContents));
        } else if (const auto* radio = qobject_cast<QRadioButton*>(w)) {
            check(radio, radio->text(), ButtonRoom(radio, QStyle::SE_RadioButtonContents));
        } else if (const auto* group = qobject_cast<QGroupBox*>(w)) {
            check(group, group->title(), GroupTitleRoom(group));
        } else if (const auto* combo = qobject_cast<QComboBox*>(w)) {
            // Each choice as the closed box shows it.
            for (int k = 0; k < combo->count(); ++k) check(combo, combo->itemText(k), ComboRoom(combo));
        }
    }
    return cut;
}

using Captions = ProgramTest;

TEST_F(Captions, EveryCaptionFitsItsRoom) {
    // The windows in the states that show most: the wide elevator view and
    // every result panel with a text.
    // Each language in turn.
    f().PageControl1->setCurrentWidget(f().TabSheet2);
    Click(f().SpeedButton2);
    forms().Trace->show();
    forms().Machine->show();
    for (const Language language : {Language::Design, Language::English, Language::Chinese}) {
        ApplyLanguage(language);
        QApplication::processEvents();  // the laid-out windows take their new texts' room
        // Each machine's page laid out in its turn.
        for (int page = forms().Machine->Pages->count() - 1; page >= 0; --page) {
            forms().Machine->Pages->setCurrentIndex(page);
            QApplication::processEvents();
        }
        for (QWidget* window : std::initializer_list<QWidget*>{forms().Form1, forms().Form2, forms().Form3,
                                                               forms().Form4, static_cast<QWidget*>(forms().Trace),
                                                               static_cast<QWidget*>(forms().Machine)}) {
            if (window->layout()) window->layout()->activate();
            for (const Caption& c : CutCaptions(window)) {
                ADD_FAILURE()
                    << LanguageTag(language) << ": " << c.name.toStdString() << " \"" << c.text.toStdString()
                    << "\" is " << c.width << " px wide in "
                    << QFontInfo(window->findChild<QWidget*>(c.name.section('.', 1))->font()).family().toStdString()
                    << ", its room " << c.room << " px (scale " << qgetenv("QT_SCALE_FACTOR").toStdString() << ")";
            }
        }
    }
    ApplyLanguage(Language::Design);
}

}  // namespace
}  // namespace zun::ui::test
