#pragma once
// "Bus…": several drives on one DC bus. The drives as rows (name, duty,
// offset, count, whether it motors into the bus; after a calculation its
// cycle, its peak and whether it brakes in the worst windows); a drive is
// the main window's entries taken as a new row or in place of one, and
// opens in the main window to be edited. Calculate shows the bus's
// figures, both sums and the chart with the shared bus's worst window
// shaded; "Use" hands the shared bus's duty to the main window; the bus is
// opened and saved whole as a .zunbus file, and reported as a PDF.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "bus/bus_duty.hpp"
#include "common/texts.hpp"
#include "common/ui/document_file.hpp"
#include "common/ui/zun_window.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QThread;

namespace zun::ui {

class MessageSink;
class FileNameSource;
class SvgPicture;

inline constexpr const char* kBusWindowText = ZUN_TR_NOOP("Bus", "DC bus…");

class BusWindow : public ZunWindow {
    Q_OBJECT

public:
    BusWindow(MessageSink& messages, FileNameSource& files, TableSource tables);
    ~BusWindow() override;
    BusWindow(const BusWindow&) = delete;
    BusWindow& operator=(const BusWindow&) = delete;

    // The bus as the window shows it, checked as a bus file is (an Error
    // says what is wrong).
    BusFile Bus() const;
    // A drive of the main window's entries: a new row, or in place of the
    // row's duty (its name, offset, count kept).
    void AddDrive(const zun::SizingCase& duty);
    void ReplaceDrive(int row, const zun::SizingCase& duty);
    void RemoveSelected();
    void OpenSelected();
    // Sizes the bus on a thread of its own and shows it when done; "Use"
    // and the report size it first, then hand over or write.
    void Calculate();
    void Use();
    // Waits for a calculation under way and shows it (for a caller that
    // needs the result now).
    void WaitForCalculation();
    void OpenBus();
    void OpenBusFile(const QString& file);
    void SaveBus();
    void WriteReport();
    bool MaySetChangesAside();
    const std::optional<BusResult>& result() const { return result_; }

    QLineEdit* NameEdit;
    QComboBox* Voltage;
    QLineEdit* Temperature;
    QLineEdit* Window;
    QLineEdit* Horizon;
    QTableWidget* Drives;
    QPushButton* AddButton;
    QPushButton* ReplaceButton;
    QPushButton* OpenDriveButton;
    QPushButton* RemoveButton;
    QPushButton* CalculateButton;
    QPushButton* UseButton;
    QPushButton* OpenButton;
    QPushButton* SaveButton;
    QPushButton* ReportButton;
    QLabel* Status;
    QTableWidget* Figures;
    QTableWidget* Sums;
    SvgPicture* Chart;

signals:
    // The user asks for the main window's entries as a new drive, or in
    // place of the duty of the drive at `row`.
    void addCurrentRequested();
    void replaceWithCurrentRequested(int row);
    // The user asks to open a drive's duty in the main window.
    void openDriveRequested(const zun::SizingCase& duty);
    // "Use": the shared bus's duty (or the braking sum's, when the shared
    // bus never brakes) as the DC-bus current for t in every T at the
    // bus's class and temperature.
    void busUsed(const QString& workingTime, const QString& period, const QString& current, zun::VoltageClass voltage,
                 const QString& temperature);

protected:
    void Retranslate() override;

private:
    struct Row {
        std::optional<std::size_t> from;  // the drive of bus_ it was
        std::optional<SizingCase> duty;   // a duty given since
    };
    const SizingCase& DutyOf(std::size_t row) const;
    void ShowBus(const BusFile& bus);
    void AddRow(const BusEdit::Drive& drive, Row row);
    void ShowResult();
    void Changed();
    enum class After { Show, Use, Report };
    void Start(After after);
    void CalculationEnded();
    void Hand();
    void Report();
    struct Job {
        BusFile bus;
        std::optional<BusResult> result;
        std::optional<std::string> error;
        unsigned generation = 0;
        After after = After::Show;
    };
    QThread* thread_ = nullptr;
    std::shared_ptr<Job> job_;
    std::optional<After> next_;  // asked for while a calculation ran
    unsigned generation_ = 0;    // counts the changes of the entries

    MessageSink& messages_;
    FileNameSource& files_;
    TableSource tables_;
    BusFile bus_ = NewBus();  // as opened or saved, kept whole
    std::vector<Row> rows_;
    std::optional<BusResult> result_;
    std::optional<BusFile> sized_;  // the bus the result is of
    std::optional<std::string> error_;
    DocumentFile document_;
    QLabel* nameLabel_ = nullptr;
    QLabel* voltageLabel_ = nullptr;
    QLabel* temperatureLabel_ = nullptr;
    QLabel* windowLabel_ = nullptr;
    QLabel* horizonLabel_ = nullptr;
    bool filling_ = false;
};

}  // namespace zun::ui
