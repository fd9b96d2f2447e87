#pragma once
// "Measured trace…": a drive's or a logger's braking current read from its
// file, off the interface thread, and condensed as the working-condition
// steps are: the columns found (changeable), the sign, the period; the
// whole trace drawn as its envelope with the worst window shaded; "Use"
// hands the working time, period and current to the main window.
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "cases/trace_sizing.hpp"
#include "common/ui/zun_window.hpp"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class QTimer;

namespace zun::ui {

class MessageSink;
class FileNameSource;
class SvgPicture;

inline constexpr const char* kMeasuredTraceText = "Measured trace…";

class TraceWindow : public ZunWindow {
    Q_OBJECT

public:
    // A SHA-256 taken as the bytes are read (each piece added, then the
    // lower-case hexadecimal), as a case and the report name the trace: the
    // file is read once, and a pipe's bytes are its own.
    struct ByteHash {
        std::function<void(std::string_view)> add;
        std::function<std::string()> hex;
    };
    using Sha256 = std::function<ByteHash()>;
    TraceWindow(MessageSink& messages, FileNameSource& files, Sha256 sha256);
    ~TraceWindow() override;

    // Asks for a trace file and reads it.
    void ChooseFile();
    // Reads the file named with the options as they stand; an entry that
    // cannot be read is named at once, the file is read off the interface
    // thread.
    void Read();
    void ReadFile(const QString& file);
    // Stops a reading; what was shown before stays.
    void CancelReading();
    // Hands the figures shown over (traceUsed).
    void Use();
    bool reading() const { return thread_ != nullptr; }
    // The options as the controls hold them.
    TraceOptionTexts OptionTexts() const;

    QLineEdit* FileEdit;
    QPushButton* ChooseButton;
    QComboBox* TimeColumn;
    QComboBox* TimeUnit;
    QComboBox* Quantity;  // current or power
    QComboBox* ValueColumn;
    QLineEdit* BusVoltage;
    QComboBox* BrakingSign;
    QLineEdit* SkipLines;
    QLineEdit* Period;
    QPushButton* ReadButton;
    QProgressBar* Progress;
    QPushButton* CancelButton;
    QLabel* Status;
    QTableWidget* Figures;
    QLabel* Warnings;
    SvgPicture* Chart;
    QPushButton* UseButton;

signals:
    // "Use": the texts for the working time t, the period T and the
    // current, the trace they were condensed from and what it showed.
    void traceUsed(const QString& workingTime, const QString& period, const QString& current,
                   const zun::TraceRecord& trace, const zun::TraceView& view);
    // A reading ended: shown, refused or cancelled.
    void readingFinished();

protected:
    void Retranslate() override;

private:
    void ShowFigureRows(const zun::TraceView& view);
    void ShowPictureAndWarnings(const zun::TraceView& view);
    // Says how the reading went, again in each new language.
    void SayStatus(std::function<QString()> status);
    struct Reading;
    void ReadingEnded();
    void ShowProgress();
    void ShowView(const TraceView& view, const TraceRecord& record);

    MessageSink& messages_;
    FileNameSource& files_;
    Sha256 sha256_;
    std::shared_ptr<Reading> reading_;
    QThread* thread_ = nullptr;
    QTimer* progressTimer_;
    QFormLayout* form_ = nullptr;
    QLabel* useNote_ = nullptr;
    std::function<QString()> status_;
    std::optional<TraceRecord> shown_;  // the trace the figures are of
    std::optional<TraceView> shownView_;
};

}  // namespace zun::ui
