#pragma once
// The check of an opened case's trace: whether its file is there with the
// bytes it was sized from. Hashing runs off the interface thread with a
// progress dialog and Cancel (shown when it takes a while); what it finds
// is said when it ends, nothing when cancelled.
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cases/trace_sizing.hpp"

class QProgressDialog;
class QThread;
class QTimer;
class QWidget;

namespace zun::ui {

class TraceCheck : public QObject {
    Q_OBJECT

public:
    explicit TraceCheck(QWidget* window);
    ~TraceCheck() override;

    // Checks `record` (a relative name from `home`, the case's folder);
    // what needs no hashing (gone, not a trace file) is said at once. A
    // check still running is stopped first.
    void Start(const TraceRecord& record, const std::filesystem::path& home);
    // Stops a check that runs; it says nothing.
    void Stop();
    bool running() const { return thread_ != nullptr; }

signals:
    // The check ended: `said` is what to tell ("" when all is as saved or
    // the check was cancelled).
    void ended(const QString& said);

private:
    struct Shared;
    void Ended();

    QWidget* window_;
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    QProgressDialog* progress_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace zun::ui
