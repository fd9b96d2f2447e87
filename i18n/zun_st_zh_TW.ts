<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CycleCharts</name>
    <message>
        <source>VFD Current</source>
        <translation>變頻器電流</translation>
    </message>
    <message>
        <source>ZUN Current</source>
        <translation>ZUN 電流</translation>
    </message>
    <message>
        <source>馬達轉速</source>
        <translation>馬達轉速</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>時間(sec)</translation>
    </message>
    <message>
        <source>Moter speed</source>
        <translation>馬達轉速</translation>
    </message>
    <message>
        <source>Moter speed(RPM)</source>
        <translation>馬達轉速(RPM)</translation>
    </message>
    <message>
        <source>VFD &amp; ZUN Current</source>
        <translation>變頻器與 ZUN 電流</translation>
    </message>
    <message>
        <source>Current(A)</source>
        <translation>電流(A)</translation>
    </message>
</context>
<context>
    <name>Energy</name>
    <message>
        <source>Energy and payback…</source>
        <translation>節能與回收期…</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>WC = (WC x Max. load) + EW</source>
        <translation>配重 = (配重係數 × 最大載重) + 車廂重量</translation>
    </message>
    <message>
        <source>效率說明</source>
        <translation>效率說明</translation>
    </message>
    <message>
        <source>Reduction ratio defined: motor 2 revolutions elevator pulley one turn</source>
        <translation>減速比：曳引輪轉一圈時馬達的轉數（馬達轉兩圈即為 2）</translation>
    </message>
    <message>
        <source>When the motor speed to the highest, Max. operation of the inverter output voltage</source>
        <translation>馬達在最高轉速時，變頻器的最高輸出電壓</translation>
    </message>
    <message>
        <source>When Motor mode，Max speed ，Power Factor of VFD.</source>
        <translation>電動模式、最高轉速時變頻器的功率因數。</translation>
    </message>
    <message>
        <source>When Generator mode，Max speed ，Power Factor of VFD.</source>
        <translation>發電模式、最高轉速時變頻器的功率因數。</translation>
    </message>
    <message>
        <source>Elevator: the energy per round trip at a car load runs the load model with the car at that load and the counterweight as built, and sums the DC-bus power of every segment that feeds back over its time (ramps at half). A year is that energy at the average car load × trips per day ÷ 2 × days; ISO 25745-2 usage categories give trips and car load. Simple duty: P = 1.732 × V × I for t of every T, over the operating hours. Energy at the mains is that at the DC bus × the unit&apos;s efficiency. The braking resistor is taken at the design load: R_max = U_on² ÷ peak power; it burns the DC-bus energy as heat. Standby and the drive&apos;s own losses are not counted.</source>
        <translation>電梯：某車廂載重下每趟往返的能量，以該載重與原設計的配重執行負載模型，加總每個回饋區段的直流匯流排功率乘以其時間（加減速段取一半）。一年的能量為平均車廂載重下的該能量 × 每日趟數 ÷ 2 × 天數；趟數與車廂載重取自 ISO 25745-2 的使用類別。一般工況：P = 1.732 × V × I，每個週期 T 中持續 t，乘以運轉時數。電網側的能量為直流匯流排側的能量 × 回饋單元效率。煞車電阻以設計負載計：R_max = U_on² ÷ 峰值功率；它把直流匯流排的能量化為熱。待機與驅動器本身的損耗不計。</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--lang: &apos;%1&apos; is not a language of the program (en, zh-TW or design)</source>
        <translation>--lang：「%1」不是本程式的語言（en、zh-TW 或 design）</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>原設計</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Project…</source>
        <translation>專案…</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Save sizing report…</source>
        <translation>儲存選型報告…</translation>
    </message>
    <message>
        <source>Save sizing report</source>
        <translation>儲存選型報告</translation>
    </message>
    <message>
        <source>The entries changed since the last calculation: calculate first, so that the sizing report shows the entries on the screen</source>
        <translation>上次計算後輸入已變更：請先計算，選型報告才會呈現畫面上的輸入</translation>
    </message>
    <message>
        <source>Calculate first: the sizing report is made of the last calculation on this tab that ran to its end</source>
        <translation>請先計算：選型報告取自此分頁上一次完成的計算</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>+%1 more: point here to read them</source>
        <translation>另有 %1 則：指向此處閱讀</translation>
    </message>
    <message>
        <source>↕ Headroom %1</source>
        <translation>↕ 餘裕 %1</translation>
    </message>
    <message>
        <source>%1 (each alone; beyond: %2)</source>
        <translation>%1（各自單獨計；超出：%2）</translation>
    </message>
    <message>
        <source>from the calculation before: </source>
        <translation>前一次計算的結果：</translation>
    </message>
    <message>
        <source>%1 kg load, %2 kg car, %3 m/min, %4 kg·m², T1–T4 %5/%6/%7/%8 s</source>
        <translation>載重 %1 kg、車廂 %2 kg、%3 m/min、%4 kg·m²、T1–T4 %5/%6/%7/%8 s</translation>
    </message>
    <message>
        <source>no voltage class</source>
        <translation>未選電壓等級</translation>
    </message>
    <message>
        <source>, %1 A, %2 ℃</source>
        <translation>、%1 A、%2 ℃</translation>
    </message>
    <message>
        <source>, continuous</source>
        <translation>、連續</translation>
    </message>
    <message>
        <source>, t %1 s, T %2 s</source>
        <translation>、t %1 s、T %2 s</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Temperature range is -10~60℃</source>
        <translation>溫度範圍為 -10~60℃</translation>
    </message>
    <message>
        <source>電流過大，無符合機種</source>
        <translation>電流過大，無符合機種</translation>
    </message>
    <message>
        <source>Over current, no result</source>
        <translation>電流過大，無符合機種</translation>
    </message>
    <message>
        <source>VFD DCBUS current(Adc)</source>
        <translation>變頻器直流匯流排電流(Adc)</translation>
    </message>
    <message>
        <source>ZUN output current(Aac)</source>
        <translation>ZUN 輸出電流(Aac)</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Step %1: time %2 s: no step lasts a negative time; check the entry</source>
        <translation>負載型式%1：時間 %2 s：時間不可為負，請檢查輸入</translation>
    </message>
</context>
<context>
    <name>WhatIf</name>
    <message>
        <source>What if…</source>
        <translation>假設分析…</translation>
    </message>
    <message>
        <source>Coverage…</source>
        <translation>涵蓋範圍圖…</translation>
    </message>
</context>
<context>
    <name>zun-size</name>
    <message>
        <source>%1: &apos;%2&apos; is not a language of zun-size (en, zh-TW or design)</source>
        <translation>%1：「%2」不是 zun-size 的語言（en、zh-TW 或 design）</translation>
    </message>
    <message>
        <source>zun-size: sizes a ZUN regenerative feedback unit from the command line, with the calculations of the ZUN_ST program</source>
        <translation>zun-size：以 ZUN_ST 程式的計算，從命令列選定 ZUN 能量回饋單元</translation>
    </message>
    <message>
        <source>The language of the texts: en, zh-TW, or design (the default: the texts as designed); else the environment&apos;s ZUN_LANG</source>
        <translation>文字的語言：en、zh-TW 或 design（預設：原設計的文字）；未給時依環境變數 ZUN_LANG</translation>
    </message>
</context>
<context>
    <name>zun::ui::TForm1</name>
    <message>
        <source>The working-condition steps changed since they were handed over: press ✓ in the working-condition window to hand them over</source>
        <translation>工況步驟在移交後已變更：請在工況設定視窗按 ✓ 重新移交</translation>
    </message>
    <message>
        <source>Both tabs hold entries. Which one is the case to save?</source>
        <translation>兩個分頁都有輸入。要儲存哪一個案例？</translation>
    </message>
    <message>
        <source>Current Selection</source>
        <translation>電流選型</translation>
    </message>
    <message>
        <source>Elevator Application</source>
        <translation>電梯應用</translation>
    </message>
    <message>
        <source>Open case</source>
        <translation>開啟案例</translation>
    </message>
    <message>
        <source>Save case</source>
        <translation>儲存案例</translation>
    </message>
    <message>
        <source>Current(A)</source>
        <translation>電流(A)</translation>
    </message>
    <message>
        <source>Voltage(V)</source>
        <translation>電壓(V)</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>條件</translation>
    </message>
    <message>
        <source>Simple setting</source>
        <translation>簡易設定</translation>
    </message>
    <message>
        <source>Multiform setting</source>
        <translation>多段設定</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Duty (%ED)</source>
        <translation>使用率(%ED)</translation>
    </message>
    <message>
        <source>ZUN.</source>
        <translation>ZUN 機種</translation>
    </message>
    <message>
        <source>Simple application</source>
        <translation>一般應用</translation>
    </message>
    <message>
        <source>Temperature(℃)</source>
        <translation>溫度(℃)</translation>
    </message>
    <message>
        <source>Working time-t(sec)</source>
        <translation>工作時間 t(sec)</translation>
    </message>
    <message>
        <source>Period-T(sec)</source>
        <translation>週期 T(sec)</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Elevator setting</source>
        <translation>電梯設定</translation>
    </message>
    <message>
        <source>suspension ratio</source>
        <translation>懸掛比</translation>
    </message>
    <message>
        <source>Max. load(kg)</source>
        <translation>最大載重(kg)</translation>
    </message>
    <message>
        <source>Elevator weight(kg)</source>
        <translation>車廂重量(kg)</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>配重係數</translation>
    </message>
    <message>
        <source>Speed(m/min)</source>
        <translation>速度(m/min)</translation>
    </message>
    <message>
        <source>Cable diameter(m)</source>
        <translation>曳引輪直徑(m)</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>機械效率</translation>
    </message>
    <message>
        <source>Motor setting</source>
        <translation>馬達設定</translation>
    </message>
    <message>
        <source>Inertia(kg-m^2)</source>
        <translation>慣量(kg·m²)</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>減速比</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>馬達效率</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Zun Voltage(V)</source>
        <translation>ZUN 電壓(V)</translation>
    </message>
    <message>
        <source>VFD Voltage(V)</source>
        <translation>變頻器電壓(V)</translation>
    </message>
    <message>
        <source>Power factor(Moter)</source>
        <translation>功率因數(電動)</translation>
    </message>
    <message>
        <source>Power factor(Generator)</source>
        <translation>功率因數(發電)</translation>
    </message>
    <message>
        <source>Source coltage(V)</source>
        <translation>電源電壓(V)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>變頻器效率</translation>
    </message>
    <message>
        <source>T1(sec)</source>
        <translation>T1(sec)</translation>
    </message>
    <message>
        <source>T2(sec)</source>
        <translation>T2(sec)</translation>
    </message>
    <message>
        <source>T3(sec)</source>
        <translation>T3(sec)</translation>
    </message>
    <message>
        <source>T4(sec)</source>
        <translation>T4(sec)</translation>
    </message>
    <message>
        <source>Motor demand torque(kg-m)</source>
        <translation>馬達需求轉矩(kg-m)</translation>
    </message>
    <message>
        <source>Max. motor torque(kg-m)</source>
        <translation>馬達最大轉矩(kg-m)</translation>
    </message>
    <message>
        <source>Motor demand speed(RPM)</source>
        <translation>馬達需求轉速(RPM)</translation>
    </message>
    <message>
        <source>Case name</source>
        <translation>案例名稱</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>the file&apos;s name when left empty</source>
        <translation>留空時取檔名</translation>
    </message>
    <message>
        <source>for the report&apos;s heading</source>
        <translation>用於報告標題</translation>
    </message>
    <message>
        <source>Update in project</source>
        <translation>更新至專案</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>New case</source>
        <translation>新案例</translation>
    </message>
    <message>
        <source>Open case…</source>
        <translation>開啟案例…</translation>
    </message>
    <message>
        <source>Save case as…</source>
        <translation>另存案例…</translation>
    </message>
    <message>
        <source>Recent cases</source>
        <translation>最近的案例</translation>
    </message>
</context>
<context>
    <name>zun::ui::TForm4</name>
    <message>
        <source>負載型式%1</source>
        <translation>負載型式%1</translation>
    </message>
    <message>
        <source>工況設定</source>
        <translation>工況設定</translation>
    </message>
    <message>
        <source>Measured trace…</source>
        <translation>實測波形…</translation>
    </message>
    <message>
        <source>工況圖</source>
        <translation>工況圖</translation>
    </message>
    <message>
        <source>時間(sec)</source>
        <translation>時間(sec)</translation>
    </message>
    <message>
        <source>電流(A)</source>
        <translation>電流(A)</translation>
    </message>
</context>
</TS>
