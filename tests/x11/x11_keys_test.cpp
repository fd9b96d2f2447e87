// The shortcuts the README lists, pressed as a user presses them: real key
// events from xdotool on a real X server, with the focus in a box, where a
// line edit would otherwise take some of them (Ctrl+E is the end of the
// line on X11) and the platform's standard keys differ (no Save as).
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "../ui/program_fixture.hpp"
#include "common/ui/language.hpp"
#include "duty/ui/tform4.hpp"
#include "project/ui/bus_window.hpp"
#include "cases/case_file.hpp"
#include "project/ui/project_window.hpp"
#include "energy/ui/energy_window.hpp"
#include "report/sizing_report.hpp"
#include "support/window_examples.hpp"

namespace zun::ui::test {
namespace {

class X11Keys : public ProgramTest {
protected:
    // Presses keys as the X server delivers them to the focused window.
    static void Press(const char* keys) {
        const std::string command = std::string("xdotool key --clearmodifiers ") + keys;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // Gives a window and its box the X focus, as a click would.
    static void FocusBox(QWidget* window, QLineEdit* box) {
        window->activateWindow();
        window->raise();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000)) << window->objectName().toStdString();
        box->setFocus(Qt::MouseFocusReason);
        QTest::qWait(50);
        ASSERT_EQ(QApplication::focusWidget(), box);
    }
    // What the X server holds as the active window's name.
    static std::string xTitle() {
        std::string title;
        if (FILE* pipe = popen("xdotool getactivewindow getwindowname", "r")) {
            char line[256];
            while (fgets(line, sizeof line, pipe)) title += line;
            pclose(pipe);
        }
        while (!title.empty() && title.back() == '\n') title.pop_back();
        return title;
    }
    // Waits until `done` holds, at most two seconds.
    static bool Within(const std::function<bool()>& done) {
        for (int k = 0; k < 40 && !done(); ++k) QTest::qWait(50);
        return done();
    }
};

TEST_F(X11Keys, EveryListedShortcutWorksFromABox) {
    struct Case {
        const char* keys;
        std::function<void()> before;
        std::function<bool()> done;
    };
    const std::filesystem::path saved = Folder() / "keys.zun";
    // clang-format off
    const std::vector<Case> cases = {
        {"ctrl+e", [] {}, [&] { return forms().Energy->isVisible(); }},
        {"ctrl+j", [] {}, [&] { return forms().Project->isVisible(); }},
        {"ctrl+b", [] {}, [&] { return forms().Bus->isVisible(); }},
        {"ctrl+shift+s",
         [&] { files_.names.push_back(QString::fromStdString(saved.string())); },
         [&] { return std::filesystem::exists(saved); }},
        {"ctrl+s",
         [&] { f().Edit3->setText("21"); },
         [&] { return ReadCaseFile(saved).SimpleInputs().currentText == "21"; }},
        {"ctrl+p",
         [&] { f().Edit3->setText("22"); },
         [&] { return !messages_.boxes.empty(); }},  // the entries changed since the calculation
        {"shift+F10", [] {}, [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }},
        {"Menu", [] {}, [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }},
        {"ctrl+n", [&] { messages_.answer = MessageSink::Answer::Discard; }, [&] { return f().Edit3->text().isEmpty(); }},
        {"ctrl+o",
         [&] { files_.names.push_back(QString::fromStdString(saved.string())); },
         [&] { return f().Edit3->text() == "21"; }},
    };
    // clang-format on
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().SpeedButton1);
    TakeBoxes();
    for (const Case& c : cases) {
        forms().Energy->hide();
        forms().Project->hide();
        forms().Bus->hide();
        FocusBox(&f(), f().Edit3);
        c.before();
        Press(c.keys);
        EXPECT_TRUE(Within(c.done)) << c.keys;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            QTest::qWait(50);
        }
    }
}

// Escape closes a secondary window whose box has the focus.
TEST_F(X11Keys, EscapeClosesTheEnergyWindow) {
    forms().Energy->ShowBeside(&f());
    QLineEdit* box = nullptr;
    for (QLineEdit* candidate : forms().Energy->findChildren<QLineEdit*>()) {
        if (!box && candidate->isVisible() && candidate->isEnabled()) box = candidate;
    }
    ASSERT_NE(box, nullptr);
    FocusBox(forms().Energy, box);
    Press("Escape");
    EXPECT_TRUE(Within([&] { return !forms().Energy->isVisible(); }));
}

// The bus window's keys from its name box: Alt+C calculates, Escape closes.
TEST_F(X11Keys, TheBusWindowCalculatesWithItsKeyAndClosesOnEscape) {
    forms().Bus->ShowBeside(&f());
    forms().Bus->OpenBusFile(QStringLiteral(ZUN_SOURCE_DIR "/examples/crane.zunbus"));
    forms().Bus->WaitForCalculation();
    forms().Bus->Drives->item(0, 2)->setText(QStringLiteral("1"));  // the result dropped
    ASSERT_EQ(forms().Bus->Figures->rowCount(), 0);
    FocusBox(forms().Bus, forms().Bus->NameEdit);
    Press("alt+c");
    EXPECT_TRUE(Within([&] {
        forms().Bus->WaitForCalculation();
        return forms().Bus->Figures->rowCount() > 0;
    }));
    FocusBox(forms().Bus, forms().Bus->NameEdit);
    Press("Escape");
    EXPECT_TRUE(Within([&] { return !forms().Bus->isVisible(); }));
}

// The bus window's title bar on the X server follows the language both
// ways, and names the bus file once one is opened.
TEST_F(X11Keys, TheBusWindowsTitleFollowsTheLanguageBothWays) {
    auto show = [&] {
        forms().Bus->ShowBeside(&f());
        forms().Bus->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(forms().Bus, 5000));
    };
    for (const auto& [language, title] : {std::pair{Language::Chinese, "直流匯流排"},
                                          {Language::English, "DC bus"},
                                          {Language::Chinese, "直流匯流排"},
                                          {Language::Design, "DC bus"}}) {
        ApplyLanguage(language);
        show();
        EXPECT_TRUE(Within([&] { return xTitle() == title; })) << xTitle();
        Press("Escape");
        EXPECT_TRUE(Within([&] { return !forms().Bus->isVisible(); }));
    }
    show();
    forms().Bus->OpenBusFile(QStringLiteral(ZUN_SOURCE_DIR "/examples/crane.zunbus"));
    forms().Bus->WaitForCalculation();
    EXPECT_TRUE(Within([&] { return xTitle().rfind("crane.zunbus", 0) == 0; })) << xTitle();
}

// With the window manager's frame: the main window's title bar is on the
// screen, whatever the scale; where the form is taller than the screen it
// is shown in a scroll area and every control can be reached.
TEST_F(X11Keys, TheTitleBarStaysOnTheScreenAndTheFormReachable) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f(), 5000));
    // The frame comes from the window manager after the window is shown.
    EXPECT_TRUE(Within([&] { return f().frameGeometry() != f().geometry(); }));
    QTest::qWait(200);
    const QRect area = f().screen()->availableGeometry();
    const QRect frame = f().frameGeometry();
    EXPECT_GE(frame.top(), area.top()) << frame.top();
    EXPECT_GE(frame.left(), area.left());
    EXPECT_LE(frame.bottom(), area.bottom());
    // ZUN_X11_SHOT=FILE.png keeps a picture of the screen, frames and all.
    if (const QString shot = qEnvironmentVariable("ZUN_X11_SHOT"); !shot.isEmpty()) {
        f().screen()->grabWindow(0).save(shot);
    }
    if (f().scrollArea()) {
        f().scrollArea()->ensureWidgetVisible(f().Panel2);
        EXPECT_TRUE(f().Panel2->visibleRegion().boundingRect().height() > 0);
    } else {
        EXPECT_LE(625 + frame.height() - f().height(), area.height());
    }
}

// The language, chosen from the result panels' menu (Shift+F10 from a box),
// changes an open window's title bar at once, both ways; its keys stay.
TEST_F(X11Keys, TheLanguageChangesTheTitleBarsBothWaysAndTheKeysStay) {
    auto choose = [&](const char* tag) {
        FocusBox(&f(), f().Edit3);
        Press("shift+F10");
        ASSERT_TRUE(Within([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu->actions().contains(f().LanguageMenu->menuAction()));
        f().LanguageMenu->findChild<QAction*>(QStringLiteral("Language_%1").arg(tag))->trigger();
        menu->close();
    };
    auto showSteps = [&] {
        forms().Form4->ShowBeside(&f());
        forms().Form4->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(forms().Form4, 5000));
    };
    showSteps();
    EXPECT_TRUE(Within([] { return xTitle() == "工況設定"; })) << xTitle();
    for (const auto& [tag, title] : {std::pair{"en", "Working conditions"},
                                     {"zh-TW", "工況設定"},
                                     {"design", "工況設定"},
                                     {"en", "Working conditions"}}) {
        choose(tag);
        showSteps();
        EXPECT_TRUE(Within([&] { return xTitle() == title; })) << tag << ": " << xTitle();
        // Escape still closes it, as a dialog closes.
        Press("Escape");
        EXPECT_TRUE(Within([&] { return !forms().Form4->isVisible(); })) << tag;
    }
    choose("design");
    EXPECT_TRUE(Within([&] { return xTitle() == "ZUN_ST"; })) << xTitle();
    EXPECT_EQ(SavedLanguage(), Language::Design);
}

// The window manager's title bar shows the case's file and, while there
// are unsaved changes, the mark; the name box holds the case's name.
TEST_F(X11Keys, TheTitleBarNamesTheCaseFile) {
    const std::filesystem::path file = Folder() / "lift-a.zun";
    examples::Enter(f(), examples::Elevator());
    f().CaseNameEdit->setText("Lift A, hotel west core");
    f().CaseNotesEdit->setPlainText("Offer 2026-118: two 1000 kg lifts");
    files_.names.push_back(QString::fromStdString(file.string()));
    f().SaveCaseAs();
    ASSERT_TRUE(std::filesystem::exists(file));
    f().NewCase();
    // Opened as a user opens it: its tab shown, calculated once.
    f().OpenCaseFile(QString::fromStdString(file.string()));
    TakeBoxes();
    EXPECT_EQ(f().CaseNameEdit->text(), "Lift A, hotel west core");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f(), 5000));
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f(), 5000));
    EXPECT_TRUE(Within([&] { return xTitle() == "lift-a.zun — ZUN_ST"; })) << xTitle();
    // ZUN_X11_TITLE_SHOT=FILE.png keeps a picture of the window, frame and all.
    if (const QString shot = qEnvironmentVariable("ZUN_X11_TITLE_SHOT"); !shot.isEmpty()) {
        QTest::qWait(300);
        const QRect frame = f().frameGeometry();
        f().screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(shot);
    }
    f().Edit4->setText("1100");
    EXPECT_TRUE(Within([&] { return xTitle() == "lift-a.zun* — ZUN_ST"; })) << xTitle();
}

}  // namespace
}  // namespace zun::ui::test
