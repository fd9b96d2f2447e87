/*
 * Finds how far the current and the temperature of a simple duty may each rise before the model
 * first chosen no longer suffices. It reruns the whole selection with one entry text changed and
 * judges each trial against that model.
 */
#include "duty/simple_headroom.hpp"

#include "common/parse.hpp"

namespace zun {

std::optional<Headroom> SimpleHeadroom(const SimpleSelectionInputs& in, const SimpleSelectionResult& r,
                                       const DeratingTable& table) {
    // A headroom is searched only for a run that chose a model, with a voltage class and a current
    // read; any other run gives nothing.
    if (r.failure || !r.model || !in.voltage || !r.current) return std::nullopt;
    // The temperature as used: one above 60 ℃ was taken as 60 ℃.
    const std::string temperatureText = r.temperatureText.value_or(in.temperatureText);
    const double temperature = ParseDecimal(temperatureText);
    const VoltageClass voltage = *in.voltage;
    auto run = [&](std::string SimpleSelectionInputs::*field) {
        // The inner trial copies the inputs, swaps the text behind the member pointer, recomputes
        // and judges the result. `field` is captured by value because the outer call has returned
        // before any trial runs.
        return [&, field](const std::string& text) {
            SimpleSelectionInputs changed = in;
            changed.*field = text;
            const SimpleSelectionResult t = ComputeSimpleSelection(changed, table);
            return JudgeHeadroomTrial(voltage, *r.model, t.model, t.failure);
        };
    };
    Headroom h;
    h.limits.push_back(
        SearchHeadroom("current", *r.current, in.currentText, 1, 10'000'000, run(&SimpleSelectionInputs::currentText)));
    h.limits.push_back(SearchHeadroom("temperature", temperature, temperatureText, 1, 600,
                                      run(&SimpleSelectionInputs::temperatureText)));
    return h;
}

}  // namespace zun
