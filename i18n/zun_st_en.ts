<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Bus</name>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; is not a number</translation>
    </message>
    <message>
        <source>a segment of its cycle lasts a negative time</source>
        <translation>a segment of its cycle lasts a negative time</translation>
    </message>
    <message>
        <source>the elevator&apos;s travel segments cannot be calculated</source>
        <translation>the elevator&apos;s travel segments cannot be calculated</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>its current</source>
        <translation>its current</translation>
    </message>
    <message>
        <source>its working time</source>
        <translation>its working time</translation>
    </message>
    <message>
        <source>its period</source>
        <translation>its period</translation>
    </message>
    <message>
        <source>its working time is not within its period</source>
        <translation>its working time is not within its period</translation>
    </message>
    <message>
        <source>its cycle lasts no time</source>
        <translation>its cycle lasts no time</translation>
    </message>
    <message>
        <source>%1 is not a valid bus: %2</source>
        <translation>%1 is not a valid bus: %2</translation>
    </message>
    <message>
        <source>%1 is not a ZUN bus: its &quot;format&quot; is not &quot;%2&quot;</source>
        <translation>%1 is not a ZUN bus: its &quot;format&quot; is not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; is not 1</source>
        <translation>&quot;version&quot; is not 1</translation>
    </message>
    <message>
        <source>&quot;name&quot; is not a text</source>
        <translation>&quot;name&quot; is not a text</translation>
    </message>
    <message>
        <source>&quot;entries&quot; is not an object</source>
        <translation>&quot;entries&quot; is not an object</translation>
    </message>
    <message>
        <source>entry &quot;%1&quot; is not a text</source>
        <translation>entry &quot;%1&quot; is not a text</translation>
    </message>
    <message>
        <source>&quot;drives&quot; is not a list of drives</source>
        <translation>&quot;drives&quot; is not a list of drives</translation>
    </message>
    <message>
        <source>it has %1 drives; a bus holds at most %2</source>
        <translation>it has %1 drives; a bus holds at most %2</translation>
    </message>
    <message>
        <source>drive %1</source>
        <translation>drive %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 is not an object</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a text</source>
        <translation>%1: &quot;%2&quot; is not a text</translation>
    </message>
    <message>
        <source>%1: &quot;motors_into_bus&quot; is not true or false</source>
        <translation>%1: &quot;motors_into_bus&quot; is not true or false</translation>
    </message>
    <message>
        <source>%1 needs a &quot;case&quot; or a &quot;file&quot;, one of them</source>
        <translation>%1 needs a &quot;case&quot; or a &quot;file&quot;, one of them</translation>
    </message>
    <message>
        <source>%1: &quot;file&quot; is not a text</source>
        <translation>%1: &quot;file&quot; is not a text</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB: it is not a bus file</source>
        <translation>%1 is larger than %2 MiB: it is not a bus file</translation>
    </message>
    <message>
        <source>Choose the bus&apos;s voltage class: 220, 380 or 440</source>
        <translation>Choose the bus&apos;s voltage class: 220, 380 or 440</translation>
    </message>
    <message>
        <source>drive %1 (%2)</source>
        <translation>drive %1 (%2)</translation>
    </message>
    <message>
        <source>its offset</source>
        <translation>its offset</translation>
    </message>
    <message>
        <source>its offset is below zero</source>
        <translation>its offset is below zero</translation>
    </message>
    <message>
        <source>its count</source>
        <translation>its count</translation>
    </message>
    <message>
        <source>its count is not a whole number from 1 to 1000</source>
        <translation>its count is not a whole number from 1 to 1000</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The horizon</source>
        <translation>The horizon</translation>
    </message>
    <message>
        <source>The horizon lies above 0 and at most 86400 s (24 h)</source>
        <translation>The horizon lies above 0 and at most 86400 s (24 h)</translation>
    </message>
    <message>
        <source>The drives&apos; cycles repeat together only after more than 24 h: the worst window is sought over the first 24 h</source>
        <translation>The drives&apos; cycles repeat together only after more than 24 h: the worst window is sought over the first 24 h</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>The window</translation>
    </message>
    <message>
        <source>The window must be above zero</source>
        <translation>The window must be above zero</translation>
    </message>
    <message>
        <source>The window of %1 s is longer than the horizon of %2 s</source>
        <translation>The window of %1 s is longer than the horizon of %2 s</translation>
    </message>
    <message>
        <source>The drives&apos; cycles over the horizon of %1 s make %2 segments, more than the %3 a bus is sized from: give a shorter horizon</source>
        <translation>The drives&apos; cycles over the horizon of %1 s make %2 segments, more than the %3 a bus is sized from: give a shorter horizon</translation>
    </message>
    <message>
        <source>No drive of this bus brakes: no feedback unit is needed</source>
        <translation>No drive of this bus brakes: no feedback unit is needed</translation>
    </message>
    <message>
        <source>elevator</source>
        <translation>elevator</translation>
    </message>
    <message>
        <source>measured trace</source>
        <translation>measured trace</translation>
    </message>
    <message>
        <source>working-condition steps</source>
        <translation>working-condition steps</translation>
    </message>
    <message>
        <source>current for t in every T</source>
        <translation>current for t in every T</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>%1 A for %2 s</source>
        <translation>%1 A for %2 s</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Duty</translation>
    </message>
    <message>
        <source>Offset (s)</source>
        <translation>Offset (s)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Motors into the bus</source>
        <translation>Motors into the bus</translation>
    </message>
    <message>
        <source>Cycle (s)</source>
        <translation>Cycle (s)</translation>
    </message>
    <message>
        <source>Peak braking (A)</source>
        <translation>Peak braking (A)</translation>
    </message>
    <message>
        <source>Brakes in the worst window</source>
        <translation>Brakes in the worst window</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>both sums</source>
        <translation>both sums</translation>
    </message>
    <message>
        <source>the shared bus</source>
        <translation>the shared bus</translation>
    </message>
    <message>
        <source>the braking sum</source>
        <translation>the braking sum</translation>
    </message>
    <message>
        <source>Bus voltage</source>
        <translation>Bus voltage</translation>
    </message>
    <message>
        <source>Window T</source>
        <translation>Window T</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>%1 s, the cycles&apos; common period</source>
        <translation>%1 s, the cycles&apos; common period</translation>
    </message>
    <message>
        <source>Sum of the peaks</source>
        <translation>Sum of the peaks</translation>
    </message>
    <message>
        <source>Coincidence</source>
        <translation>Coincidence</translation>
    </message>
    <message>
        <source>%1 (the shared bus&apos;s peak ÷ the sum of the peaks)</source>
        <translation>%1 (the shared bus&apos;s peak ÷ the sum of the peaks)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Never brakes</source>
        <translation>Never brakes</translation>
    </message>
    <message>
        <source>every watt braked is taken up by drives on the same bus</source>
        <translation>every watt braked is taken up by drives on the same bus</translation>
    </message>
    <message>
        <source>Worst window</source>
        <translation>Worst window</translation>
    </message>
    <message>
        <source>%1 s to %2 s</source>
        <translation>%1 s to %2 s</translation>
    </message>
    <message>
        <source>Charge in it, S</source>
        <translation>Charge in it, S</translation>
    </message>
    <message>
        <source>Peak current, P</source>
        <translation>Peak current, P</translation>
    </message>
    <message>
        <source>Handed over</source>
        <translation>Handed over</translation>
    </message>
    <message>
        <source>%1 A for %2 s in every %3 s</source>
        <translation>%1 A for %2 s in every %3 s</translation>
    </message>
    <message>
        <source>%1 (limit %2 A)</source>
        <translation>%1 (limit %2 A)</translation>
    </message>
    <message>
        <source>none: the selection current exceeds the largest model&apos;s</source>
        <translation>none: the selection current exceeds the largest model&apos;s</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Braking sum (each drive on its own bus)</source>
        <translation>Braking sum (each drive on its own bus)</translation>
    </message>
    <message>
        <source>Shared bus (motoring takes braking first)</source>
        <translation>Shared bus (motoring takes braking first)</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Drive %1</translation>
    </message>
    <message>
        <source>DC bus…</source>
        <translation>DC bus…</translation>
    </message>
    <message>
        <source>its trace names a file of the system&apos;s own</source>
        <translation>its trace names a file of the system&apos;s own</translation>
    </message>
    <message>
        <source>its trace has %1 samples, more than the %2 a bus is sized from</source>
        <translation>its trace has %1 samples, more than the %2 a bus is sized from</translation>
    </message>
    <message>
        <source>Trace file</source>
        <translation>Trace file</translation>
    </message>
    <message>
        <source>Power column</source>
        <translation>Power column</translation>
    </message>
    <message>
        <source>Its bus voltage (V)</source>
        <translation>Its bus voltage (V)</translation>
    </message>
    <message>
        <source>Braking sign</source>
        <translation>Braking sign</translation>
    </message>
    <message>
        <source>&quot;energy&quot; is not an object</source>
        <translation>&quot;energy&quot; is not an object</translation>
    </message>
    <message>
        <source>energy entry &quot;%1&quot; is not a text</source>
        <translation>energy entry &quot;%1&quot; is not a text</translation>
    </message>
    <message>
        <source>%1: &quot;buses&quot; is not a list of buses</source>
        <translation>%1: &quot;buses&quot; is not a list of buses</translation>
    </message>
    <message>
        <source>%1 holds %2 buses; a project holds at most %3</source>
        <translation>%1 holds %2 buses; a project holds at most %3</translation>
    </message>
    <message>
        <source>bus %1 of %2</source>
        <translation>bus %1 of %2</translation>
    </message>
</context>
<context>
    <name>CaseFile</name>
    <message>
        <source>%1 is not a valid case: %2</source>
        <translation>%1 is not a valid case: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB: it is not a case file or project</source>
        <translation>%1 is larger than %2 MiB: it is not a case file or project</translation>
    </message>
    <message>
        <source>%1 would be larger than %2 MiB, more than ZUN_ST reads: split it</source>
        <translation>%1 would be larger than %2 MiB, more than ZUN_ST reads: split it</translation>
    </message>
    <message>
        <source>%1 is not a valid project: %2</source>
        <translation>%1 is not a valid project: %2</translation>
    </message>
    <message>
        <source>it has no &quot;version&quot;</source>
        <translation>it has no &quot;version&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; is not a whole number</source>
        <translation>&quot;version&quot; is not a whole number</translation>
    </message>
    <message>
        <source>%1 was saved by a newer ZUN_ST (project version %2); this one reads version %3: update ZUN_ST to open it</source>
        <translation>%1 was saved by a newer ZUN_ST (project version %2); this one reads version %3: update ZUN_ST to open it</translation>
    </message>
    <message>
        <source>%1 was saved by a newer ZUN_ST (case version %2); this one reads version %3: update ZUN_ST to open it</source>
        <translation>%1 was saved by a newer ZUN_ST (case version %2); this one reads version %3: update ZUN_ST to open it</translation>
    </message>
    <message>
        <source>&quot;version&quot; is below 1</source>
        <translation>&quot;version&quot; is below 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>&quot;%1&quot; is not an object</translation>
    </message>
    <message>
        <source>&quot;%1&quot; &quot;%2&quot; is not a text</source>
        <translation>&quot;%1&quot; &quot;%2&quot; is not a text</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>it is not a JSON object</translation>
    </message>
    <message>
        <source>%1 is not a ZUN case: its &quot;format&quot; is not &quot;%2&quot;</source>
        <translation>%1 is not a ZUN case: its &quot;format&quot; is not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;kind&quot; is not &quot;simple&quot; or &quot;elevator&quot;</source>
        <translation>&quot;kind&quot; is not &quot;simple&quot; or &quot;elevator&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>&quot;%1&quot; is not a text</translation>
    </message>
    <message>
        <source>choice &quot;%1&quot; is not a text</source>
        <translation>choice &quot;%1&quot; is not a text</translation>
    </message>
    <message>
        <source>&quot;continuous&quot; is not true or false</source>
        <translation>&quot;continuous&quot; is not true or false</translation>
    </message>
    <message>
        <source>&quot;profile&quot; is not a list of 2 to 15 steps</source>
        <translation>&quot;profile&quot; is not a list of 2 to 15 steps</translation>
    </message>
    <message>
        <source>a profile step is not {&quot;current&quot;: text, &quot;time&quot;: text}</source>
        <translation>a profile step is not {&quot;current&quot;: text, &quot;time&quot;: text}</translation>
    </message>
    <message>
        <source>%1 holds more than %2 cases</source>
        <translation>%1 holds more than %2 cases</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>line %1 holds bytes that are not UTF-8: they are read as U+FFFD</source>
        <translation>line %1 holds bytes that are not UTF-8: they are read as U+FFFD</translation>
    </message>
    <message>
        <source>%1 is not a ZUN project or case: its &quot;format&quot; is neither &quot;%2&quot; nor &quot;%3&quot;</source>
        <translation>%1 is not a ZUN project or case: its &quot;format&quot; is neither &quot;%2&quot; nor &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;cases&quot; is not a list</source>
        <translation>&quot;cases&quot; is not a list</translation>
    </message>
    <message>
        <source>the error &quot;%1&quot;</source>
        <translation>the error &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>no model</translation>
    </message>
    <message>
        <source>saved with %1; the table read now gives %2</source>
        <translation>saved with %1; the table read now gives %2</translation>
    </message>
    <message>
        <source>saved with %1; this ZUN_ST gives %2</source>
        <translation>saved with %1; this ZUN_ST gives %2</translation>
    </message>
    <message>
        <source>saved with %1; it now gives %2</source>
        <translation>saved with %1; it now gives %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 with a selection current of %2 A instead of %3 A</source>
        <translation>%1 with a selection current of %2 A instead of %3 A</translation>
    </message>
    <message>
        <source>&quot;trace&quot; %1</source>
        <translation>&quot;trace&quot; %1</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>is not an object</translation>
    </message>
    <message>
        <source>has no text &quot;%1&quot;</source>
        <translation>has no text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is not a text</source>
        <translation>option &quot;%1&quot; is not a text</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>case %1</translation>
    </message>
    <message>
        <source>the machine&apos;s &quot;kind&quot; is not &quot;hoist&quot;, &quot;stop&quot;, &quot;conveyor&quot; or &quot;bench&quot;</source>
        <translation>the machine&apos;s &quot;kind&quot; is not &quot;hoist&quot;, &quot;stop&quot;, &quot;conveyor&quot; or &quot;bench&quot;</translation>
    </message>
    <message>
        <source>a machine&apos;s duty is a case of kind &quot;simple&quot;</source>
        <translation>a machine&apos;s duty is a case of kind &quot;simple&quot;</translation>
    </message>
    <message>
        <source>the machine&apos;s &quot;steps&quot; is not a list of at most %1 steps</source>
        <translation>the machine&apos;s &quot;steps&quot; is not a list of at most %1 steps</translation>
    </message>
    <message>
        <source>a machine&apos;s step is not {&quot;time&quot;: text, &quot;speed&quot;: text, &quot;torque&quot;: text}</source>
        <translation>a machine&apos;s step is not {&quot;time&quot;: text, &quot;speed&quot;: text, &quot;torque&quot;: text}</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>voltage &apos;%1&apos; is not 220, 380, 440 or empty</source>
        <translation>voltage &apos;%1&apos; is not 220, 380, 440 or empty</translation>
    </message>
    <message>
        <source>condition &apos;%1&apos; is not dc, ac or empty</source>
        <translation>condition &apos;%1&apos; is not dc, ac or empty</translation>
    </message>
    <message>
        <source>suspension &apos;%1&apos; is not 1:1 or 2:1</source>
        <translation>suspension &apos;%1&apos; is not 1:1 or 2:1</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not 1, yes, true, 0, no, false or empty</source>
        <translation>%1 &apos;%2&apos; is not 1, yes, true, 0, no, false or empty</translation>
    </message>
</context>
<context>
    <name>CycleCharts</name>
    <message>
        <source>VFD Current</source>
        <translation>VFD current</translation>
    </message>
    <message>
        <source>ZUN Current</source>
        <translation>ZUN current</translation>
    </message>
    <message>
        <source>馬達轉速</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Moter speed</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>Moter speed(RPM)</source>
        <translation>Motor speed (rpm)</translation>
    </message>
    <message>
        <source>VFD &amp; ZUN Current</source>
        <translation>VFD and ZUN current</translation>
    </message>
    <message>
        <source>Current(A)</source>
        <translation>Current (A)</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>The %1</source>
        <translation>The %1</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the recent %2s</source>
        <translation>%1 no longer exists; it is taken off the recent %2s</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 has changes that are not saved. Save them?</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>%1 was not found: looked in %2</source>
        <translation>%1 was not found: looked in %2</translation>
    </message>
    <message>
        <source>No program of this desktop opens %1</source>
        <translation>No program of this desktop opens %1</translation>
    </message>
</context>
<context>
    <name>Energy</name>
    <message>
        <source>Energy and payback…</source>
        <translation>Energy and payback…</translation>
    </message>
    <message>
        <source>Usage category</source>
        <translation>Usage category</translation>
    </message>
    <message>
        <source>Trips per day (a trip is one travel)</source>
        <translation>Trips per day (a trip is one travel)</translation>
    </message>
    <message>
        <source>Average car load (% of max. load)</source>
        <translation>Average car load (% of max. load)</translation>
    </message>
    <message>
        <source>Operating hours per year</source>
        <translation>Operating hours per year</translation>
    </message>
    <message>
        <source>Days per year (365)</source>
        <translation>Days per year (365)</translation>
    </message>
    <message>
        <source>Unit efficiency (1: at the DC bus)</source>
        <translation>Unit efficiency (1: at the DC bus)</translation>
    </message>
    <message>
        <source>Energy price per kWh</source>
        <translation>Energy price per kWh</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Unit price with installation</source>
        <translation>Unit price with installation</translation>
    </message>
    <message>
        <source>CO₂ of the mains (g/kWh)</source>
        <translation>CO₂ of the mains (g/kWh)</translation>
    </message>
    <message>
        <source>Chopper switch-on voltage (V)</source>
        <translation>Chopper switch-on voltage (V)</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; lies outside %3 to %4</source>
        <translation>%1 &apos;%2&apos; lies outside %3 to %4</translation>
    </message>
    <message>
        <source>The usage category</source>
        <translation>The usage category</translation>
    </message>
    <message>
        <source>The usage category &apos;%1&apos; is not one of 1 to 6</source>
        <translation>The usage category &apos;%1&apos; is not one of 1 to 6</translation>
    </message>
    <message>
        <source>The days per year</source>
        <translation>The days per year</translation>
    </message>
    <message>
        <source>The unit&apos;s efficiency</source>
        <translation>The unit&apos;s efficiency</translation>
    </message>
    <message>
        <source>The energy price</source>
        <translation>The energy price</translation>
    </message>
    <message>
        <source>The unit&apos;s price</source>
        <translation>The unit&apos;s price</translation>
    </message>
    <message>
        <source>The CO2 factor</source>
        <translation>The CO2 factor</translation>
    </message>
    <message>
        <source>The chopper&apos;s switch-on voltage</source>
        <translation>The chopper&apos;s switch-on voltage</translation>
    </message>
    <message>
        <source>The trips per day</source>
        <translation>The trips per day</translation>
    </message>
    <message>
        <source>The car load</source>
        <translation>The car load</translation>
    </message>
    <message>
        <source>A yearly energy needs the trips per day or a usage category</source>
        <translation>A yearly energy needs the trips per day or a usage category</translation>
    </message>
    <message>
        <source>A yearly energy needs the average car load or a usage category</source>
        <translation>A yearly energy needs the average car load or a usage category</translation>
    </message>
    <message>
        <source>The operating hours per year</source>
        <translation>The operating hours per year</translation>
    </message>
    <message>
        <source>The energy needs a selection with a voltage class: choose one and calculate again</source>
        <translation>The energy needs a selection with a voltage class: choose one and calculate again</translation>
    </message>
    <message>
        <source>A yearly energy needs the operating hours per year</source>
        <translation>A yearly energy needs the operating hours per year</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 year</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>%1; the figures that need it are left out</source>
        <translation>%1; the figures that need it are left out</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Energy per round trip at that car load</source>
        <translation>Energy per round trip at that car load</translation>
    </message>
    <message>
        <source>Returned power while working</source>
        <translation>Returned power while working</translation>
    </message>
    <message>
        <source>Energy per year at the mains</source>
        <translation>Energy per year at the mains</translation>
    </message>
    <message>
        <source>Savings per year</source>
        <translation>Savings per year</translation>
    </message>
    <message>
        <source>Simple payback</source>
        <translation>Simple payback</translation>
    </message>
    <message>
        <source>CO₂ avoided per year</source>
        <translation>CO₂ avoided per year</translation>
    </message>
    <message>
        <source>Peak braking power</source>
        <translation>Peak braking power</translation>
    </message>
    <message>
        <source>Average over the cycle</source>
        <translation>Average over the cycle</translation>
    </message>
    <message>
        <source>Largest resistance for the peak</source>
        <translation>Largest resistance for the peak</translation>
    </message>
    <message>
        <source>at the switch-on voltage</source>
        <translation>at the switch-on voltage</translation>
    </message>
    <message>
        <source>Largest single braking travel</source>
        <translation>Largest single braking travel</translation>
    </message>
    <message>
        <source>Heat per year instead of energy returned</source>
        <translation>Heat per year instead of energy returned</translation>
    </message>
    <message>
        <source>Average heat in the cabinet</source>
        <translation>Average heat in the cabinet</translation>
    </message>
</context>
<context>
    <name>Entries</name>
    <message>
        <source>Current (A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>Ambient temperature (℃)</source>
        <translation>Ambient temperature (℃)</translation>
    </message>
    <message>
        <source>Working time t (s)</source>
        <translation>Working time t (s)</translation>
    </message>
    <message>
        <source>Period T (s)</source>
        <translation>Period T (s)</translation>
    </message>
    <message>
        <source>Max. load (kg)</source>
        <translation>Max. load (kg)</translation>
    </message>
    <message>
        <source>Elevator weight (kg)</source>
        <translation>Car weight (kg)</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>Weighting coefficient</translation>
    </message>
    <message>
        <source>Speed (m/min)</source>
        <translation>Speed (m/min)</translation>
    </message>
    <message>
        <source>Cable diameter (m)</source>
        <translation>Traction sheave diameter (m)</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>Mechanical efficiency</translation>
    </message>
    <message>
        <source>Motor inertia (kg-m²)</source>
        <translation>Motor inertia (kg·m²)</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>Motor efficiency</translation>
    </message>
    <message>
        <source>VFD voltage (V)</source>
        <translation>VFD voltage (V)</translation>
    </message>
    <message>
        <source>Power factor in motor mode</source>
        <translation>Power factor in motor mode</translation>
    </message>
    <message>
        <source>Power factor in generator mode</source>
        <translation>Power factor in generator mode</translation>
    </message>
    <message>
        <source>Source voltage (V)</source>
        <translation>Source voltage (V)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>VFD efficiency</translation>
    </message>
    <message>
        <source>Acceleration time T1 (s)</source>
        <translation>Acceleration time T1 (s)</translation>
    </message>
    <message>
        <source>Run time T2 (s)</source>
        <translation>Run time T2 (s)</translation>
    </message>
    <message>
        <source>Deceleration time T3 (s)</source>
        <translation>Deceleration time T3 (s)</translation>
    </message>
    <message>
        <source>Stop time T4 (s)</source>
        <translation>Stop time T4 (s)</translation>
    </message>
</context>
<context>
    <name>EntryNames</name>
    <message>
        <source>current</source>
        <translation>current</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperature</translation>
    </message>
    <message>
        <source>time</source>
        <translation>time</translation>
    </message>
    <message>
        <source>period</source>
        <translation>period</translation>
    </message>
    <message>
        <source>max-load</source>
        <translation>max-load</translation>
    </message>
    <message>
        <source>car-weight</source>
        <translation>car-weight</translation>
    </message>
    <message>
        <source>weighting</source>
        <translation>weighting</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>cable-diameter</source>
        <translation>cable-diameter</translation>
    </message>
    <message>
        <source>me-efficiency</source>
        <translation>me-efficiency</translation>
    </message>
    <message>
        <source>inertia</source>
        <translation>inertia</translation>
    </message>
    <message>
        <source>reduction-ratio</source>
        <translation>reduction-ratio</translation>
    </message>
    <message>
        <source>motor-efficiency</source>
        <translation>motor-efficiency</translation>
    </message>
    <message>
        <source>vfd-voltage</source>
        <translation>vfd-voltage</translation>
    </message>
    <message>
        <source>pf-motor</source>
        <translation>pf-motor</translation>
    </message>
    <message>
        <source>pf-generator</source>
        <translation>pf-generator</translation>
    </message>
    <message>
        <source>source-voltage</source>
        <translation>source-voltage</translation>
    </message>
    <message>
        <source>vfd-efficiency</source>
        <translation>vfd-efficiency</translation>
    </message>
    <message>
        <source>t1</source>
        <translation>t1</translation>
    </message>
    <message>
        <source>t2</source>
        <translation>t2</translation>
    </message>
    <message>
        <source>t3</source>
        <translation>t3</translation>
    </message>
    <message>
        <source>t4</source>
        <translation>t4</translation>
    </message>
</context>
<context>
    <name>EntrySource</name>
    <message>
        <source>typed</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>category</source>
        <translation>category</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>The file</translation>
    </message>
    <message>
        <source>The CSV file</source>
        <translation>The CSV file</translation>
    </message>
    <message>
        <source>The batch file</source>
        <translation>The batch file</translation>
    </message>
    <message>
        <source>The case file</source>
        <translation>The case file</translation>
    </message>
    <message>
        <source>The project file</source>
        <translation>The project file</translation>
    </message>
    <message>
        <source>The derating table</source>
        <translation>The derating table</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>The report</translation>
    </message>
    <message>
        <source>The trace</source>
        <translation>The trace</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>The picture</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is not a file: it is a pipe or device that gives no data (nothing writes to it)</source>
        <translation>%1 is not a file: it is a pipe or device that gives no data (nothing writes to it)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1 has no file name</source>
        <translation>%1 has no file name</translation>
    </message>
    <message>
        <source>%1 cannot be written: nothing reads the pipe</source>
        <translation>%1 cannot be written: nothing reads the pipe</translation>
    </message>
    <message>
        <source>%1 cannot be written: it is a special file (a socket or block device), not a file</source>
        <translation>%1 cannot be written: it is a special file (a socket or block device), not a file</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 is a folder, not a file</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, not a file: the windows read files only (zun-size reads a pipe on purpose)</source>
        <translation>%1 is a pipe or a device, not a file: the windows read files only (zun-size reads a pipe on purpose)</translation>
    </message>
</context>
<context>
    <name>Headroom</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>up to %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>the model holds up to %1</source>
        <translation>the model holds up to %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>no model</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 from %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>WC = (WC x Max. load) + EW</source>
        <translation>Counterweight = (weighting coefficient × max. load) + car weight</translation>
    </message>
    <message>
        <source>效率說明</source>
        <translation>About the efficiencies</translation>
    </message>
    <message>
        <source>Reduction ratio defined: motor 2 revolutions elevator pulley one turn</source>
        <translation>Reduction ratio: the motor&apos;s revolutions for one turn of the elevator&apos;s pulley (2 when the motor turns twice)</translation>
    </message>
    <message>
        <source>When the motor speed to the highest, Max. operation of the inverter output voltage</source>
        <translation>The highest output voltage of the inverter, with the motor at its highest speed</translation>
    </message>
    <message>
        <source>When Motor mode，Max speed ，Power Factor of VFD.</source>
        <translation>The VFD&apos;s power factor in motor mode at the highest speed.</translation>
    </message>
    <message>
        <source>When Generator mode，Max speed ，Power Factor of VFD.</source>
        <translation>The VFD&apos;s power factor in generator mode at the highest speed.</translation>
    </message>
    <message>
        <source>Elevator: the energy per round trip at a car load runs the load model with the car at that load and the counterweight as built, and sums the DC-bus power of every segment that feeds back over its time (ramps at half). A year is that energy at the average car load × trips per day ÷ 2 × days; ISO 25745-2 usage categories give trips and car load. Simple duty: P = 1.732 × V × I for t of every T, over the operating hours. Energy at the mains is that at the DC bus × the unit&apos;s efficiency. The braking resistor is taken at the design load: R_max = U_on² ÷ peak power; it burns the DC-bus energy as heat. Standby and the drive&apos;s own losses are not counted.</source>
        <translation>Elevator: the energy per round trip at a car load runs the load model with the car at that load and the counterweight as built, and sums the DC-bus power of every segment that feeds back over its time (ramps at half). A year is that energy at the average car load × trips per day ÷ 2 × days; ISO 25745-2 usage categories give trips and car load. Simple duty: P = 1.732 × V × I for t of every T, over the operating hours. Energy at the mains is that at the DC bus × the unit&apos;s efficiency. The braking resistor is taken at the design load: R_max = U_on² ÷ peak power; it burns the DC-bus energy as heat. Standby and the drive&apos;s own losses are not counted.</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>value</source>
        <translation>value</translation>
    </message>
    <message>
        <source>object key</source>
        <translation>object key</translation>
    </message>
    <message>
        <source>object separator</source>
        <translation>object separator</translation>
    </message>
    <message>
        <source>object</source>
        <translation>object</translation>
    </message>
    <message>
        <source>array</source>
        <translation>array</translation>
    </message>
    <message>
        <source>&lt;uninitialized&gt;</source>
        <translation>&lt;uninitialized&gt;</translation>
    </message>
    <message>
        <source>true literal</source>
        <translation>true literal</translation>
    </message>
    <message>
        <source>false literal</source>
        <translation>false literal</translation>
    </message>
    <message>
        <source>null literal</source>
        <translation>null literal</translation>
    </message>
    <message>
        <source>string literal</source>
        <translation>string literal</translation>
    </message>
    <message>
        <source>number literal</source>
        <translation>number literal</translation>
    </message>
    <message>
        <source>&apos;[&apos;</source>
        <translation>&apos;[&apos;</translation>
    </message>
    <message>
        <source>&apos;{&apos;</source>
        <translation>&apos;{&apos;</translation>
    </message>
    <message>
        <source>&apos;]&apos;</source>
        <translation>&apos;]&apos;</translation>
    </message>
    <message>
        <source>&apos;}&apos;</source>
        <translation>&apos;}&apos;</translation>
    </message>
    <message>
        <source>&apos;:&apos;</source>
        <translation>&apos;:&apos;</translation>
    </message>
    <message>
        <source>&apos;,&apos;</source>
        <translation>&apos;,&apos;</translation>
    </message>
    <message>
        <source>&lt;parse error&gt;</source>
        <translation>&lt;parse error&gt;</translation>
    </message>
    <message>
        <source>end of input</source>
        <translation>end of input</translation>
    </message>
    <message>
        <source>&apos;[&apos;, &apos;{&apos;, or a literal</source>
        <translation>&apos;[&apos;, &apos;{&apos;, or a literal</translation>
    </message>
    <message>
        <source>unknown token</source>
        <translation>unknown token</translation>
    </message>
    <message>
        <source>invalid BOM; must be 0xEF 0xBB 0xBF if given</source>
        <translation>invalid BOM; must be 0xEF 0xBB 0xBF if given</translation>
    </message>
    <message>
        <source>invalid comment; expecting &apos;/&apos; or &apos;*&apos; after &apos;/&apos;</source>
        <translation>invalid comment; expecting &apos;/&apos; or &apos;*&apos; after &apos;/&apos;</translation>
    </message>
    <message>
        <source>invalid comment; missing closing &apos;*/&apos;</source>
        <translation>invalid comment; missing closing &apos;*/&apos;</translation>
    </message>
    <message>
        <source>invalid literal</source>
        <translation>invalid literal</translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;-&apos;</source>
        <translation>invalid number; expected digit after &apos;-&apos;</translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;.&apos;</source>
        <translation>invalid number; expected digit after &apos;.&apos;</translation>
    </message>
    <message>
        <source>invalid number; expected digit after exponent sign</source>
        <translation>invalid number; expected digit after exponent sign</translation>
    </message>
    <message>
        <source>invalid number; expected &apos;+&apos;, &apos;-&apos;, or digit after exponent</source>
        <translation>invalid number; expected &apos;+&apos;, &apos;-&apos;, or digit after exponent</translation>
    </message>
    <message>
        <source>invalid string: &apos;\u&apos; must be followed by 4 hex digits</source>
        <translation>invalid string: &apos;\u&apos; must be followed by 4 hex digits</translation>
    </message>
    <message>
        <source>invalid string: forbidden character after backslash</source>
        <translation>invalid string: forbidden character after backslash</translation>
    </message>
    <message>
        <source>invalid string: ill-formed UTF-8 byte</source>
        <translation>invalid string: ill-formed UTF-8 byte</translation>
    </message>
    <message>
        <source>invalid string: missing closing quote</source>
        <translation>invalid string: missing closing quote</translation>
    </message>
    <message>
        <source>invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF</source>
        <translation>invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF</translation>
    </message>
    <message>
        <source>invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF</source>
        <translation>invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF</translation>
    </message>
    <message>
        <source>invalid string: control character %1 must be escaped to %2 or %3</source>
        <translation>invalid string: control character %1 must be escaped to %2 or %3</translation>
    </message>
    <message>
        <source>invalid string: control character %1 must be escaped to %2</source>
        <translation>invalid string: control character %1 must be escaped to %2</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>unexpected %1</translation>
    </message>
    <message>
        <source>%1; last read: &apos;%2&apos;</source>
        <translation>%1; last read: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1; expected %2</source>
        <translation>%1; expected %2</translation>
    </message>
    <message>
        <source>syntax error while parsing %1 - %2</source>
        <translation>syntax error while parsing %1 - %2</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>number overflow parsing &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is damaged at %2: %3</source>
        <translation>%1 is damaged at %2: %3</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>a NUL byte, which no case or project holds</source>
        <translation>a NUL byte, which no case or project holds</translation>
    </message>
    <message>
        <source>nesting deeper than %1 levels, which no case or project has</source>
        <translation>nesting deeper than %1 levels, which no case or project has</translation>
    </message>
    <message>
        <source>%1 is damaged: the key &quot;%2&quot; is given twice in one object</source>
        <translation>%1 is damaged: the key &quot;%2&quot; is given twice in one object</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 is damaged: %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--lang: &apos;%1&apos; is not a language of the program (en, zh-TW or design)</source>
        <translation>--lang: &apos;%1&apos; is not a language of the program (en, zh-TW or design)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Original texts (English and Chinese)</source>
        <translation>Original texts (English and Chinese)</translation>
    </message>
    <message>
        <source>The program&apos;s texts as it was first written, English and Chinese mixed, word for word; the outputs scripts read (zun-size&apos;s) keep them by default</source>
        <translation>The program&apos;s texts as it was first written, English and Chinese mixed, word for word; the outputs scripts read (zun-size&apos;s) keep them by default</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>%1: give a value</source>
        <translation>%1: give a value</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; is not a number</translation>
    </message>
    <message>
        <source>%1: %2 is below zero</source>
        <translation>%1: %2 is below zero</translation>
    </message>
    <message>
        <source>%1: %2 must be above zero</source>
        <translation>%1: %2 must be above zero</translation>
    </message>
    <message>
        <source>%1: %2 must lie above 0 and at most 1</source>
        <translation>%1: %2 must lie above 0 and at most 1</translation>
    </message>
    <message>
        <source>Mass raised (kg)</source>
        <translation>Mass raised (kg)</translation>
    </message>
    <message>
        <source>Mass lowered (kg)</source>
        <translation>Mass lowered (kg)</translation>
    </message>
    <message>
        <source>Speed (m/min)</source>
        <translation>Speed (m/min)</translation>
    </message>
    <message>
        <source>Acceleration time T1 (s)</source>
        <translation>Acceleration time T1 (s)</translation>
    </message>
    <message>
        <source>Run time T2 (s)</source>
        <translation>Run time T2 (s)</translation>
    </message>
    <message>
        <source>Deceleration time T3 (s)</source>
        <translation>Deceleration time T3 (s)</translation>
    </message>
    <message>
        <source>Pause T4 (s)</source>
        <translation>Pause T4 (s)</translation>
    </message>
    <message>
        <source>Motor inertia (kg·m²)</source>
        <translation>Motor inertia (kg·m²)</translation>
    </message>
    <message>
        <source>Motor speed (rpm)</source>
        <translation>Motor speed (rpm)</translation>
    </message>
    <message>
        <source>Drum diameter (m)</source>
        <translation>Drum diameter (m)</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>Reeving</source>
        <translation>Reeving</translation>
    </message>
    <message>
        <source>Load inertia at the motor shaft (kg·m²)</source>
        <translation>Load inertia at the motor shaft (kg·m²)</translation>
    </message>
    <message>
        <source>Speed from (rpm)</source>
        <translation>Speed from (rpm)</translation>
    </message>
    <message>
        <source>Speed to (rpm)</source>
        <translation>Speed to (rpm)</translation>
    </message>
    <message>
        <source>Mass (kg)</source>
        <translation>Mass (kg)</translation>
    </message>
    <message>
        <source>Line speed from (m/min)</source>
        <translation>Line speed from (m/min)</translation>
    </message>
    <message>
        <source>Line speed to (m/min)</source>
        <translation>Line speed to (m/min)</translation>
    </message>
    <message>
        <source>Braking time (s)</source>
        <translation>Braking time (s)</translation>
    </message>
    <message>
        <source>Resisting torque (N·m)</source>
        <translation>Resisting torque (N·m)</translation>
    </message>
    <message>
        <source>Resisting force (N)</source>
        <translation>Resisting force (N)</translation>
    </message>
    <message>
        <source>Cycle time (s)</source>
        <translation>Cycle time (s)</translation>
    </message>
    <message>
        <source>Mass flow (t/h)</source>
        <translation>Mass flow (t/h)</translation>
    </message>
    <message>
        <source>Height it descends (m)</source>
        <translation>Height it descends (m)</translation>
    </message>
    <message>
        <source>Friction power (kW)</source>
        <translation>Friction power (kW)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Mechanical efficiency</source>
        <translation>Mechanical efficiency</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>Motor efficiency</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>VFD efficiency</translation>
    </message>
    <message>
        <source>%1: an acceleration of %2 m/s² lowers the load faster than it falls</source>
        <translation>%1: an acceleration of %2 m/s² lowers the load faster than it falls</translation>
    </message>
    <message>
        <source>%1: a deceleration of %2 m/s² stops the raised load faster than it falls</source>
        <translation>%1: a deceleration of %2 m/s² stops the raised load faster than it falls</translation>
    </message>
    <message>
        <source>%1: %2 s is shorter than the braking time of %3 s</source>
        <translation>%1: %2 s is shorter than the braking time of %3 s</translation>
    </message>
    <message>
        <source>%1: %2 rpm is above the speed it slows from, %3 rpm</source>
        <translation>%1: %2 rpm is above the speed it slows from, %3 rpm</translation>
    </message>
    <message>
        <source>%1: %2 m/min is above the speed it slows from, %3 m/min</source>
        <translation>%1: %2 m/min is above the speed it slows from, %3 m/min</translation>
    </message>
    <message>
        <source>A test bench needs at least one step</source>
        <translation>A test bench needs at least one step</translation>
    </message>
    <message>
        <source>A test bench holds at most %1 steps; %2 were given</source>
        <translation>A test bench holds at most %1 steps; %2 were given</translation>
    </message>
    <message>
        <source>This cycle never brakes: no feedback unit is needed</source>
        <translation>This cycle never brakes: no feedback unit is needed</translation>
    </message>
    <message>
        <source>Inertia at the motor shaft (kg·m²)</source>
        <translation>Inertia at the motor shaft (kg·m²)</translation>
    </message>
    <message>
        <source>%1: give a rotating load or a travelling one, not both</source>
        <translation>%1: give a rotating load or a travelling one, not both</translation>
    </message>
    <message>
        <source>%1: a rotating load is resisted by a torque</source>
        <translation>%1: a rotating load is resisted by a torque</translation>
    </message>
    <message>
        <source>%1: a travelling load is resisted by a force</source>
        <translation>%1: a travelling load is resisted by a force</translation>
    </message>
    <message>
        <source>Up, accelerating</source>
        <translation>Up, accelerating</translation>
    </message>
    <message>
        <source>Up, running</source>
        <translation>Up, running</translation>
    </message>
    <message>
        <source>Up, decelerating</source>
        <translation>Up, decelerating</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Down, accelerating</source>
        <translation>Down, accelerating</translation>
    </message>
    <message>
        <source>Down, running</source>
        <translation>Down, running</translation>
    </message>
    <message>
        <source>Down, decelerating</source>
        <translation>Down, decelerating</translation>
    </message>
    <message>
        <source>Braking</source>
        <translation>Braking</translation>
    </message>
    <message>
        <source>Rest of the cycle</source>
        <translation>Rest of the cycle</translation>
    </message>
    <message>
        <source>Running downhill</source>
        <translation>Running downhill</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Stopping a mass</source>
        <translation>Stopping a mass</translation>
    </message>
    <message>
        <source>Downhill conveyor</source>
        <translation>Downhill conveyor</translation>
    </message>
    <message>
        <source>Test bench</source>
        <translation>Test bench</translation>
    </message>
    <message>
        <source>Hoist or crane</source>
        <translation>Hoist or crane</translation>
    </message>
    <message>
        <source>Choose a voltage class: the DC bus&apos;s voltage, and so every current of the cycle, follows it</source>
        <translation>Choose a voltage class: the DC bus&apos;s voltage, and so every current of the cycle, follows it</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>The %1 %2 %3 cannot be negative</source>
        <translation>The %1 %2 %3 cannot be negative</translation>
    </message>
    <message>
        <source>The duty %1 %ED lies outside the derating table: the working time ÷ period × 100 must lie above 0 and at most 100 %ED</source>
        <translation>The duty %1 %ED lies outside the derating table: the working time ÷ period × 100 must lie above 0 and at most 100 %ED</translation>
    </message>
    <message>
        <source>The working time %1 s lies outside the derating table: it must lie between 0.1 and 400 s; a longer run is a continuous duty: use --continuous, or tick the window&apos;s &quot;Continuous&quot; box</source>
        <translation>The working time %1 s lies outside the derating table: it must lie between 0.1 and 400 s; a longer run is a continuous duty: use --continuous, or tick the window&apos;s &quot;Continuous&quot; box</translation>
    </message>
    <message>
        <source>Choose a condition (&quot;VFD DCBUS current(Adc)&quot; or &quot;ZUN output current(Aac)&quot;) before calculating</source>
        <translation>Choose a condition (&quot;DC-bus current (Adc)&quot; or &quot;ZUN output current (Aac)&quot;) before calculating</translation>
    </message>
    <message>
        <source>The %1 of %2 s lies outside the derating table: it must lie between 0 and 400.05 s</source>
        <translation>The %1 of %2 s lies outside the derating table: it must lie between 0 and 400.05 s</translation>
    </message>
    <message>
        <source>The %1 of %2 %ED lies outside the derating table: it must lie above 0 and at most 100 %ED</source>
        <translation>The %1 of %2 %ED lies outside the derating table: it must lie above 0 and at most 100 %ED</translation>
    </message>
    <message>
        <source>%1 %2: %3; check the entry</source>
        <translation>%1 %2: %3; check the entry</translation>
    </message>
    <message>
        <source>no real machine gives out more than it takes in</source>
        <translation>no real machine gives out more than it takes in</translation>
    </message>
    <message>
        <source>a power factor is at most 1</source>
        <translation>a power factor is at most 1</translation>
    </message>
    <message>
        <source>no real load weighs less than nothing</source>
        <translation>no real load weighs less than nothing</translation>
    </message>
    <message>
        <source>no real car weighs less than nothing</source>
        <translation>no real car weighs less than nothing</translation>
    </message>
    <message>
        <source>no real lift travels at a negative rated speed</source>
        <translation>no real lift travels at a negative rated speed</translation>
    </message>
    <message>
        <source>no real sheave has a negative diameter</source>
        <translation>no real sheave has a negative diameter</translation>
    </message>
    <message>
        <source>below 0.05 m this is a rope&apos;s diameter, not a sheave&apos;s</source>
        <translation>below 0.05 m this is a rope&apos;s diameter, not a sheave&apos;s</translation>
    </message>
    <message>
        <source>no real motor has a negative inertia</source>
        <translation>no real motor has a negative inertia</translation>
    </message>
    <message>
        <source>no real gear has a negative ratio</source>
        <translation>no real gear has a negative ratio</translation>
    </message>
    <message>
        <source>no travel takes a negative time</source>
        <translation>no travel takes a negative time</translation>
    </message>
    <message>
        <source>最大配重係數0.6</source>
        <translation>The weighting coefficient is at most 0.6</translation>
    </message>
    <message>
        <source>Choose a suspension ratio (1:1 or 2:1) before calculating</source>
        <translation>Choose a suspension ratio (1:1 or 2:1) before calculating</translation>
    </message>
    <message>
        <source>The %1 of %2 %ED lies below the table&apos;s 1 %ED; it is sized at 1 %ED, which is on the safe side</source>
        <translation>The %1 of %2 %ED lies below the table&apos;s 1 %ED; it is sized at 1 %ED, which is on the safe side</translation>
    </message>
    <message>
        <source>The %1 of %2 s lies below the table&apos;s 0.1 s; it is sized at 0.1 s, which is on the safe side</source>
        <translation>The %1 of %2 s lies below the table&apos;s 0.1 s; it is sized at 0.1 s, which is on the safe side</translation>
    </message>
    <message>
        <source>The down travel returns no braking energy to the mains (its deceleration does not feed back): this cycle needs no feedback unit</source>
        <translation>The down travel returns no braking energy to the mains (its deceleration does not feed back): this cycle needs no feedback unit</translation>
    </message>
</context>
<context>
    <name>Nouns</name>
    <message>
        <source>working time</source>
        <translation>working time</translation>
    </message>
    <message>
        <source>period</source>
        <translation>period</translation>
    </message>
    <message>
        <source>duty</source>
        <translation>duty</translation>
    </message>
    <message>
        <source>current</source>
        <translation>current</translation>
    </message>
    <message>
        <source>down-travel duty</source>
        <translation>down-travel duty</translation>
    </message>
    <message>
        <source>down-travel working time</source>
        <translation>down-travel working time</translation>
    </message>
    <message>
        <source>up-deceleration duty</source>
        <translation>up-deceleration duty</translation>
    </message>
    <message>
        <source>up-deceleration time T3</source>
        <translation>up-deceleration time T3</translation>
    </message>
    <message>
        <source>Max. load</source>
        <translation>Max. load</translation>
    </message>
    <message>
        <source>Car weight</source>
        <translation>Car weight</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Cable diameter</source>
        <translation>Traction sheave diameter</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>Mechanical efficiency</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inertia</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>Motor efficiency</translation>
    </message>
    <message>
        <source>Power factor (motor)</source>
        <translation>Power factor (motor)</translation>
    </message>
    <message>
        <source>Power factor (generator)</source>
        <translation>Power factor (generator)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>VFD efficiency</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>220 V motors</source>
        <translation>220 V motors</translation>
    </message>
    <message>
        <source>380 V motors</source>
        <translation>380 V motors</translation>
    </message>
    <message>
        <source>A drive&apos;s or a logger&apos;s braking current over time, from a CSV or text file. It is read on this computer; nothing leaves it.</source>
        <translation>A drive&apos;s or a logger&apos;s braking current over time, from a CSV or text file. It is read on this computer; nothing leaves it.</translation>
    </message>
    <message>
        <source>A travel: acceleration T1, run T2, deceleration T3 and stop T4</source>
        <translation>A travel: acceleration T1, run T2, deceleration T3 and stop T4</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation>Add to project</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Braking from</source>
        <translation>Braking from</translation>
    </message>
    <message>
        <source>Braking sign</source>
        <translation>Braking sign</translation>
    </message>
    <message>
        <source>Bus voltage (V)</source>
        <translation>Bus voltage (V)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Case and files</source>
        <translation>Case and files</translation>
    </message>
    <message>
        <source>Case files</source>
        <translation>Case files</translation>
    </message>
    <message>
        <source>Case name</source>
        <translation>Case name</translation>
    </message>
    <message>
        <source>Cells of the map sized</source>
        <translation>Cells of the map sized</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Coverage map</source>
        <translation>Coverage map</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Current (A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>Current Selection</source>
        <translation>Current selection</translation>
    </message>
    <message>
        <source>Duty entry</source>
        <translation>Duty entry</translation>
    </message>
    <message>
        <source>Elevator Application</source>
        <translation>Elevator application</translation>
    </message>
    <message>
        <source>Elevator setting</source>
        <translation>Elevator setting</translation>
    </message>
    <message>
        <source>Energy and the alternative</source>
        <translation>Energy and the alternative</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Evaluate</translation>
    </message>
    <message>
        <source>Every value is this case sized again with the varied entries replaced, by the same function as a calculation.</source>
        <translation>Every value is this case sized again with the varied entries replaced, by the same function as a calculation.</translation>
    </message>
    <message>
        <source>Everything is calculated in this browser; nothing leaves this computer.</source>
        <translation>Everything is calculated in this browser; nothing leaves this computer.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Inertia:</source>
        <translation>Inertia:</translation>
    </message>
    <message>
        <source>Its column</source>
        <translation>Its column</translation>
    </message>
    <message>
        <source>JSON (as zun-size --json writes it)</source>
        <translation>JSON (as zun-size --json writes it)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Lines to skip</source>
        <translation>Lines to skip</translation>
    </message>
    <message>
        <source>Measured trace</source>
        <translation>Measured trace</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Model now</source>
        <translation>Model now</translation>
    </message>
    <message>
        <source>Moter speed</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>Motor setting</source>
        <translation>Motor setting</translation>
    </message>
    <message>
        <source>Multiform setting</source>
        <translation>Load steps</translation>
    </message>
    <message>
        <source>No cases yet: calculate one and choose &quot;Add to project&quot;, or open a project.</source>
        <translation>No cases yet: calculate one and choose &quot;Add to project&quot;, or open a project.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>One entry varies</source>
        <translation>One entry varies</translation>
    </message>
    <message>
        <source>Open case or project</source>
        <translation>Open case or project</translation>
    </message>
    <message>
        <source>Performance curves</source>
        <translation>Performance curves</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Period T (s)</source>
        <translation>Period T (s)</translation>
    </message>
    <message>
        <source>Permissible output current over working time for each duty class</source>
        <translation>Permissible output current over working time for each duty class</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Reading the derating table…</source>
        <translation>Reading the derating table…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Save case</source>
        <translation>Save case</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Saved with</source>
        <translation>Saved with</translation>
    </message>
    <message>
        <source>Selection (A)</source>
        <translation>Selection (A)</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Show map</source>
        <translation>Show map</translation>
    </message>
    <message>
        <source>Simple application</source>
        <translation>Simple application</translation>
    </message>
    <message>
        <source>Simple setting</source>
        <translation>Simple duty</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>The case of</source>
        <translation>The case of</translation>
    </message>
    <message>
        <source>The duty: a current flows for the working time t in every period T</source>
        <translation>The duty: a current flows for the working time t in every period T</translation>
    </message>
    <message>
        <source>The trace read so far</source>
        <translation>The trace read so far</translation>
    </message>
    <message>
        <source>The working-condition profile: current over time</source>
        <translation>The working-condition profile: current over time</translation>
    </message>
    <message>
        <source>Time (whole s)</source>
        <translation>Time (whole s)</translation>
    </message>
    <message>
        <source>Time column</source>
        <translation>Time column</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Time unit</translation>
    </message>
    <message>
        <source>Upward</source>
        <translation>Upward</translation>
    </message>
    <message>
        <source>Use another table file</source>
        <translation>Use another table file</translation>
    </message>
    <message>
        <source>Use for the duty</source>
        <translation>Use for the duty</translation>
    </message>
    <message>
        <source>VFD &amp; ZUN Current</source>
        <translation>VFD and ZUN current</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Vary</source>
        <translation>Vary</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>What if</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Working time</translation>
    </message>
    <message>
        <source>Working-condition steps</source>
        <translation>Working-condition steps</translation>
    </message>
    <message>
        <source>ZUN_ST sizes a ZUN regenerative feedback unit for a drive or a traction elevator</source>
        <translation>ZUN_ST sizes a ZUN regenerative feedback unit for a drive or a traction elevator</translation>
    </message>
    <message>
        <source>as its header says (else s)</source>
        <translation>as its header says (else s)</translation>
    </message>
    <message>
        <source>current (A)</source>
        <translation>current (A)</translation>
    </message>
    <message>
        <source>for a power</source>
        <translation>for a power</translation>
    </message>
    <message>
        <source>kWh a year</source>
        <translation>kWh a year</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>power (W; kW by its header)</source>
        <translation>power (W; kW by its header)</translation>
    </message>
    <message>
        <source>the whole trace</source>
        <translation>the whole trace</translation>
    </message>
    <message>
        <source>工況設定 — working-condition steps</source>
        <translation>Working-condition steps</translation>
    </message>
    <message>
        <source>馬達慣量 — motor inertia</source>
        <translation>Motor inertia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the project (%2 cases)</source>
        <translation>&quot;%1&quot; was added to the project (%2 cases)</translation>
    </message>
    <message>
        <source>%1 carries %2 A</source>
        <translation>%1 carries %2 A</translation>
    </message>
    <message>
        <source>%1 was opened</source>
        <translation>%1 was opened</translation>
    </message>
    <message>
        <source>%1 was opened: %2 cases</source>
        <translation>%1 was opened: %2 cases</translation>
    </message>
    <message>
        <source>(each alone; beyond: %1)</source>
        <translation>(each alone; beyond: %1)</translation>
    </message>
    <message>
        <source>; it is the smallest model of its class.</source>
        <translation>; it is the smallest model of its class.</translation>
    </message>
    <message>
        <source>; the next smaller model, %1, carries %2 A.</source>
        <translation>; the next smaller model, %1, carries %2 A.</translation>
    </message>
    <message>
        <source>A braking resistor&apos;s switch-on voltage (V)</source>
        <translation>A braking resistor&apos;s switch-on voltage (V)</translation>
    </message>
    <message>
        <source>A project holds at most %1 cases: save this one and start another</source>
        <translation>A project holds at most %1 cases: save this one and start another</translation>
    </message>
    <message>
        <source>Average car load (% of max. load)</source>
        <translation>Average car load (% of max. load)</translation>
    </message>
    <message>
        <source>CO2 of the mains (g/kWh)</source>
        <translation>CO2 of the mains (g/kWh)</translation>
    </message>
    <message>
        <source>Cable diameter(m)</source>
        <translation>Traction sheave diameter (m)</translation>
    </message>
    <message>
        <source>Choose the trace&apos;s file first.</source>
        <translation>Choose the trace&apos;s file first.</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Current(A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>Days of use per year (default 365)</source>
        <translation>Days of use per year (default 365)</translation>
    </message>
    <message>
        <source>Duty (%ED)</source>
        <translation>Duty (%ED)</translation>
    </message>
    <message>
        <source>Elevator weight(kg)</source>
        <translation>Car weight (kg)</translation>
    </message>
    <message>
        <source>Energy per round trip (J)</source>
        <translation>Energy per round trip (J)</translation>
    </message>
    <message>
        <source>Energy price per kWh</source>
        <translation>Energy price per kWh</translation>
    </message>
    <message>
        <source>Equivalent current (A)</source>
        <translation>Equivalent current (A)</translation>
    </message>
    <message>
        <source>Feedback pattern</source>
        <translation>Feedback pattern</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Headroom: %1</source>
        <translation>Headroom: %1</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Inertia(kg-m^2)</source>
        <translation>Inertia (kg·m²)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>Mechanical efficiency</translation>
    </message>
    <message>
        <source>Max. load(kg)</source>
        <translation>Max. load (kg)</translation>
    </message>
    <message>
        <source>Max. motor torque(kg-m)</source>
        <translation>Max. motor torque (kg·m)</translation>
    </message>
    <message>
        <source>Motor demand speed(RPM)</source>
        <translation>Motor speed needed (rpm)</translation>
    </message>
    <message>
        <source>Motor demand torque(kg-m)</source>
        <translation>Motor torque needed (kg·m)</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>Motor efficiency</translation>
    </message>
    <message>
        <source>Motor inertia catalogue</source>
        <translation>Motor inertia catalogue</translation>
    </message>
    <message>
        <source>Motor speed (RPM)</source>
        <translation>Motor speed (RPM)</translation>
    </message>
    <message>
        <source>No derating table is loaded: open the page again, or choose a table file</source>
        <translation>No derating table is loaded: open the page again, or choose a table file</translation>
    </message>
    <message>
        <source>No derating table: choose a table file</source>
        <translation>No derating table: choose a table file</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>Operating hours per year</source>
        <translation>Operating hours per year</translation>
    </message>
    <message>
        <source>Period-T(sec)</source>
        <translation>Period T (s)</translation>
    </message>
    <message>
        <source>Permissible current (%)</source>
        <translation>Permissible current (%)</translation>
    </message>
    <message>
        <source>Power factor(Generator)</source>
        <translation>Power factor (generator)</translation>
    </message>
    <message>
        <source>Power factor(Moter)</source>
        <translation>Power factor (motor)</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>Read %1.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>Selection current (A)</source>
        <translation>Selection current (A)</translation>
    </message>
    <message>
        <source>Share of %1&apos;s limit used</source>
        <translation>Share of %1&apos;s limit used</translation>
    </message>
    <message>
        <source>Source coltage(V)</source>
        <translation>Source voltage (V)</translation>
    </message>
    <message>
        <source>Speed(m/min)</source>
        <translation>Speed (m/min)</translation>
    </message>
    <message>
        <source>Step %1 current (A)</source>
        <translation>Step %1 current (A)</translation>
    </message>
    <message>
        <source>Step %1 time (whole seconds)</source>
        <translation>Step %1 time (whole seconds)</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>T1(sec)</source>
        <translation>T1 (s)</translation>
    </message>
    <message>
        <source>T2(sec)</source>
        <translation>T2 (s)</translation>
    </message>
    <message>
        <source>T3(sec)</source>
        <translation>T3 (s)</translation>
    </message>
    <message>
        <source>T4(sec)</source>
        <translation>T4 (s)</translation>
    </message>
    <message>
        <source>Table: %1 (the shipped table), SHA-256 %2</source>
        <translation>Table: %1 (the shipped table), SHA-256 %2</translation>
    </message>
    <message>
        <source>Table: %1, SHA-256 %2</source>
        <translation>Table: %1, SHA-256 %2</translation>
    </message>
    <message>
        <source>Temperature factor</source>
        <translation>Temperature factor</translation>
    </message>
    <message>
        <source>Temperature used (℃)</source>
        <translation>Temperature used (℃)</translation>
    </message>
    <message>
        <source>Temperature(℃)</source>
        <translation>Temperature (℃)</translation>
    </message>
    <message>
        <source>The braking current over the trace, its worst window shaded</source>
        <translation>The braking current over the trace, its worst window shaded</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 64 MiB: it is not a derating table, case file or project.</source>
        <translation>The file &quot;%1&quot; is larger than 64 MiB: it is not a derating table, case file or project.</translation>
    </message>
    <message>
        <source>The map cannot be drawn in this browser: %1</source>
        <translation>The map cannot be drawn in this browser: %1</translation>
    </message>
    <message>
        <source>The map was stopped before its last row.</source>
        <translation>The map was stopped before its last row.</translation>
    </message>
    <message>
        <source>The model each pair of values of the two entries needs</source>
        <translation>The model each pair of values of the two entries needs</translation>
    </message>
    <message>
        <source>The reading was cancelled; the figures shown are the last read.</source>
        <translation>The reading was cancelled; the figures shown are the last read.</translation>
    </message>
    <message>
        <source>The selection current against the entry varied, with each model&apos;s limit</source>
        <translation>The selection current against the entry varied, with each model&apos;s limit</translation>
    </message>
    <message>
        <source>The selection current uses %1 % of %2&apos;s %3 A</source>
        <translation>The selection current uses %1 % of %2&apos;s %3 A</translation>
    </message>
    <message>
        <source>The shipped table bked.txt cannot be read (%1): choose a table file</source>
        <translation>The shipped table bked.txt cannot be read (%1): choose a table file</translation>
    </message>
    <message>
        <source>The trace cannot be read in this browser: %1</source>
        <translation>The trace cannot be read in this browser: %1</translation>
    </message>
    <message>
        <source>The trace could not be used; the figures shown are the last read.</source>
        <translation>The trace could not be used; the figures shown are the last read.</translation>
    </message>
    <message>
        <source>The unit&apos;s efficiency (default 1)</source>
        <translation>The unit&apos;s efficiency (default 1)</translation>
    </message>
    <message>
        <source>The unit&apos;s price with its installation</source>
        <translation>The unit&apos;s price with its installation</translation>
    </message>
    <message>
        <source>Time index</source>
        <translation>Time index</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Trips per day</source>
        <translation>Trips per day</translation>
    </message>
    <message>
        <source>Unit AC current (A)</source>
        <translation>Unit AC current (A)</translation>
    </message>
    <message>
        <source>Usage category 1 to 6 (ISO 25745-2)</source>
        <translation>Usage category 1 to 6 (ISO 25745-2)</translation>
    </message>
    <message>
        <source>VFD (A)</source>
        <translation>VFD (A)</translation>
    </message>
    <message>
        <source>VFD Voltage(V)</source>
        <translation>VFD voltage (V)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>VFD efficiency</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Voltage(V)</source>
        <translation>Voltage (V)</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>Weighting coefficient</translation>
    </message>
    <message>
        <source>Weighting coefficient used</source>
        <translation>Weighting coefficient used</translation>
    </message>
    <message>
        <source>Working time (s)</source>
        <translation>Working time (s)</translation>
    </message>
    <message>
        <source>Working time (sec)</source>
        <translation>Working time (s)</translation>
    </message>
    <message>
        <source>Working time-t(sec)</source>
        <translation>Working time t (s)</translation>
    </message>
    <message>
        <source>Working-condition profile</source>
        <translation>Working-condition profile</translation>
    </message>
    <message>
        <source>ZUN (A)</source>
        <translation>ZUN (A)</translation>
    </message>
    <message>
        <source>ZUN Performance</source>
        <translation>ZUN Performance</translation>
    </message>
    <message>
        <source>ZUN output current %</source>
        <translation>ZUN output current %</translation>
    </message>
    <message>
        <source>ZUN.</source>
        <translation>ZUN model</translation>
    </message>
    <message>
        <source>ZUN_ST cannot start in this browser: %1</source>
        <translation>ZUN_ST cannot start in this browser: %1</translation>
    </message>
    <message>
        <source>Zun Voltage(V)</source>
        <translation>ZUN voltage (V)</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>case %1</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>elevator</source>
        <translation>elevator</translation>
    </message>
    <message>
        <source>exact: %1</source>
        <translation>exact: %1</translation>
    </message>
    <message>
        <source>from the calculation before: %1</source>
        <translation>from the calculation before: %1</translation>
    </message>
    <message>
        <source>from the table before</source>
        <translation>from the table before</translation>
    </message>
    <message>
        <source>its worker failed</source>
        <translation>its worker failed</translation>
    </message>
    <message>
        <source>suspension ratio</source>
        <translation>Suspension ratio</translation>
    </message>
    <message>
        <source>the entries have changed since this result</source>
        <translation>the entries have changed since this result</translation>
    </message>
    <message>
        <source>the entries were opened from a file</source>
        <translation>the entries were opened from a file</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(stale)</translation>
    </message>
    <message>
        <source>%1 cases beyond the %2 a project holds</source>
        <translation>%1 cases beyond the %2 a project holds</translation>
    </message>
    <message>
        <source>%1 of the project&apos;s %2 cases</source>
        <translation>%1 of the project&apos;s %2 cases</translation>
    </message>
    <message>
        <source>A new version of ZUN_ST is ready.</source>
        <translation>A new version of ZUN_ST is ready.</translation>
    </message>
    <message>
        <source>Another ZUN_ST page is open: each keeps the parts of the work it changes</source>
        <translation>Another ZUN_ST page is open: each keeps the parts of the work it changes</translation>
    </message>
    <message>
        <source>Cases of the project sized</source>
        <translation>Cases of the project sized</translation>
    </message>
    <message>
        <source>The project cannot be sized in this browser: %1</source>
        <translation>The project cannot be sized in this browser: %1</translation>
    </message>
    <message>
        <source>Use it now</source>
        <translation>Use it now</translation>
    </message>
    <message>
        <source>Your work is no longer kept in this browser (%1): save the case or the project to a file</source>
        <translation>Your work is no longer kept in this browser (%1): save the case or the project to a file</translation>
    </message>
    <message>
        <source>its storage is full</source>
        <translation>its storage is full</translation>
    </message>
    <message>
        <source>the Current Selection entries</source>
        <translation>the Current Selection entries</translation>
    </message>
    <message>
        <source>the case&apos;s name or notes</source>
        <translation>the case&apos;s name or notes</translation>
    </message>
    <message>
        <source>the elevator entries</source>
        <translation>the elevator entries</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>the project</translation>
    </message>
    <message>
        <source>the whole record (it is not JSON)</source>
        <translation>the whole record (it is not JSON)</translation>
    </message>
    <message>
        <source>%1 (it is not JSON)</source>
        <translation>%1 (it is not JSON)</translation>
    </message>
    <message>
        <source>Cases %1 to %2 of %3</source>
        <translation>Cases %1 to %2 of %3</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>The work kept in this browser could not all be read (%1 dropped); what was dropped is kept aside until you save it to a file or discard it</source>
        <translation>The work kept in this browser could not all be read (%1 dropped); what was dropped is kept aside until you save it to a file or discard it</translation>
    </message>
    <message>
        <source>Work that could not all be read is kept aside: save it to a file or discard it</source>
        <translation>Work that could not all be read is kept aside: save it to a file or discard it</translation>
    </message>
    <message>
        <source>Discard what was put aside</source>
        <translation>Discard what was put aside</translation>
    </message>
    <message>
        <source>Save what was put aside to a file</source>
        <translation>Save what was put aside to a file</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>simple</source>
        <translation>simple</translation>
    </message>
    <message>
        <source>Manual (English)</source>
        <translation>Manual (English)</translation>
    </message>
    <message>
        <source>快速入門</source>
        <translation>Quick start in Chinese (快速入門)</translation>
    </message>
    <message>
        <source>A hoist or crane, a stopping mass, a downhill conveyor or a test bench, from its mechanics: its cycle at the voltage class chosen above, segment by segment, and the duty it hands over.</source>
        <translation>A hoist or crane, a stopping mass, a downhill conveyor or a test bench, from its mechanics: its cycle at the voltage class chosen above, segment by segment, and the duty it hands over.</translation>
    </message>
    <message>
        <source>Calculate the cycle</source>
        <translation>Calculate the cycle</translation>
    </message>
    <message>
        <source>Handed over: %1 A for %2 s in every %3 s</source>
        <translation>Handed over: %1 A for %2 s in every %3 s</translation>
    </message>
    <message>
        <source>Handed over: %1 A, continuous</source>
        <translation>Handed over: %1 A, continuous</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Machine duty</source>
        <translation>Machine duty</translation>
    </message>
    <message>
        <source>default %1</source>
        <translation>default %1</translation>
    </message>
    <message>
        <source>A bus holds at most %1 drives</source>
        <translation>A bus holds at most %1 drives</translation>
    </message>
    <message>
        <source>Add the case as a drive</source>
        <translation>Add the case as a drive</translation>
    </message>
    <message>
        <source>Bus name</source>
        <translation>Bus name</translation>
    </message>
    <message>
        <source>Calculate a case on the Current Selection or Elevator tab first</source>
        <translation>Calculate a case on the Current Selection or Elevator tab first</translation>
    </message>
    <message>
        <source>Calculate the bus</source>
        <translation>Calculate the bus</translation>
    </message>
    <message>
        <source>DC bus</source>
        <translation>DC bus</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Drive %1</translation>
    </message>
    <message>
        <source>Each drive is a case: add the Current Selection or Elevator tab&apos;s case, give its offset and count, and calculate. The braking sum takes each drive alone; on the shared bus, drives that motor take braking power first.</source>
        <translation>Each drive is a case: add the Current Selection or Elevator tab&apos;s case, give its offset and count, and calculate. The braking sum takes each drive alone; on the shared bus, drives that motor take braking power first.</translation>
    </message>
    <message>
        <source>Horizon (s)</source>
        <translation>Horizon (s)</translation>
    </message>
    <message>
        <source>No drives yet: calculate a case and choose &quot;Add the case as a drive&quot;, or open a bus file.</source>
        <translation>No drives yet: calculate a case and choose &quot;Add the case as a drive&quot;, or open a bus file.</translation>
    </message>
    <message>
        <source>Open bus file</source>
        <translation>Open bus file</translation>
    </message>
    <message>
        <source>Print the bus report</source>
        <translation>Print the bus report</translation>
    </message>
    <message>
        <source>Replace with the case</source>
        <translation>Replace with the case</translation>
    </message>
    <message>
        <source>Save bus file</source>
        <translation>Save bus file</translation>
    </message>
    <message>
        <source>Several drives on one DC bus</source>
        <translation>Several drives on one DC bus</translation>
    </message>
    <message>
        <source>Temperature (℃)</source>
        <translation>Temperature (℃)</translation>
    </message>
    <message>
        <source>The shared bus hands over %1 A for %2 s in every %3 s</source>
        <translation>The shared bus hands over %1 A for %2 s in every %3 s</translation>
    </message>
    <message>
        <source>The shared bus never brakes; the braking sum hands over %1 A for %2 s in every %3 s</source>
        <translation>The shared bus never brakes; the braking sum hands over %1 A for %2 s in every %3 s</translation>
    </message>
    <message>
        <source>This drive names its case file; open that file on its tab</source>
        <translation>This drive names its case file; open that file on its tab</translation>
    </message>
    <message>
        <source>Voltage class</source>
        <translation>Voltage class</translation>
    </message>
    <message>
        <source>Window T (s)</source>
        <translation>Window T (s)</translation>
    </message>
    <message>
        <source>common period</source>
        <translation>common period</translation>
    </message>
    <message>
        <source>longest cycle</source>
        <translation>longest cycle</translation>
    </message>
    <message>
        <source>the DC bus</source>
        <translation>the DC bus</translation>
    </message>
</context>
<context>
    <name>PerformancePicture</name>
    <message>
        <source>ZUN Performance</source>
        <translation>ZUN Performance</translation>
    </message>
    <message>
        <source>Working time (sec)</source>
        <translation>Working time (s)</translation>
    </message>
    <message>
        <source>ZUN output current %</source>
        <translation>ZUN output current %</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Regenerative feedback unit</source>
        <translation>Regenerative feedback unit</translation>
    </message>
    <message>
        <source>selection calculator</source>
        <translation>selection calculator</translation>
    </message>
    <message>
        <source>t : Working Time</source>
        <translation>t: working time</translation>
    </message>
    <message>
        <source>T : Period</source>
        <translation>T: period</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>an error</source>
        <translation>an error</translation>
    </message>
    <message>
        <source>none large enough</source>
        <translation>none large enough</translation>
    </message>
    <message>
        <source>no feedback</source>
        <translation>no feedback</translation>
    </message>
    <message>
        <source>no voltage class</source>
        <translation>no voltage class</translation>
    </message>
    <message>
        <source>, %1 V class</source>
        <translation>, %1 V class</translation>
    </message>
    <message>
        <source>Which model each pair of %1 and %2 needs%3</source>
        <translation>Which model each pair of %1 and %2 needs%3</translation>
    </message>
    <message>
        <source>Models over %1 and %2%3</source>
        <translation>Models over %1 and %2%3</translation>
    </message>
    <message>
        <source>the case</source>
        <translation>the case</translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 rows</source>
        <translation>Stopped: %1 of %2 rows</translation>
    </message>
    <message>
        <source>Selection current as %1 varies%2</source>
        <translation>Selection current as %1 varies%2</translation>
    </message>
    <message>
        <source>Selection current (A)</source>
        <translation>Selection current (A)</translation>
    </message>
    <message>
        <source>Braking current over the trace, the worst window of %1 s shaded</source>
        <translation>Braking current over the trace, the worst window of %1 s shaded</translation>
    </message>
    <message>
        <source>Braking current over the trace</source>
        <translation>Braking current over the trace</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Braking current (A)</source>
        <translation>Braking current (A)</translation>
    </message>
    <message>
        <source>worst window %1–%2 s, S = %3 A·s</source>
        <translation>worst window %1–%2 s, S = %3 A·s</translation>
    </message>
    <message>
        <source>the worst window of T = %1 s</source>
        <translation>the worst window of T = %1 s</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>%1 A, continuous</source>
        <translation>%1 A, continuous</translation>
    </message>
    <message>
        <source>%1 A for %2 s in every %3 s</source>
        <translation>%1 A for %2 s in every %3 s</translation>
    </message>
    <message>
        <source>The machine&apos;s DC-bus current over one cycle; the duty handed over: %1</source>
        <translation>The machine&apos;s DC-bus current over one cycle; the duty handed over: %1</translation>
    </message>
    <message>
        <source>DC-bus current over one cycle</source>
        <translation>DC-bus current over one cycle</translation>
    </message>
    <message>
        <source>DC-bus current (A)</source>
        <translation>DC-bus current (A)</translation>
    </message>
    <message>
        <source>Braking power at the DC bus (kW)</source>
        <translation>Braking power at the DC bus (kW)</translation>
    </message>
    <message>
        <source>the duty handed over: %1</source>
        <translation>the duty handed over: %1</translation>
    </message>
    <message>
        <source>Braking current on the bus</source>
        <translation>Braking current on the bus</translation>
    </message>
    <message>
        <source>shared bus</source>
        <translation>shared bus</translation>
    </message>
    <message>
        <source>braking sum</source>
        <translation>braking sum</translation>
    </message>
    <message>
        <source>The bus&apos;s braking current over %1 s, each drive&apos;s stacked, the shared bus&apos;s worst window of %2 s shaded</source>
        <translation>The bus&apos;s braking current over %1 s, each drive&apos;s stacked, the shared bus&apos;s worst window of %2 s shaded</translation>
    </message>
    <message>
        <source>and %1 more drives, in the same colours in turn</source>
        <translation>and %1 more drives, in the same colours in turn</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Project…</source>
        <translation>Project…</translation>
    </message>
</context>
<context>
    <name>Readable</name>
    <message>
        <source>; the selection current uses %1 % of it</source>
        <translation>; the selection current uses %1 % of it</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Energy and the alternative</source>
        <translation>Energy and the alternative</translation>
    </message>
    <message>
        <source>Per round trip</source>
        <translation>Per round trip</translation>
    </message>
    <message>
        <source>%1 (car load in % of L)</source>
        <translation>%1 (car load in % of L)</translation>
    </message>
    <message>
        <source>category %1; </source>
        <translation>category %1; </translation>
    </message>
    <message>
        <source>%1 trips a day (%2); </source>
        <translation>%1 trips a day (%2); </translation>
    </message>
    <message>
        <source>car load %1 % (%2); </source>
        <translation>car load %1 % (%2); </translation>
    </message>
    <message>
        <source>%1 days a year</source>
        <translation>%1 days a year</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>At that car load</source>
        <translation>At that car load</translation>
    </message>
    <message>
        <source>%1 per round trip</source>
        <translation>%1 per round trip</translation>
    </message>
    <message>
        <source>By usage category</source>
        <translation>By usage category</translation>
    </message>
    <message>
        <source>%1 kWh a year</source>
        <translation>%1 kWh a year</translation>
    </message>
    <message>
        <source>Returned power</source>
        <translation>Returned power</translation>
    </message>
    <message>
        <source>%1 W for %2 % of the time</source>
        <translation>%1 W for %2 % of the time</translation>
    </message>
    <message>
        <source>%1 operating hours a year</source>
        <translation>%1 operating hours a year</translation>
    </message>
    <message>
        <source>Energy per year</source>
        <translation>Energy per year</translation>
    </message>
    <message>
        <source>%1 kWh at the mains (unit efficiency %2)</source>
        <translation>%1 kWh at the mains (unit efficiency %2)</translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation>%1 a year</translation>
    </message>
    <message>
        <source>; pays back in %1</source>
        <translation>; pays back in %1</translation>
    </message>
    <message>
        <source>; never pays back (nothing is returned)</source>
        <translation>; never pays back (nothing is returned)</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Savings</translation>
    </message>
    <message>
        <source>CO2 avoided</source>
        <translation>CO2 avoided</translation>
    </message>
    <message>
        <source>%1 kg a year</source>
        <translation>%1 kg a year</translation>
    </message>
    <message>
        <source>Braking resistor</source>
        <translation>Braking resistor</translation>
    </message>
    <message>
        <source>peak %1 W, average %2 W; switch-on voltage %3 V</source>
        <translation>peak %1 W, average %2 W; switch-on voltage %3 V</translation>
    </message>
    <message>
        <source>at most %1 Ω to take the peak</source>
        <translation>at most %1 Ω to take the peak</translation>
    </message>
    <message>
        <source>largest braking travel %1</source>
        <translation>largest braking travel %1</translation>
    </message>
    <message>
        <source>burns %1 kWh a year as heat, %2 W on average in the cabinet</source>
        <translation>burns %1 kWh a year as heat, %2 W on average in the cabinet</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(none chosen)</translation>
    </message>
    <message>
        <source>Simple selection</source>
        <translation>Simple selection</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Voltage class</source>
        <translation>Voltage class</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Duty</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continuous</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Working time</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Time index</source>
        <translation>Time index</translation>
    </message>
    <message>
        <source>Permissible current</source>
        <translation>Permissible current</translation>
    </message>
    <message>
        <source>Temperature factor</source>
        <translation>Temperature factor</translation>
    </message>
    <message>
        <source>Temperature used</source>
        <translation>Temperature used</translation>
    </message>
    <message>
        <source>%1 ℃ (corrected)</source>
        <translation>%1 ℃ (corrected)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>none selected: no voltage class chosen</source>
        <translation>none selected: no voltage class chosen</translation>
    </message>
    <message>
        <source>Unit AC current</source>
        <translation>Unit AC current</translation>
    </message>
    <message>
        <source>Selection current</source>
        <translation>Selection current</translation>
    </message>
    <message>
        <source>%1 (limit %2 A%3)</source>
        <translation>%1 (limit %2 A%3)</translation>
    </message>
    <message>
        <source>none: the selection current exceeds the largest model&apos;s limit of %1 A</source>
        <translation>none: the selection current exceeds the largest model&apos;s limit of %1 A</translation>
    </message>
    <message>
        <source> (the shipped table)</source>
        <translation> (the shipped table)</translation>
    </message>
    <message>
        <source> (not the shipped table: a table of its own)</source>
        <translation> (not the shipped table: a table of its own)</translation>
    </message>
    <message>
        <source> (can no longer be read)</source>
        <translation> (can no longer be read)</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>Headroom</translation>
    </message>
    <message>
        <source>Beyond it</source>
        <translation>Beyond it</translation>
    </message>
    <message>
        <source>Elevator selection (%1, %2)</source>
        <translation>Elevator selection (%1, %2)</translation>
    </message>
    <message>
        <source>no voltage class chosen</source>
        <translation>no voltage class chosen</translation>
    </message>
    <message>
        <source>Motor demand speed</source>
        <translation>Motor demand speed</translation>
    </message>
    <message>
        <source>Motor demand torque</source>
        <translation>Motor demand torque</translation>
    </message>
    <message>
        <source>Max. motor torque</source>
        <translation>Max. motor torque</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>motor</source>
        <translation>motor</translation>
    </message>
    <message>
        <source>generator</source>
        <translation>generator</translation>
    </message>
    <message>
        <source>Energy returned</source>
        <translation>Energy returned</translation>
    </message>
    <message>
        <source>%1 kJ per round trip (%2 Wh)</source>
        <translation>%1 kJ per round trip (%2 Wh)</translation>
    </message>
    <message>
        <source>Feedback pattern</source>
        <translation>Feedback pattern</translation>
    </message>
    <message>
        <source>general rule</source>
        <translation>general rule</translation>
    </message>
    <message>
        <source>Down travel</source>
        <translation>Down travel</translation>
    </message>
    <message>
        <source>t1 %1 s, duty %2 %ED, index %3, permissible %4 %, x1 %5 A</source>
        <translation>t1 %1 s, duty %2 %ED, index %3, permissible %4 %, x1 %5 A</translation>
    </message>
    <message>
        <source>Up deceleration</source>
        <translation>Up deceleration</translation>
    </message>
    <message>
        <source>duty %1 %ED, index %2, permissible %3 %, x2 %4 A</source>
        <translation>duty %1 %ED, index %2, permissible %3 %, x2 %4 A</translation>
    </message>
    <message>
        <source>Case: %1</source>
        <translation>Case: %1</translation>
    </message>
    <message>
        <source>Working-condition profile (%1 steps)</source>
        <translation>Working-condition profile (%1 steps)</translation>
    </message>
    <message>
        <source>Working time-t(sec)</source>
        <translation>Working time-t(sec)</translation>
    </message>
    <message>
        <source>Period-T(sec)</source>
        <translation>Period-T(sec)</translation>
    </message>
    <message>
        <source>Current(A)</source>
        <translation>Current(A)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>%1 points over two periods, current axis 0 to %2</source>
        <translation>%1 points over two periods, current axis 0 to %2</translation>
    </message>
    <message>
        <source>Measured trace %1</source>
        <translation>Measured trace %1</translation>
    </message>
    <message>
        <source>What if %1 varies from %2 to %3 (%4 values), the other entries as given</source>
        <translation>What if %1 varies from %2 to %3 (%4 values), the other entries as given</translation>
    </message>
    <message>
        <source>Selection (A)</source>
        <translation>Selection (A)</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>kWh a year</source>
        <translation>kWh a year</translation>
    </message>
    <message>
        <source>%1 (%2 to %3, %4 values)</source>
        <translation>%1 (%2 to %3, %4 values)</translation>
    </message>
    <message>
        <source>Models over %1 and %2, the other entries as given</source>
        <translation>Models over %1 and %2, the other entries as given</translation>
    </message>
    <message>
        <source>cells</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>%1 ↑, %2 →</source>
        <translation>%1 ↑, %2 →</translation>
    </message>
    <message>
        <source>Whole trace</source>
        <translation>Whole trace</translation>
    </message>
    <message>
        <source>%1 % of it on average: the year, the average and the heat take this; the worst window&apos;s %2 % sizes the unit</source>
        <translation>%1 % of it on average: the year, the average and the heat take this; the worst window&apos;s %2 % sizes the unit</translation>
    </message>
    <message>
        <source>Bus voltage</source>
        <translation>Bus voltage</translation>
    </message>
    <message>
        <source>Braking power</source>
        <translation>Braking power</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Energy per cycle</source>
        <translation>Energy per cycle</translation>
    </message>
    <message>
        <source>Peak braking power</source>
        <translation>Peak braking power</translation>
    </message>
    <message>
        <source>Charge per cycle</source>
        <translation>Charge per cycle</translation>
    </message>
    <message>
        <source>Handed over</source>
        <translation>Handed over</translation>
    </message>
    <message>
        <source>%1 A, continuous</source>
        <translation>%1 A, continuous</translation>
    </message>
    <message>
        <source>%1 A for %2 s in every %3 s</source>
        <translation>%1 A for %2 s in every %3 s</translation>
    </message>
    <message>
        <source>Machine duty: hoist or crane</source>
        <translation>Machine duty: hoist or crane</translation>
    </message>
    <message>
        <source>Machine duty: stopping a mass</source>
        <translation>Machine duty: stopping a mass</translation>
    </message>
    <message>
        <source>Machine duty: downhill conveyor</source>
        <translation>Machine duty: downhill conveyor</translation>
    </message>
    <message>
        <source>Machine duty: test bench</source>
        <translation>Machine duty: test bench</translation>
    </message>
    <message>
        <source>Bus %1</source>
        <translation>Bus %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Save sizing report…</source>
        <translation>Save sizing report…</translation>
    </message>
    <message>
        <source>Save sizing report</source>
        <translation>Save sizing report</translation>
    </message>
    <message>
        <source>The entries changed since the last calculation: calculate first, so that the sizing report shows the entries on the screen</source>
        <translation>The entries changed since the last calculation: calculate first, so that the sizing report shows the entries on the screen</translation>
    </message>
    <message>
        <source>Calculate first: the sizing report is made of the last calculation on this tab that ran to its end</source>
        <translation>Calculate first: the sizing report is made of the last calculation on this tab that ran to its end</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Load power P (W)</source>
        <translation>Load power P (W)</translation>
    </message>
    <message>
        <source>Shaft power Pm (W)</source>
        <translation>Shaft power Pm (W)</translation>
    </message>
    <message>
        <source>VFD current (A)</source>
        <translation>VFD current (A)</translation>
    </message>
    <message>
        <source>DC-bus power (W)</source>
        <translation>DC-bus power (W)</translation>
    </message>
    <message>
        <source>Unit current (A)</source>
        <translation>Unit current (A)</translation>
    </message>
    <message>
        <source>motor</source>
        <translation>motor</translation>
    </message>
    <message>
        <source>generator</source>
        <translation>generator</translation>
    </message>
    <message>
        <source>A segment feeds back when its DC-bus power is below zero; the unit current is the AC current the unit returns to the mains, 1.1 × DC-bus power ÷ (source voltage × 1.732).</source>
        <translation>A segment feeds back when its DC-bus power is below zero; the unit current is the AC current the unit returns to the mains, 1.1 × DC-bus power ÷ (source voltage × 1.732).</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>from the usage category</source>
        <translation>from the usage category</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>from the selection</source>
        <translation>from the selection</translation>
    </message>
    <message>
        <source>Energy and the alternative</source>
        <translation>Energy and the alternative</translation>
    </message>
    <message>
        <source>The energy per round trip at a car load Q runs the load model with the car at Q plus its weight and the counterweight as built, and sums the DC-bus power of every segment that feeds back over its time (ramps at half). A year is that energy at the average car load × trips per day ÷ 2 × days; usage categories after ISO 25745-2 give trips and car load. The braking resistor is taken at the design load, the fully loaded car.</source>
        <translation>The energy per round trip at a car load Q runs the load model with the car at Q plus its weight and the counterweight as built, and sums the DC-bus power of every segment that feeds back over its time (ramps at half). A year is that energy at the average car load × trips per day ÷ 2 × days; usage categories after ISO 25745-2 give trips and car load. The braking resistor is taken at the design load, the fully loaded car.</translation>
    </message>
    <message>
        <source>While the unit works it returns P = 1.732 × V × I (the voltage and unit AC current of the selection, power factor 1) for t of every T; a year is P × t ÷ T × operating hours. The braking resistor is taken at the same duty.</source>
        <translation>While the unit works it returns P = 1.732 × V × I (the voltage and unit AC current of the selection, power factor 1) for t of every T; a year is P × t ÷ T × operating hours. The braking resistor is taken at the same duty.</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Usage category</source>
        <translation>Usage category</translation>
    </message>
    <message>
        <source>Trips per day</source>
        <translation>Trips per day</translation>
    </message>
    <message>
        <source>Average car load</source>
        <translation>Average car load</translation>
    </message>
    <message>
        <source>%1 % of L</source>
        <translation>%1 % of L</translation>
    </message>
    <message>
        <source>Returned power P</source>
        <translation>Returned power P</translation>
    </message>
    <message>
        <source>Share of time t ÷ T</source>
        <translation>Share of time t ÷ T</translation>
    </message>
    <message>
        <source>Operating hours per year</source>
        <translation>Operating hours per year</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Days per year</translation>
    </message>
    <message>
        <source>Unit efficiency</source>
        <translation>Unit efficiency</translation>
    </message>
    <message>
        <source>1: figures at the DC bus</source>
        <translation>1: figures at the DC bus</translation>
    </message>
    <message>
        <source>Chopper switch-on voltage</source>
        <translation>Chopper switch-on voltage</translation>
    </message>
    <message>
        <source>Energy price</source>
        <translation>Energy price</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Unit price with installation</source>
        <translation>Unit price with installation</translation>
    </message>
    <message>
        <source>CO₂ of the mains</source>
        <translation>CO₂ of the mains</translation>
    </message>
    <message>
        <source>Car load (% of L)</source>
        <translation>Car load (% of L)</translation>
    </message>
    <message>
        <source>Energy per round trip</source>
        <translation>Energy per round trip</translation>
    </message>
    <message>
        <source>Energy returned per year by usage category</source>
        <translation>Energy returned per year by usage category</translation>
    </message>
    <message>
        <source>Usage category (ISO 25745-2)</source>
        <translation>Usage category (ISO 25745-2)</translation>
    </message>
    <message>
        <source>kWh per year</source>
        <translation>kWh per year</translation>
    </message>
    <message>
        <source>categories 1 to 6</source>
        <translation>categories 1 to 6</translation>
    </message>
    <message>
        <source>the chosen category</source>
        <translation>the chosen category</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Energy per year</source>
        <translation>Energy per year</translation>
    </message>
    <message>
        <source>Returned to the mains</source>
        <translation>Returned to the mains</translation>
    </message>
    <message>
        <source>Savings per year</source>
        <translation>Savings per year</translation>
    </message>
    <message>
        <source>At the energy price</source>
        <translation>At the energy price</translation>
    </message>
    <message>
        <source>Simple payback</source>
        <translation>Simple payback</translation>
    </message>
    <message>
        <source>Unit price ÷ savings</source>
        <translation>Unit price ÷ savings</translation>
    </message>
    <message>
        <source>never</source>
        <translation>never</translation>
    </message>
    <message>
        <source>Nothing is returned</source>
        <translation>Nothing is returned</translation>
    </message>
    <message>
        <source>CO₂ avoided per year</source>
        <translation>CO₂ avoided per year</translation>
    </message>
    <message>
        <source>At the CO₂ factor</source>
        <translation>At the CO₂ factor</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Feedback unit</source>
        <translation>Feedback unit</translation>
    </message>
    <message>
        <source>Braking resistor</source>
        <translation>Braking resistor</translation>
    </message>
    <message>
        <source>Peak braking power</source>
        <translation>Peak braking power</translation>
    </message>
    <message>
        <source>%1 W, returned</source>
        <translation>%1 W, returned</translation>
    </message>
    <message>
        <source>%1 W, burnt; at most %2 Ω at %3 V</source>
        <translation>%1 W, burnt; at most %2 Ω at %3 V</translation>
    </message>
    <message>
        <source>%1 W, burnt</source>
        <translation>%1 W, burnt</translation>
    </message>
    <message>
        <source>Average over the cycle</source>
        <translation>Average over the cycle</translation>
    </message>
    <message>
        <source>Largest single braking travel</source>
        <translation>Largest single braking travel</translation>
    </message>
    <message>
        <source>%1 kJ to absorb</source>
        <translation>%1 kJ to absorb</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>A year</translation>
    </message>
    <message>
        <source>%1 kWh returned, worth %2</source>
        <translation>%1 kWh returned, worth %2</translation>
    </message>
    <message>
        <source>%1 kWh returned</source>
        <translation>%1 kWh returned</translation>
    </message>
    <message>
        <source>%1 kWh as heat, %2 W on average in the cabinet</source>
        <translation>%1 kWh as heat, %2 W on average in the cabinet</translation>
    </message>
    <message>
        <source>Exact values</source>
        <translation>Exact values</translation>
    </message>
    <message>
        <source>The tables above round their values to five significant digits for reading. These are the values the calculation holds, in single precision, to the last digit.</source>
        <translation>The tables above round their values to five significant digits for reading. These are the values the calculation holds, in single precision, to the last digit.</translation>
    </message>
    <message>
        <source>Exact value</source>
        <translation>Exact value</translation>
    </message>
    <message>
        <source>at %1 %ED</source>
        <translation>at %1 %ED</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>The selection current %1 A exceeds the largest %2 model, %3, whose limit is %4 A</source>
        <translation>The selection current %1 A exceeds the largest %2 model, %3, whose limit is %4 A</translation>
    </message>
    <message>
        <source>The smallest %1 model whose current limit is not below the selection current</source>
        <translation>The smallest %1 model whose current limit is not below the selection current</translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>Current limit</translation>
    </message>
    <message>
        <source>Share of the limit used</source>
        <translation>Share of the limit used</translation>
    </message>
    <message>
        <source>does not apply</source>
        <translation>does not apply</translation>
    </message>
    <message>
        <source>Selection current over the model&apos;s limit; the rest is headroom</source>
        <translation>Selection current over the model&apos;s limit; the rest is headroom</translation>
    </message>
    <message>
        <source>A selection current or permissible current that is not positive has no share</source>
        <translation>A selection current or permissible current that is not positive has no share</translation>
    </message>
    <message>
        <source>Next smaller model</source>
        <translation>Next smaller model</translation>
    </message>
    <message>
        <source>Does not fit: its limit of %1 A is below the selection current of %2 A</source>
        <translation>Does not fit: its limit of %1 A is below the selection current of %2 A</translation>
    </message>
    <message>
        <source>The model is the smallest of its class</source>
        <translation>The model is the smallest of its class</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>Headroom</translation>
    </message>
    <message>
        <source>Each entry alone, the others as entered; beyond: %1</source>
        <translation>Each entry alone, the others as entered; beyond: %1</translation>
    </message>
    <message>
        <source>Messages: none; the calculation ran to its end without a message.</source>
        <translation>Messages: none; the calculation ran to its end without a message.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Notes on the sizing</source>
        <translation>Notes on the sizing</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Measured trace</source>
        <translation>Measured trace</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>%1 over %2 s (median step %3 s)</source>
        <translation>%1 over %2 s (median step %3 s)</translation>
    </message>
    <message>
        <source>Worst window</source>
        <translation>Worst window</translation>
    </message>
    <message>
        <source>%1 s to %2 s</source>
        <translation>%1 s to %2 s</translation>
    </message>
    <message>
        <source>Charge in it, S</source>
        <translation>Charge in it, S</translation>
    </message>
    <message>
        <source>Peak braking current, P</source>
        <translation>Peak braking current, P</translation>
    </message>
    <message>
        <source>Working time t = S ÷ P</source>
        <translation>Working time t = S ÷ P</translation>
    </message>
    <message>
        <source>%1 s (to 0.1 s, at most T)</source>
        <translation>%1 s (to 0.1 s, at most T)</translation>
    </message>
    <message>
        <source>Period T</source>
        <translation>Period T</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Gaps</translation>
    </message>
    <message>
        <source>The braking current holds from each sample to the next; the worst window is the period&apos;s window with the most charge. t, T and P are the duty sized above.</source>
        <translation>The braking current holds from each sample to the next; the worst window is the period&apos;s window with the most charge. t, T and P are the duty sized above.</translation>
    </message>
    <message>
        <source>Coverage map</source>
        <translation>Coverage map</translation>
    </message>
    <message>
        <source>The model each pair of values of %1 (%2 to %3, %4 values) and %5 (%6 to %7, %8 values) needs, the other entries as this report gives them. Every cell is this case sized again with those two entries replaced; the ring is the case itself.</source>
        <translation>The model each pair of values of %1 (%2 to %3, %4 values) and %5 (%6 to %7, %8 values) needs, the other entries as this report gives them. Every cell is this case sized again with those two entries replaced; the ring is the case itself.</translation>
    </message>
    <message>
        <source>Derating table</source>
        <translation>Derating table</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>the table shipped with ZUN_ST</source>
        <translation>the table shipped with ZUN_ST</translation>
    </message>
    <message>
        <source>not the shipped table: a table of its own (check it is the one intended)</source>
        <translation>not the shipped table: a table of its own (check it is the one intended)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Current selection</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(none chosen)</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>As typed</source>
        <translation>As typed</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>As read</translation>
    </message>
    <message>
        <source>Voltage class</source>
        <translation>Voltage class</translation>
    </message>
    <message>
        <source>no model is selected</source>
        <translation>no model is selected</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>the drive&apos;s DC-bus current</source>
        <translation>the drive&apos;s DC-bus current</translation>
    </message>
    <message>
        <source>the unit&apos;s AC output current</source>
        <translation>the unit&apos;s AC output current</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>%1 ℃, corrected: %2</source>
        <translation>%1 ℃, corrected: %2</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>ticked</translation>
    </message>
    <message>
        <source>the current flows without pause</source>
        <translation>the current flows without pause</translation>
    </message>
    <message>
        <source>Working time t</source>
        <translation>Working time t</translation>
    </message>
    <message>
        <source>Working-condition profile</source>
        <translation>Working-condition profile</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Current (A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>The profile is condensed into the working time, period and current above: the peak current in whole amperes, carried for the time that gives the profile&apos;s ampere-seconds.</source>
        <translation>The profile is condensed into the working time, period and current above: the peak current in whole amperes, carried for the time that gives the profile&apos;s ampere-seconds.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>Duty d</source>
        <translation>Duty d</translation>
    </message>
    <message>
        <source>t ÷ T × 100; shown as %1 %ED</source>
        <translation>t ÷ T × 100; shown as %1 %ED</translation>
    </message>
    <message>
        <source>Time index n</source>
        <translation>Time index n</translation>
    </message>
    <message>
        <source>10 × t, the fraction cut off: the table&apos;s column of %1 s</source>
        <translation>10 × t, the fraction cut off: the table&apos;s column of %1 s</translation>
    </message>
    <message>
        <source>Permissible current p</source>
        <translation>Permissible current p</translation>
    </message>
    <message>
        <source>Permissible output current at d and n, per cent of rating</source>
        <translation>Permissible output current at d and n, per cent of rating</translation>
    </message>
    <message>
        <source>Temperature factor</source>
        <translation>Temperature factor</translation>
    </message>
    <message>
        <source>1 up to 40 ℃, then 2 % less a degree up to 60 ℃</source>
        <translation>1 up to 40 ℃, then 2 % less a degree up to 60 ℃</translation>
    </message>
    <message>
        <source>Unit AC current I</source>
        <translation>Unit AC current I</translation>
    </message>
    <message>
        <source>The DC-bus current as the unit&apos;s AC current at %1 V</source>
        <translation>The DC-bus current as the unit&apos;s AC current at %1 V</translation>
    </message>
    <message>
        <source>The current as given</source>
        <translation>The current as given</translation>
    </message>
    <message>
        <source>Equivalent current</source>
        <translation>Equivalent current</translation>
    </message>
    <message>
        <source>I × 150 % ÷ 80 %, to one decimal: continuous duty takes 80 %</source>
        <translation>I × 150 % ÷ 80 %, to one decimal: continuous duty takes 80 %</translation>
    </message>
    <message>
        <source>I ÷ p × 150, to one decimal</source>
        <translation>I ÷ p × 150, to one decimal</translation>
    </message>
    <message>
        <source>Selection current x</source>
        <translation>Selection current x</translation>
    </message>
    <message>
        <source>The equivalent current over the temperature factor</source>
        <translation>The equivalent current over the temperature factor</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>none selected</translation>
    </message>
    <message>
        <source>No voltage class was chosen</source>
        <translation>No voltage class was chosen</translation>
    </message>
    <message>
        <source>Permissible current over working time</source>
        <translation>Permissible current over working time</translation>
    </message>
    <message>
        <source>Working time (s), logarithmic</source>
        <translation>Working time (s), logarithmic</translation>
    </message>
    <message>
        <source>Permissible current (%)</source>
        <translation>Permissible current (%)</translation>
    </message>
    <message>
        <source>A continuous duty does not read the table: its permissible current is taken as 80 %.</source>
        <translation>A continuous duty does not read the table: its permissible current is taken as 80 %.</translation>
    </message>
    <message>
        <source>Elevator application</source>
        <translation>Elevator application</translation>
    </message>
    <message>
        <source>Suspension ratio</source>
        <translation>Suspension ratio</translation>
    </message>
    <message>
        <source>rope = car speed</source>
        <translation>rope = car speed</translation>
    </message>
    <message>
        <source>rope = 2 × car speed</source>
        <translation>rope = 2 × car speed</translation>
    </message>
    <message>
        <source>Max. load</source>
        <translation>Max. load</translation>
    </message>
    <message>
        <source>Elevator weight</source>
        <translation>Elevator weight</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>Weighting coefficient</translation>
    </message>
    <message>
        <source>%1, corrected: %2</source>
        <translation>%1, corrected: %2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Cable diameter</source>
        <translation>Traction sheave diameter</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>ME efficiency</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inertia</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>Motor efficiency</translation>
    </message>
    <message>
        <source>ZUN voltage class</source>
        <translation>ZUN voltage class</translation>
    </message>
    <message>
        <source>%1 V (whole)</source>
        <translation>%1 V (whole)</translation>
    </message>
    <message>
        <source>VFD voltage</source>
        <translation>VFD voltage</translation>
    </message>
    <message>
        <source>Power factor (motor)</source>
        <translation>Power factor (motor)</translation>
    </message>
    <message>
        <source>Power factor (generator)</source>
        <translation>Power factor (generator)</translation>
    </message>
    <message>
        <source>Source voltage</source>
        <translation>Source voltage</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>VFD efficiency</translation>
    </message>
    <message>
        <source>T1 accelerate</source>
        <translation>T1 accelerate</translation>
    </message>
    <message>
        <source>T2 run</source>
        <translation>T2 run</translation>
    </message>
    <message>
        <source>T3 decelerate</source>
        <translation>T3 decelerate</translation>
    </message>
    <message>
        <source>T4 stand</source>
        <translation>T4 stand</translation>
    </message>
    <message>
        <source>Shown as %1 %2</source>
        <translation>Shown as %1 %2</translation>
    </message>
    <message>
        <source>Working: load and motor</source>
        <translation>Working: load and motor</translation>
    </message>
    <message>
        <source>Car mass</source>
        <translation>Car mass</translation>
    </message>
    <message>
        <source>Max. load + elevator weight</source>
        <translation>Max. load + elevator weight</translation>
    </message>
    <message>
        <source>Counterweight mass</source>
        <translation>Counterweight mass</translation>
    </message>
    <message>
        <source>Weighting × max. load + elevator weight</source>
        <translation>Weighting × max. load + elevator weight</translation>
    </message>
    <message>
        <source>Mass sum</source>
        <translation>Mass sum</translation>
    </message>
    <message>
        <source>Moved in every segment</source>
        <translation>Moved in every segment</translation>
    </message>
    <message>
        <source>Mass difference</source>
        <translation>Mass difference</translation>
    </message>
    <message>
        <source>Car side less counterweight side</source>
        <translation>Car side less counterweight side</translation>
    </message>
    <message>
        <source>Car speed</source>
        <translation>Car speed</translation>
    </message>
    <message>
        <source>Speed ÷ 60</source>
        <translation>Speed ÷ 60</translation>
    </message>
    <message>
        <source>Rope speed</source>
        <translation>Rope speed</translation>
    </message>
    <message>
        <source>Car speed × suspension ratio</source>
        <translation>Car speed × suspension ratio</translation>
    </message>
    <message>
        <source>Motor demand speed</source>
        <translation>Motor demand speed</translation>
    </message>
    <message>
        <source>Angular speed</source>
        <translation>Angular speed</translation>
    </message>
    <message>
        <source>Motor speed × 2π ÷ 60</source>
        <translation>Motor speed × 2π ÷ 60</translation>
    </message>
    <message>
        <source>Inertia power, accelerating</source>
        <translation>Inertia power, accelerating</translation>
    </message>
    <message>
        <source>Inertia power, decelerating</source>
        <translation>Inertia power, decelerating</translation>
    </message>
    <message>
        <source>Motor demand torque</source>
        <translation>Motor demand torque</translation>
    </message>
    <message>
        <source>Max. motor torque</source>
        <translation>Max. motor torque</translation>
    </message>
    <message>
        <source>Working: the six travel segments</source>
        <translation>Working: the six travel segments</translation>
    </message>
    <message>
        <source>Working: the unit&apos;s requirement</source>
        <translation>Working: the unit&apos;s requirement</translation>
    </message>
    <message>
        <source>%1, rounded</source>
        <translation>%1, rounded</translation>
    </message>
    <message>
        <source>From the table at %1 and %2</source>
        <translation>From the table at %1 and %2</translation>
    </message>
    <message>
        <source>%1, to one decimal</source>
        <translation>%1, to one decimal</translation>
    </message>
    <message>
        <source>Feedback pattern</source>
        <translation>Feedback pattern</translation>
    </message>
    <message>
        <source>general rule</source>
        <translation>general rule</translation>
    </message>
    <message>
        <source>Which of the segments 3 to 6 feed back</source>
        <translation>Which of the segments 3 to 6 feed back</translation>
    </message>
    <message>
        <source>Working time t1</source>
        <translation>Working time t1</translation>
    </message>
    <message>
        <source>The down travel&apos;s charge carried at the down deceleration&apos;s current</source>
        <translation>The down travel&apos;s charge carried at the down deceleration&apos;s current</translation>
    </message>
    <message>
        <source>Duty d1</source>
        <translation>Duty d1</translation>
    </message>
    <message>
        <source>Time index idx1</source>
        <translation>Time index idx1</translation>
    </message>
    <message>
        <source>Permissible current p1</source>
        <translation>Permissible current p1</translation>
    </message>
    <message>
        <source>Equivalent current x1</source>
        <translation>Equivalent current x1</translation>
    </message>
    <message>
        <source>Duty d2</source>
        <translation>Duty d2</translation>
    </message>
    <message>
        <source>Time index idx2</source>
        <translation>Time index idx2</translation>
    </message>
    <message>
        <source>Permissible current p2</source>
        <translation>Permissible current p2</translation>
    </message>
    <message>
        <source>Equivalent current x2</source>
        <translation>Equivalent current x2</translation>
    </message>
    <message>
        <source>Equivalent current x</source>
        <translation>Equivalent current x</translation>
    </message>
    <message>
        <source>The larger of x1 and x2</source>
        <translation>The larger of x1 and x2</translation>
    </message>
    <message>
        <source>Requirement</source>
        <translation>Requirement</translation>
    </message>
    <message>
        <source>The down travel returns no braking energy</source>
        <translation>The down travel returns no braking energy</translation>
    </message>
    <message>
        <source>Energy returned</source>
        <translation>Energy returned</translation>
    </message>
    <message>
        <source>Per round trip (%1 Wh), at the DC bus</source>
        <translation>Per round trip (%1 Wh), at the DC bus</translation>
    </message>
    <message>
        <source>Average regenerative power</source>
        <translation>Average regenerative power</translation>
    </message>
    <message>
        <source>The energy per round trip over its time, both travels and both stops</source>
        <translation>The energy per round trip over its time, both travels and both stops</translation>
    </message>
    <message>
        <source>Peak regenerative power</source>
        <translation>Peak regenerative power</translation>
    </message>
    <message>
        <source>The largest DC-bus power returned by a segment</source>
        <translation>The largest DC-bus power returned by a segment</translation>
    </message>
    <message>
        <source>none needed</source>
        <translation>none needed</translation>
    </message>
    <message>
        <source>The cycle returns no braking energy to the mains</source>
        <translation>The cycle returns no braking energy to the mains</translation>
    </message>
    <message>
        <source>Motor speed over one cycle</source>
        <translation>Motor speed over one cycle</translation>
    </message>
    <message>
        <source>Motor speed (rpm)</source>
        <translation>Motor speed (rpm)</translation>
    </message>
    <message>
        <source>Motor speed</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>VFD and unit current over one cycle</source>
        <translation>VFD and unit current over one cycle</translation>
    </message>
    <message>
        <source>VFD current</source>
        <translation>VFD current</translation>
    </message>
    <message>
        <source>ZUN current</source>
        <translation>ZUN current</translation>
    </message>
    <message>
        <source>down travel: t1 = %1 s, p1 = %2 %</source>
        <translation>down travel: t1 = %1 s, p1 = %2 %</translation>
    </message>
    <message>
        <source>up deceleration: T3 = %1 s, p2 = %2 %</source>
        <translation>up deceleration: T3 = %1 s, p2 = %2 %</translation>
    </message>
    <message>
        <source>Project %1</source>
        <translation>Project %1</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Share of limit</source>
        <translation>Share of limit</translation>
    </message>
    <message>
        <source>Energy a year</source>
        <translation>Energy a year</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>elevator</source>
        <translation>elevator</translation>
    </message>
    <message>
        <source>current selection</source>
        <translation>current selection</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Cases sized</source>
        <translation>Cases sized</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Cases with a model chosen</source>
        <translation>Cases with a model chosen</translation>
    </message>
    <message>
        <source>Energy returned per year</source>
        <translation>Energy returned per year</translation>
    </message>
    <message>
        <source>%1 case with a yearly energy</source>
        <translation>%1 case with a yearly energy</translation>
    </message>
    <message>
        <source>%1 cases with a yearly energy</source>
        <translation>%1 cases with a yearly energy</translation>
    </message>
    <message>
        <source>Cases with an energy price</source>
        <translation>Cases with an energy price</translation>
    </message>
    <message>
        <source>Each case that ran to its end follows with its own report, computed with the table above.</source>
        <translation>Each case that ran to its end follows with its own report, computed with the table above.</translation>
    </message>
    <message>
        <source>ZUN sizing report</source>
        <translation>ZUN sizing report</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>The report could not be written: %1</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH (&apos;%1&apos;) is not a whole number of seconds since 1970</source>
        <translation>SOURCE_DATE_EPOCH (&apos;%1&apos;) is not a whole number of seconds since 1970</translation>
    </message>
    <message>
        <source>The derating table &quot;%1&quot; cannot be read for the report: %2</source>
        <translation>The derating table &quot;%1&quot; cannot be read for the report: %2</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; cannot be read: %2</source>
        <translation>The trace &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; runs on past %2 bytes (1 GiB), more than ZUN_ST reads: cut it</source>
        <translation>The trace &quot;%1&quot; runs on past %2 bytes (1 GiB), more than ZUN_ST reads: cut it</translation>
    </message>
    <message>
        <source>The derating table &quot;%1&quot; has changed since the calculation: calculate again before saving the report</source>
        <translation>The derating table &quot;%1&quot; has changed since the calculation: calculate again before saving the report</translation>
    </message>
    <message>
        <source>No report is written for a calculation that ended in an error: %1</source>
        <translation>No report is written for a calculation that ended in an error: %1</translation>
    </message>
    <message>
        <source>No report is written for a calculation that did not read a table</source>
        <translation>No report is written for a calculation that did not read a table</translation>
    </message>
    <message>
        <source>No file name was given for the report</source>
        <translation>No file name was given for the report</translation>
    </message>
    <message>
        <source>No report is written for a calculation that did not reach its end</source>
        <translation>No report is written for a calculation that did not reach its end</translation>
    </message>
    <message>
        <source>No project report is written: no case read a derating table</source>
        <translation>No project report is written: no case read a derating table</translation>
    </message>
    <message>
        <source>Average share over the whole trace</source>
        <translation>Average share over the whole trace</translation>
    </message>
    <message>
        <source>its average braking current ÷ P: the year, the average power and the heat take it; t ÷ T, the worst window&apos;s, sizes the unit</source>
        <translation>its average braking current ÷ P: the year, the average power and the heat take it; t ÷ T, the worst window&apos;s, sizes the unit</translation>
    </message>
    <message>
        <source>The check was cancelled</source>
        <translation>The check was cancelled</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Machine duty: %1</source>
        <translation>Machine duty: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s cycle is cut into segments in which the speed changes linearly or holds, so that every power in a segment is linear in time. Shaft power P_sh = P_L × η_mech (P_L ÷ η_mech while the motor drives the load) + J × ω × α; at the DC bus P_sh × η_mot × η_vfd while it brakes, P_sh ÷ (η_mot × η_vfd) while it motors; the current is the power ÷ the bus voltage. The cycle repeats, so its worst window is the whole cycle: S the charge of one cycle, P the largest braking current, t = S ÷ P (to 0.1 s, at most T). Everything after is the current selection above.</source>
        <translation>The machine&apos;s cycle is cut into segments in which the speed changes linearly or holds, so that every power in a segment is linear in time. Shaft power P_sh = P_L × η_mech (P_L ÷ η_mech while the motor drives the load) + J × ω × α; at the DC bus P_sh × η_mot × η_vfd while it brakes, P_sh ÷ (η_mot × η_vfd) while it motors; the current is the power ÷ the bus voltage. The cycle repeats, so its worst window is the whole cycle: S the charge of one cycle, P the largest braking current, t = S ÷ P (to 0.1 s, at most T). Everything after is the current selection above.</translation>
    </message>
    <message>
        <source>Power at start (W)</source>
        <translation>Power at start (W)</translation>
    </message>
    <message>
        <source>Power at end (W)</source>
        <translation>Power at end (W)</translation>
    </message>
    <message>
        <source>Current at start (A)</source>
        <translation>Current at start (A)</translation>
    </message>
    <message>
        <source>Current at end (A)</source>
        <translation>Current at end (A)</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continuous</translation>
    </message>
    <message>
        <source>Powers and currents at the DC bus: braking positive, motoring negative.</source>
        <translation>Powers and currents at the DC bus: braking positive, motoring negative.</translation>
    </message>
    <message>
        <source>Bus voltage</source>
        <translation>Bus voltage</translation>
    </message>
    <message>
        <source>Braking power</source>
        <translation>Braking power</translation>
    </message>
    <message>
        <source>Cycle T</source>
        <translation>Cycle T</translation>
    </message>
    <message>
        <source>Energy per cycle</source>
        <translation>Energy per cycle</translation>
    </message>
    <message>
        <source>Charge per cycle, S</source>
        <translation>Charge per cycle, S</translation>
    </message>
    <message>
        <source>Several drives on one DC bus: %1</source>
        <translation>Several drives on one DC bus: %1</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(unnamed)</translation>
    </message>
    <message>
        <source>Each drive&apos;s DC-bus power over its own cycle (braking positive, motoring negative) is repeated from its offset, multiplied by its count and added on one time base over the horizon, then divided by the bus voltage. The braking sum adds each drive&apos;s braking alone, as if each had its own bus; the shared bus adds the signed powers, so that drives that motor take braking power first, and brakes where the sum is positive. Each sum&apos;s worst window of length T is found exactly; S is the charge in it, P the sum&apos;s largest current, t = S ÷ P (to 0.1 s, at most T).</source>
        <translation>Each drive&apos;s DC-bus power over its own cycle (braking positive, motoring negative) is repeated from its offset, multiplied by its count and added on one time base over the horizon, then divided by the bus voltage. The braking sum adds each drive&apos;s braking alone, as if each had its own bus; the shared bus adds the signed powers, so that drives that motor take braking power first, and brakes where the sum is positive. Each sum&apos;s worst window of length T is found exactly; S is the charge in it, P the sum&apos;s largest current, t = S ÷ P (to 0.1 s, at most T).</translation>
    </message>
    <message>
        <source>The current selection above is the shared bus&apos;s duty.</source>
        <translation>The current selection above is the shared bus&apos;s duty.</translation>
    </message>
    <message>
        <source>The current selection above is the braking sum&apos;s duty: the shared bus never brakes.</source>
        <translation>The current selection above is the braking sum&apos;s duty: the shared bus never brakes.</translation>
    </message>
    <message>
        <source>Window T</source>
        <translation>Window T</translation>
    </message>
    <message>
        <source>the longest cycle</source>
        <translation>the longest cycle</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>the cycles&apos; common period, at most 24 h</source>
        <translation>the cycles&apos; common period, at most 24 h</translation>
    </message>
    <message>
        <source>Peak braking: the drive&apos;s own largest braking current at the bus voltage, times its count.</source>
        <translation>Peak braking: the drive&apos;s own largest braking current at the bus voltage, times its count.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(no entries)</translation>
    </message>
    <message>
        <source>Each drive&apos;s entries as typed; an entry left empty takes its default.</source>
        <translation>Each drive&apos;s entries as typed; an entry left empty takes its default.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Bus %1</source>
        <translation>Bus %1</translation>
    </message>
    <message>
        <source>it did not read a table</source>
        <translation>it did not read a table</translation>
    </message>
    <message>
        <source>Not sized: %1</source>
        <translation>Not sized: %1</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>+%1 more: point here to read them</source>
        <translation>+%1 more: point here to read them</translation>
    </message>
    <message>
        <source>↕ Headroom %1</source>
        <translation>↕ Headroom %1</translation>
    </message>
    <message>
        <source>%1 (each alone; beyond: %2)</source>
        <translation>%1 (each alone; beyond: %2)</translation>
    </message>
    <message>
        <source>from the calculation before: </source>
        <translation>from the calculation before: </translation>
    </message>
    <message>
        <source>%1 kg load, %2 kg car, %3 m/min, %4 kg·m², T1–T4 %5/%6/%7/%8 s</source>
        <translation>%1 kg load, %2 kg car, %3 m/min, %4 kg·m², T1–T4 %5/%6/%7/%8 s</translation>
    </message>
    <message>
        <source>no voltage class</source>
        <translation>no voltage class</translation>
    </message>
    <message>
        <source>, %1 A, %2 ℃</source>
        <translation>, %1 A, %2 ℃</translation>
    </message>
    <message>
        <source>, continuous</source>
        <translation>, continuous</translation>
    </message>
    <message>
        <source>, t %1 s, T %2 s</source>
        <translation>, t %1 s, T %2 s</translation>
    </message>
</context>
<context>
    <name>Segments</name>
    <message>
        <source>up accelerate</source>
        <translation>up accelerate</translation>
    </message>
    <message>
        <source>up run</source>
        <translation>up run</translation>
    </message>
    <message>
        <source>up decelerate</source>
        <translation>up decelerate</translation>
    </message>
    <message>
        <source>down accelerate</source>
        <translation>down accelerate</translation>
    </message>
    <message>
        <source>down run</source>
        <translation>down run</translation>
    </message>
    <message>
        <source>down decelerate</source>
        <translation>down decelerate</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Temperature range is -10~60℃</source>
        <translation>The temperature must lie between -10 and 60 ℃</translation>
    </message>
    <message>
        <source>電流過大，無符合機種</source>
        <translation>Current too high: no model carries it</translation>
    </message>
    <message>
        <source>Over current, no result</source>
        <translation>Current too high: no model carries it</translation>
    </message>
    <message>
        <source>VFD DCBUS current(Adc)</source>
        <translation>DC-bus current (Adc)</translation>
    </message>
    <message>
        <source>ZUN output current(Aac)</source>
        <translation>ZUN output current (Aac)</translation>
    </message>
</context>
<context>
    <name>Sizing</name>
    <message>
        <source>no voltage class was given (--voltage 220, 380 or 440): no model is selected</source>
        <translation>no voltage class was given (--voltage 220, 380 or 440): no model is selected</translation>
    </message>
    <message>
        <source>the energy needs a voltage class</source>
        <translation>the energy needs a voltage class</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>sized</source>
        <translation>sized</translation>
    </message>
    <message>
        <source>over current</source>
        <translation>over current</translation>
    </message>
    <message>
        <source>no voltage class</source>
        <translation>no voltage class</translation>
    </message>
    <message>
        <source>no feedback</source>
        <translation>no feedback</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Step %1: time %2 s: no step lasts a negative time; check the entry</source>
        <translation>Step %1: time %2 s: no step lasts a negative time; check the entry</translation>
    </message>
    <message>
        <source>The working-condition profile has no steps: it needs at least one</source>
        <translation>The working-condition profile has no steps: it needs at least one</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>A map has at most %1 values along a side; %2 asks for %3</source>
        <translation>A map has at most %1 values along a side; %2 asks for %3</translation>
    </message>
    <message>
        <source>The map&apos;s two entries must differ; both are %1</source>
        <translation>The map&apos;s two entries must differ; both are %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an elevator entry</source>
        <translation>&apos;%1&apos; is not an elevator entry</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a simple duty</source>
        <translation>&apos;%1&apos; is not an entry of a simple duty</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ENTRY:FROM:TO:N (for example current:10:30:21)</source>
        <translation>&apos;%1&apos; is not ENTRY:FROM:TO:N (for example current:10:30:21)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry that can vary; one of %2</source>
        <translation>&apos;%1&apos; is not an entry that can vary; one of %2</translation>
    </message>
    <message>
        <source>FROM must lie below TO in &apos;%1&apos;</source>
        <translation>FROM must lie below TO in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>N must be a whole number from 2 to %1 in &apos;%2&apos;</source>
        <translation>N must be a whole number from 2 to %1 in &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Current Selection</source>
        <translation>Current selection</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Voltage(V)</source>
        <translation>Voltage (V)</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Simple setting</source>
        <translation>Simple duty</translation>
    </message>
    <message>
        <source>Multiform setting</source>
        <translation>Load steps</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Duty (%ED)</source>
        <translation>Duty (%ED)</translation>
    </message>
    <message>
        <source>ZUN.</source>
        <translation>ZUN model</translation>
    </message>
    <message>
        <source>Simple application</source>
        <translation>Simple application</translation>
    </message>
    <message>
        <source>Temperature(℃)</source>
        <translation>Temperature (℃)</translation>
    </message>
    <message>
        <source>Working time-t(sec)</source>
        <translation>Working time t (s)</translation>
    </message>
    <message>
        <source>Period-T(sec)</source>
        <translation>Period T (s)</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Elevator Application</source>
        <translation>Elevator application</translation>
    </message>
    <message>
        <source>Elevator setting</source>
        <translation>Elevator setting</translation>
    </message>
    <message>
        <source>suspension ratio</source>
        <translation>Suspension ratio</translation>
    </message>
    <message>
        <source>Max. load(kg)</source>
        <translation>Max. load (kg)</translation>
    </message>
    <message>
        <source>Elevator weight(kg)</source>
        <translation>Car weight (kg)</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>Weighting coefficient</translation>
    </message>
    <message>
        <source>Speed(m/min)</source>
        <translation>Speed (m/min)</translation>
    </message>
    <message>
        <source>Cable diameter(m)</source>
        <translation>Sheave dia. (m)</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>Mech. efficiency</translation>
    </message>
    <message>
        <source>Motor setting</source>
        <translation>Motor setting</translation>
    </message>
    <message>
        <source>Inertia(kg-m^2)</source>
        <translation>Inertia (kg·m²)</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>Motor efficiency</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Zun Voltage(V)</source>
        <translation>ZUN voltage (V)</translation>
    </message>
    <message>
        <source>VFD Voltage(V)</source>
        <translation>VFD voltage (V)</translation>
    </message>
    <message>
        <source>Power factor(Moter)</source>
        <translation>Power factor (motor)</translation>
    </message>
    <message>
        <source>Power factor(Generator)</source>
        <translation>Power factor (generator)</translation>
    </message>
    <message>
        <source>Source coltage(V)</source>
        <translation>Source voltage (V)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>VFD efficiency</translation>
    </message>
    <message>
        <source>T1(sec)</source>
        <translation>T1 (s)</translation>
    </message>
    <message>
        <source>T2(sec)</source>
        <translation>T2 (s)</translation>
    </message>
    <message>
        <source>T3(sec)</source>
        <translation>T3 (s)</translation>
    </message>
    <message>
        <source>T4(sec)</source>
        <translation>T4 (s)</translation>
    </message>
    <message>
        <source>Motor demand torque(kg-m)</source>
        <translation>Motor torque needed (kg·m)</translation>
    </message>
    <message>
        <source>Max. motor torque(kg-m)</source>
        <translation>Max. motor torque (kg·m)</translation>
    </message>
    <message>
        <source>Motor demand speed(RPM)</source>
        <translation>Motor speed needed (rpm)</translation>
    </message>
    <message>
        <source>Case name</source>
        <translation>Case name</translation>
    </message>
    <message>
        <source>the file&apos;s name when left empty</source>
        <translation>the file&apos;s name when left empty</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>for the report&apos;s heading</source>
        <translation>for the report&apos;s heading</translation>
    </message>
    <message>
        <source>New case</source>
        <translation>New case</translation>
    </message>
    <message>
        <source>Open case…</source>
        <translation>Open case…</translation>
    </message>
    <message>
        <source>Save case</source>
        <translation>Save case</translation>
    </message>
    <message>
        <source>Save case as…</source>
        <translation>Save case as…</translation>
    </message>
    <message>
        <source>Update in project</source>
        <translation>Update in project</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Form3</source>
        <translation>ZUN performance</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The derating table %1 holds %2 more number after its 24000: only the first 24000 are used; check that it is the table intended</source>
        <translation>The derating table %1 holds %2 more number after its 24000: only the first 24000 are used; check that it is the table intended</translation>
    </message>
    <message>
        <source>The derating table %1 holds %2 more numbers after its 24000: only the first 24000 are used; check that it is the table intended</source>
        <translation>The derating table %1 holds %2 more numbers after its 24000: only the first 24000 are used; check that it is the table intended</translation>
    </message>
    <message>
        <source>The derating table %1 holds only %2 numbers; it needs 24000 (six duty classes of 4000 working times)</source>
        <translation>The derating table %1 holds only %2 numbers; it needs 24000 (six duty classes of 4000 working times)</translation>
    </message>
    <message>
        <source>The derating table %1 is damaged: number %2 (&apos;%3&apos;) %4</source>
        <translation>The derating table %1 is damaged: number %2 (&apos;%3&apos;) %4</translation>
    </message>
    <message>
        <source>The derating table %1 starts with a UTF-8 byte-order mark: save it as plain text without one</source>
        <translation>The derating table %1 starts with a UTF-8 byte-order mark: save it as plain text without one</translation>
    </message>
    <message>
        <source>is not a valid number (it runs on for more than %1 characters)</source>
        <translation>is not a valid number (it runs on for more than %1 characters)</translation>
    </message>
    <message>
        <source>is not a valid number</source>
        <translation>is not a valid number</translation>
    </message>
    <message>
        <source>is out of range: it is too large for single precision</source>
        <translation>is out of range: it is too large for single precision</translation>
    </message>
    <message>
        <source>The derating table %1 holds a negative number on line %2: &apos;%3&apos; at %4 %ED and %5 s; a permissible current cannot be negative</source>
        <translation>The derating table %1 holds a negative number on line %2: &apos;%3&apos; at %4 %ED and %5 s; a permissible current cannot be negative</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The derating table &quot;bked.txt&quot; was not found: looked in the working directory %1, beside the program in %2 and in the installed data folder %3. Put &quot;bked.txt&quot; in one of these folders</source>
        <translation>The derating table &quot;bked.txt&quot; was not found: looked in the working directory %1, beside the program in %2 and in the installed data folder %3. Put &quot;bked.txt&quot; in one of these folders</translation>
    </message>
    <message>
        <source>(unavailable)</source>
        <translation>(unavailable)</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>The derating table %1 cannot be read: %2</source>
        <translation>The derating table %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The derating table %1 is %2, more than the %3 (16 MiB) a derating table may have: it is not a derating table</source>
        <translation>The derating table %1 is %2, more than the %3 (16 MiB) a derating table may have: it is not a derating table</translation>
    </message>
    <message>
        <source>The derating table %1 runs on past the %2 (16 MiB) a derating table may have: it is not a derating table</source>
        <translation>The derating table %1 runs on past the %2 (16 MiB) a derating table may have: it is not a derating table</translation>
    </message>
    <message>
        <source>Duty %1 %ED lies outside 0 to 100 %ED</source>
        <translation>Duty %1 %ED lies outside 0 to 100 %ED</translation>
    </message>
    <message>
        <source>Time index %1 lies outside 1 to 4000</source>
        <translation>Time index %1 lies outside 1 to 4000</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>time &apos;%1&apos;, power &apos;%2&apos;</source>
        <translation>time &apos;%1&apos;, power &apos;%2&apos;</translation>
    </message>
    <message>
        <source>time &apos;%1&apos;, current &apos;%2&apos;</source>
        <translation>time &apos;%1&apos;, current &apos;%2&apos;</translation>
    </message>
    <message>
        <source>, separated by &apos;;&apos;</source>
        <translation>, separated by &apos;;&apos;</translation>
    </message>
    <message>
        <source>, separated by tabs</source>
        <translation>, separated by tabs</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>%1 over %2 s (median step %3 s)</source>
        <translation>%1 over %2 s (median step %3 s)</translation>
    </message>
    <message>
        <source>Worst window</source>
        <translation>Worst window</translation>
    </message>
    <message>
        <source>%1 s to %2 s, %3 A·s</source>
        <translation>%1 s to %2 s, %3 A·s</translation>
    </message>
    <message>
        <source>Peak current P</source>
        <translation>Peak current P</translation>
    </message>
    <message>
        <source>Working time t</source>
        <translation>Working time t</translation>
    </message>
    <message>
        <source>%1 s (S ÷ P to 0.1 s)</source>
        <translation>%1 s (S ÷ P to 0.1 s)</translation>
    </message>
    <message>
        <source>Period T</source>
        <translation>Period T</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Gaps</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>A gap at line %1: %2 from %3, more than ten times the median step of %4; its current is held throughout</source>
        <translation>A gap at line %1: %2 from %3, more than ten times the median step of %4; its current is held throughout</translation>
    </message>
    <message>
        <source>%1 more gaps are not listed</source>
        <translation>%1 more gaps are not listed</translation>
    </message>
    <message>
        <source>The trace holds no braking current</source>
        <translation>The trace holds no braking current</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number</source>
        <translation>%1 &apos;%2&apos; is not a number</translation>
    </message>
    <message>
        <source>The lines to skip &apos;%1&apos; are not a whole number</source>
        <translation>The lines to skip &apos;%1&apos; are not a whole number</translation>
    </message>
    <message>
        <source>The time unit &apos;%1&apos; is not s, ms or us</source>
        <translation>The time unit &apos;%1&apos; is not s, ms or us</translation>
    </message>
    <message>
        <source>The bus voltage</source>
        <translation>The bus voltage</translation>
    </message>
    <message>
        <source>The braking sign &apos;%1&apos; is not positive or negative</source>
        <translation>The braking sign &apos;%1&apos; is not positive or negative</translation>
    </message>
    <message>
        <source>The period</source>
        <translation>The period</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; this case was sized from is gone; the saved figures are kept</source>
        <translation>The trace &quot;%1&quot; this case was sized from is gone; the saved figures are kept</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; this case was sized from cannot be read; the saved figures are kept</source>
        <translation>The trace &quot;%1&quot; this case was sized from cannot be read; the saved figures are kept</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; this case was sized from has changed since (its SHA-256 differs); the saved figures are kept</source>
        <translation>The trace &quot;%1&quot; this case was sized from has changed since (its SHA-256 differs); the saved figures are kept</translation>
    </message>
    <message>
        <source>Line %1 runs on for more than 1 MiB: this is not a trace</source>
        <translation>Line %1 runs on for more than 1 MiB: this is not a trace</translation>
    </message>
    <message>
        <source>The trace holds %1 sample: it needs at least two</source>
        <translation>The trace holds %1 sample: it needs at least two</translation>
    </message>
    <message>
        <source>The trace holds %1 samples: it needs at least two</source>
        <translation>The trace holds %1 samples: it needs at least two</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a column of the trace (line %3 has %4)</source>
        <translation>%1 &apos;%2&apos; is not a column of the trace (line %3 has %4)</translation>
    </message>
    <message>
        <source>The time and the power are the same column of the trace</source>
        <translation>The time and the power are the same column of the trace</translation>
    </message>
    <message>
        <source>The time and the current are the same column of the trace</source>
        <translation>The time and the current are the same column of the trace</translation>
    </message>
    <message>
        <source>A power column needs the DC-bus voltage it is divided by (--bus-voltage, above 0)</source>
        <translation>A power column needs the DC-bus voltage it is divided by (--bus-voltage, above 0)</translation>
    </message>
    <message>
        <source>Line %1, column &apos;%2&apos;: %3</source>
        <translation>Line %1, column &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>the time %1 does not rise above the one before (%2)</source>
        <translation>the time %1 does not rise above the one before (%2)</translation>
    </message>
    <message>
        <source>The trace holds more than %1 samples, more than ZUN_ST reads: cut it or sample it more coarsely</source>
        <translation>The trace holds more than %1 samples, more than ZUN_ST reads: cut it or sample it more coarsely</translation>
    </message>
    <message>
        <source>The period %1 must lie above 0 and within the trace&apos;s %2</source>
        <translation>The period %1 must lie above 0 and within the trace&apos;s %2</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; is %2 bytes, more than the %3 bytes (1 GiB) ZUN_ST reads: cut it</source>
        <translation>The trace &quot;%1&quot; is %2 bytes, more than the %3 bytes (1 GiB) ZUN_ST reads: cut it</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; runs on past %2 bytes (1 GiB), more than ZUN_ST reads: cut it</source>
        <translation>The trace &quot;%1&quot; runs on past %2 bytes (1 GiB), more than ZUN_ST reads: cut it</translation>
    </message>
    <message>
        <source>The reading was cancelled</source>
        <translation>The reading was cancelled</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; cannot be read: %2</source>
        <translation>The trace &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>The worst window&apos;s working time t = S ÷ P = %1 s lies beyond the derating table&apos;s %2 s: choose a period T of at most %2 s</source>
        <translation>The worst window&apos;s working time t = S ÷ P = %1 s lies beyond the derating table&apos;s %2 s: choose a period T of at most %2 s</translation>
    </message>
    <message>
        <source>A current column and a power column are both named: name one</source>
        <translation>A current column and a power column are both named: name one</translation>
    </message>
    <message>
        <source>%1 s (S ÷ P to 0.001 s: a pulse shorter than 0.05 s)</source>
        <translation>%1 s (S ÷ P to 0.001 s: a pulse shorter than 0.05 s)</translation>
    </message>
    <message>
        <source>Line %1: the power %2 W over the bus voltage %3 V is a current beyond what ZUN_ST holds (3.4e38 A): check the bus voltage</source>
        <translation>Line %1: the power %2 W over the bus voltage %3 V is a current beyond what ZUN_ST holds (3.4e38 A): check the bus voltage</translation>
    </message>
    <message>
        <source>the current %1 A is beyond what ZUN_ST holds (3.4e38 A)</source>
        <translation>the current %1 A is beyond what ZUN_ST holds (3.4e38 A)</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells where the header has %3: its &apos;,&apos; look like decimal commas, which a file separated by commas cannot hold; separate its columns with &apos;;&apos; or tabs</source>
        <translation>Line %1 has %2 cells where the header has %3: its &apos;,&apos; look like decimal commas, which a file separated by commas cannot hold; separate its columns with &apos;;&apos; or tabs</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells where the first line has %3: its &apos;,&apos; look like decimal commas, which a file separated by commas cannot hold; separate its columns with &apos;;&apos; or tabs</source>
        <translation>Line %1 has %2 cells where the first line has %3: its &apos;,&apos; look like decimal commas, which a file separated by commas cannot hold; separate its columns with &apos;;&apos; or tabs</translation>
    </message>
    <message>
        <source>Line %1 has 1 cell where the header has %3</source>
        <translation>Line %1 has 1 cell where the header has %3</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells where the header has %3</source>
        <translation>Line %1 has %2 cells where the header has %3</translation>
    </message>
    <message>
        <source>Line %1 has 1 cell where the first line has %3</source>
        <translation>Line %1 has 1 cell where the first line has %3</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells where the first line has %3</source>
        <translation>Line %1 has %2 cells where the first line has %3</translation>
    </message>
    <message>
        <source>The period %1 s is shorter than 1 µs, the shortest ZUN_ST sizes: give a longer period</source>
        <translation>The period %1 s is shorter than 1 µs, the shortest ZUN_ST sizes: give a longer period</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, the trace this case names, is not a trace file (a device, a folder or a file of the system&apos;s own): it is not read; the saved figures are kept</source>
        <translation>&quot;%1&quot;, the trace this case names, is not a trace file (a device, a folder or a file of the system&apos;s own): it is not read; the saved figures are kept</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>the page&apos;s case</source>
        <translation>the page&apos;s case</translation>
    </message>
    <message>
        <source>the page&apos;s project</source>
        <translation>the page&apos;s project</translation>
    </message>
    <message>
        <source>No derating table is loaded: open the page again, or choose a table file</source>
        <translation>No derating table is loaded: open the page again, or choose a table file</translation>
    </message>
    <message>
        <source>The case cannot be read: %1</source>
        <translation>The case cannot be read: %1</translation>
    </message>
    <message>
        <source>The report cannot be made: %1</source>
        <translation>The report cannot be made: %1</translation>
    </message>
    <message>
        <source>The project has no cases yet: add the entries of a tab first</source>
        <translation>The project has no cases yet: add the entries of a tab first</translation>
    </message>
    <message>
        <source>The project report cannot be made: %1</source>
        <translation>The project report cannot be made: %1</translation>
    </message>
    <message>
        <source>The steps cannot be read: %1</source>
        <translation>The steps cannot be read: %1</translation>
    </message>
    <message>
        <source>The page&apos;s project is not a list of cases</source>
        <translation>The page&apos;s project is not a list of cases</translation>
    </message>
    <message>
        <source>A project holds at most %1 cases; this one has %2: split it</source>
        <translation>A project holds at most %1 cases; this one has %2: split it</translation>
    </message>
    <message>
        <source>The project would be larger than %1 MiB, more than ZUN_ST reads: split it</source>
        <translation>The project would be larger than %1 MiB, more than ZUN_ST reads: split it</translation>
    </message>
    <message>
        <source>The project cannot be written: %1</source>
        <translation>The project cannot be written: %1</translation>
    </message>
    <message>
        <source>No trace is being read</source>
        <translation>No trace is being read</translation>
    </message>
    <message>
        <source>The trace is too large for this browser&apos;s memory</source>
        <translation>The trace is too large for this browser&apos;s memory</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Speed (rpm)</source>
        <translation>Speed (rpm)</translation>
    </message>
    <message>
        <source>Torque (N·m)</source>
        <translation>Torque (N·m)</translation>
    </message>
    <message>
        <source>The machine cannot be read: %1</source>
        <translation>The machine cannot be read: %1</translation>
    </message>
    <message>
        <source>the page&apos;s bus</source>
        <translation>the page&apos;s bus</translation>
    </message>
    <message>
        <source>The bus cannot be read: %1</source>
        <translation>The bus cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>WhatIf</name>
    <message>
        <source>What if…</source>
        <translation>What if…</translation>
    </message>
    <message>
        <source>Coverage…</source>
        <translation>Coverage…</translation>
    </message>
    <message>
        <source>The elevator as it stands: %1</source>
        <translation>The elevator as it stands: %1</translation>
    </message>
    <message>
        <source>The duty as it stands: %1</source>
        <translation>The duty as it stands: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>no model</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, selection current %2 A.</source>
        <translation>%1, selection current %2 A.</translation>
    </message>
</context>
<context>
    <name>ZUN_ST</name>
    <message>
        <source>Usage: ZUN_ST [--lang en|zh-TW|design] [FILE]
Sizes a ZUN regenerative feedback unit.

  FILE          a case (.zun) or a project (.zunproj, JSON Lines of cases) to open;
                a measured trace is offered to the trace window
  --lang LANG   the language of this run: en, zh-TW or design (the texts as designed)
  -h, --help    print this help and end

zun-size does the same from the command line: zun-size --help.
</source>
        <translation>Usage: ZUN_ST [--lang en|zh-TW|design] [FILE]
Sizes a ZUN regenerative feedback unit.

  FILE          a case (.zun) or a project (.zunproj, JSON Lines of cases) to open;
                a measured trace is offered to the trace window
  --lang LANG   the language of this run: en, zh-TW or design (the texts as designed)
  -h, --help    print this help and end

zun-size does the same from the command line: zun-size --help.
</translation>
    </message>
    <message>
        <source>ZUN_ST: unknown option &apos;%1&apos;
</source>
        <translation>ZUN_ST: unknown option &apos;%1&apos;
</translation>
    </message>
</context>
<context>
    <name>zun-size</name>
    <message>
        <source>%1: &apos;%2&apos; is not a language of zun-size (en, zh-TW or design)</source>
        <translation>%1: &apos;%2&apos; is not a language of zun-size (en, zh-TW or design)</translation>
    </message>
    <message>
        <source>zun-size: sizes a ZUN regenerative feedback unit from the command line, with the calculations of the ZUN_ST program</source>
        <translation>zun-size: sizes a ZUN regenerative feedback unit from the command line, with the calculations of the ZUN_ST program</translation>
    </message>
    <message>
        <source>The language of the texts: en, zh-TW, or design (the default: the texts as designed); else the environment&apos;s ZUN_LANG</source>
        <translation>The language of the texts: en, zh-TW, or design (the default: the texts as designed); else the environment&apos;s ZUN_LANG</translation>
    </message>
    <message>
        <source>Sizes every row of a CSV file of duties or elevators</source>
        <translation>Sizes every row of a CSV file of duties or elevators</translation>
    </message>
    <message>
        <source>simple or elevator</source>
        <translation>simple or elevator</translation>
    </message>
    <message>
        <source>The CSV file with a header row (- reads standard input), or a project (.zunproj) or JSON Lines of cases</source>
        <translation>The CSV file with a header row (- reads standard input), or a project (.zunproj) or JSON Lines of cases</translation>
    </message>
    <message>
        <source>Derating table file (default: bked.txt as the program finds it)</source>
        <translation>Derating table file (default: bked.txt as the program finds it)</translation>
    </message>
    <message>
        <source>Write the results to this file (default: standard output)</source>
        <translation>Write the results to this file (default: standard output)</translation>
    </message>
    <message>
        <source>csv (default) or jsonl</source>
        <translation>csv (default) or jsonl</translation>
    </message>
    <message>
        <source>Also write each finished row&apos;s sizing report into this folder</source>
        <translation>Also write each finished row&apos;s sizing report into this folder</translation>
    </message>
    <message>
        <source>Also save the rows as a project of cases (.zunproj)</source>
        <translation>Also save the rows as a project of cases (.zunproj)</translation>
    </message>
    <message>
        <source>Also give each row&apos;s headroom: how far its current and temperature (or max. load and speed) may rise before the model no longer suffices</source>
        <translation>Also give each row&apos;s headroom: how far its current and temperature (or max. load and speed) may rise before the model no longer suffices</translation>
    </message>
    <message>
        <source>Sizes a case file (.zun), or every case of a project (.zunproj or JSON Lines)</source>
        <translation>Sizes a case file (.zun), or every case of a project (.zunproj or JSON Lines)</translation>
    </message>
    <message>
        <source>The case or project file</source>
        <translation>The case or project file</translation>
    </message>
    <message>
        <source>Also write the sizing report of a single case, a PDF, to this file</source>
        <translation>Also write the sizing report of a single case, a PDF, to this file</translation>
    </message>
    <message>
        <source>Write one JSON object for each case</source>
        <translation>Write one JSON object for each case</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>SUBCOMMAND</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>SUBCOMMANDS</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Positionals</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>REQUIRED</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Needs</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Excludes</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation>FLOAT</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>INT</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>UINT</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>LANG</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Subcommands</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Display program version information and exit</translation>
    </message>
    <message>
        <source>Print the help of every subcommand and exit</source>
        <translation>Print the help of every subcommand and exit</translation>
    </message>
    <message>
        <source>Suspension ratio</source>
        <translation>Suspension ratio</translation>
    </message>
    <message>
        <source>Max. load (kg)</source>
        <translation>Max. load (kg)</translation>
    </message>
    <message>
        <source>Elevator weight (kg)</source>
        <translation>Elevator weight (kg)</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>Weighting coefficient</translation>
    </message>
    <message>
        <source>Speed (m/min)</source>
        <translation>Speed (m/min)</translation>
    </message>
    <message>
        <source>Cable diameter (m)</source>
        <translation>Traction sheave diameter (m)</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>ME efficiency</translation>
    </message>
    <message>
        <source>Motor inertia (kg-m^2)</source>
        <translation>Motor inertia (kg-m^2)</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>Motor efficiency</translation>
    </message>
    <message>
        <source>ZUN voltage class</source>
        <translation>ZUN voltage class</translation>
    </message>
    <message>
        <source>VFD voltage (V)</source>
        <translation>VFD voltage (V)</translation>
    </message>
    <message>
        <source>Power factor in motor mode</source>
        <translation>Power factor in motor mode</translation>
    </message>
    <message>
        <source>Power factor in generator mode</source>
        <translation>Power factor in generator mode</translation>
    </message>
    <message>
        <source>Source voltage (V)</source>
        <translation>Source voltage (V)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>VFD efficiency</translation>
    </message>
    <message>
        <source>Acceleration time T1 (s)</source>
        <translation>Acceleration time T1 (s)</translation>
    </message>
    <message>
        <source>Run time T2 (s)</source>
        <translation>Run time T2 (s)</translation>
    </message>
    <message>
        <source>Deceleration time T3 (s)</source>
        <translation>Deceleration time T3 (s)</translation>
    </message>
    <message>
        <source>Stop time T4 (s)</source>
        <translation>Stop time T4 (s)</translation>
    </message>
    <message>
        <source>Elevator application (loads, motor, drive and travel times)</source>
        <translation>Elevator application (loads, motor, drive and travel times)</translation>
    </message>
    <message>
        <source>Also write the sizing report, a PDF, to this file</source>
        <translation>Also write the sizing report, a PDF, to this file</translation>
    </message>
    <message>
        <source>End the report with a coverage map: two ranges ENTRY:FROM:TO:N, across and upward (2 to 1,000 values each)</source>
        <translation>End the report with a coverage map: two ranges ENTRY:FROM:TO:N, across and upward (2 to 1,000 values each)</translation>
    </message>
    <message>
        <source>Write one JSON object</source>
        <translation>Write one JSON object</translation>
    </message>
    <message>
        <source>Also save the entries and the result as a case file (.zun)</source>
        <translation>Also save the entries and the result as a case file (.zun)</translation>
    </message>
    <message>
        <source>Energy and the alternative</source>
        <translation>Energy and the alternative</translation>
    </message>
    <message>
        <source>Usage category 1 to 6 (ISO 25745-2): trips per day and average car load</source>
        <translation>Usage category 1 to 6 (ISO 25745-2): trips per day and average car load</translation>
    </message>
    <message>
        <source>Trips per day (a trip is one travel)</source>
        <translation>Trips per day (a trip is one travel)</translation>
    </message>
    <message>
        <source>Average car load, % of the maximum load</source>
        <translation>Average car load, % of the maximum load</translation>
    </message>
    <message>
        <source>Operating hours per year</source>
        <translation>Operating hours per year</translation>
    </message>
    <message>
        <source>Days of use per year (default 365)</source>
        <translation>Days of use per year (default 365)</translation>
    </message>
    <message>
        <source>The unit&apos;s efficiency (default 1: at the DC bus)</source>
        <translation>The unit&apos;s efficiency (default 1: at the DC bus)</translation>
    </message>
    <message>
        <source>Energy price per kWh</source>
        <translation>Energy price per kWh</translation>
    </message>
    <message>
        <source>Currency of the prices (a text)</source>
        <translation>Currency of the prices (a text)</translation>
    </message>
    <message>
        <source>The unit&apos;s price with its installation</source>
        <translation>The unit&apos;s price with its installation</translation>
    </message>
    <message>
        <source>CO2 of the mains, g/kWh</source>
        <translation>CO2 of the mains, g/kWh</translation>
    </message>
    <message>
        <source>A braking resistor&apos;s switch-on voltage, V (default 380 for 220 V, 760 for 380 and 440 V)</source>
        <translation>A braking resistor&apos;s switch-on voltage, V (default 380 for 220 V, 760 for 380 and 440 V)</translation>
    </message>
    <message>
        <source>Working-condition profile of 2 to 15 load steps</source>
        <translation>Working-condition profile of 2 to 15 load steps</translation>
    </message>
    <message>
        <source>Load steps as CURRENT:TIME (time in whole seconds)</source>
        <translation>Load steps as CURRENT:TIME (time in whole seconds)</translation>
    </message>
    <message>
        <source>Rotor inertia of a standard motor</source>
        <translation>Rotor inertia of a standard motor</translation>
    </message>
    <message>
        <source>Motor voltage</source>
        <translation>Motor voltage</translation>
    </message>
    <message>
        <source>Motor as the list shows it, e.g. &quot;75HP 885RPM&quot;</source>
        <translation>Motor as the list shows it, e.g. &quot;75HP 885RPM&quot;</translation>
    </message>
    <message>
        <source>List the motors of a voltage</source>
        <translation>List the motors of a voltage</translation>
    </message>
    <message>
        <source>Voltage class</source>
        <translation>Voltage class</translation>
    </message>
    <message>
        <source>Current (A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>Ambient temperature (℃)</source>
        <translation>Ambient temperature (℃)</translation>
    </message>
    <message>
        <source>Working time t (s)</source>
        <translation>Working time t (s)</translation>
    </message>
    <message>
        <source>Period T (s)</source>
        <translation>Period T (s)</translation>
    </message>
    <message>
        <source>The current flows without pause</source>
        <translation>The current flows without pause</translation>
    </message>
    <message>
        <source>Simple duty selection (current, working time, period)</source>
        <translation>Simple duty selection (current, working time, period)</translation>
    </message>
    <message>
        <source>A measured trace of braking current, condensed into a duty and sized</source>
        <translation>A measured trace of braking current, condensed into a duty and sized</translation>
    </message>
    <message>
        <source>The trace: a text file of times and currents (or powers)</source>
        <translation>The trace: a text file of times and currents (or powers)</translation>
    </message>
    <message>
        <source>dc: the DC-bus current; ac: the unit&apos;s output current</source>
        <translation>dc: the DC-bus current; ac: the unit&apos;s output current</translation>
    </message>
    <message>
        <source>Period T (s): the length of the worst window (default: the whole trace)</source>
        <translation>Period T (s): the length of the worst window (default: the whole trace)</translation>
    </message>
    <message>
        <source>Information lines before the header to skip</source>
        <translation>Information lines before the header to skip</translation>
    </message>
    <message>
        <source>The time&apos;s column: its header&apos;s name or its number from 1</source>
        <translation>The time&apos;s column: its header&apos;s name or its number from 1</translation>
    </message>
    <message>
        <source>s, ms or us (default: from the header&apos;s [ms] or [us], else s)</source>
        <translation>s, ms or us (default: from the header&apos;s [ms] or [us], else s)</translation>
    </message>
    <message>
        <source>The braking current&apos;s column (A)</source>
        <translation>The braking current&apos;s column (A)</translation>
    </message>
    <message>
        <source>A braking power&apos;s column (W, or kW when its header says [kW]) instead</source>
        <translation>A braking power&apos;s column (W, or kW when its header says [kW]) instead</translation>
    </message>
    <message>
        <source>The DC-bus voltage (V) a power is divided by</source>
        <translation>The DC-bus voltage (V) a power is divided by</translation>
    </message>
    <message>
        <source>Which sign is braking: positive (default) or negative</source>
        <translation>Which sign is braking: positive (default) or negative</translation>
    </message>
    <message>
        <source>Write one JSON object: the trace&apos;s figures and the duty&apos;s result</source>
        <translation>Write one JSON object: the trace&apos;s figures and the duty&apos;s result</translation>
    </message>
    <message>
        <source>Also write the sizing report, a PDF, with the trace&apos;s section</source>
        <translation>Also write the sizing report, a PDF, with the trace&apos;s section</translation>
    </message>
    <message>
        <source>Also save the duty, the trace&apos;s file, SHA-256 and options and the result as a case file (.zun)</source>
        <translation>Also save the duty, the trace&apos;s file, SHA-256 and options and the result as a case file (.zun)</translation>
    </message>
    <message>
        <source>Also draw the trace, its worst window shaded, as SVG to this file (- for the output)</source>
        <translation>Also draw the trace, its worst window shaded, as SVG to this file (- for the output)</translation>
    </message>
    <message>
        <source>ENTRY:FROM:TO:N, the entry varied and its N values (2 to 10,000)</source>
        <translation>ENTRY:FROM:TO:N, the entry varied and its N values (2 to 10,000)</translation>
    </message>
    <message>
        <source>Write one JSON object with a row for each value</source>
        <translation>Write one JSON object with a row for each value</translation>
    </message>
    <message>
        <source>Write CSV, a row for each value</source>
        <translation>Write CSV, a row for each value</translation>
    </message>
    <message>
        <source>Also draw the selection current against the entry, with each model&apos;s limit, as an SVG picture in this file</source>
        <translation>Also draw the selection current against the entry, with each model&apos;s limit, as an SVG picture in this file</translation>
    </message>
    <message>
        <source>ENTRY:FROM:TO:N, the entry across and its N values (2 to 1,000)</source>
        <translation>ENTRY:FROM:TO:N, the entry across and its N values (2 to 1,000)</translation>
    </message>
    <message>
        <source>ENTRY:FROM:TO:N, the entry upward and its N values (2 to 1,000)</source>
        <translation>ENTRY:FROM:TO:N, the entry upward and its N values (2 to 1,000)</translation>
    </message>
    <message>
        <source>Write every cell as CSV to this file (- for standard output)</source>
        <translation>Write every cell as CSV to this file (- for standard output)</translation>
    </message>
    <message>
        <source>Draw the map as an SVG picture in this file (- for standard output)</source>
        <translation>Draw the map as an SVG picture in this file (- for standard output)</translation>
    </message>
    <message>
        <source>What if one entry varies: the case sized for each of its values</source>
        <translation>What if one entry varies: the case sized for each of its values</translation>
    </message>
    <message>
        <source>Vary one entry of a simple duty</source>
        <translation>Vary one entry of a simple duty</translation>
    </message>
    <message>
        <source>Vary one entry of an elevator</source>
        <translation>Vary one entry of an elevator</translation>
    </message>
    <message>
        <source>Which model each pair of values of two entries needs: a coverage map</source>
        <translation>Which model each pair of values of two entries needs: a coverage map</translation>
    </message>
    <message>
        <source>A map over two entries of a simple duty</source>
        <translation>A map over two entries of a simple duty</translation>
    </message>
    <message>
        <source>A map over two entries of an elevator</source>
        <translation>A map over two entries of an elevator</translation>
    </message>
    <message>
        <source>%1 of %2 rows ended in an error</source>
        <translation>%1 of %2 rows ended in an error</translation>
    </message>
    <message>
        <source>Run &apos;zun-size --help&apos; for the usage.</source>
        <translation>Run &apos;zun-size --help&apos; for the usage.</translation>
    </message>
    <message>
        <source>%1 is given an empty value</source>
        <translation>%1 is given an empty value</translation>
    </message>
    <message>
        <source>writing the output failed</source>
        <translation>writing the output failed</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>warning: </translation>
    </message>
    <message>
        <source>%1 of %2 values ended in an error</source>
        <translation>%1 of %2 values ended in an error</translation>
    </message>
    <message>
        <source>%1 of %2 cells ended in an error</source>
        <translation>%1 of %2 cells ended in an error</translation>
    </message>
    <message>
        <source>%1 has more than %2 rows, more than a project holds: --save-project needs a smaller batch</source>
        <translation>%1 has more than %2 rows, more than a project holds: --save-project needs a smaller batch</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1 is empty: it needs a header row</source>
        <translation>%1 is empty: it needs a header row</translation>
    </message>
    <message>
        <source>%1 report was given a numbered name: the report folder already held a file of its name, which is kept</source>
        <translation>%1 report was given a numbered name: the report folder already held a file of its name, which is kept</translation>
    </message>
    <message>
        <source>%1 reports were given a numbered name: the report folder already held a file of its name, which is kept</source>
        <translation>%1 reports were given a numbered name: the report folder already held a file of its name, which is kept</translation>
    </message>
    <message>
        <source>%1 case is not elevator cases: their rows end in an error</source>
        <translation>%1 case is not elevator cases: their rows end in an error</translation>
    </message>
    <message>
        <source>%1 cases are not elevator cases: their rows end in an error</source>
        <translation>%1 cases are not elevator cases: their rows end in an error</translation>
    </message>
    <message>
        <source>%1 case is not simple cases: their rows end in an error</source>
        <translation>%1 case is not simple cases: their rows end in an error</translation>
    </message>
    <message>
        <source>%1 cases are not simple cases: their rows end in an error</source>
        <translation>%1 cases are not simple cases: their rows end in an error</translation>
    </message>
    <message>
        <source>, and the project saved keeps them as they were</source>
        <translation>, and the project saved keeps them as they were</translation>
    </message>
    <message>
        <source>the header has %1 columns; at most %2 are read</source>
        <translation>the header has %1 columns; at most %2 are read</translation>
    </message>
    <message>
        <source>the header names the input &apos;%1&apos; more than once</source>
        <translation>the header names the input &apos;%1&apos; more than once</translation>
    </message>
    <message>
        <source>the header names the column &apos;%1&apos; more than once</source>
        <translation>the header names the column &apos;%1&apos; more than once</translation>
    </message>
    <message>
        <source>the column &apos;%1&apos; is not an input of zun-size %2; did you mean &apos;%3&apos;? (A column to pass through needs a name further from the inputs.)</source>
        <translation>the column &apos;%1&apos; is not an input of zun-size %2; did you mean &apos;%3&apos;? (A column to pass through needs a name further from the inputs.)</translation>
    </message>
    <message>
        <source>the column &apos;%1&apos; has the name of a result column; rename it</source>
        <translation>the column &apos;%1&apos; has the name of a result column; rename it</translation>
    </message>
    <message>
        <source>the column name &apos;%1&apos; is not UTF-8; it is written as &apos;%2&apos;</source>
        <translation>the column name &apos;%1&apos; is not UTF-8; it is written as &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the batch file has no column &apos;%1&apos;, which every %2 row needs</source>
        <translation>the batch file has no column &apos;%1&apos;, which every %2 row needs</translation>
    </message>
    <message>
        <source>the batch file needs the columns &apos;time&apos; and &apos;period&apos;, or &apos;continuous&apos;</source>
        <translation>the batch file needs the columns &apos;time&apos; and &apos;period&apos;, or &apos;continuous&apos;</translation>
    </message>
    <message>
        <source>passing through the columns %1 (not inputs of zun-size %2)</source>
        <translation>passing through the columns %1 (not inputs of zun-size %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>the report folder %1 cannot be made: %2</source>
        <translation>the report folder %1 cannot be made: %2</translation>
    </message>
    <message>
        <source>the row has %1 cells where the header has %2</source>
        <translation>the row has %1 cells where the header has %2</translation>
    </message>
    <message>
        <source>The cell of column &apos;%1&apos; is not UTF-8: its invalid bytes are written as U+FFFD</source>
        <translation>The cell of column &apos;%1&apos; is not UTF-8: its invalid bytes are written as U+FFFD</translation>
    </message>
    <message>
        <source>The project holds at most %1 cases</source>
        <translation>The project holds at most %1 cases</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1 rows, %2 rows/s, %3 errors</source>
        <translation>%1 rows, %2 rows/s, %3 errors</translation>
    </message>
    <message>
        <source>give time and period, or continuous</source>
        <translation>give time and period, or continuous</translation>
    </message>
    <message>
        <source>suspension &apos;%1&apos; is not 1:1 or 2:1</source>
        <translation>suspension &apos;%1&apos; is not 1:1 or 2:1</translation>
    </message>
    <message>
        <source>--report writes the report of one case; %1 holds %2 (zun-size batch FILE --report-dir DIR writes one for each)</source>
        <translation>--report writes the report of one case; %1 holds %2 (zun-size batch FILE --report-dir DIR writes one for each)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not 220, 380 or 440</source>
        <translation>&apos;%1&apos; is not 220, 380 or 440</translation>
    </message>
    <message>
        <source>A subcommand is required</source>
        <translation>A subcommand is required</translation>
    </message>
    <message>
        <source>%1: At Most %2 required but received %3</source>
        <translation>%1: At Most %2 required but received %3</translation>
    </message>
    <message>
        <source>%1: At least %2 required but received %3</source>
        <translation>%1: At least %2 required but received %3</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1: %2 required %3 missing</translation>
    </message>
    <message>
        <source>%1: %2 not in {%3}</source>
        <translation>%1: %2 not in {%3}</translation>
    </message>
    <message>
        <source>%1 requires %2</source>
        <translation>%1 requires %2</translation>
    </message>
    <message>
        <source>%1 excludes %2</source>
        <translation>%1 excludes %2</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>The following arguments were not expected: %1</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>The following argument was not expected: %1</translation>
    </message>
    <message>
        <source>Could not convert: %1 = %2</source>
        <translation>Could not convert: %1 = %2</translation>
    </message>
    <message>
        <source>%1: too many inputs for a flag</source>
        <translation>%1: too many inputs for a flag</translation>
    </message>
    <message>
        <source>%1: Should be true/false or a number</source>
        <translation>%1: Should be true/false or a number</translation>
    </message>
    <message>
        <source>Expected exactly %1 arguments to %2, got %3</source>
        <translation>Expected exactly %1 arguments to %2, got %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1; did you mean &apos;%2&apos;?</source>
        <translation>%1; did you mean &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>unknown option &apos;%1&apos; for %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1; did you mean %2?</source>
        <translation>%1; did you mean %2?</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file %3: give each its own</source>
        <translation>%1 and %2 name the same file %3: give each its own</translation>
    </message>
    <message>
        <source>the path is empty</source>
        <translation>the path is empty</translation>
    </message>
    <message>
        <source>no %1 V motor reads &apos;%2&apos;; run &apos;zun-size inertia --list %1&apos; to see the valid texts</source>
        <translation>no %1 V motor reads &apos;%2&apos;; run &apos;zun-size inertia --list %1&apos; to see the valid texts</translation>
    </message>
    <message>
        <source>a step reads CURRENT:TIME</source>
        <translation>a step reads CURRENT:TIME</translation>
    </message>
    <message>
        <source>give --voltage and --motor, or --list</source>
        <translation>give --voltage and --motor, or --list</translation>
    </message>
    <message>
        <source>give --time and --period, or --continuous</source>
        <translation>give --time and --period, or --continuous</translation>
    </message>
    <message>
        <source>%1 needs %2 (all but the varied entry)</source>
        <translation>%1 needs %2 (all but the varied entry)</translation>
    </message>
    <message>
        <source>%1 needs %2 (all but the two entries of the map)</source>
        <translation>%1 needs %2 (all but the two entries of the map)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>it ends inside a quoted cell</source>
        <translation>it ends inside a quoted cell</translation>
    </message>
    <message>
        <source>a quote stands inside a cell that does not start with one</source>
        <translation>a quote stands inside a cell that does not start with one</translation>
    </message>
    <message>
        <source>%1 is not CSV: line %2: %3</source>
        <translation>%1 is not CSV: line %2: %3</translation>
    </message>
    <message>
        <source>%1 is not CSV: record %2 runs on for more than %3 MiB</source>
        <translation>%1 is not CSV: record %2 runs on for more than %3 MiB</translation>
    </message>
    <message>
        <source>the batch file it reads</source>
        <translation>the batch file it reads</translation>
    </message>
    <message>
        <source>the case file it reads</source>
        <translation>the case file it reads</translation>
    </message>
    <message>
        <source>the trace a case was sized from</source>
        <translation>the trace a case was sized from</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <source>; the texts as designed are used</source>
        <translation>; the texts as designed are used</translation>
    </message>
    <message>
        <source>%1 would write over %2, the file %3: give it a file of its own</source>
        <translation>%1 would write over %2, the file %3: give it a file of its own</translation>
    </message>
    <message>
        <source>the derating table it reads</source>
        <translation>the derating table it reads</translation>
    </message>
    <message>
        <source>the trace it reads</source>
        <translation>the trace it reads</translation>
    </message>
    <message>
        <source>is not TIME:RPM:TORQUE</source>
        <translation>is not TIME:RPM:TORQUE</translation>
    </message>
    <message>
        <source>--voltage is needed: the DC bus&apos;s voltage follows its class</source>
        <translation>--voltage is needed: the DC bus&apos;s voltage follows its class</translation>
    </message>
    <message>
        <source>Mechanical efficiency (default 0.9)</source>
        <translation>Mechanical efficiency (default 0.9)</translation>
    </message>
    <message>
        <source>Motor efficiency (default 0.8)</source>
        <translation>Motor efficiency (default 0.8)</translation>
    </message>
    <message>
        <source>VFD efficiency (default 0.9)</source>
        <translation>VFD efficiency (default 0.9)</translation>
    </message>
    <message>
        <source>Write one JSON object: the machine&apos;s cycle and the duty&apos;s result</source>
        <translation>Write one JSON object: the machine&apos;s cycle and the duty&apos;s result</translation>
    </message>
    <message>
        <source>A machine&apos;s braking cycle from its mechanics, condensed into a duty and sized</source>
        <translation>A machine&apos;s braking cycle from its mechanics, condensed into a duty and sized</translation>
    </message>
    <message>
        <source>A hoist or crane without counterweight: up, pause, down, pause</source>
        <translation>A hoist or crane without counterweight: up, pause, down, pause</translation>
    </message>
    <message>
        <source>Mass raised, with hook or carriage (kg)</source>
        <translation>Mass raised, with hook or carriage (kg)</translation>
    </message>
    <message>
        <source>Mass lowered, with hook or carriage (kg)</source>
        <translation>Mass lowered, with hook or carriage (kg)</translation>
    </message>
    <message>
        <source>Line speed (m/min)</source>
        <translation>Line speed (m/min)</translation>
    </message>
    <message>
        <source>Acceleration time (s)</source>
        <translation>Acceleration time (s)</translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation>Run time (s)</translation>
    </message>
    <message>
        <source>Deceleration time (s)</source>
        <translation>Deceleration time (s)</translation>
    </message>
    <message>
        <source>Pause after each travel (s)</source>
        <translation>Pause after each travel (s)</translation>
    </message>
    <message>
        <source>Inertia at the motor shaft (kg·m², default 0)</source>
        <translation>Inertia at the motor shaft (kg·m², default 0)</translation>
    </message>
    <message>
        <source>Motor speed at the line speed (rpm)</source>
        <translation>Motor speed at the line speed (rpm)</translation>
    </message>
    <message>
        <source>Drum diameter (m)</source>
        <translation>Drum diameter (m)</translation>
    </message>
    <message>
        <source>Gear reduction ratio</source>
        <translation>Gear reduction ratio</translation>
    </message>
    <message>
        <source>Reeving (falls of rope, default 1)</source>
        <translation>Reeving (falls of rope, default 1)</translation>
    </message>
    <message>
        <source>Stopping a rotating or travelling mass, once in every cycle</source>
        <translation>Stopping a rotating or travelling mass, once in every cycle</translation>
    </message>
    <message>
        <source>A rotating load&apos;s inertia at the motor shaft (kg·m²)</source>
        <translation>A rotating load&apos;s inertia at the motor shaft (kg·m²)</translation>
    </message>
    <message>
        <source>Its speed before the stop (rpm)</source>
        <translation>Its speed before the stop (rpm)</translation>
    </message>
    <message>
        <source>Its speed after the stop (rpm, default 0)</source>
        <translation>Its speed after the stop (rpm, default 0)</translation>
    </message>
    <message>
        <source>A travelling load&apos;s mass (kg)</source>
        <translation>A travelling load&apos;s mass (kg)</translation>
    </message>
    <message>
        <source>Its speed before the stop (m/min)</source>
        <translation>Its speed before the stop (m/min)</translation>
    </message>
    <message>
        <source>Its speed after the stop (m/min, default 0)</source>
        <translation>Its speed after the stop (m/min, default 0)</translation>
    </message>
    <message>
        <source>The motor speed at the travelling load&apos;s first speed (rpm)</source>
        <translation>The motor speed at the travelling load&apos;s first speed (rpm)</translation>
    </message>
    <message>
        <source>The motor&apos;s inertia (kg·m², default 0)</source>
        <translation>The motor&apos;s inertia (kg·m², default 0)</translation>
    </message>
    <message>
        <source>Braking time (s)</source>
        <translation>Braking time (s)</translation>
    </message>
    <message>
        <source>Torque that helps the stop (N·m, default 0)</source>
        <translation>Torque that helps the stop (N·m, default 0)</translation>
    </message>
    <message>
        <source>Force that helps the stop (N, default 0)</source>
        <translation>Force that helps the stop (N, default 0)</translation>
    </message>
    <message>
        <source>Cycle time: one stop in every cycle (s)</source>
        <translation>Cycle time: one stop in every cycle (s)</translation>
    </message>
    <message>
        <source>A downhill conveyor, braking continuously</source>
        <translation>A downhill conveyor, braking continuously</translation>
    </message>
    <message>
        <source>Mass flow (t/h)</source>
        <translation>Mass flow (t/h)</translation>
    </message>
    <message>
        <source>Height it descends (m)</source>
        <translation>Height it descends (m)</translation>
    </message>
    <message>
        <source>Friction power at the drum (kW, default 0)</source>
        <translation>Friction power at the drum (kW, default 0)</translation>
    </message>
    <message>
        <source>A test bench or active load: steps of time, speed and torque</source>
        <translation>A test bench or active load: steps of time, speed and torque</translation>
    </message>
    <message>
        <source>A step TIME:RPM:TORQUE (s, rpm, N·m the load drives the motor with; negative where the motor drives), up to 20, in order</source>
        <translation>A step TIME:RPM:TORQUE (s, rpm, N·m the load drives the motor with; negative where the motor drives), up to 20, in order</translation>
    </message>
    <message>
        <source>no report is written: %1</source>
        <translation>no report is written: %1</translation>
    </message>
    <message>
        <source>Also save the machine and its duty as a case file (.zun)</source>
        <translation>Also save the machine and its duty as a case file (.zun)</translation>
    </message>
    <message>
        <source>Also draw the cycle&apos;s current and braking power, with the duty handed over, as SVG to this file (- for the output)</source>
        <translation>Also draw the cycle&apos;s current and braking power, with the duty handed over, as SVG to this file (- for the output)</translation>
    </message>
    <message>
        <source>the bus file it reads</source>
        <translation>the bus file it reads</translation>
    </message>
    <message>
        <source>Several drives on one DC bus (.zunbus), sized from each drive&apos;s own cycle</source>
        <translation>Several drives on one DC bus (.zunbus), sized from each drive&apos;s own cycle</translation>
    </message>
    <message>
        <source>The bus file</source>
        <translation>The bus file</translation>
    </message>
    <message>
        <source>Also save the bus, whole, to this file</source>
        <translation>Also save the bus, whole, to this file</translation>
    </message>
    <message>
        <source>Write one JSON object: both sums, their worst windows and duties</source>
        <translation>Write one JSON object: both sums, their worst windows and duties</translation>
    </message>
    <message>
        <source>Also draw both sums over the horizon, the shared bus&apos;s worst window shaded, as SVG to this file (- for the output)</source>
        <translation>Also draw both sums over the horizon, the shared bus&apos;s worst window shaded, as SVG to this file (- for the output)</translation>
    </message>
    <message>
        <source>a drive&apos;s case file it reads</source>
        <translation>a drive&apos;s case file it reads</translation>
    </message>
    <message>
        <source>Also write the bus report, a PDF, to this file: the shared bus&apos;s current selection, then every drive, both sums and the chart</source>
        <translation>Also write the bus report, a PDF, to this file: the shared bus&apos;s current selection, then every drive, both sums and the chart</translation>
    </message>
    <message>
        <source>bus %1: %2</source>
        <translation>bus %1: %2</translation>
    </message>
</context>
<context>
    <name>zun::ui::BusWindow</name>
    <message>
        <source>Choose a drive in the table first</source>
        <translation>Choose a drive in the table first</translation>
    </message>
    <message>
        <source>DC bus</source>
        <translation>DC bus</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>bus</translation>
    </message>
    <message>
        <source>ZUN buses (*.zunbus);;All files (*)</source>
        <translation>ZUN buses (*.zunbus);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Voltage class</source>
        <translation>&amp;Voltage class</translation>
    </message>
    <message>
        <source>&amp;Temperature (℃)</source>
        <translation>&amp;Temperature (℃)</translation>
    </message>
    <message>
        <source>&amp;Window T (s)</source>
        <translation>&amp;Window T (s)</translation>
    </message>
    <message>
        <source>&amp;Horizon (s)</source>
        <translation>&amp;Horizon (s)</translation>
    </message>
    <message>
        <source>longest cycle</source>
        <translation>longest cycle</translation>
    </message>
    <message>
        <source>common period</source>
        <translation>common period</translation>
    </message>
    <message>
        <source>&amp;Add main window&apos;s entries</source>
        <translation>&amp;Add main window&apos;s entries</translation>
    </message>
    <message>
        <source>Re&amp;place with main window&apos;s entries</source>
        <translation>Re&amp;place with main window&apos;s entries</translation>
    </message>
    <message>
        <source>&amp;Open in main window</source>
        <translation>&amp;Open in main window</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Remo&amp;ve</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Use</translation>
    </message>
    <message>
        <source>Open bus…</source>
        <translation>Open bus…</translation>
    </message>
    <message>
        <source>Save bus…</source>
        <translation>Save bus…</translation>
    </message>
    <message>
        <source>Bus report…</source>
        <translation>Bus report…</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>The bus</source>
        <translation>The bus</translation>
    </message>
    <message>
        <source>A bus holds at most %1 drives</source>
        <translation>A bus holds at most %1 drives</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Drive %1</translation>
    </message>
    <message>
        <source>The shared bus never brakes; the braking sum hands over %1 A for %2 s in every %3 s</source>
        <translation>The shared bus never brakes; the braking sum hands over %1 A for %2 s in every %3 s</translation>
    </message>
    <message>
        <source>The shared bus hands over %1 A for %2 s in every %3 s</source>
        <translation>The shared bus hands over %1 A for %2 s in every %3 s</translation>
    </message>
    <message>
        <source>Open bus</source>
        <translation>Open bus</translation>
    </message>
    <message>
        <source>Save bus</source>
        <translation>Save bus</translation>
    </message>
    <message>
        <source>Calculate first</source>
        <translation>Calculate first</translation>
    </message>
    <message>
        <source>Save bus report</source>
        <translation>Save bus report</translation>
    </message>
    <message>
        <source>Add the drives on the bus (each the main window&apos;s entries), give their offsets and counts, and calculate: both sums, their worst windows and the model appear here.</source>
        <translation>Add the drives on the bus (each the main window&apos;s entries), give their offsets and counts, and calculate: both sums, their worst windows and the model appear here.</translation>
    </message>
    <message>
        <source>Calculating the bus…</source>
        <translation>Calculating the bus…</translation>
    </message>
</context>
<context>
    <name>zun::ui::CaseDocument</name>
    <message>
        <source>Both tabs hold entries. Which one is the case to save?</source>
        <translation>Both tabs hold entries. Which one is the case to save?</translation>
    </message>
    <message>
        <source>Current Selection</source>
        <translation>Current selection</translation>
    </message>
    <message>
        <source>Elevator Application</source>
        <translation>Elevator application</translation>
    </message>
    <message>
        <source>Open case</source>
        <translation>Open case</translation>
    </message>
    <message>
        <source>%1 is not a case file: it looks like a measured trace. Read it in the trace window?</source>
        <translation>%1 is not a case file: it looks like a measured trace. Read it in the trace window?</translation>
    </message>
    <message>
        <source>Read as a trace</source>
        <translation>Read as a trace</translation>
    </message>
    <message>
        <source>Save case</source>
        <translation>Save case</translation>
    </message>
</context>
<context>
    <name>zun::ui::EnergyWindow</name>
    <message>
        <source>Energy and payback</source>
        <translation>Energy and payback</translation>
    </message>
    <message>
        <source>Usage and money</source>
        <translation>Usage and money</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%1: %2 trips a day</source>
        <translation>%1: %2 trips a day</translation>
    </message>
    <message>
        <source>Usage category (ISO 25745-2)</source>
        <translation>Usage category (ISO 25745-2)</translation>
    </message>
    <message>
        <source>Returned by the feedback unit</source>
        <translation>Returned by the feedback unit</translation>
    </message>
    <message>
        <source>Burnt by a braking resistor instead</source>
        <translation>Burnt by a braking resistor instead</translation>
    </message>
    <message>
        <source>Energy returned per year by usage category (kWh)</source>
        <translation>Energy returned per year by usage category (kWh)</translation>
    </message>
    <message>
        <source>categories 1 to 6</source>
        <translation>categories 1 to 6</translation>
    </message>
    <message>
        <source>the chosen category</source>
        <translation>the chosen category</translation>
    </message>
    <message>
        <source>No calculation on the tab shown has run to its end: calculate first, and the figures appear here.</source>
        <translation>No calculation on the tab shown has run to its end: calculate first, and the figures appear here.</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>no model</translation>
    </message>
    <message>
        <source>From the last elevator calculation (%1).</source>
        <translation>From the last elevator calculation (%1).</translation>
    </message>
    <message>
        <source>From the last current selection (%1).</source>
        <translation>From the last current selection (%1).</translation>
    </message>
    <message>
        <source>never</source>
        <translation>never</translation>
    </message>
</context>
<context>
    <name>zun::ui::MachineWindow</name>
    <message>
        <source>Give the machine&apos;s entries and calculate: its cycle, segment by segment, and the duty it hands over appear here.</source>
        <translation>Give the machine&apos;s entries and calculate: its cycle, segment by segment, and the duty it hands over appear here.</translation>
    </message>
    <message>
        <source>Handed over: %1 A, continuous</source>
        <translation>Handed over: %1 A, continuous</translation>
    </message>
    <message>
        <source>Handed over: %1 A for %2 s in every %3 s</source>
        <translation>Handed over: %1 A for %2 s in every %3 s</translation>
    </message>
    <message>
        <source>Machine duty</source>
        <translation>Machine duty</translation>
    </message>
    <message>
        <source>&amp;Voltage class</source>
        <translation>&amp;Voltage class</translation>
    </message>
    <message>
        <source>default %1</source>
        <translation>default %1</translation>
    </message>
    <message>
        <source>or from the drum, ratio and reeving</source>
        <translation>or from the drum, ratio and reeving</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Speed (rpm)</source>
        <translation>Speed (rpm)</translation>
    </message>
    <message>
        <source>Torque (N·m)</source>
        <translation>Torque (N·m)</translation>
    </message>
    <message>
        <source>The torque the load drives the motor with: negative where the motor drives</source>
        <translation>The torque the load drives the motor with: negative where the motor drives</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>The current, the working time t and the period T go to the main window with the voltage class, as the steps&apos; figures do.</source>
        <translation>The current, the working time t and the period T go to the main window with the voltage class, as the steps&apos; figures do.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Use</translation>
    </message>
</context>
<context>
    <name>zun::ui::ProjectWindow</name>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>project</source>
        <translation>project</translation>
    </message>
    <message>
        <source>ZUN projects (*.zunproj);;JSON Lines of cases (*.jsonl);;All files (*)</source>
        <translation>ZUN projects (*.zunproj);;JSON Lines of cases (*.jsonl);;All files (*)</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Share of limit</source>
        <translation>Share of limit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Energy a year</source>
        <translation>Energy a year</translation>
    </message>
    <message>
        <source>Add current entries</source>
        <translation>Add current entries</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Open in main window</source>
        <translation>Open in main window</translation>
    </message>
    <message>
        <source>Size all again</source>
        <translation>Size all again</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Open project…</translation>
    </message>
    <message>
        <source>Save project…</source>
        <translation>Save project…</translation>
    </message>
    <message>
        <source>Project report…</source>
        <translation>Project report…</translation>
    </message>
    <message>
        <source>Choose a case in the table first</source>
        <translation>Choose a case in the table first</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>The project has no cases yet: add the main window&apos;s entries first</source>
        <translation>The project has no cases yet: add the main window&apos;s entries first</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>Save project report</translation>
    </message>
    <message>
        <source>elevator</source>
        <translation>elevator</translation>
    </message>
    <message>
        <source>current selection</source>
        <translation>current selection</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>zun::ui::TForm1</name>
    <message>
        <source>The working-condition steps changed since they were handed over: press ✓ in the working-condition window to hand them over</source>
        <translation>The load steps changed since they were handed over: press ✓ in the working-conditions window to hand them over</translation>
    </message>
    <message>
        <source>Current(A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Recent cases</source>
        <translation>Recent cases</translation>
    </message>
    <message>
        <source>case</source>
        <translation>case</translation>
    </message>
    <message>
        <source>ZUN cases (*.zun);;All files (*)</source>
        <translation>ZUN cases (*.zun);;All files (*)</translation>
    </message>
    <message>
        <source>Manual (English)</source>
        <translation>Manual (English)</translation>
    </message>
    <message>
        <source>Quick start in Chinese (快速入門)</source>
        <translation>Quick start in Chinese (快速入門)</translation>
    </message>
</context>
<context>
    <name>zun::ui::TForm2</name>
    <message>
        <source>馬達慣量</source>
        <translation>Motor inertia</translation>
    </message>
    <message>
        <source>Moter voltage</source>
        <translation>Motor voltage</translation>
    </message>
    <message>
        <source>馬達馬力與轉速</source>
        <translation>Motor power and speed</translation>
    </message>
    <message>
        <source>Power &amp; Speed</source>
        <translation>Power and speed</translation>
    </message>
    <message>
        <source>kg-m^2</source>
        <translation>kg·m²</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>zun::ui::TForm4</name>
    <message>
        <source>負載型式%1</source>
        <translation>Load step %1</translation>
    </message>
    <message>
        <source>工況設定</source>
        <translation>Working conditions</translation>
    </message>
    <message>
        <source>Measured trace…</source>
        <translation>Measured trace…</translation>
    </message>
    <message>
        <source>工況圖</source>
        <translation>Load profile</translation>
    </message>
    <message>
        <source>時間(sec)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>電流(A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>Machine duty…</source>
        <translation>Machine duty…</translation>
    </message>
</context>
<context>
    <name>zun::ui::TraceCheck</name>
    <message>
        <source>Checking the trace %1 this case was sized from…</source>
        <translation>Checking the trace %1 this case was sized from…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zun::ui::TraceWindow</name>
    <message>
        <source>Choose a measured trace</source>
        <translation>Choose a measured trace</translation>
    </message>
    <message>
        <source>Traces (*.csv *.txt *.tsv *.dat);;All files (*)</source>
        <translation>Traces (*.csv *.txt *.tsv *.dat);;All files (*)</translation>
    </message>
    <message>
        <source>Choose the trace&apos;s file first</source>
        <translation>Choose the trace&apos;s file first</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>The reading was cancelled; the figures shown are the last read.</source>
        <translation>The reading was cancelled; the figures shown are the last read.</translation>
    </message>
    <message>
        <source>The trace could not be used; the figures shown are the last read.</source>
        <translation>The trace could not be used; the figures shown are the last read.</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>Read %1.</translation>
    </message>
    <message>
        <source>Measured trace</source>
        <translation>Measured trace</translation>
    </message>
    <message>
        <source>no file chosen</source>
        <translation>no file chosen</translation>
    </message>
    <message>
        <source>&amp;Choose file…</source>
        <translation>&amp;Choose file…</translation>
    </message>
    <message>
        <source>as its header says (else s)</source>
        <translation>as its header says (else s)</translation>
    </message>
    <message>
        <source>current (A)</source>
        <translation>current (A)</translation>
    </message>
    <message>
        <source>power (W; kW by its header)</source>
        <translation>power (W; kW by its header)</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>V, for a power</source>
        <translation>V, for a power</translation>
    </message>
    <message>
        <source>the whole trace</source>
        <translation>the whole trace</translation>
    </message>
    <message>
        <source>The column&apos;s header name, or its number from 1</source>
        <translation>The column&apos;s header name, or its number from 1</translation>
    </message>
    <message>
        <source>&amp;Time column</source>
        <translation>&amp;Time column</translation>
    </message>
    <message>
        <source>Time &amp;unit</source>
        <translation>Time &amp;unit</translation>
    </message>
    <message>
        <source>&amp;Braking from</source>
        <translation>&amp;Braking from</translation>
    </message>
    <message>
        <source>&amp;Its column</source>
        <translation>&amp;Its column</translation>
    </message>
    <message>
        <source>Bus &amp;voltage (V)</source>
        <translation>Bus &amp;voltage (V)</translation>
    </message>
    <message>
        <source>Braking &amp;sign</source>
        <translation>Braking &amp;sign</translation>
    </message>
    <message>
        <source>Lines to s&amp;kip</source>
        <translation>Lines to s&amp;kip</translation>
    </message>
    <message>
        <source>&amp;Period T (s)</source>
        <translation>&amp;Period T (s)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The working time t, the period T and the peak current P go to the main window, as the steps&apos; figures do.</source>
        <translation>The working time t, the period T and the peak current P go to the main window, as the steps&apos; figures do.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Use</translation>
    </message>
    <message>
        <source>Read a trace first</source>
        <translation>Read a trace first</translation>
    </message>
</context>
<context>
    <name>zun::ui::WhatIfWindow</name>
    <message>
        <source>What if</source>
        <translation>What if</translation>
    </message>
    <message>
        <source>&amp;Vary</source>
        <translation>&amp;Vary</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;From</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;To</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Selection (A)</source>
        <translation>Selection (A)</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>kWh a year</source>
        <translation>kWh a year</translation>
    </message>
    <message>
        <source>What if one entry varies</source>
        <translation>What if one entry varies</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Upward</source>
        <translation>Upward</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>S&amp;how</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Coverage map</source>
        <translation>Coverage map</translation>
    </message>
    <message>
        <source>Every value below is this case with the varied entries replaced.</source>
        <translation>Every value below is this case with the varied entries replaced.</translation>
    </message>
</context>
</TS>
