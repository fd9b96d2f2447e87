<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Step %1: time %2 s: no step lasts a negative time; check the entry</source>
        <translation>負載型式%1：時間 %2 s：時間不可為負，請檢查輸入</translation>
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
