#pragma once
// The motor inertia window "馬達慣量": voltage, motor by power and speed, its
// rotor inertia, and its export, announced as inertiaExported.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "common/ui/zun_window.hpp"

namespace zun::ui {

class MessageSink;

class TForm2 : public ZunWindow {
    Q_OBJECT

public:
    explicit TForm2(MessageSink& messages);

    void ComboBox1Click();  // a voltage picked
    void Button1Click();    // "OK"
    void Button2Click();    // "Export"

    float selectedInertia() const { return selectedInertia_; }

    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QLabel* Panel1;
    QLabel* Panel2;
    QPushButton* Button1;
    QPushButton* Button2;

signals:
    // "Export": the text of the selected inertia.
    void inertiaExported(const QString& inertia);

protected:
    void Retranslate() override;

private:
    MessageSink& messages_;
    float selectedInertia_ = 0.0f;
};

}  // namespace zun::ui
