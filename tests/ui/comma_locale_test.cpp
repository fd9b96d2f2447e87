// The windows under a locale whose decimal separator is the comma: number
// texts they write keep the point, so that the calculations read them back.
#include <clocale>
#include <cstdio>

#include <QChartView>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cases/case_file.hpp"
#include "common/error.hpp"
#include "common/file_write.hpp"
#include "error_of.hpp"

#include "program_fixture.hpp"
#include "support/pdf_tools.hpp"
#include "support/window_examples.hpp"

namespace zun::ui::test {
namespace {

class CommaLocale : public ProgramTest {
protected:
    void SetUp() override {
        const char* point = std::localeconv()->decimal_point;
        if (std::string(point) == ",") return;
#if ZUN_COMMA_LOCALE_BUILT
        FAIL() << "the comma locale built into " ZUN_LOCALE_DIR
                  " is not active (the test program sets LC_ALL and LOCPATH)";
#else
        GTEST_SKIP() << "no comma locale: localedef or the locale sources of de_DE are missing on this machine";
#endif
    }

    // 10 A at 25 ℃ for 10 s in every 30 s on the 380 V class: a duty of 33.3 %ED.
    void CalculateAThirdDuty() {
        SimpleSelectionInputs duty = examples::SimpleDuty();
        duty.currentText = "10";
        duty.temperatureText = "25";
        duty.periodText = "30";
        examples::Enter(f(), duty);
        Click(f().SpeedButton1);
    }
};

// The system's reasons inside messages come in the language of the
// program's texts, whatever the locale: "No space left on device" in an
// English sentence, never "Auf dem Gerät ist kein Speicherplatz mehr
// verfügbar".
TEST_F(CommaLocale, SystemErrorsComeInTheProgramsLanguage) {
    if (std::string(std::strerror(ENOSPC)) == "No space left on device") {
        GTEST_SKIP() << "the C library speaks no German here (libc-l10n is missing)";
    }
    EXPECT_EQ(SystemErrorText(ENOSPC), "No space left on device");
    const std::filesystem::path target = Folder() / "r.zun";
    FileWrite::SetWriteFault([](std::size_t) { return ENOSPC; });
    const std::string error =
        zun::test::ErrorOf([&] { WriteCaseFile(target, SizingCase::FromSimple(examples::SimpleDuty())); });
    FileWrite::SetWriteFault({});
    EXPECT_EQ(error, "The case file \"" + target.string() + "\" cannot be written: No space left on device");
}

TEST_F(CommaLocale, TheCLibraryReallyWritesCommas) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 33.3);
    EXPECT_STREQ(text, "33,3");
}

TEST_F(CommaLocale, SimpleSelectionShowsTheDutyWithAPoint) {
    CalculateAThirdDuty();
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    EXPECT_EQ(f().Panel1->text(), "33.3");
    EXPECT_EQ(f().Panel2->text(), "ZUN-H01");
}

TEST_F(CommaLocale, ProfileHandOverIsReadBackByTheCalculation) {
    TForm4& w = *forms().Form4;
    Click(f().RadioButton2);
    w.DisplayedCell(1, 1)->setText("20");
    w.DisplayedCell(1, 2)->setText("10");
    w.DisplayedCell(2, 1)->setText("10.5");
    w.DisplayedCell(2, 2)->setText("11");
    Click(w.SpeedButton3);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    EXPECT_EQ(f().Edit1->text(), "15.8");  // (200 + 115.5) / 20 = 15.775
    EXPECT_EQ(f().Edit2->text(), "21");
    EXPECT_EQ(f().Edit3->text(), "20");

    f().ComboBox1->setCurrentIndex(1);
    f().ComboBox4->setCurrentIndex(1);
    f().Edit22->setText("25");
    Click(f().SpeedButton1);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    EXPECT_EQ(f().Panel1->text(), "75.2");  // 15.8 / 21 × 100
}

TEST_F(CommaLocale, TheSizingReportKeepsThePoint) {
    CalculateAThirdDuty();
    const auto pdf = Folder() / "report.pdf";
    files_.names.push_back(QString::fromStdString(pdf.string()));
    f().SaveSizingReport();
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    const std::string text = zun::test::PdfText(pdf);
    EXPECT_NE(text.find("33.333332 %ED"), std::string::npos) << text;
    EXPECT_EQ(text.find("33,3"), std::string::npos) << text;
}

// The boxes take the locale's decimal comma as well as the point.
TEST_F(CommaLocale, BoxesAcceptADecimalComma) {
    SimpleSelectionInputs duty = examples::SimpleDuty();
    duty.currentText = "20,5";
    duty.workingTimeText = "10,5";
    examples::Enter(f(), duty);
    Click(f().SpeedButton1);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    const QString withComma = f().Panel1->text();
    EXPECT_EQ(withComma, "26.2");  // 10.5 / 40 = 26.25, to even, written with the point
    duty.currentText = "20.5";
    duty.workingTimeText = "10.5";
    examples::Enter(f(), duty);
    Click(f().SpeedButton1);
    EXPECT_EQ(f().Panel1->text(), withComma);

    // A text that is not one decimal number is quoted as typed.
    f().Edit3->setText("1,2,3");
    Click(f().SpeedButton1);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("'1,2,3' is not a valid floating point value.")});

    // The elevator's boxes and the working-condition grid too.
    f().PageControl1->setCurrentIndex(1);
    ElevatorTexts t = examples::Elevator();
    t.cableDiameter = "0,4";
    t.inertia = "0,05";
    examples::Enter(f(), t);
    Click(f().SpeedButton2);
    Click(f().SpeedButton4);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    const QString speed = f().Panel4->text();
    examples::Enter(f(), examples::Elevator());
    Click(f().SpeedButton4);
    EXPECT_EQ(f().Panel4->text(), speed);

    TForm4& w = *forms().Form4;
    f().PageControl1->setCurrentIndex(0);
    Click(f().RadioButton2);
    w.DisplayedCell(1, 1)->setText("20");
    w.DisplayedCell(1, 2)->setText("10");
    w.DisplayedCell(2, 1)->setText("10,5");
    w.DisplayedCell(2, 2)->setText("11");
    Click(w.SpeedButton3);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    EXPECT_EQ(f().Edit1->text(), "15.8");
}

}  // namespace
}  // namespace zun::ui::test
