#pragma once
// "Machine duty…": one page for each machine (a hoist or crane, a stopping
// mass, a downhill conveyor, a test bench) with its entries, a sketch of the
// machine, and, once calculated, the cycle's segments, its figures and its
// chart; "Use" hands the current, working time and period (or a continuous
// current) to the main window with the voltage class the cycle was
// calculated at, as the steps and the measured trace do.
#include <QString>
#include <optional>
#include <vector>

#include "common/ui/zun_window.hpp"
#include "machines/machine_duty.hpp"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zun::ui {

class MessageSink;
class SvgPicture;

inline constexpr const char* kMachineDutyText = "Machine duty…";

class MachineWindow : public ZunWindow {
    Q_OBJECT

public:
    explicit MachineWindow(MessageSink& messages);

    // The entries of the page shown, as typed (a bench's rows that hold
    // nothing left out).
    MachineTexts Texts() const;
    // A machine's entries into its page, which is then shown; its cycle
    // calculated again when a voltage class is given.
    void ShowMachine(const MachineTexts& texts, std::optional<VoltageClass> voltage);
    // Calculates the cycle of the page shown and shows it; an entry that
    // cannot be used is named.
    void Calculate();
    // Calculates and hands the duty over (machineUsed).
    void Use();

    QTabWidget* Pages;
    QComboBox* Voltage;
    QTableWidget* Steps;  // the bench's steps: time, speed, torque
    QPushButton* CalculateButton;
    QLabel* Status;
    QTableWidget* Segments;
    QTableWidget* Figures;
    SvgPicture* Sketch;
    SvgPicture* Chart;
    QPushButton* UseButton;
    // A page's entry box by its option name ("mass-down"); none when the
    // page has no such entry.
    QLineEdit* EntryBox(MachineKind kind, const char* option) const;

signals:
    // "Use": the texts for the working time t, the period T (both empty for a
    // continuous duty) and the current, whether it is continuous, the
    // voltage class and the machine they came from.
    void machineUsed(const QString& workingTime, const QString& period, const QString& current, bool continuous,
                     zun::VoltageClass voltage, const zun::MachineTexts& machine);

protected:
    void Retranslate() override;

private:
    struct Page {
        MachineKind kind;
        QFormLayout* form;
        std::vector<std::pair<QLineEdit*, MachineEntry>> boxes;
    };
    void ShowCycle();
    void ShowSketch();

    MessageSink& messages_;
    std::vector<Page> pages_;
    QLabel* voltageLabel_ = nullptr;
    QLabel* useNote_ = nullptr;
    std::optional<MachineDuty> shown_;  // the cycle shown, for "Use"
    std::optional<VoltageClass> shownVoltage_;
    std::optional<Error> shownError_;
};

}  // namespace zun::ui
