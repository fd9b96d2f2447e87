/*
 * Hashes an opened case's trace file on a QThread while a progress dialog, polled by a 50 ms
 * timer, shows how much is done. Cancel sets an atomic flag that the hashing callback returns,
 * asking it to stop. Start first stops any running check and answers at once when nothing needs
 * hashing. Ended tears down thread, timer and dialog, then emits what changed in the trace, or an
 * empty text when cancelled.
 */
#include "app/ui/trace_check.hpp"

#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>

#include "common/text.hpp"
#include "report/report_facts.hpp"

namespace zun::ui {

// What a check shares with its thread.
struct TraceCheck::Shared {
    TraceRecord record;
    std::filesystem::path file;
    std::atomic<std::uintmax_t> done{0};
    std::atomic<std::uintmax_t> total{0};
    std::atomic<bool> cancel{false};
    // Written by the thread before it ends, read after.
    std::optional<std::string> sha256;
};

TraceCheck::TraceCheck(QWidget* window) : QObject(window), window_(window) {}

TraceCheck::~TraceCheck() { Stop(); }

void TraceCheck::Start(const TraceRecord& record, const std::filesystem::path& home) {
    Stop();
    const TraceFileToHash check = TraceFileToCheck(record, home);
    if (check.said) {
        emit ended(QString::fromStdString(*check.said));
        return;
    }
    // The thread, the timer and the Cancel handler each hold a copy of c, so the state outlives
    // shared_ptr's reset in Ended while any of them may still touch it.
    auto c = std::make_shared<Shared>();
    c->record = record;
    c->file = check.file;
    shared_ = c;
    thread_ = QThread::create([c] {
        try {
            c->sha256 = TraceFileSha256(c->file, [&c = *c](std::uintmax_t done, std::uintmax_t total) {
                c.done = done;
                c.total = total;
                return !c.cancel;
            });
        } catch (const Error&) {
            // Cancelled, or the file could not be read: said when it ends.
        }
    });
    thread_->setObjectName(QStringLiteral("trace check"));
    progress_ = new QProgressDialog(
        tr("Checking the trace %1 this case was sized from…").arg(QString::fromStdString(PrintableText(record.file))),
        tr("Cancel"), 0, 1000, window_);
    progress_->setMinimumDuration(300);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, [c] { c->cancel = true; });
    timer_ = new QTimer(this);
    timer_->setInterval(50);
    connect(timer_, &QTimer::timeout, this, [this, c] {
        if (progress_ && c->total > 0) {
            // Per mille, capped at 999 so the bar stays short of its 1000 maximum until the thread
            // ends; 3 of 4 MB done gives 750.
            progress_->setValue(static_cast<int>(std::min<std::uintmax_t>(999, c->done * 1000 / c->total)));
        }
    });
    connect(thread_, &QThread::finished, this, &TraceCheck::Ended);
    timer_->start();
    thread_->start();
}

void TraceCheck::Stop() {
    if (!thread_) return;
    // Setting cancel makes Ended emit an empty text.
    shared_->cancel = true;
    thread_->wait();
    Ended();
}

void TraceCheck::Ended() {
    // Stop and the finished signal may both reach here; after the first, thread_ is null and later
    // calls do nothing.
    if (!thread_) return;
    thread_->wait();
    thread_->deleteLater();
    thread_ = nullptr;
    timer_->stop();
    timer_->deleteLater();
    timer_ = nullptr;
    delete progress_;
    progress_ = nullptr;
    const std::shared_ptr<Shared> c = std::move(shared_);
    QString said;
    if (!c->cancel) {
        if (const auto change = TraceHashChange(c->record, c->sha256)) said = QString::fromStdString(*change);
    }
    emit ended(said);
}

}  // namespace zun::ui
