/*
 * Builds the motor inertia window and handles its three actions. Picking a voltage shows the motor
 * list for that class; both lists sit in the same place, and only one is visible at a time. "OK"
 * looks up the inertia from the three current selections, keeps it and shows it in Panel1.
 * "Export" emits the text of the inertia that was kept. Each handler is connected through
 * ConnectGuarded with the message sink.
 */
#include "inertia/ui/tform2.hpp"

#include <QLineEdit>

#include "common/ui/guarded_connect.hpp"
#include "common/ui/look.hpp"
#include "inertia/inertia_catalogue.hpp"
#include "rating/unit_catalogue.hpp"

namespace zun::ui {
namespace {

// Items are added in catalogue order, so a list's index is the catalogue position passed to
// LookUpInertia. The list starts with nothing picked, so its placeholder shows.
QComboBox* MotorList(QWidget* parent, const char* name, bool for220) {
    auto* box = Place<QComboBox>(parent, name, 8, 64, 177, 24);
    for (const InertiaEntry& e : InertiaCatalogue()) box->addItem(QString::fromUtf8(for220 ? e.item220 : e.item380));
    box->setCurrentIndex(-1);
    box->setMaxVisibleItems(16);
    return box;
}

QLabel* WhitePanel(QWidget* parent, const char* name, int x, int w, const QString& text = {}) {
    auto* panel = Place<QLabel>(parent, name, x, 56, w, 33, text);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBackground(panel, kWindow);
    return panel;
}

// An index of −1 means nothing is picked and becomes an empty optional, which LookUpInertia
// receives as such.
std::optional<int> Selected(const QComboBox* box) {
    return box->currentIndex() >= 0 ? std::optional<int>(box->currentIndex()) : std::nullopt;
}

}  // namespace

TForm2::TForm2(MessageSink& messages)
    : ZunWindow(QString(), QSize(432, 151), kWindow, PixelFont(kMsSansSerif, 11)), messages_(messages) {
    setObjectName(QStringLiteral("Form2"));
    SetClosesOnEscape(true);
    ComboBox1 = Place<QComboBox>(this, "ComboBox1", 8, 24, 129, 24);
    // The item order sets the indices that ComboBox1Click switches on: 0 is 220 V and 1 is 380 V.
    ComboBox1->addItems({VoltageText(VoltageClass::V220), VoltageText(VoltageClass::V380)});
    ComboBox1->setCurrentIndex(-1);
    ComboBox2 = MotorList(this, "ComboBox2", true);
    ComboBox3 = MotorList(this, "ComboBox3", false);
    // Only the 220 V list is visible at first, before any voltage is picked.
    ComboBox3->hide();
    Panel1 = WhitePanel(this, "Panel1", 192, 89);
    Panel2 = WhitePanel(this, "Panel2", 280, 65);
    Button1 = Place<QPushButton>(this, "Button1", 352, 64, 75, 25);
    Button2 = Place<QPushButton>(this, "Button2", 72, 104, 289, 33);
    // The window's own font is 11 px; its controls use 13 px.
    for (QWidget* control :
         std::initializer_list<QWidget*>{ComboBox1, ComboBox2, ComboBox3, Panel1, Panel2, Button1, Button2}) {
        control->setFont(PixelFont(kMsSansSerif, 13));
    }

    ConnectGuarded(ComboBox1, &QComboBox::activated, this, messages_, &TForm2::ComboBox1Click);
    ConnectGuarded(Button1, &QPushButton::clicked, this, messages_, &TForm2::Button1Click);
    ConnectGuarded(Button2, &QPushButton::clicked, this, messages_, &TForm2::Button2Click);
    Retranslate();
}

void TForm2::ComboBox1Click() {
    // Any other index, such as −1 with nothing picked, leaves the visible list as it is.
    switch (ComboBox1->currentIndex()) {
        case 0:
            ComboBox2->show();
            ComboBox3->hide();
            break;
        case 1:
            ComboBox3->show();
            ComboBox2->hide();
            break;
        default:
            break;
    }
}

void TForm2::Button1Click() {
    // When the lookup gives nothing, the previous inertia is kept and shown again; before any
    // successful lookup it is 0.
    if (const auto inertia = LookUpInertia(Selected(ComboBox1), Selected(ComboBox2), Selected(ComboBox3))) {
        selectedInertia_ = *inertia;
    }
    Panel1->setText(QString::fromStdString(InertiaText(selectedInertia_)));
}

// Export sends the inertia from the last "OK", not from whatever the lists show now.
void TForm2::Button2Click() { emit inertiaExported(QString::fromStdString(InertiaText(selectedInertia_))); }

void TForm2::Retranslate() {
    setWindowTitle(tr("馬達慣量"));
    ComboBox1->setPlaceholderText(tr("Moter voltage"));
    ComboBox2->setPlaceholderText(tr("馬達馬力與轉速"));
    ComboBox3->setPlaceholderText(tr("Power & Speed"));
    Panel2->setText(tr("kg-m^2"));
    Button1->setText(tr("OK"));
    Button2->setText(tr("Export"));
}

}  // namespace zun::ui
