<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Bus</name>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1：&apos;%2&apos; 不是數字</translation>
    </message>
    <message>
        <source>a segment of its cycle lasts a negative time</source>
        <translation>其循環中有區段的時間為負</translation>
    </message>
    <message>
        <source>the elevator&apos;s travel segments cannot be calculated</source>
        <translation>無法計算電梯的運行區段</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>步驟 %1</translation>
    </message>
    <message>
        <source>its current</source>
        <translation>其電流</translation>
    </message>
    <message>
        <source>its working time</source>
        <translation>其工作時間</translation>
    </message>
    <message>
        <source>its period</source>
        <translation>其週期</translation>
    </message>
    <message>
        <source>its working time is not within its period</source>
        <translation>其工作時間不在週期之內</translation>
    </message>
    <message>
        <source>its cycle lasts no time</source>
        <translation>其循環時間為零</translation>
    </message>
    <message>
        <source>%1 is not a valid bus: %2</source>
        <translation>%1 不是有效的匯流排檔：%2</translation>
    </message>
    <message>
        <source>%1 is not a ZUN bus: its &quot;format&quot; is not &quot;%2&quot;</source>
        <translation>%1 不是 ZUN 匯流排檔：其 &quot;format&quot; 不是 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; is not 1</source>
        <translation>&quot;version&quot; 不是 1</translation>
    </message>
    <message>
        <source>&quot;name&quot; is not a text</source>
        <translation>&quot;name&quot; 不是文字</translation>
    </message>
    <message>
        <source>&quot;entries&quot; is not an object</source>
        <translation>&quot;entries&quot; 不是物件</translation>
    </message>
    <message>
        <source>entry &quot;%1&quot; is not a text</source>
        <translation>輸入項目 &quot;%1&quot; 不是文字</translation>
    </message>
    <message>
        <source>&quot;drives&quot; is not a list of drives</source>
        <translation>&quot;drives&quot; 不是驅動器清單</translation>
    </message>
    <message>
        <source>it has %1 drives; a bus holds at most %2</source>
        <translation>有 %1 台驅動器；一條匯流排至多 %2 台</translation>
    </message>
    <message>
        <source>drive %1</source>
        <translation>驅動器 %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 不是物件</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a text</source>
        <translation>%1：&quot;%2&quot; 不是文字</translation>
    </message>
    <message>
        <source>%1: &quot;motors_into_bus&quot; is not true or false</source>
        <translation>%1：&quot;motors_into_bus&quot; 不是 true 或 false</translation>
    </message>
    <message>
        <source>%1 needs a &quot;case&quot; or a &quot;file&quot;, one of them</source>
        <translation>%1 需要 &quot;case&quot; 或 &quot;file&quot; 其中之一</translation>
    </message>
    <message>
        <source>%1: &quot;file&quot; is not a text</source>
        <translation>%1：&quot;file&quot; 不是文字</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB: it is not a bus file</source>
        <translation>%1 大於 %2 MiB：不是匯流排檔</translation>
    </message>
    <message>
        <source>Choose the bus&apos;s voltage class: 220, 380 or 440</source>
        <translation>請選擇匯流排的電壓等級：220、380 或 440</translation>
    </message>
    <message>
        <source>drive %1 (%2)</source>
        <translation>驅動器 %1（%2）</translation>
    </message>
    <message>
        <source>its offset</source>
        <translation>其起始偏移</translation>
    </message>
    <message>
        <source>its offset is below zero</source>
        <translation>其起始偏移小於零</translation>
    </message>
    <message>
        <source>its count</source>
        <translation>其台數</translation>
    </message>
    <message>
        <source>its count is not a whole number from 1 to 1000</source>
        <translation>其台數不是 1 到 1000 的整數</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The horizon</source>
        <translation>分析時長</translation>
    </message>
    <message>
        <source>The horizon lies above 0 and at most 86400 s (24 h)</source>
        <translation>分析時長須大於 0 且至多 86400 s（24 h）</translation>
    </message>
    <message>
        <source>The drives&apos; cycles repeat together only after more than 24 h: the worst window is sought over the first 24 h</source>
        <translation>各驅動器的循環要超過 24 h 才會一起重複：只在前 24 h 內尋找最嚴苛區間</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>區間長度</translation>
    </message>
    <message>
        <source>The window must be above zero</source>
        <translation>區間長度須大於零</translation>
    </message>
    <message>
        <source>The window of %1 s is longer than the horizon of %2 s</source>
        <translation>%1 s 的區間長於 %2 s 的分析時長</translation>
    </message>
    <message>
        <source>The drives&apos; cycles over the horizon of %1 s make %2 segments, more than the %3 a bus is sized from: give a shorter horizon</source>
        <translation>各驅動器在 %1 s 分析時長內的循環共有 %2 個區段，超過匯流排選型可處理的 %3 個：請給較短的分析時長</translation>
    </message>
    <message>
        <source>No drive of this bus brakes: no feedback unit is needed</source>
        <translation>此匯流排沒有驅動器制動：不需要回饋單元</translation>
    </message>
    <message>
        <source>elevator</source>
        <translation>電梯</translation>
    </message>
    <message>
        <source>measured trace</source>
        <translation>量測記錄</translation>
    </message>
    <message>
        <source>working-condition steps</source>
        <translation>工況步驟</translation>
    </message>
    <message>
        <source>current for t in every T</source>
        <translation>每 T 中電流持續 t</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>步驟 %1</translation>
    </message>
    <message>
        <source>%1 A for %2 s</source>
        <translation>%1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驅動器</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>工況</translation>
    </message>
    <message>
        <source>Offset (s)</source>
        <translation>起始偏移 (s)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>台數</translation>
    </message>
    <message>
        <source>Motors into the bus</source>
        <translation>電動時共用</translation>
    </message>
    <message>
        <source>Cycle (s)</source>
        <translation>循環 (s)</translation>
    </message>
    <message>
        <source>Peak braking (A)</source>
        <translation>制動峰值 (A)</translation>
    </message>
    <message>
        <source>Brakes in the worst window</source>
        <translation>在最嚴苛區間內制動</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>both sums</source>
        <translation>兩種總和</translation>
    </message>
    <message>
        <source>the shared bus</source>
        <translation>共用匯流排</translation>
    </message>
    <message>
        <source>the braking sum</source>
        <translation>制動總和</translation>
    </message>
    <message>
        <source>Bus voltage</source>
        <translation>直流匯流排電壓</translation>
    </message>
    <message>
        <source>Window T</source>
        <translation>區間 T</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>分析時長</translation>
    </message>
    <message>
        <source>%1 s, the cycles&apos; common period</source>
        <translation>%1 s，各循環的共同週期</translation>
    </message>
    <message>
        <source>Sum of the peaks</source>
        <translation>峰值總和</translation>
    </message>
    <message>
        <source>Coincidence</source>
        <translation>同時率</translation>
    </message>
    <message>
        <source>%1 (the shared bus&apos;s peak ÷ the sum of the peaks)</source>
        <translation>%1（共用匯流排峰值 ÷ 峰值總和）</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Never brakes</source>
        <translation>從不制動</translation>
    </message>
    <message>
        <source>every watt braked is taken up by drives on the same bus</source>
        <translation>制動功率全部由同一匯流排上的驅動器吸收</translation>
    </message>
    <message>
        <source>Worst window</source>
        <translation>最嚴苛區間</translation>
    </message>
    <message>
        <source>%1 s to %2 s</source>
        <translation>%1 s 至 %2 s</translation>
    </message>
    <message>
        <source>Charge in it, S</source>
        <translation>區間內電荷 S</translation>
    </message>
    <message>
        <source>Peak current, P</source>
        <translation>峰值電流 P</translation>
    </message>
    <message>
        <source>Handed over</source>
        <translation>交給工況</translation>
    </message>
    <message>
        <source>%1 A for %2 s in every %3 s</source>
        <translation>每 %3 s 中 %1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>%1 (limit %2 A)</source>
        <translation>%1（上限 %2 A）</translation>
    </message>
    <message>
        <source>none: the selection current exceeds the largest model&apos;s</source>
        <translation>無：選型電流超過最大機種的上限</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Braking sum (each drive on its own bus)</source>
        <translation>制動總和（各驅動器各自一條匯流排）</translation>
    </message>
    <message>
        <source>Shared bus (motoring takes braking first)</source>
        <translation>共用匯流排（驅動先吸收制動）</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>驅動器 %1</translation>
    </message>
    <message>
        <source>DC bus…</source>
        <translation>直流匯流排…</translation>
    </message>
    <message>
        <source>its trace names a file of the system&apos;s own</source>
        <translation>其量測記錄指向系統自身的檔案</translation>
    </message>
    <message>
        <source>its trace has %1 samples, more than the %2 a bus is sized from</source>
        <translation>其量測記錄有 %1 個取樣，超過匯流排選型可處理的 %2 個</translation>
    </message>
    <message>
        <source>Trace file</source>
        <translation>量測記錄檔</translation>
    </message>
    <message>
        <source>Power column</source>
        <translation>功率欄</translation>
    </message>
    <message>
        <source>Its bus voltage (V)</source>
        <translation>其匯流排電壓 (V)</translation>
    </message>
    <message>
        <source>Braking sign</source>
        <translation>制動方向</translation>
    </message>
    <message>
        <source>&quot;energy&quot; is not an object</source>
        <translation>&quot;energy&quot; 不是物件</translation>
    </message>
    <message>
        <source>energy entry &quot;%1&quot; is not a text</source>
        <translation>能量輸入項目 &quot;%1&quot; 不是文字</translation>
    </message>
    <message>
        <source>%1: &quot;buses&quot; is not a list of buses</source>
        <translation>%1：&quot;buses&quot; 不是匯流排清單</translation>
    </message>
    <message>
        <source>%1 holds %2 buses; a project holds at most %3</source>
        <translation>%1 有 %2 條匯流排；一個專案至多 %3 條</translation>
    </message>
    <message>
        <source>bus %1 of %2</source>
        <translation>%2 的匯流排 %1</translation>
    </message>
</context>
<context>
    <name>CaseFile</name>
    <message>
        <source>%1 is not a valid case: %2</source>
        <translation>%1 不是有效的案例：%2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB: it is not a case file or project</source>
        <translation>%1 大於 %2 MiB：它不是案例檔或專案</translation>
    </message>
    <message>
        <source>%1 would be larger than %2 MiB, more than ZUN_ST reads: split it</source>
        <translation>%1 將大於 %2 MiB，超過 ZUN_ST 能讀取的大小：請分割</translation>
    </message>
    <message>
        <source>%1 is not a valid project: %2</source>
        <translation>%1 不是有效的專案：%2</translation>
    </message>
    <message>
        <source>it has no &quot;version&quot;</source>
        <translation>它沒有「version」</translation>
    </message>
    <message>
        <source>&quot;version&quot; is not a whole number</source>
        <translation>「version」不是整數</translation>
    </message>
    <message>
        <source>%1 was saved by a newer ZUN_ST (project version %2); this one reads version %3: update ZUN_ST to open it</source>
        <translation>%1 由較新的 ZUN_ST 儲存（專案版本 %2）；此版本只能讀取版本 %3：請更新 ZUN_ST 後再開啟</translation>
    </message>
    <message>
        <source>%1 was saved by a newer ZUN_ST (case version %2); this one reads version %3: update ZUN_ST to open it</source>
        <translation>%1 由較新的 ZUN_ST 儲存（案例版本 %2）；此版本只能讀取版本 %3：請更新 ZUN_ST 後再開啟</translation>
    </message>
    <message>
        <source>&quot;version&quot; is below 1</source>
        <translation>「version」小於 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>「%1」不是物件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; &quot;%2&quot; is not a text</source>
        <translation>「%1」「%2」不是文字</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>它不是 JSON 物件</translation>
    </message>
    <message>
        <source>%1 is not a ZUN case: its &quot;format&quot; is not &quot;%2&quot;</source>
        <translation>%1 不是 ZUN 案例：其「format」不是「%2」</translation>
    </message>
    <message>
        <source>&quot;kind&quot; is not &quot;simple&quot; or &quot;elevator&quot;</source>
        <translation>「kind」不是「simple」或「elevator」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>「%1」不是文字</translation>
    </message>
    <message>
        <source>choice &quot;%1&quot; is not a text</source>
        <translation>選項「%1」不是文字</translation>
    </message>
    <message>
        <source>&quot;continuous&quot; is not true or false</source>
        <translation>「continuous」不是 true 或 false</translation>
    </message>
    <message>
        <source>&quot;profile&quot; is not a list of 2 to 15 steps</source>
        <translation>「profile」不是 2 至 15 個步驟的清單</translation>
    </message>
    <message>
        <source>a profile step is not {&quot;current&quot;: text, &quot;time&quot;: text}</source>
        <translation>工況步驟不是 {&quot;current&quot;: 文字, &quot;time&quot;: 文字}</translation>
    </message>
    <message>
        <source>%1 holds more than %2 cases</source>
        <translation>%1 含有超過 %2 個案例</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1 第 %2 行</translation>
    </message>
    <message>
        <source>line %1 holds bytes that are not UTF-8: they are read as U+FFFD</source>
        <translation>第 %1 行含有非 UTF-8 的位元組：以 U+FFFD 讀取</translation>
    </message>
    <message>
        <source>%1 is not a ZUN project or case: its &quot;format&quot; is neither &quot;%2&quot; nor &quot;%3&quot;</source>
        <translation>%1 不是 ZUN 專案或案例：其「format」既不是「%2」也不是「%3」</translation>
    </message>
    <message>
        <source>&quot;cases&quot; is not a list</source>
        <translation>「cases」不是清單</translation>
    </message>
    <message>
        <source>the error &quot;%1&quot;</source>
        <translation>錯誤「%1」</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>無機種</translation>
    </message>
    <message>
        <source>saved with %1; the table read now gives %2</source>
        <translation>儲存時為 %1；現在讀取的降額表得出 %2</translation>
    </message>
    <message>
        <source>saved with %1; this ZUN_ST gives %2</source>
        <translation>儲存時為 %1；此版 ZUN_ST 得出 %2</translation>
    </message>
    <message>
        <source>saved with %1; it now gives %2</source>
        <translation>儲存時為 %1；現在得出 %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>%1 with a selection current of %2 A instead of %3 A</source>
        <translation>%1，選型電流為 %2 A 而非 %3 A</translation>
    </message>
    <message>
        <source>&quot;trace&quot; %1</source>
        <translation>「trace」%1</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>不是物件</translation>
    </message>
    <message>
        <source>has no text &quot;%1&quot;</source>
        <translation>沒有文字「%1」</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is not a text</source>
        <translation>選項「%1」不是文字</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>案例 %1</translation>
    </message>
    <message>
        <source>the machine&apos;s &quot;kind&quot; is not &quot;hoist&quot;, &quot;stop&quot;, &quot;conveyor&quot; or &quot;bench&quot;</source>
        <translation>機械的 &quot;kind&quot; 不是 &quot;hoist&quot;、&quot;stop&quot;、&quot;conveyor&quot; 或 &quot;bench&quot;</translation>
    </message>
    <message>
        <source>a machine&apos;s duty is a case of kind &quot;simple&quot;</source>
        <translation>機械工況的案例，其 &quot;kind&quot; 須為 &quot;simple&quot;</translation>
    </message>
    <message>
        <source>the machine&apos;s &quot;steps&quot; is not a list of at most %1 steps</source>
        <translation>機械的 &quot;steps&quot; 不是至多 %1 個步驟的清單</translation>
    </message>
    <message>
        <source>a machine&apos;s step is not {&quot;time&quot;: text, &quot;speed&quot;: text, &quot;torque&quot;: text}</source>
        <translation>機械的步驟不是 {&quot;time&quot;: 文字, &quot;speed&quot;: 文字, &quot;torque&quot;: 文字}</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>voltage &apos;%1&apos; is not 220, 380, 440 or empty</source>
        <translation>voltage &apos;%1&apos; 不是 220、380、440 或空白</translation>
    </message>
    <message>
        <source>condition &apos;%1&apos; is not dc, ac or empty</source>
        <translation>condition &apos;%1&apos; 不是 dc、ac 或空白</translation>
    </message>
    <message>
        <source>suspension &apos;%1&apos; is not 1:1 or 2:1</source>
        <translation>suspension &apos;%1&apos; 不是 1:1 或 2:1</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not 1, yes, true, 0, no, false or empty</source>
        <translation>%1 &apos;%2&apos; 不是 1、yes、true、0、no、false 或空白</translation>
    </message>
</context>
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
    <name>DocumentFile</name>
    <message>
        <source>The %1</source>
        <translation>此%1</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the recent %2s</source>
        <translation>%1 已不存在，已從最近的%2清單中移除</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1有尚未儲存的變更。要儲存嗎？</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>%1 was not found: looked in %2</source>
        <translation>找不到 %1：已查看 %2</translation>
    </message>
    <message>
        <source>No program of this desktop opens %1</source>
        <translation>此桌面沒有可開啟 %1 的程式</translation>
    </message>
</context>
<context>
    <name>Energy</name>
    <message>
        <source>Energy and payback…</source>
        <translation>節能與回收期…</translation>
    </message>
    <message>
        <source>Usage category</source>
        <translation>使用類別</translation>
    </message>
    <message>
        <source>Trips per day (a trip is one travel)</source>
        <translation>每日運行次數（一次為單程）</translation>
    </message>
    <message>
        <source>Average car load (% of max. load)</source>
        <translation>平均車廂載重（額定載重的 %）</translation>
    </message>
    <message>
        <source>Operating hours per year</source>
        <translation>每年運轉時數</translation>
    </message>
    <message>
        <source>Days per year (365)</source>
        <translation>每年天數（365）</translation>
    </message>
    <message>
        <source>Unit efficiency (1: at the DC bus)</source>
        <translation>回饋單元效率（1：以直流匯流排計）</translation>
    </message>
    <message>
        <source>Energy price per kWh</source>
        <translation>每度電價</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>幣別</translation>
    </message>
    <message>
        <source>Unit price with installation</source>
        <translation>單元含安裝價格</translation>
    </message>
    <message>
        <source>CO₂ of the mains (g/kWh)</source>
        <translation>電網的 CO₂ 排放（g/kWh）</translation>
    </message>
    <message>
        <source>Chopper switch-on voltage (V)</source>
        <translation>制動截波器動作電壓（V）</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; lies outside %3 to %4</source>
        <translation>%1「%2」超出 %3 至 %4 的範圍</translation>
    </message>
    <message>
        <source>The usage category</source>
        <translation>使用類別</translation>
    </message>
    <message>
        <source>The usage category &apos;%1&apos; is not one of 1 to 6</source>
        <translation>使用類別「%1」不是 1 至 6 之一</translation>
    </message>
    <message>
        <source>The days per year</source>
        <translation>每年天數</translation>
    </message>
    <message>
        <source>The unit&apos;s efficiency</source>
        <translation>回饋單元效率</translation>
    </message>
    <message>
        <source>The energy price</source>
        <translation>電價</translation>
    </message>
    <message>
        <source>The unit&apos;s price</source>
        <translation>單元價格</translation>
    </message>
    <message>
        <source>The CO2 factor</source>
        <translation>CO₂ 排放係數</translation>
    </message>
    <message>
        <source>The chopper&apos;s switch-on voltage</source>
        <translation>截波器動作電壓</translation>
    </message>
    <message>
        <source>The trips per day</source>
        <translation>每日運行次數</translation>
    </message>
    <message>
        <source>The car load</source>
        <translation>車廂載重</translation>
    </message>
    <message>
        <source>A yearly energy needs the trips per day or a usage category</source>
        <translation>年能量需要每日運行次數或使用類別</translation>
    </message>
    <message>
        <source>A yearly energy needs the average car load or a usage category</source>
        <translation>年能量需要平均車廂載重或使用類別</translation>
    </message>
    <message>
        <source>The operating hours per year</source>
        <translation>每年運轉時數</translation>
    </message>
    <message>
        <source>The energy needs a selection with a voltage class: choose one and calculate again</source>
        <translation>能量需要有電壓等級的選型：請選擇電壓等級後重新計算</translation>
    </message>
    <message>
        <source>A yearly energy needs the operating hours per year</source>
        <translation>年能量需要每年運轉時數</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 年</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 年</translation>
    </message>
    <message>
        <source>%1; the figures that need it are left out</source>
        <translation>%1；需要此項的數值從略</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Energy per round trip at that car load</source>
        <translation>該車廂載重下每趟往返的能量</translation>
    </message>
    <message>
        <source>Returned power while working</source>
        <translation>運轉時的回饋功率</translation>
    </message>
    <message>
        <source>Energy per year at the mains</source>
        <translation>每年回饋至電網的能量</translation>
    </message>
    <message>
        <source>Savings per year</source>
        <translation>每年節省金額</translation>
    </message>
    <message>
        <source>Simple payback</source>
        <translation>簡單回收期</translation>
    </message>
    <message>
        <source>CO₂ avoided per year</source>
        <translation>每年減少的 CO₂</translation>
    </message>
    <message>
        <source>Peak braking power</source>
        <translation>制動峰值功率</translation>
    </message>
    <message>
        <source>Average over the cycle</source>
        <translation>週期平均功率</translation>
    </message>
    <message>
        <source>Largest resistance for the peak</source>
        <translation>承受峰值的最大電阻值</translation>
    </message>
    <message>
        <source>at the switch-on voltage</source>
        <translation>於動作電壓</translation>
    </message>
    <message>
        <source>Largest single braking travel</source>
        <translation>單趟最大制動能量</translation>
    </message>
    <message>
        <source>Heat per year instead of energy returned</source>
        <translation>每年化為熱而非回饋的能量</translation>
    </message>
    <message>
        <source>Average heat in the cabinet</source>
        <translation>控制櫃內的平均發熱</translation>
    </message>
</context>
<context>
    <name>Entries</name>
    <message>
        <source>Current (A)</source>
        <translation>電流(A)</translation>
    </message>
    <message>
        <source>Ambient temperature (℃)</source>
        <translation>環境溫度(℃)</translation>
    </message>
    <message>
        <source>Working time t (s)</source>
        <translation>工作時間 t(s)</translation>
    </message>
    <message>
        <source>Period T (s)</source>
        <translation>週期 T(s)</translation>
    </message>
    <message>
        <source>Max. load (kg)</source>
        <translation>額定載重(kg)</translation>
    </message>
    <message>
        <source>Elevator weight (kg)</source>
        <translation>車廂重量(kg)</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>配重係數</translation>
    </message>
    <message>
        <source>Speed (m/min)</source>
        <translation>速度(m/min)</translation>
    </message>
    <message>
        <source>Cable diameter (m)</source>
        <translation>曳引輪直徑(m)</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>機械效率</translation>
    </message>
    <message>
        <source>Motor inertia (kg-m²)</source>
        <translation>馬達慣量(kg·m²)</translation>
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
        <source>VFD voltage (V)</source>
        <translation>變頻器電壓(V)</translation>
    </message>
    <message>
        <source>Power factor in motor mode</source>
        <translation>電動模式功率因數</translation>
    </message>
    <message>
        <source>Power factor in generator mode</source>
        <translation>發電模式功率因數</translation>
    </message>
    <message>
        <source>Source voltage (V)</source>
        <translation>電源電壓(V)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>變頻器效率</translation>
    </message>
    <message>
        <source>Acceleration time T1 (s)</source>
        <translation>加速時間 T1(s)</translation>
    </message>
    <message>
        <source>Run time T2 (s)</source>
        <translation>運轉時間 T2(s)</translation>
    </message>
    <message>
        <source>Deceleration time T3 (s)</source>
        <translation>減速時間 T3(s)</translation>
    </message>
    <message>
        <source>Stop time T4 (s)</source>
        <translation>停止時間 T4(s)</translation>
    </message>
</context>
<context>
    <name>EntryNames</name>
    <message>
        <source>current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>time</source>
        <translation>工作時間</translation>
    </message>
    <message>
        <source>period</source>
        <translation>週期</translation>
    </message>
    <message>
        <source>max-load</source>
        <translation>額定載重</translation>
    </message>
    <message>
        <source>car-weight</source>
        <translation>車廂重量</translation>
    </message>
    <message>
        <source>weighting</source>
        <translation>配重係數</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>cable-diameter</source>
        <translation>曳引輪直徑</translation>
    </message>
    <message>
        <source>me-efficiency</source>
        <translation>機械效率</translation>
    </message>
    <message>
        <source>inertia</source>
        <translation>慣量</translation>
    </message>
    <message>
        <source>reduction-ratio</source>
        <translation>減速比</translation>
    </message>
    <message>
        <source>motor-efficiency</source>
        <translation>馬達效率</translation>
    </message>
    <message>
        <source>vfd-voltage</source>
        <translation>變頻器電壓</translation>
    </message>
    <message>
        <source>pf-motor</source>
        <translation>電動模式功率因數</translation>
    </message>
    <message>
        <source>pf-generator</source>
        <translation>發電模式功率因數</translation>
    </message>
    <message>
        <source>source-voltage</source>
        <translation>電源電壓</translation>
    </message>
    <message>
        <source>vfd-efficiency</source>
        <translation>變頻器效率</translation>
    </message>
    <message>
        <source>t1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>t2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>t3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>t4</source>
        <translation>T4</translation>
    </message>
</context>
<context>
    <name>EntrySource</name>
    <message>
        <source>typed</source>
        <translation>輸入值</translation>
    </message>
    <message>
        <source>category</source>
        <translation>依類別</translation>
    </message>
    <message>
        <source>default</source>
        <translation>預設值</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取%1：%2</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>The CSV file</source>
        <translation>CSV 檔</translation>
    </message>
    <message>
        <source>The batch file</source>
        <translation>批次檔</translation>
    </message>
    <message>
        <source>The case file</source>
        <translation>案例檔</translation>
    </message>
    <message>
        <source>The project file</source>
        <translation>專案檔</translation>
    </message>
    <message>
        <source>The derating table</source>
        <translation>降額表</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>The trace</source>
        <translation>量測記錄</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>圖</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1「%2」</translation>
    </message>
    <message>
        <source>%1 is not a file: it is a pipe or device that gives no data (nothing writes to it)</source>
        <translation>%1 不是檔案：它是沒有資料的管道或裝置（沒有程式寫入）</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>無法寫入%1：%2</translation>
    </message>
    <message>
        <source>%1 has no file name</source>
        <translation>%1 沒有檔名</translation>
    </message>
    <message>
        <source>%1 cannot be written: nothing reads the pipe</source>
        <translation>無法寫入%1：沒有程式讀取該管道</translation>
    </message>
    <message>
        <source>%1 cannot be written: it is a special file (a socket or block device), not a file</source>
        <translation>無法寫入%1：它是特殊檔案（socket 或區塊裝置），不是檔案</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, not a file: the windows read files only (zun-size reads a pipe on purpose)</source>
        <translation>%1 是管線或裝置，不是檔案：視窗只讀取檔案（需要讀取管線時請用 zun-size）</translation>
    </message>
</context>
<context>
    <name>Headroom</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>最高至 %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>the model holds up to %1</source>
        <translation>此機種最高可達 %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>無機種</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%2 起為 %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>WC = (WC x Max. load) + EW</source>
        <translation>配重 = (配重係數 × 額定載重) + 車廂重量</translation>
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
        <translation>電梯：某車廂載重下每趟往返的能量，以該載重與實際的配重執行負載模型，加總每個回饋區段的直流匯流排功率乘以其時間（加減速段取一半）。一年的能量為平均車廂載重下的該能量 × 每日運行次數 ÷ 2 × 天數；趟數與車廂載重取自 ISO 25745-2 的使用類別。一般工況：P = 1.732 × V × I，每個週期 T 中持續 t，乘以運轉時數。電網側的能量為直流匯流排側的能量 × 回饋單元效率。制動電阻以設計負載計：R_max = U_on² ÷ 峰值功率；它把直流匯流排的能量化為熱。待機與驅動器本身的損耗不計。</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>object key</source>
        <translation>物件鍵</translation>
    </message>
    <message>
        <source>object separator</source>
        <translation>物件分隔符號</translation>
    </message>
    <message>
        <source>object</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>array</source>
        <translation>陣列</translation>
    </message>
    <message>
        <source>&lt;uninitialized&gt;</source>
        <translation>〈未初始化〉</translation>
    </message>
    <message>
        <source>true literal</source>
        <translation>true 字面值</translation>
    </message>
    <message>
        <source>false literal</source>
        <translation>false 字面值</translation>
    </message>
    <message>
        <source>null literal</source>
        <translation>null 字面值</translation>
    </message>
    <message>
        <source>string literal</source>
        <translation>字串</translation>
    </message>
    <message>
        <source>number literal</source>
        <translation>數字</translation>
    </message>
    <message>
        <source>&apos;[&apos;</source>
        <translation>「[」</translation>
    </message>
    <message>
        <source>&apos;{&apos;</source>
        <translation>「{」</translation>
    </message>
    <message>
        <source>&apos;]&apos;</source>
        <translation>「]」</translation>
    </message>
    <message>
        <source>&apos;}&apos;</source>
        <translation>「}」</translation>
    </message>
    <message>
        <source>&apos;:&apos;</source>
        <translation>「:」</translation>
    </message>
    <message>
        <source>&apos;,&apos;</source>
        <translation>「,」</translation>
    </message>
    <message>
        <source>&lt;parse error&gt;</source>
        <translation>〈剖析錯誤〉</translation>
    </message>
    <message>
        <source>end of input</source>
        <translation>輸入結尾</translation>
    </message>
    <message>
        <source>&apos;[&apos;, &apos;{&apos;, or a literal</source>
        <translation>「[」、「{」或字面值</translation>
    </message>
    <message>
        <source>unknown token</source>
        <translation>無法辨識的記號</translation>
    </message>
    <message>
        <source>invalid BOM; must be 0xEF 0xBB 0xBF if given</source>
        <translation>無效的 BOM；若有則須為 0xEF 0xBB 0xBF</translation>
    </message>
    <message>
        <source>invalid comment; expecting &apos;/&apos; or &apos;*&apos; after &apos;/&apos;</source>
        <translation>無效的註解；「/」之後應為「/」或「*」</translation>
    </message>
    <message>
        <source>invalid comment; missing closing &apos;*/&apos;</source>
        <translation>無效的註解；缺少結尾的「*/」</translation>
    </message>
    <message>
        <source>invalid literal</source>
        <translation>無效的字面值</translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;-&apos;</source>
        <translation>無效的數字；「-」之後應為數字</translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;.&apos;</source>
        <translation>無效的數字；「.」之後應為數字</translation>
    </message>
    <message>
        <source>invalid number; expected digit after exponent sign</source>
        <translation>無效的數字；指數符號之後應為數字</translation>
    </message>
    <message>
        <source>invalid number; expected &apos;+&apos;, &apos;-&apos;, or digit after exponent</source>
        <translation>無效的數字；指數之後應為「+」、「-」或數字</translation>
    </message>
    <message>
        <source>invalid string: &apos;\u&apos; must be followed by 4 hex digits</source>
        <translation>無效的字串：「\u」之後須為 4 位十六進位數字</translation>
    </message>
    <message>
        <source>invalid string: forbidden character after backslash</source>
        <translation>無效的字串：反斜線之後的字元不允許</translation>
    </message>
    <message>
        <source>invalid string: ill-formed UTF-8 byte</source>
        <translation>無效的字串：不符 UTF-8 的位元組</translation>
    </message>
    <message>
        <source>invalid string: missing closing quote</source>
        <translation>無效的字串：缺少結尾的引號</translation>
    </message>
    <message>
        <source>invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF</source>
        <translation>無效的字串：代理字元 U+D800..U+DBFF 之後須為 U+DC00..U+DFFF</translation>
    </message>
    <message>
        <source>invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF</source>
        <translation>無效的字串：代理字元 U+DC00..U+DFFF 須接在 U+D800..U+DBFF 之後</translation>
    </message>
    <message>
        <source>invalid string: control character %1 must be escaped to %2 or %3</source>
        <translation>無效的字串：控制字元 %1 須寫成 %2 或 %3</translation>
    </message>
    <message>
        <source>invalid string: control character %1 must be escaped to %2</source>
        <translation>無效的字串：控制字元 %1 須寫成 %2</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>不應出現%1</translation>
    </message>
    <message>
        <source>%1; last read: &apos;%2&apos;</source>
        <translation>%1；最後讀到：「%2」</translation>
    </message>
    <message>
        <source>%1; expected %2</source>
        <translation>%1；應為%2</translation>
    </message>
    <message>
        <source>syntax error while parsing %1 - %2</source>
        <translation>剖析%1時語法錯誤 - %2</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>數字「%1」超出範圍</translation>
    </message>
    <message>
        <source>%1 is damaged at %2: %3</source>
        <translation>%1 在%2已損壞：%3</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>第 %1 行第 %2 欄</translation>
    </message>
    <message>
        <source>a NUL byte, which no case or project holds</source>
        <translation>NUL 位元組，案例或專案中不會有此位元組</translation>
    </message>
    <message>
        <source>nesting deeper than %1 levels, which no case or project has</source>
        <translation>巢狀超過 %1 層，案例或專案不會如此</translation>
    </message>
    <message>
        <source>%1 is damaged: the key &quot;%2&quot; is given twice in one object</source>
        <translation>%1 已損壞：同一物件中鍵「%2」出現兩次</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 已損壞：%2</translation>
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
        <source>Original texts (English and Chinese)</source>
        <translation>原始文字（中英混合）</translation>
    </message>
    <message>
        <source>The program&apos;s texts as it was first written, English and Chinese mixed, word for word; the outputs scripts read (zun-size&apos;s) keep them by default</source>
        <translation>程式最初撰寫時的文字，中英混合，逐字保留；供程式讀取的輸出（zun-size）預設沿用</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>%1: give a value</source>
        <translation>%1：請輸入數值</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1：「%2」不是數字</translation>
    </message>
    <message>
        <source>%1: %2 is below zero</source>
        <translation>%1：%2 小於零</translation>
    </message>
    <message>
        <source>%1: %2 must be above zero</source>
        <translation>%1：%2 必須大於零</translation>
    </message>
    <message>
        <source>%1: %2 must lie above 0 and at most 1</source>
        <translation>%1：%2 必須大於 0 且不超過 1</translation>
    </message>
    <message>
        <source>Mass raised (kg)</source>
        <translation>上升質量 (kg)</translation>
    </message>
    <message>
        <source>Mass lowered (kg)</source>
        <translation>下降質量 (kg)</translation>
    </message>
    <message>
        <source>Speed (m/min)</source>
        <translation>速度 (m/min)</translation>
    </message>
    <message>
        <source>Acceleration time T1 (s)</source>
        <translation>加速時間 T1 (s)</translation>
    </message>
    <message>
        <source>Run time T2 (s)</source>
        <translation>運轉時間 T2 (s)</translation>
    </message>
    <message>
        <source>Deceleration time T3 (s)</source>
        <translation>減速時間 T3 (s)</translation>
    </message>
    <message>
        <source>Pause T4 (s)</source>
        <translation>停止時間 T4 (s)</translation>
    </message>
    <message>
        <source>Motor inertia (kg·m²)</source>
        <translation>馬達慣量 (kg·m²)</translation>
    </message>
    <message>
        <source>Motor speed (rpm)</source>
        <translation>馬達轉速 (rpm)</translation>
    </message>
    <message>
        <source>Drum diameter (m)</source>
        <translation>捲筒直徑 (m)</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>減速比</translation>
    </message>
    <message>
        <source>Reeving</source>
        <translation>鋼索倍率</translation>
    </message>
    <message>
        <source>Load inertia at the motor shaft (kg·m²)</source>
        <translation>換算至馬達軸的負載慣量 (kg·m²)</translation>
    </message>
    <message>
        <source>Speed from (rpm)</source>
        <translation>起始轉速 (rpm)</translation>
    </message>
    <message>
        <source>Speed to (rpm)</source>
        <translation>結束轉速 (rpm)</translation>
    </message>
    <message>
        <source>Mass (kg)</source>
        <translation>質量 (kg)</translation>
    </message>
    <message>
        <source>Line speed from (m/min)</source>
        <translation>起始線速度 (m/min)</translation>
    </message>
    <message>
        <source>Line speed to (m/min)</source>
        <translation>結束線速度 (m/min)</translation>
    </message>
    <message>
        <source>Braking time (s)</source>
        <translation>制動時間 (s)</translation>
    </message>
    <message>
        <source>Resisting torque (N·m)</source>
        <translation>阻力轉矩 (N·m)</translation>
    </message>
    <message>
        <source>Resisting force (N)</source>
        <translation>阻力 (N)</translation>
    </message>
    <message>
        <source>Cycle time (s)</source>
        <translation>循環時間 (s)</translation>
    </message>
    <message>
        <source>Mass flow (t/h)</source>
        <translation>質量流量 (t/h)</translation>
    </message>
    <message>
        <source>Height it descends (m)</source>
        <translation>下降高度 (m)</translation>
    </message>
    <message>
        <source>Friction power (kW)</source>
        <translation>摩擦功率 (kW)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步驟</translation>
    </message>
    <message>
        <source>Mechanical efficiency</source>
        <translation>機械效率</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>馬達效率</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>變頻器效率</translation>
    </message>
    <message>
        <source>%1: an acceleration of %2 m/s² lowers the load faster than it falls</source>
        <translation>%1：加速度 %2 m/s² 使負載下降得比自由落下還快</translation>
    </message>
    <message>
        <source>%1: a deceleration of %2 m/s² stops the raised load faster than it falls</source>
        <translation>%1：減速度 %2 m/s² 使上升的負載停得比自由落下還快</translation>
    </message>
    <message>
        <source>%1: %2 s is shorter than the braking time of %3 s</source>
        <translation>%1：%2 s 比制動時間 %3 s 短</translation>
    </message>
    <message>
        <source>%1: %2 rpm is above the speed it slows from, %3 rpm</source>
        <translation>%1：%2 rpm 高於減速前的轉速 %3 rpm</translation>
    </message>
    <message>
        <source>%1: %2 m/min is above the speed it slows from, %3 m/min</source>
        <translation>%1：%2 m/min 高於減速前的速度 %3 m/min</translation>
    </message>
    <message>
        <source>A test bench needs at least one step</source>
        <translation>測試台至少需要一個步驟</translation>
    </message>
    <message>
        <source>A test bench holds at most %1 steps; %2 were given</source>
        <translation>測試台最多 %1 個步驟；輸入了 %2 個</translation>
    </message>
    <message>
        <source>This cycle never brakes: no feedback unit is needed</source>
        <translation>此循環從不制動：不需要回饋單元</translation>
    </message>
    <message>
        <source>Inertia at the motor shaft (kg·m²)</source>
        <translation>馬達軸端慣量 (kg·m²)</translation>
    </message>
    <message>
        <source>%1: give a rotating load or a travelling one, not both</source>
        <translation>%1：請給旋轉負載或直線移動負載，不可兩者皆給</translation>
    </message>
    <message>
        <source>%1: a rotating load is resisted by a torque</source>
        <translation>%1：旋轉負載的阻力以轉矩表示</translation>
    </message>
    <message>
        <source>%1: a travelling load is resisted by a force</source>
        <translation>%1：直線移動負載的阻力以力表示</translation>
    </message>
    <message>
        <source>Up, accelerating</source>
        <translation>上升加速</translation>
    </message>
    <message>
        <source>Up, running</source>
        <translation>上升等速</translation>
    </message>
    <message>
        <source>Up, decelerating</source>
        <translation>上升減速</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Down, accelerating</source>
        <translation>下降加速</translation>
    </message>
    <message>
        <source>Down, running</source>
        <translation>下降等速</translation>
    </message>
    <message>
        <source>Down, decelerating</source>
        <translation>下降減速</translation>
    </message>
    <message>
        <source>Braking</source>
        <translation>制動</translation>
    </message>
    <message>
        <source>Rest of the cycle</source>
        <translation>循環其餘時間</translation>
    </message>
    <message>
        <source>Running downhill</source>
        <translation>下坡運轉</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>步驟 %1</translation>
    </message>
    <message>
        <source>Stopping a mass</source>
        <translation>停止質量（飛輪、離心機等）</translation>
    </message>
    <message>
        <source>Downhill conveyor</source>
        <translation>下坡輸送帶</translation>
    </message>
    <message>
        <source>Test bench</source>
        <translation>測試台</translation>
    </message>
    <message>
        <source>Hoist or crane</source>
        <translation>捲揚機或起重機</translation>
    </message>
    <message>
        <source>Choose a voltage class: the DC bus&apos;s voltage, and so every current of the cycle, follows it</source>
        <translation>請選擇電壓等級：直流匯流排電壓及循環中的每個電流都依它而定</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮點數除以零</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>無效的浮點數運算</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮點數溢位</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>「%1」不是有效的數值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」不是有效的整數</translation>
    </message>
    <message>
        <source>The %1 %2 %3 cannot be negative</source>
        <translation>%1 %2 %3 不可為負</translation>
    </message>
    <message>
        <source>The duty %1 %ED lies outside the derating table: the working time ÷ period × 100 must lie above 0 and at most 100 %ED</source>
        <translation>使用率 %1 %ED 超出降額表範圍：工作時間 ÷ 週期 × 100 必須大於 0 且不超過 100 %ED</translation>
    </message>
    <message>
        <source>The working time %1 s lies outside the derating table: it must lie between 0.1 and 400 s; a longer run is a continuous duty: use --continuous, or tick the window&apos;s &quot;Continuous&quot; box</source>
        <translation>工作時間 %1 s 超出降額表範圍：必須介於 0.1 與 400 s 之間；更長的運轉屬於連續工況：請用 --continuous，或勾選視窗中的「連續」</translation>
    </message>
    <message>
        <source>Choose a condition (&quot;VFD DCBUS current(Adc)&quot; or &quot;ZUN output current(Aac)&quot;) before calculating</source>
        <translation>計算前請先選擇條件（「直流匯流排電流(Adc)」或「ZUN 輸出電流(Aac)」）</translation>
    </message>
    <message>
        <source>The %1 of %2 s lies outside the derating table: it must lie between 0 and 400.05 s</source>
        <translation>%1 %2 s 超出降額表範圍：必須介於 0 與 400.05 s 之間</translation>
    </message>
    <message>
        <source>The %1 of %2 %ED lies outside the derating table: it must lie above 0 and at most 100 %ED</source>
        <translation>%1 %2 %ED 超出降額表範圍：必須大於 0 且不超過 100 %ED</translation>
    </message>
    <message>
        <source>%1 %2: %3; check the entry</source>
        <translation>%1 %2：%3；請檢查輸入</translation>
    </message>
    <message>
        <source>no real machine gives out more than it takes in</source>
        <translation>實際機器的輸出不會大於輸入</translation>
    </message>
    <message>
        <source>a power factor is at most 1</source>
        <translation>功率因數最大為 1</translation>
    </message>
    <message>
        <source>no real load weighs less than nothing</source>
        <translation>實際載重不會小於零</translation>
    </message>
    <message>
        <source>no real car weighs less than nothing</source>
        <translation>實際車廂重量不會小於零</translation>
    </message>
    <message>
        <source>no real lift travels at a negative rated speed</source>
        <translation>實際電梯的額定速度不會為負</translation>
    </message>
    <message>
        <source>no real sheave has a negative diameter</source>
        <translation>實際曳引輪的直徑不會為負</translation>
    </message>
    <message>
        <source>below 0.05 m this is a rope&apos;s diameter, not a sheave&apos;s</source>
        <translation>小於 0.05 m 的是鋼索直徑，不是曳引輪直徑</translation>
    </message>
    <message>
        <source>no real motor has a negative inertia</source>
        <translation>實際馬達的慣量不會為負</translation>
    </message>
    <message>
        <source>no real gear has a negative ratio</source>
        <translation>實際齒輪的減速比不會為負</translation>
    </message>
    <message>
        <source>no travel takes a negative time</source>
        <translation>行程時間不會為負</translation>
    </message>
    <message>
        <source>最大配重係數0.6</source>
        <translation>最大配重係數0.6</translation>
    </message>
    <message>
        <source>Choose a suspension ratio (1:1 or 2:1) before calculating</source>
        <translation>計算前請先選擇懸吊比（1:1 或 2:1）</translation>
    </message>
    <message>
        <source>The %1 of %2 %ED lies below the table&apos;s 1 %ED; it is sized at 1 %ED, which is on the safe side</source>
        <translation>%1 %2 %ED 低於降額表最小的 1 %ED；以 1 %ED 選型，偏於安全</translation>
    </message>
    <message>
        <source>The %1 of %2 s lies below the table&apos;s 0.1 s; it is sized at 0.1 s, which is on the safe side</source>
        <translation>%1 %2 s 低於降額表最小的 0.1 s；以 0.1 s 選型，偏於安全</translation>
    </message>
    <message>
        <source>The down travel returns no braking energy to the mains (its deceleration does not feed back): this cycle needs no feedback unit</source>
        <translation>下行不回送制動能量至電網（其減速不回饋）：此運轉週期不需回饋單元</translation>
    </message>
</context>
<context>
    <name>Nouns</name>
    <message>
        <source>working time</source>
        <translation>工作時間</translation>
    </message>
    <message>
        <source>period</source>
        <translation>週期</translation>
    </message>
    <message>
        <source>duty</source>
        <translation>使用率</translation>
    </message>
    <message>
        <source>current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>down-travel duty</source>
        <translation>下行使用率</translation>
    </message>
    <message>
        <source>down-travel working time</source>
        <translation>下行工作時間</translation>
    </message>
    <message>
        <source>up-deceleration duty</source>
        <translation>上行減速使用率</translation>
    </message>
    <message>
        <source>up-deceleration time T3</source>
        <translation>上行減速時間 T3</translation>
    </message>
    <message>
        <source>Max. load</source>
        <translation>額定載重</translation>
    </message>
    <message>
        <source>Car weight</source>
        <translation>車廂重量</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Cable diameter</source>
        <translation>曳引輪直徑</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>機械效率</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>慣量</translation>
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
        <source>Power factor (motor)</source>
        <translation>功率因數(電動)</translation>
    </message>
    <message>
        <source>Power factor (generator)</source>
        <translation>功率因數(發電)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>變頻器效率</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>220 V motors</source>
        <translation>220 V 馬達</translation>
    </message>
    <message>
        <source>380 V motors</source>
        <translation>380 V 馬達</translation>
    </message>
    <message>
        <source>A drive&apos;s or a logger&apos;s braking current over time, from a CSV or text file. It is read on this computer; nothing leaves it.</source>
        <translation>變頻器或記錄器量得的制動電流隨時間的變化，取自 CSV 或文字檔。只在這台電腦上讀取，不會外傳。</translation>
    </message>
    <message>
        <source>A travel: acceleration T1, run T2, deceleration T3 and stop T4</source>
        <translation>一趟運行：加速 T1、等速 T2、減速 T3、停止 T4</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>橫軸</translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation>加入專案</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Braking from</source>
        <translation>制動取自</translation>
    </message>
    <message>
        <source>Braking sign</source>
        <translation>制動方向</translation>
    </message>
    <message>
        <source>Bus voltage (V)</source>
        <translation>匯流排電壓 (V)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>案例</translation>
    </message>
    <message>
        <source>Case and files</source>
        <translation>案例與檔案</translation>
    </message>
    <message>
        <source>Case files</source>
        <translation>案例檔案</translation>
    </message>
    <message>
        <source>Case name</source>
        <translation>案例名稱</translation>
    </message>
    <message>
        <source>Cells of the map sized</source>
        <translation>地圖已選型的格數</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Coverage map</source>
        <translation>涵蓋範圍圖</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Current (A)</source>
        <translation>電流(A)</translation>
    </message>
    <message>
        <source>Current Selection</source>
        <translation>電流選型</translation>
    </message>
    <message>
        <source>Duty entry</source>
        <translation>工況輸入方式</translation>
    </message>
    <message>
        <source>Elevator Application</source>
        <translation>電梯應用</translation>
    </message>
    <message>
        <source>Elevator setting</source>
        <translation>電梯設定</translation>
    </message>
    <message>
        <source>Energy and the alternative</source>
        <translation>能量與替代方案</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>計算步驟</translation>
    </message>
    <message>
        <source>Every value is this case sized again with the varied entries replaced, by the same function as a calculation.</source>
        <translation>每個數值都是本案例換入變動後的輸入、以與計算相同的函式重新選型所得。</translation>
    </message>
    <message>
        <source>Everything is calculated in this browser; nothing leaves this computer.</source>
        <translation>一切都在此瀏覽器中計算，資料不會離開這台電腦。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Inertia:</source>
        <translation>慣量：</translation>
    </message>
    <message>
        <source>Its column</source>
        <translation>其欄位</translation>
    </message>
    <message>
        <source>JSON (as zun-size --json writes it)</source>
        <translation>JSON（與 zun-size --json 的輸出相同）</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Lines to skip</source>
        <translation>略過行數</translation>
    </message>
    <message>
        <source>Measured trace</source>
        <translation>量測記錄</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Model now</source>
        <translation>目前機種</translation>
    </message>
    <message>
        <source>Moter speed</source>
        <translation>馬達轉速</translation>
    </message>
    <message>
        <source>Motor setting</source>
        <translation>馬達設定</translation>
    </message>
    <message>
        <source>Multiform setting</source>
        <translation>多段設定</translation>
    </message>
    <message>
        <source>No cases yet: calculate one and choose &quot;Add to project&quot;, or open a project.</source>
        <translation>尚無案例：先計算一個案例並選「加入專案」，或開啟專案。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>One entry varies</source>
        <translation>變動一項輸入</translation>
    </message>
    <message>
        <source>Open case or project</source>
        <translation>開啟案例或專案</translation>
    </message>
    <message>
        <source>Performance curves</source>
        <translation>性能曲線</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>週期</translation>
    </message>
    <message>
        <source>Period T (s)</source>
        <translation>週期 T(s)</translation>
    </message>
    <message>
        <source>Permissible output current over working time for each duty class</source>
        <translation>各使用率等級的容許輸出電流對工作時間</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>列印報告</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>專案名稱</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Reading the derating table…</source>
        <translation>正在讀取降額表…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Save case</source>
        <translation>儲存案例</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Saved with</source>
        <translation>儲存時結果</translation>
    </message>
    <message>
        <source>Selection (A)</source>
        <translation>選型電流（A）</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Show map</source>
        <translation>顯示地圖</translation>
    </message>
    <message>
        <source>Simple application</source>
        <translation>一般應用</translation>
    </message>
    <message>
        <source>Simple setting</source>
        <translation>簡易設定</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步驟</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步驟數</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The case of</source>
        <translation>案例來源</translation>
    </message>
    <message>
        <source>The duty: a current flows for the working time t in every period T</source>
        <translation>工況：每個週期 T 內，電流流通工作時間 t</translation>
    </message>
    <message>
        <source>The trace read so far</source>
        <translation>已讀取的量測記錄</translation>
    </message>
    <message>
        <source>The working-condition profile: current over time</source>
        <translation>工況曲線：電流對時間</translation>
    </message>
    <message>
        <source>Time (whole s)</source>
        <translation>時間（整數秒）</translation>
    </message>
    <message>
        <source>Time column</source>
        <translation>時間欄位</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>時間單位</translation>
    </message>
    <message>
        <source>Upward</source>
        <translation>縱軸</translation>
    </message>
    <message>
        <source>Use another table file</source>
        <translation>使用其他降額表檔案</translation>
    </message>
    <message>
        <source>Use for the duty</source>
        <translation>用於工況</translation>
    </message>
    <message>
        <source>VFD &amp; ZUN Current</source>
        <translation>變頻器與 ZUN 電流</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Vary</source>
        <translation>變動</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>假設分析</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>工作時間</translation>
    </message>
    <message>
        <source>Working-condition steps</source>
        <translation>工況步驟</translation>
    </message>
    <message>
        <source>ZUN_ST sizes a ZUN regenerative feedback unit for a drive or a traction elevator</source>
        <translation>ZUN_ST 為變頻器或曳引電梯選定 ZUN 回生回饋單元</translation>
    </message>
    <message>
        <source>as its header says (else s)</source>
        <translation>依標題所示（否則為 s）</translation>
    </message>
    <message>
        <source>current (A)</source>
        <translation>電流（A）</translation>
    </message>
    <message>
        <source>for a power</source>
        <translation>用於功率</translation>
    </message>
    <message>
        <source>kWh a year</source>
        <translation>每年 kWh</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>負</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>正</translation>
    </message>
    <message>
        <source>power (W; kW by its header)</source>
        <translation>功率（W；標題註明時為 kW）</translation>
    </message>
    <message>
        <source>the whole trace</source>
        <translation>整段量測記錄</translation>
    </message>
    <message>
        <source>工況設定 — working-condition steps</source>
        <translation>工況設定</translation>
    </message>
    <message>
        <source>馬達慣量 — motor inertia</source>
        <translation>馬達慣量</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the project (%2 cases)</source>
        <translation>「%1」已加入專案（共 %2 個案例）</translation>
    </message>
    <message>
        <source>%1 carries %2 A</source>
        <translation>%1 可承載 %2 A</translation>
    </message>
    <message>
        <source>%1 was opened</source>
        <translation>已開啟 %1</translation>
    </message>
    <message>
        <source>%1 was opened: %2 cases</source>
        <translation>已開啟 %1：%2 個案例</translation>
    </message>
    <message>
        <source>(each alone; beyond: %1)</source>
        <translation>（各自單獨變動；超過時：%1）</translation>
    </message>
    <message>
        <source>; it is the smallest model of its class.</source>
        <translation>；這是該等級最小的機種。</translation>
    </message>
    <message>
        <source>; the next smaller model, %1, carries %2 A.</source>
        <translation>；次小機種 %1 可承載 %2 A。</translation>
    </message>
    <message>
        <source>A braking resistor&apos;s switch-on voltage (V)</source>
        <translation>制動電阻的動作電壓 (V)</translation>
    </message>
    <message>
        <source>A project holds at most %1 cases: save this one and start another</source>
        <translation>一個專案最多 %1 個案例：請儲存此專案再開新專案</translation>
    </message>
    <message>
        <source>Average car load (% of max. load)</source>
        <translation>平均車廂載重（額定載重的 %）</translation>
    </message>
    <message>
        <source>CO2 of the mains (g/kWh)</source>
        <translation>電網的 CO₂ 排放 (g/kWh)</translation>
    </message>
    <message>
        <source>Cable diameter(m)</source>
        <translation>曳引輪直徑(m)</translation>
    </message>
    <message>
        <source>Choose the trace&apos;s file first.</source>
        <translation>請先選擇量測記錄檔。</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>幣別</translation>
    </message>
    <message>
        <source>Current(A)</source>
        <translation>電流(A)</translation>
    </message>
    <message>
        <source>Days of use per year (default 365)</source>
        <translation>每年使用天數（預設 365）</translation>
    </message>
    <message>
        <source>Duty (%ED)</source>
        <translation>使用率(%ED)</translation>
    </message>
    <message>
        <source>Elevator weight(kg)</source>
        <translation>車廂重量(kg)</translation>
    </message>
    <message>
        <source>Energy per round trip (J)</source>
        <translation>每趟往返能量 (J)</translation>
    </message>
    <message>
        <source>Energy price per kWh</source>
        <translation>每度電價</translation>
    </message>
    <message>
        <source>Equivalent current (A)</source>
        <translation>等效電流 (A)</translation>
    </message>
    <message>
        <source>Feedback pattern</source>
        <translation>回饋型態</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起</translation>
    </message>
    <message>
        <source>Headroom: %1</source>
        <translation>餘裕：%1</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>說明：%1</translation>
    </message>
    <message>
        <source>Inertia(kg-m^2)</source>
        <translation>慣量(kg·m²)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>機械效率</translation>
    </message>
    <message>
        <source>Max. load(kg)</source>
        <translation>額定載重(kg)</translation>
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
        <source>Motor demand torque(kg-m)</source>
        <translation>馬達需求轉矩(kg-m)</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <translation>馬達效率</translation>
    </message>
    <message>
        <source>Motor inertia catalogue</source>
        <translation>馬達慣量表</translation>
    </message>
    <message>
        <source>Motor speed (RPM)</source>
        <translation>馬達轉速 (RPM)</translation>
    </message>
    <message>
        <source>No derating table is loaded: open the page again, or choose a table file</source>
        <translation>尚未載入降額表：請重新開啟頁面，或選擇降額表檔案</translation>
    </message>
    <message>
        <source>No derating table: choose a table file</source>
        <translation>沒有降額表：請選擇降額表檔案</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>開啟 %1</translation>
    </message>
    <message>
        <source>Operating hours per year</source>
        <translation>每年運轉時數</translation>
    </message>
    <message>
        <source>Period-T(sec)</source>
        <translation>週期 T(sec)</translation>
    </message>
    <message>
        <source>Permissible current (%)</source>
        <translation>容許電流 (%)</translation>
    </message>
    <message>
        <source>Power factor(Generator)</source>
        <translation>功率因數(發電)</translation>
    </message>
    <message>
        <source>Power factor(Moter)</source>
        <translation>功率因數(電動)</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>已讀取 %1。</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在讀取 %1…</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>減速比</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Selection current (A)</source>
        <translation>選型電流(A)</translation>
    </message>
    <message>
        <source>Share of %1&apos;s limit used</source>
        <translation>已用 %1 上限的比例</translation>
    </message>
    <message>
        <source>Source coltage(V)</source>
        <translation>電源電壓(V)</translation>
    </message>
    <message>
        <source>Speed(m/min)</source>
        <translation>速度(m/min)</translation>
    </message>
    <message>
        <source>Step %1 current (A)</source>
        <translation>第 %1 步電流 (A)</translation>
    </message>
    <message>
        <source>Step %1 time (whole seconds)</source>
        <translation>第 %1 步時間（整數秒）</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>第 %1 步：%2</translation>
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
        <source>Table: %1 (the shipped table), SHA-256 %2</source>
        <translation>降額表：%1（隨附的表），SHA-256 %2</translation>
    </message>
    <message>
        <source>Table: %1, SHA-256 %2</source>
        <translation>降額表：%1，SHA-256 %2</translation>
    </message>
    <message>
        <source>Temperature factor</source>
        <translation>溫度係數</translation>
    </message>
    <message>
        <source>Temperature used (℃)</source>
        <translation>採用溫度 (℃)</translation>
    </message>
    <message>
        <source>Temperature(℃)</source>
        <translation>溫度(℃)</translation>
    </message>
    <message>
        <source>The braking current over the trace, its worst window shaded</source>
        <translation>量測記錄中的制動電流，最嚴苛區間以陰影標示</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 64 MiB: it is not a derating table, case file or project.</source>
        <translation>檔案「%1」大於 64 MiB：它不是降額表、案例檔或專案。</translation>
    </message>
    <message>
        <source>The map cannot be drawn in this browser: %1</source>
        <translation>此瀏覽器無法繪製地圖：%1</translation>
    </message>
    <message>
        <source>The map was stopped before its last row.</source>
        <translation>地圖在最後一列之前已停止。</translation>
    </message>
    <message>
        <source>The model each pair of values of the two entries needs</source>
        <translation>兩項輸入的每組數值所需的機種</translation>
    </message>
    <message>
        <source>The reading was cancelled; the figures shown are the last read.</source>
        <translation>已取消讀取；顯示的數值為上一次讀取的結果。</translation>
    </message>
    <message>
        <source>The selection current against the entry varied, with each model&apos;s limit</source>
        <translation>選型電流對變動的輸入，並標出各機種的上限</translation>
    </message>
    <message>
        <source>The selection current uses %1 % of %2&apos;s %3 A</source>
        <translation>選型電流用了 %2 的 %3 A 中的 %1 %</translation>
    </message>
    <message>
        <source>The shipped table bked.txt cannot be read (%1): choose a table file</source>
        <translation>無法讀取隨附的降額表 bked.txt（%1）：請選擇降額表檔案</translation>
    </message>
    <message>
        <source>The trace cannot be read in this browser: %1</source>
        <translation>此瀏覽器無法讀取量測記錄：%1</translation>
    </message>
    <message>
        <source>The trace could not be used; the figures shown are the last read.</source>
        <translation>此量測記錄無法使用；顯示的數值為上一次讀取的結果。</translation>
    </message>
    <message>
        <source>The unit&apos;s efficiency (default 1)</source>
        <translation>單元效率（預設 1）</translation>
    </message>
    <message>
        <source>The unit&apos;s price with its installation</source>
        <translation>單元含安裝的價格</translation>
    </message>
    <message>
        <source>Time index</source>
        <translation>時間索引</translation>
    </message>
    <message>
        <source>To</source>
        <translation>迄</translation>
    </message>
    <message>
        <source>Trips per day</source>
        <translation>每日運行次數</translation>
    </message>
    <message>
        <source>Unit AC current (A)</source>
        <translation>單元交流電流 (A)</translation>
    </message>
    <message>
        <source>Usage category 1 to 6 (ISO 25745-2)</source>
        <translation>使用類別 1 至 6 (ISO 25745-2)</translation>
    </message>
    <message>
        <source>VFD (A)</source>
        <translation>變頻器 (A)</translation>
    </message>
    <message>
        <source>VFD Voltage(V)</source>
        <translation>變頻器電壓(V)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>變頻器效率</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>取值數</translation>
    </message>
    <message>
        <source>Voltage(V)</source>
        <translation>電壓(V)</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>配重係數</translation>
    </message>
    <message>
        <source>Weighting coefficient used</source>
        <translation>採用的配重係數</translation>
    </message>
    <message>
        <source>Working time (s)</source>
        <translation>工作時間 (s)</translation>
    </message>
    <message>
        <source>Working time (sec)</source>
        <translation>工作時間(sec)</translation>
    </message>
    <message>
        <source>Working time-t(sec)</source>
        <translation>工作時間 t(sec)</translation>
    </message>
    <message>
        <source>Working-condition profile</source>
        <translation>工況曲線</translation>
    </message>
    <message>
        <source>ZUN (A)</source>
        <translation>ZUN (A)</translation>
    </message>
    <message>
        <source>ZUN Performance</source>
        <translation>ZUN 性能曲線</translation>
    </message>
    <message>
        <source>ZUN output current %</source>
        <translation>ZUN 輸出電流 %</translation>
    </message>
    <message>
        <source>ZUN.</source>
        <translation>ZUN 機種</translation>
    </message>
    <message>
        <source>ZUN_ST cannot start in this browser: %1</source>
        <translation>ZUN_ST 無法在此瀏覽器中啟動：%1</translation>
    </message>
    <message>
        <source>Zun Voltage(V)</source>
        <translation>ZUN 電壓(V)</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>案例 %1</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>條件</translation>
    </message>
    <message>
        <source>elevator</source>
        <translation>電梯</translation>
    </message>
    <message>
        <source>exact: %1</source>
        <translation>精確值：%1</translation>
    </message>
    <message>
        <source>from the calculation before: %1</source>
        <translation>來自前一次計算：%1</translation>
    </message>
    <message>
        <source>from the table before</source>
        <translation>來自先前的降額表</translation>
    </message>
    <message>
        <source>its worker failed</source>
        <translation>其背景工作失敗</translation>
    </message>
    <message>
        <source>suspension ratio</source>
        <translation>懸吊比</translation>
    </message>
    <message>
        <source>the entries have changed since this result</source>
        <translation>此結果之後輸入已變更</translation>
    </message>
    <message>
        <source>the entries were opened from a file</source>
        <translation>輸入是從檔案開啟的</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>（已過時）</translation>
    </message>
    <message>
        <source>%1 cases beyond the %2 a project holds</source>
        <translation>超出專案上限 %2 個的 %1 個案例</translation>
    </message>
    <message>
        <source>%1 of the project&apos;s %2 cases</source>
        <translation>專案 %2 個案例中的 %1 個</translation>
    </message>
    <message>
        <source>A new version of ZUN_ST is ready.</source>
        <translation>ZUN_ST 新版本已就緒。</translation>
    </message>
    <message>
        <source>Another ZUN_ST page is open: each keeps the parts of the work it changes</source>
        <translation>另有一個 ZUN_ST 頁面開啟中：各頁面只保存自己變更的部分</translation>
    </message>
    <message>
        <source>Cases of the project sized</source>
        <translation>專案中已選型的案例</translation>
    </message>
    <message>
        <source>The project cannot be sized in this browser: %1</source>
        <translation>此瀏覽器無法為專案選型：%1</translation>
    </message>
    <message>
        <source>Use it now</source>
        <translation>立即使用</translation>
    </message>
    <message>
        <source>Your work is no longer kept in this browser (%1): save the case or the project to a file</source>
        <translation>此瀏覽器已無法再保存您的工作（%1）：請將案例或專案存成檔案</translation>
    </message>
    <message>
        <source>its storage is full</source>
        <translation>儲存空間已滿</translation>
    </message>
    <message>
        <source>the Current Selection entries</source>
        <translation>電流選型的輸入</translation>
    </message>
    <message>
        <source>the case&apos;s name or notes</source>
        <translation>案例名稱或備註</translation>
    </message>
    <message>
        <source>the elevator entries</source>
        <translation>電梯的輸入</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>the whole record (it is not JSON)</source>
        <translation>整筆紀錄（不是 JSON）</translation>
    </message>
    <message>
        <source>%1 (it is not JSON)</source>
        <translation>%1（不是 JSON）</translation>
    </message>
    <message>
        <source>Cases %1 to %2 of %3</source>
        <translation>第 %1 至 %2 個案例，共 %3 個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>The work kept in this browser could not all be read (%1 dropped); what was dropped is kept aside until you save it to a file or discard it</source>
        <translation>此瀏覽器保存的工作無法完整讀取（已捨去 %1）；捨去的部分會另行保留，直到您存成檔案或捨棄為止</translation>
    </message>
    <message>
        <source>Work that could not all be read is kept aside: save it to a file or discard it</source>
        <translation>有無法完整讀取的工作已另行保留：請存成檔案或捨棄</translation>
    </message>
    <message>
        <source>Discard what was put aside</source>
        <translation>捨棄另行保留的部分</translation>
    </message>
    <message>
        <source>Save what was put aside to a file</source>
        <translation>將另行保留的部分存成檔案</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>simple</source>
        <translation>電流選型</translation>
    </message>
    <message>
        <source>Manual (English)</source>
        <translation>使用手冊（英文）</translation>
    </message>
    <message>
        <source>快速入門</source>
        <translation>快速入門</translation>
    </message>
    <message>
        <source>A hoist or crane, a stopping mass, a downhill conveyor or a test bench, from its mechanics: its cycle at the voltage class chosen above, segment by segment, and the duty it hands over.</source>
        <translation>由機械資料計算捲揚機或起重機、停止質量、下坡輸送帶或測試台：依上方所選電壓等級逐段列出其循環，以及交給的工況。</translation>
    </message>
    <message>
        <source>Calculate the cycle</source>
        <translation>計算循環</translation>
    </message>
    <message>
        <source>Handed over: %1 A for %2 s in every %3 s</source>
        <translation>交給工況：每 %3 s 中 %1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>Handed over: %1 A, continuous</source>
        <translation>交給工況：%1 A，連續</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>機械</translation>
    </message>
    <message>
        <source>Machine duty</source>
        <translation>機械工況</translation>
    </message>
    <message>
        <source>default %1</source>
        <translation>預設 %1</translation>
    </message>
    <message>
        <source>A bus holds at most %1 drives</source>
        <translation>一條匯流排至多 %1 台驅動器</translation>
    </message>
    <message>
        <source>Add the case as a drive</source>
        <translation>將此案例加為驅動器</translation>
    </message>
    <message>
        <source>Bus name</source>
        <translation>匯流排名稱</translation>
    </message>
    <message>
        <source>Calculate a case on the Current Selection or Elevator tab first</source>
        <translation>請先在「電流選型」或「電梯應用」分頁計算一個案例</translation>
    </message>
    <message>
        <source>Calculate the bus</source>
        <translation>計算匯流排</translation>
    </message>
    <message>
        <source>DC bus</source>
        <translation>直流匯流排</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>驅動器 %1</translation>
    </message>
    <message>
        <source>Each drive is a case: add the Current Selection or Elevator tab&apos;s case, give its offset and count, and calculate. The braking sum takes each drive alone; on the shared bus, drives that motor take braking power first.</source>
        <translation>每台驅動器都是一個案例：加入「電流選型」或「電梯應用」分頁的案例，填入起始偏移與台數後計算。制動總和把各驅動器分開計；在共用匯流排上，電動中的驅動器先吸收制動功率。</translation>
    </message>
    <message>
        <source>Horizon (s)</source>
        <translation>分析時長 (s)</translation>
    </message>
    <message>
        <source>No drives yet: calculate a case and choose &quot;Add the case as a drive&quot;, or open a bus file.</source>
        <translation>尚無驅動器：請計算一個案例後選「將此案例加為驅動器」，或開啟匯流排檔。</translation>
    </message>
    <message>
        <source>Open bus file</source>
        <translation>開啟匯流排檔</translation>
    </message>
    <message>
        <source>Print the bus report</source>
        <translation>列印匯流排報告</translation>
    </message>
    <message>
        <source>Replace with the case</source>
        <translation>以此案例取代</translation>
    </message>
    <message>
        <source>Save bus file</source>
        <translation>儲存匯流排檔</translation>
    </message>
    <message>
        <source>Several drives on one DC bus</source>
        <translation>多台驅動器共用直流匯流排</translation>
    </message>
    <message>
        <source>Temperature (℃)</source>
        <translation>溫度 (℃)</translation>
    </message>
    <message>
        <source>The shared bus hands over %1 A for %2 s in every %3 s</source>
        <translation>共用匯流排交給工況：每 %3 s 中 %1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>The shared bus never brakes; the braking sum hands over %1 A for %2 s in every %3 s</source>
        <translation>共用匯流排從不制動；制動總和交給工況：每 %3 s 中 %1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>This drive names its case file; open that file on its tab</source>
        <translation>此驅動器指向其案例檔；請在對應分頁開啟該檔</translation>
    </message>
    <message>
        <source>Voltage class</source>
        <translation>電壓等級</translation>
    </message>
    <message>
        <source>Window T (s)</source>
        <translation>區間 T (s)</translation>
    </message>
    <message>
        <source>common period</source>
        <translation>共同週期</translation>
    </message>
    <message>
        <source>longest cycle</source>
        <translation>最長的循環</translation>
    </message>
    <message>
        <source>the DC bus</source>
        <translation>直流匯流排</translation>
    </message>
</context>
<context>
    <name>PerformancePicture</name>
    <message>
        <source>ZUN Performance</source>
        <translation>ZUN 性能曲線</translation>
    </message>
    <message>
        <source>Working time (sec)</source>
        <translation>工作時間(sec)</translation>
    </message>
    <message>
        <source>ZUN output current %</source>
        <translation>ZUN 輸出電流 %</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Regenerative feedback unit</source>
        <translation>回生回饋單元</translation>
    </message>
    <message>
        <source>selection calculator</source>
        <translation>選型計算程式</translation>
    </message>
    <message>
        <source>t : Working Time</source>
        <translation>t：工作時間</translation>
    </message>
    <message>
        <source>T : Period</source>
        <translation>T：週期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>an error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>none large enough</source>
        <translation>無足夠大的機種</translation>
    </message>
    <message>
        <source>no feedback</source>
        <translation>無回饋</translation>
    </message>
    <message>
        <source>no voltage class</source>
        <translation>未選電壓等級</translation>
    </message>
    <message>
        <source>, %1 V class</source>
        <translation>，%1 V 等級</translation>
    </message>
    <message>
        <source>Which model each pair of %1 and %2 needs%3</source>
        <translation>每組%1與%2所需的機種%3</translation>
    </message>
    <message>
        <source>Models over %1 and %2%3</source>
        <translation>%1與%2對應的機種%3</translation>
    </message>
    <message>
        <source>the case</source>
        <translation>此案例</translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 rows</source>
        <translation>已停止：%2 列中完成 %1 列</translation>
    </message>
    <message>
        <source>Selection current as %1 varies%2</source>
        <translation>%1變動時的選型電流%2</translation>
    </message>
    <message>
        <source>Selection current (A)</source>
        <translation>選型電流(A)</translation>
    </message>
    <message>
        <source>Braking current over the trace, the worst window of %1 s shaded</source>
        <translation>整段量測記錄的制動電流，陰影為 %1 s 的最嚴苛區間</translation>
    </message>
    <message>
        <source>Braking current over the trace</source>
        <translation>整段量測記錄的制動電流</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>時間(s)</translation>
    </message>
    <message>
        <source>Braking current (A)</source>
        <translation>制動電流(A)</translation>
    </message>
    <message>
        <source>worst window %1–%2 s, S = %3 A·s</source>
        <translation>最嚴苛區間 %1–%2 s，S = %3 A·s</translation>
    </message>
    <message>
        <source>the worst window of T = %1 s</source>
        <translation>T = %1 s 的最嚴苛區間</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>%1 A, continuous</source>
        <translation>%1 A，連續</translation>
    </message>
    <message>
        <source>%1 A for %2 s in every %3 s</source>
        <translation>每 %3 s 中 %1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>The machine&apos;s DC-bus current over one cycle; the duty handed over: %1</source>
        <translation>機械一個循環的直流匯流排電流；交給工況：%1</translation>
    </message>
    <message>
        <source>DC-bus current over one cycle</source>
        <translation>一個循環的直流匯流排電流</translation>
    </message>
    <message>
        <source>DC-bus current (A)</source>
        <translation>直流匯流排電流 (A)</translation>
    </message>
    <message>
        <source>Braking power at the DC bus (kW)</source>
        <translation>直流匯流排制動功率 (kW)</translation>
    </message>
    <message>
        <source>the duty handed over: %1</source>
        <translation>交給工況：%1</translation>
    </message>
    <message>
        <source>Braking current on the bus</source>
        <translation>匯流排上的制動電流</translation>
    </message>
    <message>
        <source>shared bus</source>
        <translation>共用匯流排</translation>
    </message>
    <message>
        <source>braking sum</source>
        <translation>制動總和</translation>
    </message>
    <message>
        <source>The bus&apos;s braking current over %1 s, each drive&apos;s stacked, the shared bus&apos;s worst window of %2 s shaded</source>
        <translation>匯流排 %1 s 內的制動電流，各驅動器堆疊，共用匯流排 %2 s 的最嚴苛區間以陰影標示</translation>
    </message>
    <message>
        <source>and %1 more drives, in the same colours in turn</source>
        <translation>另有 %1 台驅動器，依序沿用相同顏色</translation>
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
    <name>Readable</name>
    <message>
        <source>; the selection current uses %1 % of it</source>
        <translation>；選型電流占其 %1 %</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Energy and the alternative</source>
        <translation>能量與替代方案</translation>
    </message>
    <message>
        <source>Per round trip</source>
        <translation>每趟往返</translation>
    </message>
    <message>
        <source>%1 (car load in % of L)</source>
        <translation>%1（車廂載重為 L 的 %）</translation>
    </message>
    <message>
        <source>category %1; </source>
        <translation>類別 %1；</translation>
    </message>
    <message>
        <source>%1 trips a day (%2); </source>
        <translation>每日 %1 趟（%2）；</translation>
    </message>
    <message>
        <source>car load %1 % (%2); </source>
        <translation>車廂載重 %1 %（%2）；</translation>
    </message>
    <message>
        <source>%1 days a year</source>
        <translation>每年 %1 天</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使用情形</translation>
    </message>
    <message>
        <source>At that car load</source>
        <translation>於該車廂載重</translation>
    </message>
    <message>
        <source>%1 per round trip</source>
        <translation>每趟往返 %1</translation>
    </message>
    <message>
        <source>By usage category</source>
        <translation>各使用類別</translation>
    </message>
    <message>
        <source>%1 kWh a year</source>
        <translation>每年 %1 kWh</translation>
    </message>
    <message>
        <source>Returned power</source>
        <translation>回饋功率</translation>
    </message>
    <message>
        <source>%1 W for %2 % of the time</source>
        <translation>%1 W，占時間的 %2 %</translation>
    </message>
    <message>
        <source>%1 operating hours a year</source>
        <translation>每年運轉 %1 小時</translation>
    </message>
    <message>
        <source>Energy per year</source>
        <translation>每年能量</translation>
    </message>
    <message>
        <source>%1 kWh at the mains (unit efficiency %2)</source>
        <translation>電網側 %1 kWh（回饋單元效率 %2）</translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation>每年 %1</translation>
    </message>
    <message>
        <source>; pays back in %1</source>
        <translation>；%1回收</translation>
    </message>
    <message>
        <source>; never pays back (nothing is returned)</source>
        <translation>；永不回收（沒有能量回饋）</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>節省金額</translation>
    </message>
    <message>
        <source>CO2 avoided</source>
        <translation>減少的 CO₂</translation>
    </message>
    <message>
        <source>%1 kg a year</source>
        <translation>每年 %1 kg</translation>
    </message>
    <message>
        <source>Braking resistor</source>
        <translation>制動電阻</translation>
    </message>
    <message>
        <source>peak %1 W, average %2 W; switch-on voltage %3 V</source>
        <translation>峰值 %1 W，平均 %2 W；動作電壓 %3 V</translation>
    </message>
    <message>
        <source>at most %1 Ω to take the peak</source>
        <translation>承受峰值時電阻最大 %1 Ω</translation>
    </message>
    <message>
        <source>largest braking travel %1</source>
        <translation>單趟最大制動能量 %1</translation>
    </message>
    <message>
        <source>burns %1 kWh a year as heat, %2 W on average in the cabinet</source>
        <translation>每年以熱燒掉 %1 kWh，控制櫃內平均發熱 %2 W</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>附註</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>（未選擇）</translation>
    </message>
    <message>
        <source>Simple selection</source>
        <translation>一般選型</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>降額表</translation>
    </message>
    <message>
        <source>Voltage class</source>
        <translation>電壓等級</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>條件</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>使用率</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>工作時間</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>週期</translation>
    </message>
    <message>
        <source>Time index</source>
        <translation>時間索引</translation>
    </message>
    <message>
        <source>Permissible current</source>
        <translation>容許電流</translation>
    </message>
    <message>
        <source>Temperature factor</source>
        <translation>溫度係數</translation>
    </message>
    <message>
        <source>Temperature used</source>
        <translation>採用溫度</translation>
    </message>
    <message>
        <source>%1 ℃ (corrected)</source>
        <translation>%1 ℃（已修正）</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>none selected: no voltage class chosen</source>
        <translation>未選型：未選擇電壓等級</translation>
    </message>
    <message>
        <source>Unit AC current</source>
        <translation>單元交流電流</translation>
    </message>
    <message>
        <source>Selection current</source>
        <translation>選型電流</translation>
    </message>
    <message>
        <source>%1 (limit %2 A%3)</source>
        <translation>%1（上限 %2 A%3）</translation>
    </message>
    <message>
        <source>none: the selection current exceeds the largest model&apos;s limit of %1 A</source>
        <translation>無：選型電流超過最大機種的上限 %1 A</translation>
    </message>
    <message>
        <source> (the shipped table)</source>
        <translation>（隨附的降額表）</translation>
    </message>
    <message>
        <source> (not the shipped table: a table of its own)</source>
        <translation>（非隨附的降額表：自行提供的表）</translation>
    </message>
    <message>
        <source> (can no longer be read)</source>
        <translation>（已無法讀取）</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>餘裕</translation>
    </message>
    <message>
        <source>Beyond it</source>
        <translation>超出時</translation>
    </message>
    <message>
        <source>Elevator selection (%1, %2)</source>
        <translation>電梯選型（%1，%2）</translation>
    </message>
    <message>
        <source>no voltage class chosen</source>
        <translation>未選擇電壓等級</translation>
    </message>
    <message>
        <source>Motor demand speed</source>
        <translation>馬達需求轉速</translation>
    </message>
    <message>
        <source>Motor demand torque</source>
        <translation>馬達需求轉矩</translation>
    </message>
    <message>
        <source>Max. motor torque</source>
        <translation>馬達最大轉矩</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>區段</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>motor</source>
        <translation>電動</translation>
    </message>
    <message>
        <source>generator</source>
        <translation>發電</translation>
    </message>
    <message>
        <source>Energy returned</source>
        <translation>回饋能量</translation>
    </message>
    <message>
        <source>%1 kJ per round trip (%2 Wh)</source>
        <translation>每趟往返 %1 kJ（%2 Wh）</translation>
    </message>
    <message>
        <source>Feedback pattern</source>
        <translation>回饋型態</translation>
    </message>
    <message>
        <source>general rule</source>
        <translation>一般規則</translation>
    </message>
    <message>
        <source>Down travel</source>
        <translation>下行</translation>
    </message>
    <message>
        <source>t1 %1 s, duty %2 %ED, index %3, permissible %4 %, x1 %5 A</source>
        <translation>t1 %1 s，使用率 %2 %ED，索引 %3，容許 %4 %，x1 %5 A</translation>
    </message>
    <message>
        <source>Up deceleration</source>
        <translation>上行減速</translation>
    </message>
    <message>
        <source>duty %1 %ED, index %2, permissible %3 %, x2 %4 A</source>
        <translation>使用率 %1 %ED，索引 %2，容許 %3 %，x2 %4 A</translation>
    </message>
    <message>
        <source>Case: %1</source>
        <translation>案例：%1</translation>
    </message>
    <message>
        <source>Working-condition profile (%1 steps)</source>
        <translation>工況曲線（%1 個步驟）</translation>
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
        <source>Current(A)</source>
        <translation>電流(A)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>%1 points over two periods, current axis 0 to %2</source>
        <translation>兩個週期共 %1 點，電流軸 0 至 %2</translation>
    </message>
    <message>
        <source>Measured trace %1</source>
        <translation>量測記錄 %1</translation>
    </message>
    <message>
        <source>What if %1 varies from %2 to %3 (%4 values), the other entries as given</source>
        <translation>若%1從 %2 變到 %3（%4 個值），其他輸入照給定值</translation>
    </message>
    <message>
        <source>Selection (A)</source>
        <translation>選型電流 (A)</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>kWh a year</source>
        <translation>每年 kWh</translation>
    </message>
    <message>
        <source>%1 (%2 to %3, %4 values)</source>
        <translation>%1（%2 至 %3，%4 個值）</translation>
    </message>
    <message>
        <source>Models over %1 and %2, the other entries as given</source>
        <translation>%1與%2範圍內的機種，其他輸入照給定值</translation>
    </message>
    <message>
        <source>cells</source>
        <translation>格</translation>
    </message>
    <message>
        <source>%1 ↑, %2 →</source>
        <translation>%1 ↑，%2 →</translation>
    </message>
    <message>
        <source>Whole trace</source>
        <translation>整段記錄</translation>
    </message>
    <message>
        <source>%1 % of it on average: the year, the average and the heat take this; the worst window&apos;s %2 % sizes the unit</source>
        <translation>平均為其 %1 %：年能量、平均功率與發熱依此計算；選型依最嚴苛區間的 %2 %</translation>
    </message>
    <message>
        <source>Bus voltage</source>
        <translation>直流匯流排電壓</translation>
    </message>
    <message>
        <source>Braking power</source>
        <translation>制動功率</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Energy per cycle</source>
        <translation>每循環能量</translation>
    </message>
    <message>
        <source>Peak braking power</source>
        <translation>峰值制動功率</translation>
    </message>
    <message>
        <source>Charge per cycle</source>
        <translation>每循環電荷</translation>
    </message>
    <message>
        <source>Handed over</source>
        <translation>交給工況</translation>
    </message>
    <message>
        <source>%1 A, continuous</source>
        <translation>%1 A，連續</translation>
    </message>
    <message>
        <source>%1 A for %2 s in every %3 s</source>
        <translation>每 %3 s 中 %1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>Machine duty: hoist or crane</source>
        <translation>機械工況：捲揚機或起重機</translation>
    </message>
    <message>
        <source>Machine duty: stopping a mass</source>
        <translation>機械工況：停止質量（飛輪、離心機等）</translation>
    </message>
    <message>
        <source>Machine duty: downhill conveyor</source>
        <translation>機械工況：下坡輸送帶</translation>
    </message>
    <message>
        <source>Machine duty: test bench</source>
        <translation>機械工況：測試台</translation>
    </message>
    <message>
        <source>Bus %1</source>
        <translation>匯流排 %1</translation>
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
    <message>
        <source>Segment</source>
        <translation>區段</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Load power P (W)</source>
        <translation>負載功率 P (W)</translation>
    </message>
    <message>
        <source>Shaft power Pm (W)</source>
        <translation>軸功率 Pm (W)</translation>
    </message>
    <message>
        <source>VFD current (A)</source>
        <translation>變頻器電流 (A)</translation>
    </message>
    <message>
        <source>DC-bus power (W)</source>
        <translation>直流匯流排功率 (W)</translation>
    </message>
    <message>
        <source>Unit current (A)</source>
        <translation>單元電流 (A)</translation>
    </message>
    <message>
        <source>motor</source>
        <translation>電動</translation>
    </message>
    <message>
        <source>generator</source>
        <translation>發電</translation>
    </message>
    <message>
        <source>A segment feeds back when its DC-bus power is below zero; the unit current is the AC current the unit returns to the mains, 1.1 × DC-bus power ÷ (source voltage × 1.732).</source>
        <translation>直流匯流排功率小於零的區段會回饋；單元電流是單元回送電網的交流電流，即 1.1 × 直流匯流排功率 ÷（電源電壓 × 1.732）。</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>from the usage category</source>
        <translation>取自使用類別</translation>
    </message>
    <message>
        <source>default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>from the selection</source>
        <translation>取自選型</translation>
    </message>
    <message>
        <source>Energy and the alternative</source>
        <translation>能量與替代方案</translation>
    </message>
    <message>
        <source>The energy per round trip at a car load Q runs the load model with the car at Q plus its weight and the counterweight as built, and sums the DC-bus power of every segment that feeds back over its time (ramps at half). A year is that energy at the average car load × trips per day ÷ 2 × days; usage categories after ISO 25745-2 give trips and car load. The braking resistor is taken at the design load, the fully loaded car.</source>
        <translation>車廂載重 Q 時每趟往返的能量，是以車廂重量加 Q、配重照實際建造代入負載模型，將每個回饋區段的直流匯流排功率乘以其時間（加減速段取一半）相加而得。一年的能量為平均載重下的該能量 × 每日運行次數 ÷ 2 × 天數；依 ISO 25745-2 的使用類別給出運行次數與載重。制動電阻以設計載重（滿載車廂）計。</translation>
    </message>
    <message>
        <source>While the unit works it returns P = 1.732 × V × I (the voltage and unit AC current of the selection, power factor 1) for t of every T; a year is P × t ÷ T × operating hours. The braking resistor is taken at the same duty.</source>
        <translation>單元工作時回送 P = 1.732 × V × I（選型的電壓與單元交流電流，功率因數 1），每個 T 內持續 t；一年為 P × t ÷ T × 運轉時數。制動電阻以相同工況計。</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Usage category</source>
        <translation>使用類別</translation>
    </message>
    <message>
        <source>Trips per day</source>
        <translation>每日運行次數</translation>
    </message>
    <message>
        <source>Average car load</source>
        <translation>平均車廂載重</translation>
    </message>
    <message>
        <source>%1 % of L</source>
        <translation>L 的 %1 %</translation>
    </message>
    <message>
        <source>Returned power P</source>
        <translation>回送功率 P</translation>
    </message>
    <message>
        <source>Share of time t ÷ T</source>
        <translation>時間比例 t ÷ T</translation>
    </message>
    <message>
        <source>Operating hours per year</source>
        <translation>每年運轉時數</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>每年天數</translation>
    </message>
    <message>
        <source>Unit efficiency</source>
        <translation>單元效率</translation>
    </message>
    <message>
        <source>1: figures at the DC bus</source>
        <translation>1：直流匯流排端的數值</translation>
    </message>
    <message>
        <source>Chopper switch-on voltage</source>
        <translation>制動截波器動作電壓</translation>
    </message>
    <message>
        <source>Energy price</source>
        <translation>電價</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>幣別</translation>
    </message>
    <message>
        <source>Unit price with installation</source>
        <translation>單元含安裝價格</translation>
    </message>
    <message>
        <source>CO₂ of the mains</source>
        <translation>電網的 CO₂ 排放</translation>
    </message>
    <message>
        <source>Car load (% of L)</source>
        <translation>車廂載重（L 的 %）</translation>
    </message>
    <message>
        <source>Energy per round trip</source>
        <translation>每趟往返能量</translation>
    </message>
    <message>
        <source>Energy returned per year by usage category</source>
        <translation>各使用類別每年回送的能量</translation>
    </message>
    <message>
        <source>Usage category (ISO 25745-2)</source>
        <translation>使用類別 (ISO 25745-2)</translation>
    </message>
    <message>
        <source>kWh per year</source>
        <translation>每年 kWh</translation>
    </message>
    <message>
        <source>categories 1 to 6</source>
        <translation>類別 1 至 6</translation>
    </message>
    <message>
        <source>the chosen category</source>
        <translation>所選類別</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>意義</translation>
    </message>
    <message>
        <source>Energy per year</source>
        <translation>每年能量</translation>
    </message>
    <message>
        <source>Returned to the mains</source>
        <translation>回送電網</translation>
    </message>
    <message>
        <source>Savings per year</source>
        <translation>每年節省</translation>
    </message>
    <message>
        <source>At the energy price</source>
        <translation>以電價計</translation>
    </message>
    <message>
        <source>Simple payback</source>
        <translation>簡單回收年限</translation>
    </message>
    <message>
        <source>Unit price ÷ savings</source>
        <translation>單元價格 ÷ 節省金額</translation>
    </message>
    <message>
        <source>never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Nothing is returned</source>
        <translation>沒有回送能量</translation>
    </message>
    <message>
        <source>CO₂ avoided per year</source>
        <translation>每年減少的 CO₂</translation>
    </message>
    <message>
        <source>At the CO₂ factor</source>
        <translation>以 CO₂ 係數計</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Feedback unit</source>
        <translation>回饋單元</translation>
    </message>
    <message>
        <source>Braking resistor</source>
        <translation>制動電阻</translation>
    </message>
    <message>
        <source>Peak braking power</source>
        <translation>峰值制動功率</translation>
    </message>
    <message>
        <source>%1 W, returned</source>
        <translation>%1 W，回送</translation>
    </message>
    <message>
        <source>%1 W, burnt; at most %2 Ω at %3 V</source>
        <translation>%1 W，燒掉；%3 V 時最多 %2 Ω</translation>
    </message>
    <message>
        <source>%1 W, burnt</source>
        <translation>%1 W，燒掉</translation>
    </message>
    <message>
        <source>Average over the cycle</source>
        <translation>週期平均</translation>
    </message>
    <message>
        <source>Largest single braking travel</source>
        <translation>單趟最大制動</translation>
    </message>
    <message>
        <source>%1 kJ to absorb</source>
        <translation>需吸收 %1 kJ</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>一年</translation>
    </message>
    <message>
        <source>%1 kWh returned, worth %2</source>
        <translation>回送 %1 kWh，價值 %2</translation>
    </message>
    <message>
        <source>%1 kWh returned</source>
        <translation>回送 %1 kWh</translation>
    </message>
    <message>
        <source>%1 kWh as heat, %2 W on average in the cabinet</source>
        <translation>%1 kWh 變成熱，控制櫃內平均 %2 W</translation>
    </message>
    <message>
        <source>Exact values</source>
        <translation>精確值</translation>
    </message>
    <message>
        <source>The tables above round their values to five significant digits for reading. These are the values the calculation holds, in single precision, to the last digit.</source>
        <translation>上方各表的數值為方便閱讀取五位有效數字。以下是計算中保存的數值，以單精度列至最後一位。</translation>
    </message>
    <message>
        <source>Exact value</source>
        <translation>精確值</translation>
    </message>
    <message>
        <source>at %1 %ED</source>
        <translation>%1 %ED 時</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>The selection current %1 A exceeds the largest %2 model, %3, whose limit is %4 A</source>
        <translation>選型電流 %1 A 超過 %2 最大機種 %3 的上限 %4 A</translation>
    </message>
    <message>
        <source>The smallest %1 model whose current limit is not below the selection current</source>
        <translation>電流上限不低於選型電流的最小 %1 機種</translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>電流上限</translation>
    </message>
    <message>
        <source>Share of the limit used</source>
        <translation>已用上限比例</translation>
    </message>
    <message>
        <source>does not apply</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>Selection current over the model&apos;s limit; the rest is headroom</source>
        <translation>選型電流除以機種上限；其餘為餘裕</translation>
    </message>
    <message>
        <source>A selection current or permissible current that is not positive has no share</source>
        <translation>選型電流或容許電流不為正時沒有比例</translation>
    </message>
    <message>
        <source>Next smaller model</source>
        <translation>次小機種</translation>
    </message>
    <message>
        <source>Does not fit: its limit of %1 A is below the selection current of %2 A</source>
        <translation>不適用：其上限 %1 A 低於選型電流 %2 A</translation>
    </message>
    <message>
        <source>The model is the smallest of its class</source>
        <translation>此機種是該等級最小的</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>餘裕</translation>
    </message>
    <message>
        <source>Each entry alone, the others as entered; beyond: %1</source>
        <translation>各輸入單獨變動，其他照輸入值；超過時：%1</translation>
    </message>
    <message>
        <source>Messages: none; the calculation ran to its end without a message.</source>
        <translation>訊息：無；計算完成，沒有訊息。</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Notes on the sizing</source>
        <translation>選型附註</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Measured trace</source>
        <translation>量測記錄</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>取樣點</translation>
    </message>
    <message>
        <source>%1 over %2 s (median step %3 s)</source>
        <translation>%1 點，共 %2 s（中位間隔 %3 s）</translation>
    </message>
    <message>
        <source>Worst window</source>
        <translation>最嚴苛區間</translation>
    </message>
    <message>
        <source>%1 s to %2 s</source>
        <translation>%1 s 至 %2 s</translation>
    </message>
    <message>
        <source>Charge in it, S</source>
        <translation>區間內電荷 S</translation>
    </message>
    <message>
        <source>Peak braking current, P</source>
        <translation>峰值制動電流 P</translation>
    </message>
    <message>
        <source>Working time t = S ÷ P</source>
        <translation>工作時間 t = S ÷ P</translation>
    </message>
    <message>
        <source>%1 s (to 0.1 s, at most T)</source>
        <translation>%1 s（取至 0.1 s，最多 T）</translation>
    </message>
    <message>
        <source>Period T</source>
        <translation>週期 T</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>間隙</translation>
    </message>
    <message>
        <source>The braking current holds from each sample to the next; the worst window is the period&apos;s window with the most charge. t, T and P are the duty sized above.</source>
        <translation>制動電流自每個取樣點維持到下一點；最嚴苛區間是長度為週期、電荷最多的區間。t、T 與 P 即上方選型的工況。</translation>
    </message>
    <message>
        <source>Coverage map</source>
        <translation>涵蓋範圍圖</translation>
    </message>
    <message>
        <source>The model each pair of values of %1 (%2 to %3, %4 values) and %5 (%6 to %7, %8 values) needs, the other entries as this report gives them. Every cell is this case sized again with those two entries replaced; the ring is the case itself.</source>
        <translation>%1（%2 至 %3，%4 個值）與 %5（%6 至 %7，%8 個值）每組數值所需的機種，其他輸入照本報告所列。每一格都是本案例換入這兩項輸入後重新選型的結果；圓圈為本案例本身。</translation>
    </message>
    <message>
        <source>Derating table</source>
        <translation>降額表</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>the table shipped with ZUN_ST</source>
        <translation>ZUN_ST 隨附的降額表</translation>
    </message>
    <message>
        <source>not the shipped table: a table of its own (check it is the one intended)</source>
        <translation>不是隨附的降額表：另一份降額表（請確認是所要的表）</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>電流選型</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>（未選）</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>As typed</source>
        <translation>輸入文字</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>讀取值</translation>
    </message>
    <message>
        <source>Voltage class</source>
        <translation>電壓等級</translation>
    </message>
    <message>
        <source>no model is selected</source>
        <translation>不選機種</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>條件</translation>
    </message>
    <message>
        <source>the drive&apos;s DC-bus current</source>
        <translation>變頻器的直流匯流排電流</translation>
    </message>
    <message>
        <source>the unit&apos;s AC output current</source>
        <translation>單元的交流輸出電流</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>%1 ℃, corrected: %2</source>
        <translation>%1 ℃，已修正：%2</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>已勾選</translation>
    </message>
    <message>
        <source>the current flows without pause</source>
        <translation>電流連續不停</translation>
    </message>
    <message>
        <source>Working time t</source>
        <translation>工作時間 t</translation>
    </message>
    <message>
        <source>Working-condition profile</source>
        <translation>工況設定</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步驟</translation>
    </message>
    <message>
        <source>Current (A)</source>
        <translation>電流 (A)</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>時間 (s)</translation>
    </message>
    <message>
        <source>The profile is condensed into the working time, period and current above: the peak current in whole amperes, carried for the time that gives the profile&apos;s ampere-seconds.</source>
        <translation>工況設定濃縮成上方的工作時間、週期與電流：以整數安培的峰值電流，持續到與工況的安培秒相等的時間。</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>計算過程</translation>
    </message>
    <message>
        <source>Duty d</source>
        <translation>使用率 d</translation>
    </message>
    <message>
        <source>t ÷ T × 100; shown as %1 %ED</source>
        <translation>t ÷ T × 100；顯示為 %1 %ED</translation>
    </message>
    <message>
        <source>Time index n</source>
        <translation>時間索引 n</translation>
    </message>
    <message>
        <source>10 × t, the fraction cut off: the table&apos;s column of %1 s</source>
        <translation>10 × t，捨去小數：降額表 %1 s 的欄</translation>
    </message>
    <message>
        <source>Permissible current p</source>
        <translation>容許電流 p</translation>
    </message>
    <message>
        <source>Permissible output current at d and n, per cent of rating</source>
        <translation>d 與 n 時的容許輸出電流，額定值的百分比</translation>
    </message>
    <message>
        <source>Temperature factor</source>
        <translation>溫度係數</translation>
    </message>
    <message>
        <source>1 up to 40 ℃, then 2 % less a degree up to 60 ℃</source>
        <translation>40 ℃ 以下為 1，之後每度減 2 %，至 60 ℃</translation>
    </message>
    <message>
        <source>Unit AC current I</source>
        <translation>單元交流電流 I</translation>
    </message>
    <message>
        <source>The DC-bus current as the unit&apos;s AC current at %1 V</source>
        <translation>直流匯流排電流換算為 %1 V 時單元的交流電流</translation>
    </message>
    <message>
        <source>The current as given</source>
        <translation>照輸入的電流</translation>
    </message>
    <message>
        <source>Equivalent current</source>
        <translation>等效電流</translation>
    </message>
    <message>
        <source>I × 150 % ÷ 80 %, to one decimal: continuous duty takes 80 %</source>
        <translation>I × 150 % ÷ 80 %，取一位小數：連續工況取 80 %</translation>
    </message>
    <message>
        <source>I ÷ p × 150, to one decimal</source>
        <translation>I ÷ p × 150，取一位小數</translation>
    </message>
    <message>
        <source>Selection current x</source>
        <translation>選型電流 x</translation>
    </message>
    <message>
        <source>The equivalent current over the temperature factor</source>
        <translation>等效電流除以溫度係數</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>未選</translation>
    </message>
    <message>
        <source>No voltage class was chosen</source>
        <translation>未選電壓等級</translation>
    </message>
    <message>
        <source>Permissible current over working time</source>
        <translation>容許電流對工作時間</translation>
    </message>
    <message>
        <source>Working time (s), logarithmic</source>
        <translation>工作時間 (s)，對數刻度</translation>
    </message>
    <message>
        <source>Permissible current (%)</source>
        <translation>容許電流 (%)</translation>
    </message>
    <message>
        <source>A continuous duty does not read the table: its permissible current is taken as 80 %.</source>
        <translation>連續工況不查降額表：其容許電流取 80 %。</translation>
    </message>
    <message>
        <source>Elevator application</source>
        <translation>電梯應用</translation>
    </message>
    <message>
        <source>Suspension ratio</source>
        <translation>懸吊比</translation>
    </message>
    <message>
        <source>rope = car speed</source>
        <translation>鋼索速度 = 車廂速度</translation>
    </message>
    <message>
        <source>rope = 2 × car speed</source>
        <translation>鋼索速度 = 2 × 車廂速度</translation>
    </message>
    <message>
        <source>Max. load</source>
        <translation>額定載重</translation>
    </message>
    <message>
        <source>Elevator weight</source>
        <translation>車廂重量</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>配重係數</translation>
    </message>
    <message>
        <source>%1, corrected: %2</source>
        <translation>%1，已修正：%2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Cable diameter</source>
        <translation>曳引輪直徑</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>機械效率</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>慣量</translation>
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
        <source>ZUN voltage class</source>
        <translation>ZUN 電壓等級</translation>
    </message>
    <message>
        <source>%1 V (whole)</source>
        <translation>%1 V（整數）</translation>
    </message>
    <message>
        <source>VFD voltage</source>
        <translation>變頻器電壓</translation>
    </message>
    <message>
        <source>Power factor (motor)</source>
        <translation>功率因數（電動）</translation>
    </message>
    <message>
        <source>Power factor (generator)</source>
        <translation>功率因數（發電）</translation>
    </message>
    <message>
        <source>Source voltage</source>
        <translation>電源電壓</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>變頻器效率</translation>
    </message>
    <message>
        <source>T1 accelerate</source>
        <translation>T1 加速</translation>
    </message>
    <message>
        <source>T2 run</source>
        <translation>T2 等速</translation>
    </message>
    <message>
        <source>T3 decelerate</source>
        <translation>T3 減速</translation>
    </message>
    <message>
        <source>T4 stand</source>
        <translation>T4 停止</translation>
    </message>
    <message>
        <source>Shown as %1 %2</source>
        <translation>顯示為 %1 %2</translation>
    </message>
    <message>
        <source>Working: load and motor</source>
        <translation>計算過程：負載與馬達</translation>
    </message>
    <message>
        <source>Car mass</source>
        <translation>車廂質量</translation>
    </message>
    <message>
        <source>Max. load + elevator weight</source>
        <translation>額定載重 + 車廂重量</translation>
    </message>
    <message>
        <source>Counterweight mass</source>
        <translation>配重質量</translation>
    </message>
    <message>
        <source>Weighting × max. load + elevator weight</source>
        <translation>配重係數 × 額定載重 + 車廂重量</translation>
    </message>
    <message>
        <source>Mass sum</source>
        <translation>質量和</translation>
    </message>
    <message>
        <source>Moved in every segment</source>
        <translation>每個區段都移動</translation>
    </message>
    <message>
        <source>Mass difference</source>
        <translation>質量差</translation>
    </message>
    <message>
        <source>Car side less counterweight side</source>
        <translation>車廂側減配重側</translation>
    </message>
    <message>
        <source>Car speed</source>
        <translation>車廂速度</translation>
    </message>
    <message>
        <source>Speed ÷ 60</source>
        <translation>速度 ÷ 60</translation>
    </message>
    <message>
        <source>Rope speed</source>
        <translation>鋼索速度</translation>
    </message>
    <message>
        <source>Car speed × suspension ratio</source>
        <translation>車廂速度 × 懸吊比</translation>
    </message>
    <message>
        <source>Motor demand speed</source>
        <translation>馬達需求轉速</translation>
    </message>
    <message>
        <source>Angular speed</source>
        <translation>角速度</translation>
    </message>
    <message>
        <source>Motor speed × 2π ÷ 60</source>
        <translation>馬達轉速 × 2π ÷ 60</translation>
    </message>
    <message>
        <source>Inertia power, accelerating</source>
        <translation>慣性功率，加速</translation>
    </message>
    <message>
        <source>Inertia power, decelerating</source>
        <translation>慣性功率，減速</translation>
    </message>
    <message>
        <source>Motor demand torque</source>
        <translation>馬達需求轉矩</translation>
    </message>
    <message>
        <source>Max. motor torque</source>
        <translation>馬達最大轉矩</translation>
    </message>
    <message>
        <source>Working: the six travel segments</source>
        <translation>計算過程：六個運行區段</translation>
    </message>
    <message>
        <source>Working: the unit&apos;s requirement</source>
        <translation>計算過程：單元的需求</translation>
    </message>
    <message>
        <source>%1, rounded</source>
        <translation>%1，四捨五入</translation>
    </message>
    <message>
        <source>From the table at %1 and %2</source>
        <translation>查降額表 %1 與 %2</translation>
    </message>
    <message>
        <source>%1, to one decimal</source>
        <translation>%1，取一位小數</translation>
    </message>
    <message>
        <source>Feedback pattern</source>
        <translation>回饋型式</translation>
    </message>
    <message>
        <source>general rule</source>
        <translation>一般規則</translation>
    </message>
    <message>
        <source>Which of the segments 3 to 6 feed back</source>
        <translation>區段 3 至 6 中哪些回饋</translation>
    </message>
    <message>
        <source>Working time t1</source>
        <translation>工作時間 t1</translation>
    </message>
    <message>
        <source>The down travel&apos;s charge carried at the down deceleration&apos;s current</source>
        <translation>下行的電荷以下行減速的電流承載</translation>
    </message>
    <message>
        <source>Duty d1</source>
        <translation>使用率 d1</translation>
    </message>
    <message>
        <source>Time index idx1</source>
        <translation>時間索引 idx1</translation>
    </message>
    <message>
        <source>Permissible current p1</source>
        <translation>容許電流 p1</translation>
    </message>
    <message>
        <source>Equivalent current x1</source>
        <translation>等效電流 x1</translation>
    </message>
    <message>
        <source>Duty d2</source>
        <translation>使用率 d2</translation>
    </message>
    <message>
        <source>Time index idx2</source>
        <translation>時間索引 idx2</translation>
    </message>
    <message>
        <source>Permissible current p2</source>
        <translation>容許電流 p2</translation>
    </message>
    <message>
        <source>Equivalent current x2</source>
        <translation>等效電流 x2</translation>
    </message>
    <message>
        <source>Equivalent current x</source>
        <translation>等效電流 x</translation>
    </message>
    <message>
        <source>The larger of x1 and x2</source>
        <translation>x1 與 x2 中較大者</translation>
    </message>
    <message>
        <source>Requirement</source>
        <translation>需求</translation>
    </message>
    <message>
        <source>The down travel returns no braking energy</source>
        <translation>下行不回送制動能量</translation>
    </message>
    <message>
        <source>Energy returned</source>
        <translation>回送能量</translation>
    </message>
    <message>
        <source>Per round trip (%1 Wh), at the DC bus</source>
        <translation>每趟往返（%1 Wh），直流匯流排端</translation>
    </message>
    <message>
        <source>Average regenerative power</source>
        <translation>平均回生功率</translation>
    </message>
    <message>
        <source>The energy per round trip over its time, both travels and both stops</source>
        <translation>每趟往返的能量除以其時間（上下行與兩次停止）</translation>
    </message>
    <message>
        <source>Peak regenerative power</source>
        <translation>峰值回生功率</translation>
    </message>
    <message>
        <source>The largest DC-bus power returned by a segment</source>
        <translation>單一區段回送的最大直流匯流排功率</translation>
    </message>
    <message>
        <source>none needed</source>
        <translation>不需要</translation>
    </message>
    <message>
        <source>The cycle returns no braking energy to the mains</source>
        <translation>此運轉週期不回送制動能量至電網</translation>
    </message>
    <message>
        <source>Motor speed over one cycle</source>
        <translation>一個週期的馬達轉速</translation>
    </message>
    <message>
        <source>Motor speed (rpm)</source>
        <translation>馬達轉速 (rpm)</translation>
    </message>
    <message>
        <source>Motor speed</source>
        <translation>馬達轉速</translation>
    </message>
    <message>
        <source>VFD and unit current over one cycle</source>
        <translation>一個週期的變頻器與單元電流</translation>
    </message>
    <message>
        <source>VFD current</source>
        <translation>變頻器電流</translation>
    </message>
    <message>
        <source>ZUN current</source>
        <translation>ZUN 電流</translation>
    </message>
    <message>
        <source>down travel: t1 = %1 s, p1 = %2 %</source>
        <translation>下行：t1 = %1 s，p1 = %2 %</translation>
    </message>
    <message>
        <source>up deceleration: T3 = %1 s, p2 = %2 %</source>
        <translation>上行減速：T3 = %1 s，p2 = %2 %</translation>
    </message>
    <message>
        <source>Project %1</source>
        <translation>專案 %1</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>案例</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>案例</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Share of limit</source>
        <translation>上限比例</translation>
    </message>
    <message>
        <source>Energy a year</source>
        <translation>每年能量</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>elevator</source>
        <translation>電梯</translation>
    </message>
    <message>
        <source>current selection</source>
        <translation>電流選型</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Cases sized</source>
        <translation>已選型案例</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 個中的 %1 個</translation>
    </message>
    <message>
        <source>Cases with a model chosen</source>
        <translation>已選出機種的案例</translation>
    </message>
    <message>
        <source>Energy returned per year</source>
        <translation>每年回送能量</translation>
    </message>
    <message>
        <source>%1 case with a yearly energy</source>
        <translation>%1 個有年能量的案例</translation>
    </message>
    <message>
        <source>%1 cases with a yearly energy</source>
        <translation>%1 個有年能量的案例</translation>
    </message>
    <message>
        <source>Cases with an energy price</source>
        <translation>有電價的案例</translation>
    </message>
    <message>
        <source>Each case that ran to its end follows with its own report, computed with the table above.</source>
        <translation>以下為每個完成計算的案例各自的報告，皆以上方的降額表計算。</translation>
    </message>
    <message>
        <source>ZUN sizing report</source>
        <translation>ZUN 選型報告</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>無法寫入報告：%1</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH (&apos;%1&apos;) is not a whole number of seconds since 1970</source>
        <translation>SOURCE_DATE_EPOCH（「%1」）不是自 1970 年起的整數秒數</translation>
    </message>
    <message>
        <source>The derating table &quot;%1&quot; cannot be read for the report: %2</source>
        <translation>無法為報告讀取降額表「%1」：%2</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取量測記錄「%1」：%2</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; runs on past %2 bytes (1 GiB), more than ZUN_ST reads: cut it</source>
        <translation>量測記錄「%1」超過 %2 位元組（1 GiB），超過 ZUN_ST 能讀取的大小：請截短</translation>
    </message>
    <message>
        <source>The derating table &quot;%1&quot; has changed since the calculation: calculate again before saving the report</source>
        <translation>降額表「%1」在計算後已變更：請重新計算後再儲存報告</translation>
    </message>
    <message>
        <source>No report is written for a calculation that ended in an error: %1</source>
        <translation>以錯誤結束的計算不產生報告：%1</translation>
    </message>
    <message>
        <source>No report is written for a calculation that did not read a table</source>
        <translation>未讀取降額表的計算不產生報告</translation>
    </message>
    <message>
        <source>No file name was given for the report</source>
        <translation>未指定報告的檔名</translation>
    </message>
    <message>
        <source>No report is written for a calculation that did not reach its end</source>
        <translation>未完成的計算不產生報告</translation>
    </message>
    <message>
        <source>No project report is written: no case read a derating table</source>
        <translation>不產生專案報告：沒有任何案例讀取了降額表</translation>
    </message>
    <message>
        <source>Average share over the whole trace</source>
        <translation>整段記錄的平均比例</translation>
    </message>
    <message>
        <source>its average braking current ÷ P: the year, the average power and the heat take it; t ÷ T, the worst window&apos;s, sizes the unit</source>
        <translation>平均制動電流 ÷ P：年能量、平均功率與發熱依此計算；選型依最嚴苛區間的 t ÷ T</translation>
    </message>
    <message>
        <source>The check was cancelled</source>
        <translation>檢查已取消</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Machine duty: %1</source>
        <translation>機械工況：%1</translation>
    </message>
    <message>
        <source>The machine&apos;s cycle is cut into segments in which the speed changes linearly or holds, so that every power in a segment is linear in time. Shaft power P_sh = P_L × η_mech (P_L ÷ η_mech while the motor drives the load) + J × ω × α; at the DC bus P_sh × η_mot × η_vfd while it brakes, P_sh ÷ (η_mot × η_vfd) while it motors; the current is the power ÷ the bus voltage. The cycle repeats, so its worst window is the whole cycle: S the charge of one cycle, P the largest braking current, t = S ÷ P (to 0.1 s, at most T). Everything after is the current selection above.</source>
        <translation>機械的循環分成若干區段，每段內速度線性變化或保持不變，因此段內每個功率都隨時間線性變化。軸功率 P_sh = P_L × η_mech（馬達驅動負載時為 P_L ÷ η_mech）+ J × ω × α；制動時直流匯流排功率為 P_sh × η_mot × η_vfd，驅動時為 P_sh ÷ (η_mot × η_vfd)；電流為功率 ÷ 直流匯流排電壓。循環反覆進行，所以最嚴苛區間就是整個循環：S 為一個循環的電荷，P 為最大制動電流，t = S ÷ P（取到 0.1 s，至多 T）。其後皆依上方的電流選型。</translation>
    </message>
    <message>
        <source>Power at start (W)</source>
        <translation>起點功率 (W)</translation>
    </message>
    <message>
        <source>Power at end (W)</source>
        <translation>終點功率 (W)</translation>
    </message>
    <message>
        <source>Current at start (A)</source>
        <translation>起點電流 (A)</translation>
    </message>
    <message>
        <source>Current at end (A)</source>
        <translation>終點電流 (A)</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Powers and currents at the DC bus: braking positive, motoring negative.</source>
        <translation>直流匯流排的功率與電流：制動為正，驅動為負。</translation>
    </message>
    <message>
        <source>Bus voltage</source>
        <translation>直流匯流排電壓</translation>
    </message>
    <message>
        <source>Braking power</source>
        <translation>制動功率</translation>
    </message>
    <message>
        <source>Cycle T</source>
        <translation>循環 T</translation>
    </message>
    <message>
        <source>Energy per cycle</source>
        <translation>每循環能量</translation>
    </message>
    <message>
        <source>Charge per cycle, S</source>
        <translation>每循環電荷 S</translation>
    </message>
    <message>
        <source>Several drives on one DC bus: %1</source>
        <translation>多台驅動器共用直流匯流排：%1</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>（未命名）</translation>
    </message>
    <message>
        <source>Each drive&apos;s DC-bus power over its own cycle (braking positive, motoring negative) is repeated from its offset, multiplied by its count and added on one time base over the horizon, then divided by the bus voltage. The braking sum adds each drive&apos;s braking alone, as if each had its own bus; the shared bus adds the signed powers, so that drives that motor take braking power first, and brakes where the sum is positive. Each sum&apos;s worst window of length T is found exactly; S is the charge in it, P the sum&apos;s largest current, t = S ÷ P (to 0.1 s, at most T).</source>
        <translation>各驅動器在自身循環中的直流匯流排功率（制動為正、電動為負）從其起始偏移開始重複，乘以台數，在分析時長內以同一時間軸相加，再除以匯流排電壓。制動總和只加各驅動器的制動部分，如同各自有一條匯流排；共用匯流排則把帶正負號的功率相加，電動中的驅動器先吸收制動功率，總和為正處才算制動。每種總和長度為 T 的最嚴苛區間皆精確求出；S 為區間內電荷，P 為總和的最大電流，t = S ÷ P（取至 0.1 s，至多 T）。</translation>
    </message>
    <message>
        <source>The current selection above is the shared bus&apos;s duty.</source>
        <translation>上方的電流選型即共用匯流排的工況。</translation>
    </message>
    <message>
        <source>The current selection above is the braking sum&apos;s duty: the shared bus never brakes.</source>
        <translation>上方的電流選型為制動總和的工況：共用匯流排從不制動。</translation>
    </message>
    <message>
        <source>Window T</source>
        <translation>區間 T</translation>
    </message>
    <message>
        <source>the longest cycle</source>
        <translation>最長的循環</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>分析時長</translation>
    </message>
    <message>
        <source>the cycles&apos; common period, at most 24 h</source>
        <translation>各循環的共同週期，至多 24 h</translation>
    </message>
    <message>
        <source>Peak braking: the drive&apos;s own largest braking current at the bus voltage, times its count.</source>
        <translation>制動峰值：該驅動器在匯流排電壓下自身最大的制動電流，乘以台數。</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驅動器</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>（無輸入項目）</translation>
    </message>
    <message>
        <source>Each drive&apos;s entries as typed; an entry left empty takes its default.</source>
        <translation>各驅動器的輸入值如所鍵入；留空的項目取其預設值。</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>Bus %1</source>
        <translation>匯流排 %1</translation>
    </message>
    <message>
        <source>it did not read a table</source>
        <translation>未讀取降額表</translation>
    </message>
    <message>
        <source>Not sized: %1</source>
        <translation>未選型：%1</translation>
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
    <name>Segments</name>
    <message>
        <source>up accelerate</source>
        <translation>上行加速</translation>
    </message>
    <message>
        <source>up run</source>
        <translation>上行運轉</translation>
    </message>
    <message>
        <source>up decelerate</source>
        <translation>上行減速</translation>
    </message>
    <message>
        <source>down accelerate</source>
        <translation>下行加速</translation>
    </message>
    <message>
        <source>down run</source>
        <translation>下行運轉</translation>
    </message>
    <message>
        <source>down decelerate</source>
        <translation>下行減速</translation>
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
        <translation>直流匯流排電流(Adc)</translation>
    </message>
    <message>
        <source>ZUN output current(Aac)</source>
        <translation>ZUN 輸出電流(Aac)</translation>
    </message>
</context>
<context>
    <name>Sizing</name>
    <message>
        <source>no voltage class was given (--voltage 220, 380 or 440): no model is selected</source>
        <translation>未指定電壓等級（--voltage 220、380 或 440）：不選機種</translation>
    </message>
    <message>
        <source>the energy needs a voltage class</source>
        <translation>節能計算需要電壓等級</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>sized</source>
        <translation>已選型</translation>
    </message>
    <message>
        <source>over current</source>
        <translation>電流過大</translation>
    </message>
    <message>
        <source>no voltage class</source>
        <translation>未選電壓等級</translation>
    </message>
    <message>
        <source>no feedback</source>
        <translation>無回饋</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Step %1: time %2 s: no step lasts a negative time; check the entry</source>
        <translation>負載型式%1：時間 %2 s：時間不可為負，請檢查輸入</translation>
    </message>
    <message>
        <source>The working-condition profile has no steps: it needs at least one</source>
        <translation>工況設定沒有任何步驟：至少需要一步</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>A map has at most %1 values along a side; %2 asks for %3</source>
        <translation>地圖每邊最多 %1 個值；%2 要求 %3 個</translation>
    </message>
    <message>
        <source>The map&apos;s two entries must differ; both are %1</source>
        <translation>地圖的兩個輸入項必須不同；兩者皆為 %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an elevator entry</source>
        <translation>「%1」不是電梯的輸入項</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a simple duty</source>
        <translation>「%1」不是簡易工況的輸入項</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ENTRY:FROM:TO:N (for example current:10:30:21)</source>
        <translation>「%1」不是 ENTRY:FROM:TO:N 的格式（例如 current:10:30:21）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry that can vary; one of %2</source>
        <translation>「%1」不是可變動的輸入項；請用其中之一：%2</translation>
    </message>
    <message>
        <source>FROM must lie below TO in &apos;%1&apos;</source>
        <translation>「%1」中的 FROM 必須小於 TO</translation>
    </message>
    <message>
        <source>N must be a whole number from 2 to %1 in &apos;%2&apos;</source>
        <translation>「%2」中的 N 必須是 2 到 %1 的整數</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>No such file or directory</source>
        <translation>沒有此檔案或目錄</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>裝置上沒有剩餘空間</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是目錄</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是目錄</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>唯讀檔案系統</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符號連結層數過多</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>錯誤的檔案描述符</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超過磁碟配額</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>檔案過大</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Current Selection</source>
        <translation>電流選型</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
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
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Duty (%ED)</source>
        <translation>使用率 %ED</translation>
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
        <source>Elevator Application</source>
        <translation>電梯應用</translation>
    </message>
    <message>
        <source>Elevator setting</source>
        <translation>電梯設定</translation>
    </message>
    <message>
        <source>suspension ratio</source>
        <translation>懸吊比</translation>
    </message>
    <message>
        <source>Max. load(kg)</source>
        <translation>額定載重(kg)</translation>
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
        <source>the file&apos;s name when left empty</source>
        <translation>留空時取檔名</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>for the report&apos;s heading</source>
        <translation>用於報告標題</translation>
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
        <source>Save case</source>
        <translation>儲存案例</translation>
    </message>
    <message>
        <source>Save case as…</source>
        <translation>另存案例…</translation>
    </message>
    <message>
        <source>Update in project</source>
        <translation>更新至專案</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Form3</source>
        <translation>ZUN 性能曲線</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The derating table %1 holds %2 more number after its 24000: only the first 24000 are used; check that it is the table intended</source>
        <translation>降額表 %1 在 24000 個數值後多了 %2 個數值：只使用前 24000 個；請確認這是所要的表</translation>
    </message>
    <message>
        <source>The derating table %1 holds %2 more numbers after its 24000: only the first 24000 are used; check that it is the table intended</source>
        <translation>降額表 %1 在 24000 個數值後多了 %2 個數值：只使用前 24000 個；請確認這是所要的表</translation>
    </message>
    <message>
        <source>The derating table %1 holds only %2 numbers; it needs 24000 (six duty classes of 4000 working times)</source>
        <translation>降額表 %1 只有 %2 個數值；需要 24000 個（六個使用率等級，各 4000 個工作時間）</translation>
    </message>
    <message>
        <source>The derating table %1 is damaged: number %2 (&apos;%3&apos;) %4</source>
        <translation>降額表 %1 已損壞：第 %2 個數值（&apos;%3&apos;）%4</translation>
    </message>
    <message>
        <source>The derating table %1 starts with a UTF-8 byte-order mark: save it as plain text without one</source>
        <translation>降額表 %1 以 UTF-8 位元組順序記號開頭：請存成不含此記號的純文字</translation>
    </message>
    <message>
        <source>is not a valid number (it runs on for more than %1 characters)</source>
        <translation>不是有效的數值（超過 %1 個字元）</translation>
    </message>
    <message>
        <source>is not a valid number</source>
        <translation>不是有效的數值</translation>
    </message>
    <message>
        <source>is out of range: it is too large for single precision</source>
        <translation>超出範圍：對單精度而言太大</translation>
    </message>
    <message>
        <source>The derating table %1 holds a negative number on line %2: &apos;%3&apos; at %4 %ED and %5 s; a permissible current cannot be negative</source>
        <translation>降額表 %1 第 %2 行有負數：%4 %ED、%5 s 處的 &apos;%3&apos;；容許電流不可為負</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>The derating table &quot;bked.txt&quot; was not found: looked in the working directory %1, beside the program in %2 and in the installed data folder %3. Put &quot;bked.txt&quot; in one of these folders</source>
        <translation>找不到降額表「bked.txt」：已找過工作目錄 %1、程式所在的 %2 與安裝資料夾 %3。請將「bked.txt」放在其中一個資料夾</translation>
    </message>
    <message>
        <source>(unavailable)</source>
        <translation>（無法取得）</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>（不明）</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>The derating table %1 cannot be read: %2</source>
        <translation>無法讀取降額表 %1：%2</translation>
    </message>
    <message>
        <source>The derating table %1 is %2, more than the %3 (16 MiB) a derating table may have: it is not a derating table</source>
        <translation>降額表 %1 為 %2，超過降額表上限 %3（16 MiB）：它不是降額表</translation>
    </message>
    <message>
        <source>The derating table %1 runs on past the %2 (16 MiB) a derating table may have: it is not a derating table</source>
        <translation>降額表 %1 超過降額表上限 %2（16 MiB）：它不是降額表</translation>
    </message>
    <message>
        <source>Duty %1 %ED lies outside 0 to 100 %ED</source>
        <translation>使用率 %1 %ED 超出 0 至 100 %ED</translation>
    </message>
    <message>
        <source>Time index %1 lies outside 1 to 4000</source>
        <translation>時間索引 %1 超出 1 至 4000</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>time &apos;%1&apos;, power &apos;%2&apos;</source>
        <translation>時間「%1」、功率「%2」</translation>
    </message>
    <message>
        <source>time &apos;%1&apos;, current &apos;%2&apos;</source>
        <translation>時間「%1」、電流「%2」</translation>
    </message>
    <message>
        <source>, separated by &apos;;&apos;</source>
        <translation>，以「;」分隔</translation>
    </message>
    <message>
        <source>, separated by tabs</source>
        <translation>，以定位字元分隔</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄位</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>取樣點</translation>
    </message>
    <message>
        <source>%1 over %2 s (median step %3 s)</source>
        <translation>%1 點，共 %2 s（取樣間隔中位數 %3 s）</translation>
    </message>
    <message>
        <source>Worst window</source>
        <translation>最嚴苛區間</translation>
    </message>
    <message>
        <source>%1 s to %2 s, %3 A·s</source>
        <translation>%1 s 至 %2 s，%3 A·s</translation>
    </message>
    <message>
        <source>Peak current P</source>
        <translation>峰值電流 P</translation>
    </message>
    <message>
        <source>Working time t</source>
        <translation>工作時間 t</translation>
    </message>
    <message>
        <source>%1 s (S ÷ P to 0.1 s)</source>
        <translation>%1 s（S ÷ P，取至 0.1 s）</translation>
    </message>
    <message>
        <source>Period T</source>
        <translation>週期 T</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>間隙</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>A gap at line %1: %2 from %3, more than ten times the median step of %4; its current is held throughout</source>
        <translation>第 %1 行有間隙：自 %3 起 %2，超過中位取樣間隔 %4 的十倍；其間電流維持不變</translation>
    </message>
    <message>
        <source>%1 more gaps are not listed</source>
        <translation>另有 %1 個間隙未列出</translation>
    </message>
    <message>
        <source>The trace holds no braking current</source>
        <translation>量測記錄中沒有制動電流</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number</source>
        <translation>%1 &apos;%2&apos; 不是數值</translation>
    </message>
    <message>
        <source>The lines to skip &apos;%1&apos; are not a whole number</source>
        <translation>略過行數 &apos;%1&apos; 不是整數</translation>
    </message>
    <message>
        <source>The time unit &apos;%1&apos; is not s, ms or us</source>
        <translation>時間單位 &apos;%1&apos; 不是 s、ms 或 us</translation>
    </message>
    <message>
        <source>The bus voltage</source>
        <translation>匯流排電壓</translation>
    </message>
    <message>
        <source>The braking sign &apos;%1&apos; is not positive or negative</source>
        <translation>制動方向 &apos;%1&apos; 不是 positive 或 negative</translation>
    </message>
    <message>
        <source>The period</source>
        <translation>週期</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; this case was sized from is gone; the saved figures are kept</source>
        <translation>此案例選型所依據的量測記錄「%1」已不存在；保留儲存的數值</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; this case was sized from cannot be read; the saved figures are kept</source>
        <translation>無法讀取此案例選型所依據的量測記錄「%1」；保留儲存的數值</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; this case was sized from has changed since (its SHA-256 differs); the saved figures are kept</source>
        <translation>此案例選型所依據的量測記錄「%1」已變更（SHA-256 不同）；保留儲存的數值</translation>
    </message>
    <message>
        <source>Line %1 runs on for more than 1 MiB: this is not a trace</source>
        <translation>第 %1 行超過 1 MiB：這不是量測記錄</translation>
    </message>
    <message>
        <source>The trace holds %1 sample: it needs at least two</source>
        <translation>量測記錄只有 %1 個取樣點：至少需要兩個</translation>
    </message>
    <message>
        <source>The trace holds %1 samples: it needs at least two</source>
        <translation>量測記錄只有 %1 個取樣點：至少需要兩個</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a column of the trace (line %3 has %4)</source>
        <translation>%1 &apos;%2&apos; 不是量測記錄的欄位（第 %3 行有 %4）</translation>
    </message>
    <message>
        <source>The time and the power are the same column of the trace</source>
        <translation>時間與功率是量測記錄的同一欄</translation>
    </message>
    <message>
        <source>The time and the current are the same column of the trace</source>
        <translation>時間與電流是量測記錄的同一欄</translation>
    </message>
    <message>
        <source>A power column needs the DC-bus voltage it is divided by (--bus-voltage, above 0)</source>
        <translation>功率欄需要用來相除的直流匯流排電壓（--bus-voltage，大於 0）</translation>
    </message>
    <message>
        <source>Line %1, column &apos;%2&apos;: %3</source>
        <translation>第 %1 行，欄位 &apos;%2&apos;：%3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; 不是數值</translation>
    </message>
    <message>
        <source>the time %1 does not rise above the one before (%2)</source>
        <translation>時間 %1 沒有大於前一個（%2）</translation>
    </message>
    <message>
        <source>The trace holds more than %1 samples, more than ZUN_ST reads: cut it or sample it more coarsely</source>
        <translation>量測記錄超過 %1 個取樣點，超過 ZUN_ST 能讀取的數量：請截短或降低取樣率</translation>
    </message>
    <message>
        <source>The period %1 must lie above 0 and within the trace&apos;s %2</source>
        <translation>週期 %1 必須大於 0 且不超過量測記錄的 %2</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; is %2 bytes, more than the %3 bytes (1 GiB) ZUN_ST reads: cut it</source>
        <translation>量測記錄「%1」為 %2 位元組，超過 ZUN_ST 能讀取的 %3 位元組（1 GiB）：請截短</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; runs on past %2 bytes (1 GiB), more than ZUN_ST reads: cut it</source>
        <translation>量測記錄「%1」超過 %2 位元組（1 GiB），超過 ZUN_ST 能讀取的大小：請截短</translation>
    </message>
    <message>
        <source>The reading was cancelled</source>
        <translation>已取消讀取</translation>
    </message>
    <message>
        <source>The trace &quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取量測記錄「%1」：%2</translation>
    </message>
    <message>
        <source>The worst window&apos;s working time t = S ÷ P = %1 s lies beyond the derating table&apos;s %2 s: choose a period T of at most %2 s</source>
        <translation>最嚴苛區間的工作時間 t = S ÷ P = %1 s 超出降額表的 %2 s：請選擇不超過 %2 s 的週期 T</translation>
    </message>
    <message>
        <source>A current column and a power column are both named: name one</source>
        <translation>同時指定了電流欄位與功率欄位：請只指定一個</translation>
    </message>
    <message>
        <source>%1 s (S ÷ P to 0.001 s: a pulse shorter than 0.05 s)</source>
        <translation>%1 s（S ÷ P，取至 0.001 s：短於 0.05 s 的脈衝）</translation>
    </message>
    <message>
        <source>Line %1: the power %2 W over the bus voltage %3 V is a current beyond what ZUN_ST holds (3.4e38 A): check the bus voltage</source>
        <translation>第 %1 行：功率 %2 W 除以匯流排電壓 %3 V 得到的電流超出 ZUN_ST 可處理的範圍（3.4e38 A）：請檢查匯流排電壓</translation>
    </message>
    <message>
        <source>the current %1 A is beyond what ZUN_ST holds (3.4e38 A)</source>
        <translation>電流 %1 A 超出 ZUN_ST 可處理的範圍（3.4e38 A）</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells where the header has %3: its &apos;,&apos; look like decimal commas, which a file separated by commas cannot hold; separate its columns with &apos;;&apos; or tabs</source>
        <translation>第 %1 行有 %2 格，標題列有 %3 欄：其中的「,」看來是小數逗號，以逗號分隔的檔案無法容納；請改用「;」或 Tab 分隔欄位</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells where the first line has %3: its &apos;,&apos; look like decimal commas, which a file separated by commas cannot hold; separate its columns with &apos;;&apos; or tabs</source>
        <translation>第 %1 行有 %2 格，第一行有 %3 格：其中的「,」看來是小數逗號，以逗號分隔的檔案無法容納；請改用「;」或 Tab 分隔欄位</translation>
    </message>
    <message>
        <source>Line %1 has 1 cell where the header has %3</source>
        <translation>第 %1 行只有 1 格，標題列有 %3 欄</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells where the header has %3</source>
        <translation>第 %1 行有 %2 格，標題列有 %3 欄</translation>
    </message>
    <message>
        <source>Line %1 has 1 cell where the first line has %3</source>
        <translation>第 %1 行只有 1 格，第一行有 %3 格</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells where the first line has %3</source>
        <translation>第 %1 行有 %2 格，第一行有 %3 格</translation>
    </message>
    <message>
        <source>The period %1 s is shorter than 1 µs, the shortest ZUN_ST sizes: give a longer period</source>
        <translation>週期 %1 s 短於 ZUN_ST 可選型的最短週期 1 µs：請給較長的週期</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, the trace this case names, is not a trace file (a device, a folder or a file of the system&apos;s own): it is not read; the saved figures are kept</source>
        <translation>此案例所指的量測記錄「%1」不是量測記錄檔（而是裝置、資料夾或系統檔案）：不予讀取；保留已儲存的數值</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>the page&apos;s case</source>
        <translation>頁面上的案例</translation>
    </message>
    <message>
        <source>the page&apos;s project</source>
        <translation>頁面上的專案</translation>
    </message>
    <message>
        <source>No derating table is loaded: open the page again, or choose a table file</source>
        <translation>尚未載入降額表：請重新開啟頁面，或選擇降額表檔案</translation>
    </message>
    <message>
        <source>The case cannot be read: %1</source>
        <translation>無法讀取案例：%1</translation>
    </message>
    <message>
        <source>The report cannot be made: %1</source>
        <translation>無法產生報告：%1</translation>
    </message>
    <message>
        <source>The project has no cases yet: add the entries of a tab first</source>
        <translation>專案尚無案例：請先加入某個分頁的輸入</translation>
    </message>
    <message>
        <source>The project report cannot be made: %1</source>
        <translation>無法產生專案報告：%1</translation>
    </message>
    <message>
        <source>The steps cannot be read: %1</source>
        <translation>無法讀取負載步驟：%1</translation>
    </message>
    <message>
        <source>The page&apos;s project is not a list of cases</source>
        <translation>頁面上的專案不是案例清單</translation>
    </message>
    <message>
        <source>A project holds at most %1 cases; this one has %2: split it</source>
        <translation>專案最多容納 %1 個案例；此專案有 %2 個：請分割</translation>
    </message>
    <message>
        <source>The project would be larger than %1 MiB, more than ZUN_ST reads: split it</source>
        <translation>專案將大於 %1 MiB，超過 ZUN_ST 能讀取的大小：請分割</translation>
    </message>
    <message>
        <source>The project cannot be written: %1</source>
        <translation>無法寫入專案：%1</translation>
    </message>
    <message>
        <source>No trace is being read</source>
        <translation>目前沒有正在讀取的量測記錄</translation>
    </message>
    <message>
        <source>The trace is too large for this browser&apos;s memory</source>
        <translation>量測記錄太大，超出此瀏覽器的記憶體</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>時間 (s)</translation>
    </message>
    <message>
        <source>Speed (rpm)</source>
        <translation>轉速 (rpm)</translation>
    </message>
    <message>
        <source>Torque (N·m)</source>
        <translation>轉矩 (N·m)</translation>
    </message>
    <message>
        <source>The machine cannot be read: %1</source>
        <translation>無法讀取機械資料：%1</translation>
    </message>
    <message>
        <source>the page&apos;s bus</source>
        <translation>頁面的匯流排</translation>
    </message>
    <message>
        <source>The bus cannot be read: %1</source>
        <translation>無法讀取匯流排：%1</translation>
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
    <message>
        <source>The elevator as it stands: %1</source>
        <translation>電梯現況：%1</translation>
    </message>
    <message>
        <source>The duty as it stands: %1</source>
        <translation>工況現況：%1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>無機種</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1, selection current %2 A.</source>
        <translation>%1，選型電流 %2 A。</translation>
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
        <translation>用法：ZUN_ST [--lang en|zh-TW|design] [FILE]
為 ZUN 回生回饋單元選型。

  FILE          要開啟的案例（.zun）或專案（.zunproj、每行一個案例的 JSON Lines）；
                量測記錄會改由量測記錄視窗開啟
  --lang LANG   本次執行的語言：en、zh-TW 或 design（中英混合的原始文字）
  -h, --help    顯示此說明後結束

命令列版本為 zun-size：zun-size --help。
</translation>
    </message>
    <message>
        <source>ZUN_ST: unknown option &apos;%1&apos;
</source>
        <translation>ZUN_ST：未知的選項「%1」
</translation>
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
        <translation>zun-size：以 ZUN_ST 程式的計算，從命令列選定 ZUN 回生回饋單元</translation>
    </message>
    <message>
        <source>The language of the texts: en, zh-TW, or design (the default: the texts as designed); else the environment&apos;s ZUN_LANG</source>
        <translation>文字的語言：en、zh-TW 或 design（預設：中英混合的原始文字）；未給時依環境變數 ZUN_LANG</translation>
    </message>
    <message>
        <source>Sizes every row of a CSV file of duties or elevators</source>
        <translation>為 CSV 檔中每一列的工況或電梯選型</translation>
    </message>
    <message>
        <source>simple or elevator</source>
        <translation>simple（一般工況）或 elevator（電梯）</translation>
    </message>
    <message>
        <source>The CSV file with a header row (- reads standard input), or a project (.zunproj) or JSON Lines of cases</source>
        <translation>含標題列的 CSV 檔（- 讀標準輸入），或專案（.zunproj）或案例的 JSON Lines</translation>
    </message>
    <message>
        <source>Derating table file (default: bked.txt as the program finds it)</source>
        <translation>降額表檔案（預設：程式找到的 bked.txt）</translation>
    </message>
    <message>
        <source>Write the results to this file (default: standard output)</source>
        <translation>將結果寫入此檔案（預設：標準輸出）</translation>
    </message>
    <message>
        <source>csv (default) or jsonl</source>
        <translation>csv（預設）或 jsonl</translation>
    </message>
    <message>
        <source>Also write each finished row&apos;s sizing report into this folder</source>
        <translation>另將每個完成列的選型報告寫入此資料夾</translation>
    </message>
    <message>
        <source>Also save the rows as a project of cases (.zunproj)</source>
        <translation>另將各列存成案例專案（.zunproj）</translation>
    </message>
    <message>
        <source>Also give each row&apos;s headroom: how far its current and temperature (or max. load and speed) may rise before the model no longer suffices</source>
        <translation>另給出每列的餘裕：電流與溫度（或額定載重與速度）在機種不敷使用前可升高多少</translation>
    </message>
    <message>
        <source>Sizes a case file (.zun), or every case of a project (.zunproj or JSON Lines)</source>
        <translation>為案例檔（.zun）或專案（.zunproj 或 JSON Lines）的每個案例選型</translation>
    </message>
    <message>
        <source>The case or project file</source>
        <translation>案例或專案檔</translation>
    </message>
    <message>
        <source>Also write the sizing report of a single case, a PDF, to this file</source>
        <translation>另將單一案例的選型報告（PDF）寫入此檔案</translation>
    </message>
    <message>
        <source>Write one JSON object for each case</source>
        <translation>每個案例輸出一個 JSON 物件</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>用法</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>子命令</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>子命令</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>位置參數</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>必填</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>需要</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>整數</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>非負整數</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>子命令</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>顯示此說明並結束</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>顯示程式版本並結束</translation>
    </message>
    <message>
        <source>Print the help of every subcommand and exit</source>
        <translation>顯示每個子命令的說明並結束</translation>
    </message>
    <message>
        <source>Suspension ratio</source>
        <translation>懸吊比</translation>
    </message>
    <message>
        <source>Max. load (kg)</source>
        <translation>額定載重 (kg)</translation>
    </message>
    <message>
        <source>Elevator weight (kg)</source>
        <translation>車廂重量 (kg)</translation>
    </message>
    <message>
        <source>Weighting coefficient</source>
        <translation>配重係數</translation>
    </message>
    <message>
        <source>Speed (m/min)</source>
        <translation>速度 (m/min)</translation>
    </message>
    <message>
        <source>Cable diameter (m)</source>
        <translation>曳引輪直徑 (m)</translation>
    </message>
    <message>
        <source>ME efficiency</source>
        <translation>機械效率</translation>
    </message>
    <message>
        <source>Motor inertia (kg-m^2)</source>
        <translation>馬達慣量 (kg-m^2)</translation>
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
        <source>ZUN voltage class</source>
        <translation>ZUN 電壓等級</translation>
    </message>
    <message>
        <source>VFD voltage (V)</source>
        <translation>變頻器電壓 (V)</translation>
    </message>
    <message>
        <source>Power factor in motor mode</source>
        <translation>電動模式功率因數</translation>
    </message>
    <message>
        <source>Power factor in generator mode</source>
        <translation>發電模式功率因數</translation>
    </message>
    <message>
        <source>Source voltage (V)</source>
        <translation>電源電壓 (V)</translation>
    </message>
    <message>
        <source>VFD efficiency</source>
        <translation>變頻器效率</translation>
    </message>
    <message>
        <source>Acceleration time T1 (s)</source>
        <translation>加速時間 T1 (s)</translation>
    </message>
    <message>
        <source>Run time T2 (s)</source>
        <translation>運轉時間 T2 (s)</translation>
    </message>
    <message>
        <source>Deceleration time T3 (s)</source>
        <translation>減速時間 T3 (s)</translation>
    </message>
    <message>
        <source>Stop time T4 (s)</source>
        <translation>停止時間 T4 (s)</translation>
    </message>
    <message>
        <source>Elevator application (loads, motor, drive and travel times)</source>
        <translation>電梯應用（載重、馬達、驅動器與運行時間）</translation>
    </message>
    <message>
        <source>Also write the sizing report, a PDF, to this file</source>
        <translation>另將選型報告（PDF）寫入此檔案</translation>
    </message>
    <message>
        <source>End the report with a coverage map: two ranges ENTRY:FROM:TO:N, across and upward (2 to 1,000 values each)</source>
        <translation>在報告末附上涵蓋範圍圖：兩個範圍 ENTRY:FROM:TO:N，橫軸與縱軸（各 2 至 1,000 個值）</translation>
    </message>
    <message>
        <source>Write one JSON object</source>
        <translation>輸出一個 JSON 物件</translation>
    </message>
    <message>
        <source>Also save the entries and the result as a case file (.zun)</source>
        <translation>另將輸入與結果存成案例檔（.zun）</translation>
    </message>
    <message>
        <source>Energy and the alternative</source>
        <translation>能量與替代方案</translation>
    </message>
    <message>
        <source>Usage category 1 to 6 (ISO 25745-2): trips per day and average car load</source>
        <translation>使用類別 1 至 6（ISO 25745-2）：每日運行次數與平均車廂載重</translation>
    </message>
    <message>
        <source>Trips per day (a trip is one travel)</source>
        <translation>每日運行次數（一次為單趟）</translation>
    </message>
    <message>
        <source>Average car load, % of the maximum load</source>
        <translation>平均車廂載重，額定載重的 %</translation>
    </message>
    <message>
        <source>Operating hours per year</source>
        <translation>每年運轉時數</translation>
    </message>
    <message>
        <source>Days of use per year (default 365)</source>
        <translation>每年使用天數（預設 365）</translation>
    </message>
    <message>
        <source>The unit&apos;s efficiency (default 1: at the DC bus)</source>
        <translation>單元效率（預設 1：直流匯流排端）</translation>
    </message>
    <message>
        <source>Energy price per kWh</source>
        <translation>每 kWh 電價</translation>
    </message>
    <message>
        <source>Currency of the prices (a text)</source>
        <translation>價格的幣別（文字）</translation>
    </message>
    <message>
        <source>The unit&apos;s price with its installation</source>
        <translation>單元含安裝的價格</translation>
    </message>
    <message>
        <source>CO2 of the mains, g/kWh</source>
        <translation>電網的 CO2 排放，g/kWh</translation>
    </message>
    <message>
        <source>A braking resistor&apos;s switch-on voltage, V (default 380 for 220 V, 760 for 380 and 440 V)</source>
        <translation>制動電阻的動作電壓，V（預設：220 V 為 380，380 與 440 V 為 760）</translation>
    </message>
    <message>
        <source>Working-condition profile of 2 to 15 load steps</source>
        <translation>2 至 15 個負載步驟的工況設定</translation>
    </message>
    <message>
        <source>Load steps as CURRENT:TIME (time in whole seconds)</source>
        <translation>負載步驟，格式 CURRENT:TIME（時間為整數秒）</translation>
    </message>
    <message>
        <source>Rotor inertia of a standard motor</source>
        <translation>標準馬達的轉子慣量</translation>
    </message>
    <message>
        <source>Motor voltage</source>
        <translation>馬達電壓</translation>
    </message>
    <message>
        <source>Motor as the list shows it, e.g. &quot;75HP 885RPM&quot;</source>
        <translation>馬達，依清單所示，例如 &quot;75HP 885RPM&quot;</translation>
    </message>
    <message>
        <source>List the motors of a voltage</source>
        <translation>列出某電壓的馬達</translation>
    </message>
    <message>
        <source>Voltage class</source>
        <translation>電壓等級</translation>
    </message>
    <message>
        <source>Current (A)</source>
        <translation>電流 (A)</translation>
    </message>
    <message>
        <source>Ambient temperature (℃)</source>
        <translation>環境溫度 (℃)</translation>
    </message>
    <message>
        <source>Working time t (s)</source>
        <translation>工作時間 t (s)</translation>
    </message>
    <message>
        <source>Period T (s)</source>
        <translation>週期 T (s)</translation>
    </message>
    <message>
        <source>The current flows without pause</source>
        <translation>電流連續不停</translation>
    </message>
    <message>
        <source>Simple duty selection (current, working time, period)</source>
        <translation>一般工況選型（電流、工作時間、週期）</translation>
    </message>
    <message>
        <source>A measured trace of braking current, condensed into a duty and sized</source>
        <translation>制動電流的量測記錄，濃縮成工況並選型</translation>
    </message>
    <message>
        <source>The trace: a text file of times and currents (or powers)</source>
        <translation>量測記錄：時間與電流（或功率）的文字檔</translation>
    </message>
    <message>
        <source>dc: the DC-bus current; ac: the unit&apos;s output current</source>
        <translation>dc：直流匯流排電流；ac：單元輸出電流</translation>
    </message>
    <message>
        <source>Period T (s): the length of the worst window (default: the whole trace)</source>
        <translation>週期 T (s)：最嚴苛區間的長度（預設：整段記錄）</translation>
    </message>
    <message>
        <source>Information lines before the header to skip</source>
        <translation>標題前要略過的說明行數</translation>
    </message>
    <message>
        <source>The time&apos;s column: its header&apos;s name or its number from 1</source>
        <translation>時間欄位：標題名稱或自 1 起的欄號</translation>
    </message>
    <message>
        <source>s, ms or us (default: from the header&apos;s [ms] or [us], else s)</source>
        <translation>s、ms 或 us（預設：依標題的 [ms] 或 [us]，否則為 s）</translation>
    </message>
    <message>
        <source>The braking current&apos;s column (A)</source>
        <translation>制動電流欄位 (A)</translation>
    </message>
    <message>
        <source>A braking power&apos;s column (W, or kW when its header says [kW]) instead</source>
        <translation>改用制動功率欄位（W；標題為 [kW] 時為 kW）</translation>
    </message>
    <message>
        <source>The DC-bus voltage (V) a power is divided by</source>
        <translation>功率所除的直流匯流排電壓 (V)</translation>
    </message>
    <message>
        <source>Which sign is braking: positive (default) or negative</source>
        <translation>哪個正負號代表制動：positive（預設）或 negative</translation>
    </message>
    <message>
        <source>Write one JSON object: the trace&apos;s figures and the duty&apos;s result</source>
        <translation>輸出一個 JSON 物件：量測記錄的數值與工況的結果</translation>
    </message>
    <message>
        <source>Also write the sizing report, a PDF, with the trace&apos;s section</source>
        <translation>另寫出含量測記錄一節的選型報告（PDF）</translation>
    </message>
    <message>
        <source>Also save the duty, the trace&apos;s file, SHA-256 and options and the result as a case file (.zun)</source>
        <translation>另將工況、量測記錄檔、SHA-256、選項與結果存成案例檔（.zun）</translation>
    </message>
    <message>
        <source>Also draw the trace, its worst window shaded, as SVG to this file (- for the output)</source>
        <translation>另將量測記錄畫成 SVG 寫入此檔案（最嚴苛區間加陰影；- 為輸出）</translation>
    </message>
    <message>
        <source>ENTRY:FROM:TO:N, the entry varied and its N values (2 to 10,000)</source>
        <translation>ENTRY:FROM:TO:N，變動的輸入及其 N 個值（2 至 10,000）</translation>
    </message>
    <message>
        <source>Write one JSON object with a row for each value</source>
        <translation>輸出一個 JSON 物件，每個值一列</translation>
    </message>
    <message>
        <source>Write CSV, a row for each value</source>
        <translation>輸出 CSV，每個值一列</translation>
    </message>
    <message>
        <source>Also draw the selection current against the entry, with each model&apos;s limit, as an SVG picture in this file</source>
        <translation>另將選型電流對輸入的關係（含各機種上限）畫成 SVG 圖寫入此檔案</translation>
    </message>
    <message>
        <source>ENTRY:FROM:TO:N, the entry across and its N values (2 to 1,000)</source>
        <translation>ENTRY:FROM:TO:N，橫軸的輸入及其 N 個值（2 至 1,000）</translation>
    </message>
    <message>
        <source>ENTRY:FROM:TO:N, the entry upward and its N values (2 to 1,000)</source>
        <translation>ENTRY:FROM:TO:N，縱軸的輸入及其 N 個值（2 至 1,000）</translation>
    </message>
    <message>
        <source>Write every cell as CSV to this file (- for standard output)</source>
        <translation>將每格以 CSV 寫入此檔案（- 為標準輸出）</translation>
    </message>
    <message>
        <source>Draw the map as an SVG picture in this file (- for standard output)</source>
        <translation>將地圖畫成 SVG 圖寫入此檔案（- 為標準輸出）</translation>
    </message>
    <message>
        <source>What if one entry varies: the case sized for each of its values</source>
        <translation>假設一項輸入變動：以其每個值為案例選型</translation>
    </message>
    <message>
        <source>Vary one entry of a simple duty</source>
        <translation>變動一般工況的一項輸入</translation>
    </message>
    <message>
        <source>Vary one entry of an elevator</source>
        <translation>變動電梯的一項輸入</translation>
    </message>
    <message>
        <source>Which model each pair of values of two entries needs: a coverage map</source>
        <translation>兩項輸入的每組數值需要哪個機種：涵蓋範圍圖</translation>
    </message>
    <message>
        <source>A map over two entries of a simple duty</source>
        <translation>一般工況兩項輸入的地圖</translation>
    </message>
    <message>
        <source>A map over two entries of an elevator</source>
        <translation>電梯兩項輸入的地圖</translation>
    </message>
    <message>
        <source>%1 of %2 rows ended in an error</source>
        <translation>%2 列中有 %1 列以錯誤結束</translation>
    </message>
    <message>
        <source>Run &apos;zun-size --help&apos; for the usage.</source>
        <translation>執行 &apos;zun-size --help&apos; 查看用法。</translation>
    </message>
    <message>
        <source>%1 is given an empty value</source>
        <translation>%1 的值是空的</translation>
    </message>
    <message>
        <source>writing the output failed</source>
        <translation>寫入輸出失敗</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>%1 of %2 values ended in an error</source>
        <translation>%2 個值中有 %1 個以錯誤結束</translation>
    </message>
    <message>
        <source>%1 of %2 cells ended in an error</source>
        <translation>%2 格中有 %1 格以錯誤結束</translation>
    </message>
    <message>
        <source>%1 has more than %2 rows, more than a project holds: --save-project needs a smaller batch</source>
        <translation>%1 超過 %2 列，超過專案能容納的數量：--save-project 需要較小的批次</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準輸入</translation>
    </message>
    <message>
        <source>%1 is empty: it needs a header row</source>
        <translation>%1 是空的：需要標題列</translation>
    </message>
    <message>
        <source>%1 report was given a numbered name: the report folder already held a file of its name, which is kept</source>
        <translation>%1 份報告改用編號檔名：報告資料夾中已有同名檔案，予以保留</translation>
    </message>
    <message>
        <source>%1 reports were given a numbered name: the report folder already held a file of its name, which is kept</source>
        <translation>%1 份報告改用編號檔名：報告資料夾中已有同名檔案，予以保留</translation>
    </message>
    <message>
        <source>%1 case is not elevator cases: their rows end in an error</source>
        <translation>%1 個案例不是電梯案例：這些列以錯誤結束</translation>
    </message>
    <message>
        <source>%1 cases are not elevator cases: their rows end in an error</source>
        <translation>%1 個案例不是電梯案例：這些列以錯誤結束</translation>
    </message>
    <message>
        <source>%1 case is not simple cases: their rows end in an error</source>
        <translation>%1 個案例不是簡易案例：這些列以錯誤結束</translation>
    </message>
    <message>
        <source>%1 cases are not simple cases: their rows end in an error</source>
        <translation>%1 個案例不是簡易案例：這些列以錯誤結束</translation>
    </message>
    <message>
        <source>, and the project saved keeps them as they were</source>
        <translation>，儲存的專案保留其原樣</translation>
    </message>
    <message>
        <source>the header has %1 columns; at most %2 are read</source>
        <translation>標題列有 %1 欄；最多只讀取 %2 欄</translation>
    </message>
    <message>
        <source>the header names the input &apos;%1&apos; more than once</source>
        <translation>標題列多次列出輸入項「%1」</translation>
    </message>
    <message>
        <source>the header names the column &apos;%1&apos; more than once</source>
        <translation>標題列多次列出欄位「%1」</translation>
    </message>
    <message>
        <source>the column &apos;%1&apos; is not an input of zun-size %2; did you mean &apos;%3&apos;? (A column to pass through needs a name further from the inputs.)</source>
        <translation>欄位「%1」不是 zun-size %2 的輸入項；您是指「%3」嗎？（要原樣傳遞的欄位，名稱須與輸入項差異更大。）</translation>
    </message>
    <message>
        <source>the column &apos;%1&apos; has the name of a result column; rename it</source>
        <translation>欄位「%1」與結果欄位同名；請改名</translation>
    </message>
    <message>
        <source>the column name &apos;%1&apos; is not UTF-8; it is written as &apos;%2&apos;</source>
        <translation>欄位名稱「%1」不是 UTF-8；寫成「%2」</translation>
    </message>
    <message>
        <source>the batch file has no column &apos;%1&apos;, which every %2 row needs</source>
        <translation>批次檔沒有欄位「%1」，每個 %2 列都需要此欄位</translation>
    </message>
    <message>
        <source>the batch file needs the columns &apos;time&apos; and &apos;period&apos;, or &apos;continuous&apos;</source>
        <translation>批次檔需要欄位「time」與「period」，或「continuous」</translation>
    </message>
    <message>
        <source>passing through the columns %1 (not inputs of zun-size %2)</source>
        <translation>原樣傳遞欄位 %1（不是 zun-size %2 的輸入項）</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>the report folder %1 cannot be made: %2</source>
        <translation>無法建立報告資料夾 %1：%2</translation>
    </message>
    <message>
        <source>the row has %1 cells where the header has %2</source>
        <translation>此列有 %1 格，標題列有 %2 欄</translation>
    </message>
    <message>
        <source>The cell of column &apos;%1&apos; is not UTF-8: its invalid bytes are written as U+FFFD</source>
        <translation>欄位「%1」的儲存格不是 UTF-8：無效的位元組寫成 U+FFFD</translation>
    </message>
    <message>
        <source>The project holds at most %1 cases</source>
        <translation>專案最多容納 %1 個案例</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>%1 rows, %2 rows/s, %3 errors</source>
        <translation>%1 列，每秒 %2 列，%3 個錯誤</translation>
    </message>
    <message>
        <source>give time and period, or continuous</source>
        <translation>請給 time 與 period，或 continuous</translation>
    </message>
    <message>
        <source>suspension &apos;%1&apos; is not 1:1 or 2:1</source>
        <translation>懸吊比「%1」不是 1:1 或 2:1</translation>
    </message>
    <message>
        <source>--report writes the report of one case; %1 holds %2 (zun-size batch FILE --report-dir DIR writes one for each)</source>
        <translation>--report 只寫一個案例的報告；%1 有 %2 個（zun-size batch FILE --report-dir DIR 可為每個案例各寫一份）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not 220, 380 or 440</source>
        <translation>「%1」不是 220、380 或 440</translation>
    </message>
    <message>
        <source>A subcommand is required</source>
        <translation>需要子命令</translation>
    </message>
    <message>
        <source>%1: At Most %2 required but received %3</source>
        <translation>%1：最多 %2 個，但收到 %3 個</translation>
    </message>
    <message>
        <source>%1: At least %2 required but received %3</source>
        <translation>%1：至少 %2 個，但收到 %3 個</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1：缺少 %2 個必要的%3</translation>
    </message>
    <message>
        <source>%1: %2 not in {%3}</source>
        <translation>%1：%2 不在 {%3} 之中</translation>
    </message>
    <message>
        <source>%1 requires %2</source>
        <translation>%1 需要 %2</translation>
    </message>
    <message>
        <source>%1 excludes %2</source>
        <translation>%1 不能與 %2 同時使用</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>需要 %1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>未預期的引數：%1</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>未預期的引數：%1</translation>
    </message>
    <message>
        <source>Could not convert: %1 = %2</source>
        <translation>無法轉換：%1 = %2</translation>
    </message>
    <message>
        <source>%1: too many inputs for a flag</source>
        <translation>%1：旗標的輸入過多</translation>
    </message>
    <message>
        <source>%1: Should be true/false or a number</source>
        <translation>%1：應為 true/false 或數字</translation>
    </message>
    <message>
        <source>Expected exactly %1 arguments to %2, got %3</source>
        <translation>%2 需要剛好 %1 個引數，收到 %3 個</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知的命令「%1」</translation>
    </message>
    <message>
        <source>%1; did you mean &apos;%2&apos;?</source>
        <translation>%1；您是指「%2」嗎？</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>%2 沒有選項「%1」</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知的選項「%1」</translation>
    </message>
    <message>
        <source>%1; did you mean %2?</source>
        <translation>%1；您是指 %2 嗎？</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 需要 %2</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file %3: give each its own</source>
        <translation>%1 與 %2 指向同一個檔案 %3：請各自指定</translation>
    </message>
    <message>
        <source>the path is empty</source>
        <translation>路徑是空的</translation>
    </message>
    <message>
        <source>no %1 V motor reads &apos;%2&apos;; run &apos;zun-size inertia --list %1&apos; to see the valid texts</source>
        <translation>沒有寫作「%2」的 %1 V 馬達；執行「zun-size inertia --list %1」查看有效的寫法</translation>
    </message>
    <message>
        <source>a step reads CURRENT:TIME</source>
        <translation>每個步驟寫作 CURRENT:TIME</translation>
    </message>
    <message>
        <source>give --voltage and --motor, or --list</source>
        <translation>請給 --voltage 與 --motor，或 --list</translation>
    </message>
    <message>
        <source>give --time and --period, or --continuous</source>
        <translation>請給 --time 與 --period，或 --continuous</translation>
    </message>
    <message>
        <source>%1 needs %2 (all but the varied entry)</source>
        <translation>%1 需要 %2（除變動的輸入項外全部）</translation>
    </message>
    <message>
        <source>%1 needs %2 (all but the two entries of the map)</source>
        <translation>%1 需要 %2（除地圖的兩個輸入項外全部）</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>it ends inside a quoted cell</source>
        <translation>檔案在引號內的儲存格中結束</translation>
    </message>
    <message>
        <source>a quote stands inside a cell that does not start with one</source>
        <translation>不以引號開頭的儲存格中出現引號</translation>
    </message>
    <message>
        <source>%1 is not CSV: line %2: %3</source>
        <translation>%1 不是 CSV 檔：第 %2 行：%3</translation>
    </message>
    <message>
        <source>%1 is not CSV: record %2 runs on for more than %3 MiB</source>
        <translation>%1 不是 CSV 檔：第 %2 筆記錄超過 %3 MiB</translation>
    </message>
    <message>
        <source>the batch file it reads</source>
        <translation>讀取的批次檔</translation>
    </message>
    <message>
        <source>the case file it reads</source>
        <translation>讀取的案例檔</translation>
    </message>
    <message>
        <source>the trace a case was sized from</source>
        <translation>案例所依據的量測記錄</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 重複指定</translation>
    </message>
    <message>
        <source>; the texts as designed are used</source>
        <translation>；改用中英混合的原始文字</translation>
    </message>
    <message>
        <source>%1 would write over %2, the file %3: give it a file of its own</source>
        <translation>%1 會覆寫%2（檔案 %3）：請另指定檔案</translation>
    </message>
    <message>
        <source>the derating table it reads</source>
        <translation>讀取的降額表</translation>
    </message>
    <message>
        <source>the trace it reads</source>
        <translation>讀取的量測記錄</translation>
    </message>
    <message>
        <source>is not TIME:RPM:TORQUE</source>
        <translation>不是 TIME:RPM:TORQUE</translation>
    </message>
    <message>
        <source>--voltage is needed: the DC bus&apos;s voltage follows its class</source>
        <translation>需要 --voltage：直流匯流排電壓依電壓等級而定</translation>
    </message>
    <message>
        <source>Mechanical efficiency (default 0.9)</source>
        <translation>機械效率（預設 0.9）</translation>
    </message>
    <message>
        <source>Motor efficiency (default 0.8)</source>
        <translation>馬達效率（預設 0.8）</translation>
    </message>
    <message>
        <source>VFD efficiency (default 0.9)</source>
        <translation>變頻器效率（預設 0.9）</translation>
    </message>
    <message>
        <source>Write one JSON object: the machine&apos;s cycle and the duty&apos;s result</source>
        <translation>輸出一個 JSON 物件：機械的循環與工況的結果</translation>
    </message>
    <message>
        <source>A machine&apos;s braking cycle from its mechanics, condensed into a duty and sized</source>
        <translation>由機械資料求出制動循環，濃縮成工況並選型</translation>
    </message>
    <message>
        <source>A hoist or crane without counterweight: up, pause, down, pause</source>
        <translation>無配重的捲揚機或起重機：上升、停止、下降、停止</translation>
    </message>
    <message>
        <source>Mass raised, with hook or carriage (kg)</source>
        <translation>上升質量，含吊鉤或載台 (kg)</translation>
    </message>
    <message>
        <source>Mass lowered, with hook or carriage (kg)</source>
        <translation>下降質量，含吊鉤或載台 (kg)</translation>
    </message>
    <message>
        <source>Line speed (m/min)</source>
        <translation>線速度 (m/min)</translation>
    </message>
    <message>
        <source>Acceleration time (s)</source>
        <translation>加速時間 (s)</translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation>運轉時間 (s)</translation>
    </message>
    <message>
        <source>Deceleration time (s)</source>
        <translation>減速時間 (s)</translation>
    </message>
    <message>
        <source>Pause after each travel (s)</source>
        <translation>每次行程後的停止時間 (s)</translation>
    </message>
    <message>
        <source>Inertia at the motor shaft (kg·m², default 0)</source>
        <translation>馬達軸上的慣量（kg·m²，預設 0）</translation>
    </message>
    <message>
        <source>Motor speed at the line speed (rpm)</source>
        <translation>該線速度下的馬達轉速 (rpm)</translation>
    </message>
    <message>
        <source>Drum diameter (m)</source>
        <translation>捲筒直徑 (m)</translation>
    </message>
    <message>
        <source>Gear reduction ratio</source>
        <translation>齒輪減速比</translation>
    </message>
    <message>
        <source>Reeving (falls of rope, default 1)</source>
        <translation>鋼索倍率（鋼索股數，預設 1）</translation>
    </message>
    <message>
        <source>Stopping a rotating or travelling mass, once in every cycle</source>
        <translation>停止旋轉或移動的質量，每個循環一次</translation>
    </message>
    <message>
        <source>A rotating load&apos;s inertia at the motor shaft (kg·m²)</source>
        <translation>旋轉負載換算至馬達軸的慣量 (kg·m²)</translation>
    </message>
    <message>
        <source>Its speed before the stop (rpm)</source>
        <translation>停止前的轉速 (rpm)</translation>
    </message>
    <message>
        <source>Its speed after the stop (rpm, default 0)</source>
        <translation>停止後的轉速（rpm，預設 0）</translation>
    </message>
    <message>
        <source>A travelling load&apos;s mass (kg)</source>
        <translation>移動負載的質量 (kg)</translation>
    </message>
    <message>
        <source>Its speed before the stop (m/min)</source>
        <translation>停止前的速度 (m/min)</translation>
    </message>
    <message>
        <source>Its speed after the stop (m/min, default 0)</source>
        <translation>停止後的速度（m/min，預設 0）</translation>
    </message>
    <message>
        <source>The motor speed at the travelling load&apos;s first speed (rpm)</source>
        <translation>移動負載在起始速度時的馬達轉速 (rpm)</translation>
    </message>
    <message>
        <source>The motor&apos;s inertia (kg·m², default 0)</source>
        <translation>馬達慣量（kg·m²，預設 0）</translation>
    </message>
    <message>
        <source>Braking time (s)</source>
        <translation>制動時間 (s)</translation>
    </message>
    <message>
        <source>Torque that helps the stop (N·m, default 0)</source>
        <translation>幫助停止的轉矩（N·m，預設 0）</translation>
    </message>
    <message>
        <source>Force that helps the stop (N, default 0)</source>
        <translation>幫助停止的力（N，預設 0）</translation>
    </message>
    <message>
        <source>Cycle time: one stop in every cycle (s)</source>
        <translation>循環時間：每個循環停止一次 (s)</translation>
    </message>
    <message>
        <source>A downhill conveyor, braking continuously</source>
        <translation>下坡輸送帶，連續制動</translation>
    </message>
    <message>
        <source>Mass flow (t/h)</source>
        <translation>質量流量 (t/h)</translation>
    </message>
    <message>
        <source>Height it descends (m)</source>
        <translation>下降高度 (m)</translation>
    </message>
    <message>
        <source>Friction power at the drum (kW, default 0)</source>
        <translation>驅動滾筒處的摩擦功率（kW，預設 0）</translation>
    </message>
    <message>
        <source>A test bench or active load: steps of time, speed and torque</source>
        <translation>測試台或主動負載：時間、轉速與轉矩的步驟</translation>
    </message>
    <message>
        <source>A step TIME:RPM:TORQUE (s, rpm, N·m the load drives the motor with; negative where the motor drives), up to 20, in order</source>
        <translation>一個步驟 TIME:RPM:TORQUE（s、rpm、負載帶動馬達的 N·m；馬達驅動時為負），最多 20 個，依序</translation>
    </message>
    <message>
        <source>no report is written: %1</source>
        <translation>不產生報告：%1</translation>
    </message>
    <message>
        <source>Also save the machine and its duty as a case file (.zun)</source>
        <translation>另將機械與其工況存成案例檔（.zun）</translation>
    </message>
    <message>
        <source>Also draw the cycle&apos;s current and braking power, with the duty handed over, as SVG to this file (- for the output)</source>
        <translation>另將循環的電流與制動功率及交給的工況畫成 SVG 寫入此檔案（- 表示標準輸出）</translation>
    </message>
    <message>
        <source>the bus file it reads</source>
        <translation>它讀取的匯流排檔</translation>
    </message>
    <message>
        <source>Several drives on one DC bus (.zunbus), sized from each drive&apos;s own cycle</source>
        <translation>一條直流匯流排上的多台驅動器（.zunbus），依各驅動器自己的循環選型</translation>
    </message>
    <message>
        <source>The bus file</source>
        <translation>匯流排檔</translation>
    </message>
    <message>
        <source>Also save the bus, whole, to this file</source>
        <translation>另將整個匯流排存入此檔案</translation>
    </message>
    <message>
        <source>Write one JSON object: both sums, their worst windows and duties</source>
        <translation>輸出一個 JSON 物件：兩種總和、其最嚴苛區間與工況</translation>
    </message>
    <message>
        <source>Also draw both sums over the horizon, the shared bus&apos;s worst window shaded, as SVG to this file (- for the output)</source>
        <translation>另將兩種總和在分析時長內的曲線畫成 SVG 寫入此檔案，共用匯流排的最嚴苛區間以陰影標示（- 表示標準輸出）</translation>
    </message>
    <message>
        <source>a drive&apos;s case file it reads</source>
        <translation>它讀取的驅動器案例檔</translation>
    </message>
    <message>
        <source>Also write the bus report, a PDF, to this file: the shared bus&apos;s current selection, then every drive, both sums and the chart</source>
        <translation>另將匯流排報告（PDF）寫入此檔：先是共用匯流排的電流選型，再是各驅動器、兩種總和與圖表</translation>
    </message>
    <message>
        <source>bus %1: %2</source>
        <translation>匯流排 %1：%2</translation>
    </message>
</context>
<context>
    <name>zun::ui::BusWindow</name>
    <message>
        <source>Choose a drive in the table first</source>
        <translation>請先在表格中選擇一台驅動器</translation>
    </message>
    <message>
        <source>DC bus</source>
        <translation>直流匯流排</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>匯流排</translation>
    </message>
    <message>
        <source>ZUN buses (*.zunbus);;All files (*)</source>
        <translation>ZUN 匯流排檔 (*.zunbus);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名稱(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Voltage class</source>
        <translation>電壓等級(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Temperature (℃)</source>
        <translation>溫度(&amp;T) (℃)</translation>
    </message>
    <message>
        <source>&amp;Window T (s)</source>
        <translation>區間 T(&amp;W) (s)</translation>
    </message>
    <message>
        <source>&amp;Horizon (s)</source>
        <translation>分析時長(&amp;H) (s)</translation>
    </message>
    <message>
        <source>longest cycle</source>
        <translation>最長的循環</translation>
    </message>
    <message>
        <source>common period</source>
        <translation>共同週期</translation>
    </message>
    <message>
        <source>&amp;Add main window&apos;s entries</source>
        <translation>加入主視窗的輸入值(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;place with main window&apos;s entries</source>
        <translation>以主視窗的輸入值取代(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open in main window</source>
        <translation>在主視窗開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>移除(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>使用(&amp;U)</translation>
    </message>
    <message>
        <source>Open bus…</source>
        <translation>開啟匯流排…</translation>
    </message>
    <message>
        <source>Save bus…</source>
        <translation>儲存匯流排…</translation>
    </message>
    <message>
        <source>Bus report…</source>
        <translation>匯流排報告…</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>The bus</source>
        <translation>匯流排</translation>
    </message>
    <message>
        <source>A bus holds at most %1 drives</source>
        <translation>一條匯流排至多 %1 台驅動器</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>驅動器 %1</translation>
    </message>
    <message>
        <source>The shared bus never brakes; the braking sum hands over %1 A for %2 s in every %3 s</source>
        <translation>共用匯流排從不制動；制動總和交給工況：每 %3 s 中 %1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>The shared bus hands over %1 A for %2 s in every %3 s</source>
        <translation>共用匯流排交給工況：每 %3 s 中 %1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>Open bus</source>
        <translation>開啟匯流排</translation>
    </message>
    <message>
        <source>Save bus</source>
        <translation>儲存匯流排</translation>
    </message>
    <message>
        <source>Calculate first</source>
        <translation>請先計算</translation>
    </message>
    <message>
        <source>Save bus report</source>
        <translation>儲存匯流排報告</translation>
    </message>
    <message>
        <source>Add the drives on the bus (each the main window&apos;s entries), give their offsets and counts, and calculate: both sums, their worst windows and the model appear here.</source>
        <translation>加入此匯流排上的驅動器（各取主視窗的輸入值），填入起始偏移與台數後計算：兩種總和、其最嚴苛區間與機種會顯示於此。</translation>
    </message>
    <message>
        <source>Calculating the bus…</source>
        <translation>正在計算匯流排…</translation>
    </message>
</context>
<context>
    <name>zun::ui::CaseDocument</name>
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
        <source>%1 is not a case file: it looks like a measured trace. Read it in the trace window?</source>
        <translation>%1 不是案例檔，看來是量測記錄。要在量測記錄視窗中讀取嗎？</translation>
    </message>
    <message>
        <source>Read as a trace</source>
        <translation>以量測記錄讀取</translation>
    </message>
    <message>
        <source>Save case</source>
        <translation>儲存案例</translation>
    </message>
</context>
<context>
    <name>zun::ui::EnergyWindow</name>
    <message>
        <source>Energy and payback</source>
        <translation>節能與回收期</translation>
    </message>
    <message>
        <source>Usage and money</source>
        <translation>使用情形與金額</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>%1: %2 trips a day</source>
        <translation>%1：每日 %2 趟</translation>
    </message>
    <message>
        <source>Usage category (ISO 25745-2)</source>
        <translation>使用類別（ISO 25745-2）</translation>
    </message>
    <message>
        <source>Returned by the feedback unit</source>
        <translation>由回饋單元送回</translation>
    </message>
    <message>
        <source>Burnt by a braking resistor instead</source>
        <translation>若改用制動電阻則燒掉</translation>
    </message>
    <message>
        <source>Energy returned per year by usage category (kWh)</source>
        <translation>各使用類別每年回饋的能量（kWh）</translation>
    </message>
    <message>
        <source>categories 1 to 6</source>
        <translation>類別 1 至 6</translation>
    </message>
    <message>
        <source>the chosen category</source>
        <translation>所選類別</translation>
    </message>
    <message>
        <source>No calculation on the tab shown has run to its end: calculate first, and the figures appear here.</source>
        <translation>目前分頁尚無完成的計算：請先計算，數值會顯示於此。</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>無機種</translation>
    </message>
    <message>
        <source>From the last elevator calculation (%1).</source>
        <translation>取自上一次電梯計算（%1）。</translation>
    </message>
    <message>
        <source>From the last current selection (%1).</source>
        <translation>取自上一次電流選型（%1）。</translation>
    </message>
    <message>
        <source>never</source>
        <translation>永不回收</translation>
    </message>
</context>
<context>
    <name>zun::ui::MachineWindow</name>
    <message>
        <source>Give the machine&apos;s entries and calculate: its cycle, segment by segment, and the duty it hands over appear here.</source>
        <translation>輸入機械的資料後按計算：此處會逐段列出其循環及交給的工況。</translation>
    </message>
    <message>
        <source>Handed over: %1 A, continuous</source>
        <translation>交給工況：%1 A，連續</translation>
    </message>
    <message>
        <source>Handed over: %1 A for %2 s in every %3 s</source>
        <translation>交給工況：每 %3 s 中 %1 A 持續 %2 s</translation>
    </message>
    <message>
        <source>Machine duty</source>
        <translation>機械工況</translation>
    </message>
    <message>
        <source>&amp;Voltage class</source>
        <translation>電壓等級(&amp;V)</translation>
    </message>
    <message>
        <source>default %1</source>
        <translation>預設 %1</translation>
    </message>
    <message>
        <source>or from the drum, ratio and reeving</source>
        <translation>或由捲筒、減速比與懸吊比求得</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>時間 (s)</translation>
    </message>
    <message>
        <source>Speed (rpm)</source>
        <translation>轉速 (rpm)</translation>
    </message>
    <message>
        <source>Torque (N·m)</source>
        <translation>轉矩 (N·m)</translation>
    </message>
    <message>
        <source>The torque the load drives the motor with: negative where the motor drives</source>
        <translation>負載帶動馬達的轉矩：馬達驅動時為負</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>The current, the working time t and the period T go to the main window with the voltage class, as the steps&apos; figures do.</source>
        <translation>電流、工作時間 t 與週期 T 連同電壓等級交給主視窗，與步驟的結果相同。</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>使用(&amp;U)</translation>
    </message>
</context>
<context>
    <name>zun::ui::ProjectWindow</name>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>ZUN projects (*.zunproj);;JSON Lines of cases (*.jsonl);;All files (*)</source>
        <translation>ZUN 專案 (*.zunproj);;案例的 JSON Lines 檔 (*.jsonl);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>專案名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Share of limit</source>
        <translation>占上限比例</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Energy a year</source>
        <translation>每年能量</translation>
    </message>
    <message>
        <source>Add current entries</source>
        <translation>加入目前輸入</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Open in main window</source>
        <translation>在主視窗開啟</translation>
    </message>
    <message>
        <source>Size all again</source>
        <translation>全部重新選型</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>開啟專案…</translation>
    </message>
    <message>
        <source>Save project…</source>
        <translation>儲存專案…</translation>
    </message>
    <message>
        <source>Project report…</source>
        <translation>專案報告…</translation>
    </message>
    <message>
        <source>Choose a case in the table first</source>
        <translation>請先在表格中選一個案例</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>The project has no cases yet: add the main window&apos;s entries first</source>
        <translation>專案還沒有案例：請先加入主視窗的輸入</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>儲存專案報告</translation>
    </message>
    <message>
        <source>elevator</source>
        <translation>電梯</translation>
    </message>
    <message>
        <source>current selection</source>
        <translation>電流選型</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>zun::ui::TForm1</name>
    <message>
        <source>The working-condition steps changed since they were handed over: press ✓ in the working-condition window to hand them over</source>
        <translation>工況步驟在移交後已變更：請在工況設定視窗按 ✓ 重新移交</translation>
    </message>
    <message>
        <source>Current(A)</source>
        <translation>電流(A)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Recent cases</source>
        <translation>最近的案例</translation>
    </message>
    <message>
        <source>case</source>
        <translation>案例</translation>
    </message>
    <message>
        <source>ZUN cases (*.zun);;All files (*)</source>
        <translation>ZUN 案例 (*.zun);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Manual (English)</source>
        <translation>使用手冊（英文）</translation>
    </message>
    <message>
        <source>Quick start in Chinese (快速入門)</source>
        <translation>快速入門</translation>
    </message>
</context>
<context>
    <name>zun::ui::TForm2</name>
    <message>
        <source>馬達慣量</source>
        <translation>馬達慣量</translation>
    </message>
    <message>
        <source>Moter voltage</source>
        <translation>馬達電壓</translation>
    </message>
    <message>
        <source>馬達馬力與轉速</source>
        <translation>馬達馬力與轉速</translation>
    </message>
    <message>
        <source>Power &amp; Speed</source>
        <translation>馬力與轉速</translation>
    </message>
    <message>
        <source>kg-m^2</source>
        <translation>kg·m²</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>帶入</translation>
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
        <translation>量測記錄…</translation>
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
    <message>
        <source>Machine duty…</source>
        <translation>機械工況…</translation>
    </message>
</context>
<context>
    <name>zun::ui::TraceCheck</name>
    <message>
        <source>Checking the trace %1 this case was sized from…</source>
        <translation>正在檢查此案例所依據的量測記錄 %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>zun::ui::TraceWindow</name>
    <message>
        <source>Choose a measured trace</source>
        <translation>選擇量測記錄</translation>
    </message>
    <message>
        <source>Traces (*.csv *.txt *.tsv *.dat);;All files (*)</source>
        <translation>量測記錄檔 (*.csv *.txt *.tsv *.dat);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Choose the trace&apos;s file first</source>
        <translation>請先選擇量測記錄檔</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在讀取 %1…</translation>
    </message>
    <message>
        <source>The reading was cancelled; the figures shown are the last read.</source>
        <translation>已取消讀取；顯示的數值為上一次讀取的結果。</translation>
    </message>
    <message>
        <source>The trace could not be used; the figures shown are the last read.</source>
        <translation>此量測記錄無法使用；顯示的數值為上一次讀取的結果。</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>已讀取 %1。</translation>
    </message>
    <message>
        <source>Measured trace</source>
        <translation>量測記錄</translation>
    </message>
    <message>
        <source>no file chosen</source>
        <translation>尚未選擇檔案</translation>
    </message>
    <message>
        <source>&amp;Choose file…</source>
        <translation>選擇檔案(&amp;C)…</translation>
    </message>
    <message>
        <source>as its header says (else s)</source>
        <translation>依標題所示（否則為 s）</translation>
    </message>
    <message>
        <source>current (A)</source>
        <translation>電流（A）</translation>
    </message>
    <message>
        <source>power (W; kW by its header)</source>
        <translation>功率（W；標題註明時為 kW）</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>正</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>負</translation>
    </message>
    <message>
        <source>V, for a power</source>
        <translation>V，用於功率</translation>
    </message>
    <message>
        <source>the whole trace</source>
        <translation>整段量測記錄</translation>
    </message>
    <message>
        <source>The column&apos;s header name, or its number from 1</source>
        <translation>欄位的標題名稱，或由 1 起算的欄號</translation>
    </message>
    <message>
        <source>&amp;Time column</source>
        <translation>時間欄(&amp;T)</translation>
    </message>
    <message>
        <source>Time &amp;unit</source>
        <translation>時間單位(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Braking from</source>
        <translation>制動量取自(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Its column</source>
        <translation>其欄位(&amp;I)</translation>
    </message>
    <message>
        <source>Bus &amp;voltage (V)</source>
        <translation>匯流排電壓(&amp;V)</translation>
    </message>
    <message>
        <source>Braking &amp;sign</source>
        <translation>制動的正負號(&amp;S)</translation>
    </message>
    <message>
        <source>Lines to s&amp;kip</source>
        <translation>略過行數(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Period T (s)</source>
        <translation>週期(&amp;P) T (s)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>讀取(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The working time t, the period T and the peak current P go to the main window, as the steps&apos; figures do.</source>
        <translation>工作時間 t、週期 T 與峰值電流 P 會如同工況步驟的數值一樣帶入主視窗。</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>使用(&amp;U)</translation>
    </message>
    <message>
        <source>Read a trace first</source>
        <translation>請先讀取量測記錄</translation>
    </message>
</context>
<context>
    <name>zun::ui::WhatIfWindow</name>
    <message>
        <source>What if</source>
        <translation>假設分析</translation>
    </message>
    <message>
        <source>&amp;Vary</source>
        <translation>變動項目(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>起(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>迄(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>取值數(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>顯示(&amp;S)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Selection (A)</source>
        <translation>選型電流（A）</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>kWh a year</source>
        <translation>每年 kWh</translation>
    </message>
    <message>
        <source>What if one entry varies</source>
        <translation>變動一個輸入時</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>橫軸</translation>
    </message>
    <message>
        <source>Upward</source>
        <translation>縱軸</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>輸入項目</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起</translation>
    </message>
    <message>
        <source>To</source>
        <translation>迄</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>取值數</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>顯示(&amp;H)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Coverage map</source>
        <translation>涵蓋範圍圖</translation>
    </message>
    <message>
        <source>Every value below is this case with the varied entries replaced.</source>
        <translation>以下每個數值，都是以變動的輸入取代此案例的對應輸入所得。</translation>
    </message>
</context>
</TS>
