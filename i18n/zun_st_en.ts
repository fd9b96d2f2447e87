<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>Energy</name>
    <message>
        <source>Energy and payback…</source>
        <translation>Energy and payback…</translation>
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
        <source>As designed</source>
        <translation>As designed</translation>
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
    <name>Steps</name>
    <message>
        <source>Step %1: time %2 s: no step lasts a negative time; check the entry</source>
        <translation>Step %1: time %2 s: no step lasts a negative time; check the entry</translation>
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
</context>
<context>
    <name>zun::ui::TForm1</name>
    <message>
        <source>The working-condition steps changed since they were handed over: press ✓ in the working-condition window to hand them over</source>
        <translation>The load steps changed since they were handed over: press ✓ in the working-conditions window to hand them over</translation>
    </message>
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
        <source>Save case</source>
        <translation>Save case</translation>
    </message>
    <message>
        <source>Current(A)</source>
        <translation>Current (A)</translation>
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
        <source>Setting</source>
        <translation>Setting</translation>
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
        <translation>Cable diameter (m)</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>Mechanical efficiency</translation>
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
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>the file&apos;s name when left empty</source>
        <translation>the file&apos;s name when left empty</translation>
    </message>
    <message>
        <source>for the report&apos;s heading</source>
        <translation>for the report&apos;s heading</translation>
    </message>
    <message>
        <source>Update in project</source>
        <translation>Update in project</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <source>Save case as…</source>
        <translation>Save case as…</translation>
    </message>
    <message>
        <source>Recent cases</source>
        <translation>Recent cases</translation>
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
</context>
</TS>
