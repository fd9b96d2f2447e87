// The windows' language: chosen in the result panels' menu, applied at once
// to the open windows and remembered; --lang for one run; As designed gives
// back exactly the texts the windows were built with.
#include <QDesktopServices>
#include <QFontInfo>
#include <QUrl>
#include <fstream>
#include <QAbstractButton>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

#include "cases/ui/trace_window.hpp"
#include "cases/ui/what_if_window.hpp"
#include "common/ui/documents.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "energy/ui/energy_window.hpp"
#include "project/ui/project_window.hpp"
#include "program_fixture.hpp"
#include "support/window_examples.hpp"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zun::ui::test {
namespace {

class Languages : public ProgramTest {
protected:
    Languages() : w(*forms().Form4) {}
    ~Languages() override { ApplyLanguage(Language::Design); }
    void Choose(const char* tag) {
        auto* action = f().LanguageMenu->findChild<QAction*>(QStringLiteral("Language_%1").arg(tag));
        ASSERT_NE(action, nullptr) << tag;
        action->trigger();
    }
    QString Axis(Qt::Orientation o) {
        return qobject_cast<QValueAxis*>(w.Chart1->chart()->axes(o).first())->titleText();
    }
    // The working-condition window's texts, in the order of Texts().
    QStringList Texts() {
        return {w.windowTitle(),
                w.StringGrid1->horizontalHeaderItem(0)->text(),
                w.StringGrid1->horizontalHeaderItem(1)->text(),
                w.StringGrid1->verticalHeaderItem(0)->text(),
                w.Chart1->chart()->title(),
                Axis(Qt::Horizontal),
                Axis(Qt::Vertical),
                w.SpeedButton4->toolTip()};
    }
    TForm4& w;
};

TEST_F(Languages, TheMenuSwitchesTheOpenWindowsAtOnceAndAsDesignedGivesTodaysTexts) {
    const QStringList designed = {"工況設定", "電流(A)",   "時間(sec)", "負載型式1",
                                  "工況圖",   "時間(sec)", "電流(A)",   "Measured trace…"};
    ASSERT_EQ(Texts(), designed);
    // A step no duty has: its warning is said over the chart.
    w.DisplayedCell(1, 1)->setText("10");
    w.DisplayedCell(1, 2)->setText("-1");
    w.DisplayedCell(2, 1)->setText("5");
    w.DisplayedCell(2, 2)->setText("3");
    w.SpeedButton3->click();
    ASSERT_TRUE(w.Notes->isVisibleTo(&w));
    ASSERT_TRUE(w.Notes->text().contains("Step 1: time -1 s: no step lasts a negative time"));

    Choose("en");
    EXPECT_EQ(Texts(), QStringList({"Working conditions", "Current (A)", "Time (s)", "Load step 1", "Load profile",
                                    "Time (s)", "Current (A)", "Measured trace…"}));
    EXPECT_EQ(SavedLanguage(), Language::English);
    EXPECT_EQ(TextLanguage(), Language::English);

    Choose("zh-TW");
    EXPECT_EQ(Texts(), QStringList({"工況設定", "電流(A)", "時間(sec)", "負載型式1", "工況圖", "時間(sec)", "電流(A)",
                                    "量測記錄…"}));
    EXPECT_TRUE(w.Notes->text().contains("負載型式1：時間 -1 s：時間不可為負")) << w.Notes->text().toStdString();
    // Qt's own buttons follow.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
    // The menu names itself in the language chosen, and checks it.
    EXPECT_EQ(f().LanguageMenu->title(), "語言");
    EXPECT_TRUE(f().LanguageMenu->findChild<QAction*>("Language_zh-TW")->isChecked());

    Choose("design");
    EXPECT_EQ(Texts(), designed);
    EXPECT_TRUE(w.Notes->text().contains("Step 1: time -1 s"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_EQ(SavedLanguage(), Language::Design);
}

// The faces the windows draw in: menus and dialogs' Latin in Liberation Sans
// (not a Chinese font's Latin letters), Chinese in Noto Sans CJK TC, a sans-
// serif that matches it, wherever the design names the Chinese font.
TEST(Fonts, LatinInLiberationSansAndChineseInNotoSansCjk) {
    EXPECT_EQ(QFontInfo(QApplication::font("QMenu")).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont(kMingLiU)).family(), "Noto Sans CJK TC");
    EXPECT_EQ(QApplication::font().families().mid(1, 2), QStringList({"Noto Sans CJK TC", "AR PL UMing TW"}));
}

// Records the files the desktop is asked to open.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls << url; }
};

// The manual and the Chinese quick start open from every result panel's
// menu, named in the language, the files the build (or the package) holds.
TEST_F(Languages, TheManualAndTheQuickStartOpenFromTheResultMenu) {
    OpenedFiles opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
    for (QLabel* panel : {f().Panel1, f().Panel6}) {
        EXPECT_TRUE(panel->actions().contains(f().ManualAction));
        EXPECT_TRUE(panel->actions().contains(f().QuickStartAction));
    }
    for (const auto& [tag, manual, quickStart] :
         {std::tuple{"en", "Manual (English)", "Quick start in Chinese (快速入門)"},
          {"zh-TW", "使用手冊（英文）", "快速入門"}}) {
        Choose(tag);
        EXPECT_EQ(f().ManualAction->text(), manual);
        EXPECT_EQ(f().QuickStartAction->text(), quickStart);
    }
    f().ManualAction->trigger();
    f().QuickStartAction->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls[0].toLocalFile(), DocumentPath(Document::Manual));
    EXPECT_EQ(opened.urls[1].toLocalFile(), DocumentPath(Document::QuickStart));
    EXPECT_TRUE(opened.urls[0].toLocalFile().endsWith("/doc/manual.md"));
    std::ifstream quickStart(opened.urls[1].toLocalFile().toStdString());
    std::string title;
    std::getline(quickStart, title);
    EXPECT_EQ(title, "# ZUN_ST 快速入門");
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
}

TEST_F(Languages, AWindowOpenedAfterTheChoiceComesInItsLanguage) {
    ApplyLanguage(Language::English);
    TForm4 later(messages_);
    EXPECT_EQ(later.windowTitle(), "Working conditions");
    EXPECT_EQ(later.StringGrid1->verticalHeaderItem(1)->text(), "Load step 2");
}

// Every text a window shows of its own: titles, captions, buttons, tabs,
// list items, placeholders, table headers, tooltips, actions, charts.
// Entries and table cells are the user's data and are left out.
QStringList ShownTexts(QWidget* window) {
    QStringList texts{window->windowTitle().remove(QStringLiteral("[*]"))};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w != window && !w->isVisibleTo(window)) continue;
        texts << w->toolTip() << w->accessibleName();
        for (QAction* a : w->actions()) texts << a->text() << a->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* m = qobject_cast<QMenu*>(w)) texts << m->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->placeholderText();
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) texts << e->placeholderText();
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
        }
        if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) {
            texts << c->placeholderText();
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        }
        if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int i = 0; i < t->columnCount(); ++i)
                if (t->horizontalHeaderItem(i)) texts << t->horizontalHeaderItem(i)->text();
            for (int i = 0; i < t->rowCount(); ++i)
                if (t->verticalHeaderItem(i)) texts << t->verticalHeaderItem(i)->text();
        }
        if (auto* v = qobject_cast<QChartView*>(w)) {
            texts << v->chart()->title();
            for (QAbstractAxis* axis : v->chart()->axes()) texts << axis->titleText();
            for (QLegendMarker* marker : v->chart()->legend()->markers()) texts << marker->label();
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The program's windows, each shown once.
std::vector<QWidget*> AllWindows(Forms& forms) {
    return {forms.Form1, forms.Form2, forms.Form3, forms.Form4, forms.Energy, forms.Project, forms.WhatIf, forms.Trace};
}

// What may stand in a Chinese text in Latin letters: units, symbols of one
// letter, model and program names, and the languages' own names.
bool LatinAllowedInChinese(const QString& word) {
    static const QStringList kAllowed = {
        "A",    "V",   "W",   "kW",      "kWh",    "kg",    "m",    "min", "s",   "sec", "ms",
        "RPM",  "rpm", "Adc", "Aac",     "ED",     "CO",    "ISO",  "ZUN", "ST",  "zun", "size",
        "Hz",   "kJ",  "g",   "zunproj", "jsonl",  "csv",   "txt",  "tsv", "dat", "pdf", "English",
        "LANG", "en",  "zh",  "TW",      "design", "R_max", "U_on", "max", "on",  "HP",  "KW",
    };
    return word.size() == 1 || kAllowed.contains(word) || word.startsWith(QLatin1String("ZUN"));
}

// The texts of a window that are in the other language, with where.
QStringList InTheOtherLanguage(QWidget* window, Language language) {
    static const QRegularExpression chinese(QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{FF00}-\\x{FF60}]"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z][A-Za-z_]*"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QStringList wrong;
    for (QString text : ShownTexts(window)) {
        text.remove(tags);
        if (language == Language::English) {
            // Each language in the language menu goes by its own name, and
            // the Chinese quick start by its own title.
            if (text.contains(chinese) && text != QStringLiteral("繁體中文") &&
                !text.endsWith(QStringLiteral("(快速入門)")))
                wrong << text;
            continue;
        }
        for (const auto& m : latinWord.globalMatch(text)) {
            if (!LatinAllowedInChinese(m.captured())) {
                wrong << text;
                break;
            }
        }
    }
    for (QString& w : wrong) w = window->objectName() + QStringLiteral(": ") + w;
    return wrong;
}

TEST_F(Languages, NoWindowShowsATextOfTheOtherLanguage) {
    for (Language language : {Language::English, Language::Chinese}) {
        ApplyLanguage(language);
        QStringList wrong;
        for (QWidget* window : AllWindows(forms())) {
            window->show();
            wrong << InTheOtherLanguage(window, language);
        }
        EXPECT_TRUE(wrong.isEmpty()) << LanguageTag(language) << ":\n" << wrong.join('\n').toStdString();
    }
}

TEST_F(Languages, TheWorkedExamplesResultsComeInTheLanguageChosen) {
    // Both worked examples calculated in each language, then the windows that
    // show their results: the main window's notes and headroom, the energy
    // figures, the what-if case line, its lists and its sweep table.
    for (Language language : {Language::English, Language::Chinese}) {
        ApplyLanguage(language);
        QStringList wrong;
        f().PageControl1->setCurrentIndex(0);
        examples::Enter(f(), examples::SimpleDuty());
        f().SpeedButton1->click();
        wrong << InTheOtherLanguage(&f(), language);
        f().PageControl1->setCurrentIndex(1);
        examples::Enter(f(), examples::Elevator());
        f().SpeedButton2->click();
        f().SpeedButton4->click();
        ASSERT_FALSE(f().Panel6->text().isEmpty());
        wrong << InTheOtherLanguage(&f(), language);
        f().EnergyAction->trigger();
        wrong << InTheOtherLanguage(forms().Energy, language);
        f().WhatIfAction->trigger();
        forms().WhatIf->SweepButton->click();
        ASSERT_GT(forms().WhatIf->SweepTable->rowCount(), 0);
        wrong << InTheOtherLanguage(forms().WhatIf, language);
        EXPECT_TRUE(wrong.isEmpty()) << LanguageTag(language) << ":\n" << wrong.join('\n').toStdString();
        EXPECT_TRUE(TakeBoxes().empty());
    }
}

// A result's notes, warnings and headroom are said again when the language
// changes while they are shown, and come back word for word.
TEST_F(Languages, TheNotesBesideAResultFollowTheLanguage) {
    Choose("zh-TW");
    f().PageControl1->setCurrentIndex(0);
    SimpleSelectionInputs light = examples::SimpleDuty();
    light.workingTimeText = "1";
    light.periodText = "120";
    examples::Enter(f(), light);
    f().SpeedButton1->click();
    const QString chinese = f().Notes1->text() + '\n' + f().Notes1->toolTip();
    ASSERT_TRUE(chinese.contains(QStringLiteral("使用率 0.83 %ED"))) << chinese.toStdString();
    Choose("en");
    const QString english = f().Notes1->text() + '\n' + f().Notes1->toolTip();
    EXPECT_TRUE(english.contains(QStringLiteral("The duty of 0.83 %ED lies below"))) << english.toStdString();
    EXPECT_FALSE(english.contains(QRegularExpression(QStringLiteral("[\\x{2E80}-\\x{9FFF}]"))))
        << english.toStdString();
    Choose("zh-TW");
    EXPECT_EQ(f().Notes1->text() + '\n' + f().Notes1->toolTip(), chinese);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST(LanguageOption, IsReadFromTheCommandLineAndTakenOutOfIt) {
    struct Case {
        QStringList arguments;
        std::optional<Language> language;
        bool refused;
        QStringList rest;
    } cases[] = {
        {{"ZUN_ST"}, std::nullopt, false, {"ZUN_ST"}},
        {{"ZUN_ST", "--lang", "en", "a.zun"}, Language::English, false, {"ZUN_ST", "a.zun"}},
        {{"ZUN_ST", "a.zun", "--lang=zh-TW"}, Language::Chinese, false, {"ZUN_ST", "a.zun"}},
        {{"ZUN_ST", "--lang", "design"}, Language::Design, false, {"ZUN_ST"}},
        {{"ZUN_ST", "--lang", "xx", "a.zun"}, std::nullopt, true, {"ZUN_ST", "a.zun"}},
        {{"ZUN_ST", "--lang"}, std::nullopt, true, {"ZUN_ST"}},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(CommandLineLanguage(c.arguments, &error), c.language) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(!error.isEmpty(), c.refused) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(WithoutLanguageOption(c.arguments), c.rest);
    }
}

}  // namespace
}  // namespace zun::ui::test

#include "language_test.moc"
