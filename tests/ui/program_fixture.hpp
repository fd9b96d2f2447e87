#pragma once
// A fresh program with its four windows, a message recorder, and a small
// derating table in a folder of its own, which every calculation reads.
#include <QApplication>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include <filesystem>

#include "app/ui/forms.hpp"
#include "common/ui/message_sink.hpp"
#include "app/ui/tform1.hpp"
#include "common/ui/file_names.hpp"
#include "duty/ui/tform4.hpp"
#include "help/ui/tform3.hpp"
#include "inertia/ui/tform2.hpp"
#include "../table_fixture.hpp"

namespace zun::ui::test {

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        DeratingTable t = zun::test::MakeTable();
        zun::test::Entry(t, 1, 100) = 130.0f;  // 25 %ED at 10 s
        dir_.Write("bked.txt", zun::test::TableText(t));
        program_.ShowMainWindow();
        QApplication::processEvents();
    }

    TForm1& f() { return *program_.forms().Form1; }
    Forms& forms() { return program_.forms(); }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void WriteTable(const std::string& text) { dir_.Write("bked.txt", text); }

    std::vector<RecordingSink::Box> TakeBoxes() {
        auto boxes = std::move(messages_.boxes);
        messages_.boxes.clear();
        return boxes;
    }

    RecordingSink messages_;
    GivenFileNames files_;  // no file dialog opens in a test

protected:
    std::filesystem::path TablePath() const { return dir_.path() / "bked.txt"; }
    const std::filesystem::path& Folder() const { return dir_.path(); }

private:
    // Each test starts with the settings of a first run.
    struct FreshSettings {
        FreshSettings() { QSettings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST")).clear(); }
    } freshSettings_;
    zun::test::TempDir dir_;
    ZunProgram program_{messages_, FileTableSource(dir_.path() / "bked.txt"), &files_};
};

}  // namespace zun::ui::test

namespace zun::ui {
inline void PrintTo(const RecordingSink::Box& b, std::ostream* os) {
    *os << (b.error ? "error: " : "info: ") << b.text.toStdString();
}
}  // namespace zun::ui

namespace zun::ui::test {
inline RecordingSink::Box Info(const char* text) { return {false, QString::fromUtf8(text)}; }
inline RecordingSink::Box ErrorBox(const char* text) { return {true, QString::fromUtf8(text)}; }

}  // namespace zun::ui::test
