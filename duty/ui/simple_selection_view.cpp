/*
 * Reads the Current Selection tab's boxes into the inputs and runs the calculation with the given
 * table source. It then shows the results in the calculation's order on the result panels, the
 * message sink and the notes label. The headroom is searched only when the controls have a notes
 * label. A failure is raised to the caller after what was reached has been shown. A failure that
 * names a box is first reworded to use that box's label.
 */
#include "duty/ui/simple_selection_view.hpp"

#include <QCoreApplication>

#include "duty/simple_headroom.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/entry_text.hpp"
#include "common/ui/message_sink.hpp"
#include "common/ui/result_panel.hpp"
#include "duty/simple_selection.hpp"

namespace zun::ui {

SimpleSelectionRun RunSimpleSelection(const SimpleSelectionControls& c, MessageSink& messages,
                                      const TableSource& tables) {
    SimpleSelectionInputs in;
    // Index −1 (nothing chosen) leaves the class or the condition empty. Any other index is cast
    // directly, so the lists' items must follow the enums' order.
    if (int v = c.voltage->currentIndex(); v >= 0) in.voltage = static_cast<VoltageClass>(v);
    if (int k = c.condition->currentIndex(); k >= 0) in.condition = static_cast<CurrentCondition>(k);
    in.currentText = EntryText(c.current->text());
    in.temperatureText = EntryText(c.temperature->text());
    in.workingTimeText = EntryText(c.workingTime->text());
    in.periodText = EntryText(c.period->text());
    in.continuous = c.continuous->isChecked();

    // The entries this calculation's results belong to, for a result that
    // outlives them.
    QString entries = in.voltage ? QString::fromUtf8(VoltageText(*in.voltage))
                                 : QCoreApplication::translate("ResultPanel", "no voltage class");
    // The entries are described with the boxes' raw texts, not the EntryText forms the calculation
    // reads.
    entries += QCoreApplication::translate("ResultPanel", ", %1 A, %2 ℃").arg(c.current->text(), c.temperature->text());
    entries += in.continuous ? QCoreApplication::translate("ResultPanel", ", continuous")
                             : QCoreApplication::translate("ResultPanel", ", t %1 s, T %2 s")
                                   .arg(c.workingTime->text(), c.period->text());
    ResultPanels panels({c.duty, c.model}, entries);

    SimpleSelectionRun run{in, CalculateSimpleSelection(in, tables), std::nullopt};
    const SimpleSelectionResult& r = run.result;
    if (c.notes) {
        // How far the current and the temperature may rise before the model no longer suffices.
        if (r.table) run.headroom = SimpleHeadroom(in, r, r.table->table);
        ShowSelectionNotes(c.notes, run);
    }
    // Show what the calculation reached, in its order; the temperature's
    // message comes with its correction, the others at the end.
    std::size_t shown = 0;
    if (r.dutyText) panels.Show(c.duty, QString::fromStdString(*r.dutyText));
    if (r.temperatureText) {
        // Only the temperature correction sets temperatureText, and it pushes its message before
        // any other step does. So its message is the first, shown together with the corrected box
        // text.
        messages.Information(QString::fromStdString(r.messages.at(shown++).text));
        c.temperature->setText(QString::fromStdString(*r.temperatureText));
    }
    // The refusal is raised again with the box's label put into its text, keeping its code and
    // entry. An entry with no label on these controls falls through to the plain rethrow.
    if (r.failure && r.failure->namesBox()) {
        // A value no duty can have: the message names the box by its label.
        const QLabel* label = r.failure->entry() == "current"  ? c.currentLabel
                              : r.failure->entry() == "time"   ? c.workingTimeLabel
                              : r.failure->entry() == "period" ? c.periodLabel
                                                               : nullptr;
        if (label) {
            throw Error::Coded(r.failure->code().c_str(),
                               NamedByBox(label->text(), QString::fromStdString(r.failure->text())).toStdString(),
                               r.failure->entry());
        }
    }
    if (r.failure) throw *r.failure;
    if (r.model) panels.Show(c.model, QString::fromLatin1(r.model->name));
    // The remaining messages, such as the over-current one, come only after the model.
    for (; shown < r.messages.size(); ++shown) messages.Information(QString::fromStdString(r.messages[shown].text));
    return run;
}

void ShowSelectionNotes(QLabel* notes, const SimpleSelectionRun& run) {
    const SimpleSelectionResult& r = run.result;
    // A failed run shows no notes, but the table's warnings and any headroom still appear.
    ShowNotes(notes, r.failure ? std::vector<Said>{} : r.notes, r.warnings,
              run.headroom ? HeadroomText(*run.headroom) : std::string(),
              run.headroom ? HeadroomBeyondText(*run.headroom) : std::string());
}

}  // namespace zun::ui
