// The windows' language: chosen in the result panels' menu, applied at once
// to the open windows and remembered; --lang for one run; As designed gives
// back exactly the texts the windows were built with.
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QMenu>
#include <QValueAxis>

#include "common/ui/language.hpp"
#include "program_fixture.hpp"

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
    const QStringList designed = {"工況設定", "電流(A)", "時間(sec)", "負載型式1", "工況圖", "時間(sec)", "電流(A)",
                                  "Measured trace…"};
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
                                    "實測波形…"}));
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

TEST_F(Languages, AWindowOpenedAfterTheChoiceComesInItsLanguage) {
    ApplyLanguage(Language::English);
    TForm4 later(messages_);
    EXPECT_EQ(later.windowTitle(), "Working conditions");
    EXPECT_EQ(later.StringGrid1->verticalHeaderItem(1)->text(), "Load step 2");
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
