#pragma once
// The one seam through which windows show modal messages, and the guard that
// every event handler runs inside.
#include <QString>
#include <QStringList>
#include <optional>
#include <functional>
#include <vector>

class QWidget;

namespace zun::ui {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal informational box: no icon, one "OK".
    virtual void Information(const QString& text) = 0;
    // The general error display: error icon, one "OK"; `text` is shown as is.
    virtual void Error(const QString& text) = 0;
    // A question before unsaved changes are lost: save them, discard them,
    // or cancel what was about to happen.
    enum class Answer { Save, Discard, Cancel };
    virtual Answer AskToSave(const QString& text) = 0;
    // A question with a button for each choice and "Cancel": the index of
    // the choice, or nothing when cancelled.
    virtual std::optional<int> AskChoice(const QString& text, const QStringList& choices) = 0;
};

// The real boxes, titled with the executable's name without its extension.
class MessageBoxSink : public MessageSink {
public:
    void Information(const QString& text) override;
    void Error(const QString& text) override;
    Answer AskToSave(const QString& text) override;
    std::optional<int> AskChoice(const QString& text, const QStringList& choices) override;
};

// Records the boxes instead of showing them; for tests and the screenshot tool.
class RecordingSink : public MessageSink {
public:
    struct Box {
        bool error;
        QString text;
        bool operator==(const Box&) const = default;
    };
    void Information(const QString& text) override { boxes.push_back({false, text}); }
    void Error(const QString& text) override { boxes.push_back({true, text}); }
    // Records the question and gives `answer` (Cancel unless a test says).
    Answer AskToSave(const QString& text) override {
        questions.push_back(text);
        return answer;
    }
    // Records the question and gives `choice` (cancelled unless a test says).
    std::optional<int> AskChoice(const QString& text, const QStringList&) override {
        questions.push_back(text);
        return choice;
    }
    std::vector<Box> boxes;
    std::vector<QString> questions;
    Answer answer = Answer::Cancel;
    std::optional<int> choice;
};

// Before unsaved changes to `name` ("lift-a.zun", "The project") are lost:
// asks Save / Discard / Cancel when `unsaved()` holds; Save runs `save`.
// True when the changes may be set aside (none, saved, or discarded).
bool MaySetAside(MessageSink& messages, const QString& name, const std::function<bool()>& unsaved,
                 const std::function<void()>& save);

// The application's title: the executable's name without its extension.
QString ApplicationTitle();

// Runs a handler. An error ends it: the error box shows the error's text
// (with the full-stop rule) and the program goes on; nothing thrown leaves.
void Guarded(MessageSink& messages, const std::function<void()>& handler);

}  // namespace zun::ui
