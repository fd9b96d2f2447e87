<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Step %1: time %2 s: no step lasts a negative time; check the entry</source>
        <translation>Step %1: time %2 s: no step lasts a negative time; check the entry</translation>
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
