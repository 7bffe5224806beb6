// The award notice and the ceremony, offscreen: the notice refuses its close
// box and hands over to the ceremony with the clock held all the way; the
// ceremony is played through its thirty steps by clicks and keys, refuses
// to close until its last step, and pays as it closes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "business/CeremonyScript.h"
#include "commands/StartNewGame.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/platform/WindowRegistry.h"
#include "state/NewGame.h"
#include "tests/ui/ModalDriver.h"
#include "tests/ui/WrappedText.h"
#include "ui/business/AwardCeremonyDialog.h"
#include "ui/business/AwardNoticeDialog.h"
#include "ui/kit/ClickLabel.h"

namespace {

// Each test gets a fresh GameState and a headless platform whose clock starts enabled, with a hook
// that records whether that clock comes on before the ceremony is allowed to close.
class CeremonyUi : public ::testing::Test {
protected:
    void SetUp() override {
        StartNewGame(*g, "测试书店", NewGameStart{});
        // The sales award, and with it the grand prize; nothing else.
        g->Bookshop.SalesPoints[0] = 100000;
        g->Bookshop.EffortPoints[0] = -100;
        g->Bookshop.DirtPoints[0] = 300;
        // The clock is switched on before the hook is installed, so this call is not itself
        // counted; the notice then has to switch it off, and the final check that it runs again
        // shows it was handed back.
        probe.SetClockEnabled(true);
        probe.onClockChanged = [this] {
            // Only changes that leave the clock enabled count, and only while ceremonyClosed is
            // false, since closing is where the clock is expected to resume.
            if (probe.Clock().enabled() && !ceremonyClosed) clockRanDuringTheCeremony = true;
        };
    }
    // Closes any form that a failed assertion left open, so windows do not carry over into the
    // next test.
    void TearDown() override { UnloadAllForms(); }

    // One script tick and then, once the line is out, the player's next
    // input: clicks on the pictures and the speech, and keys, in turn.
    void PlayStep(AwardCeremonyDialog* f, int& input) {
        // Timer1 is stopped in the test, so each call here stands for one tick of the script.
        f->Timer1_Timer();
        // While the line is still being written out, no input is sent and the counter does not
        // move.
        if (!CeremonyWaitsForClick(*g)) return;
        // The counter picks one of five gestures in rotation; for example input 7 gives 7 % 5 = 2,
        // a left click on Label1.
        switch (input++ % 5) {
        case 0: QTest::mouseClick(f->Image2, Qt::LeftButton); break;
        case 1: QTest::keyClick(f, Qt::Key_Space); break;
        case 2: QTest::mouseClick(f->Label1, Qt::LeftButton); break;
        case 3: QTest::mouseClick(f->Image3, Qt::RightButton); break;
        case 4: QTest::keyClick(f, Qt::Key_Escape); break;
        }
    }

    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    HeadlessPlatform probe;  // whose clock the windows hold
    // Declared after probe, so probe is built first and destroyed last while scoped refers to it.
    ScopedPlatform scoped{probe};
    bool ceremonyClosed = false;
    bool clockRanDuringTheCeremony = false;
};

TEST_F(CeremonyUi, NoticeLeadsOnlyToTheCeremonyWhichIsPlayedToItsEndAndPays) {
    const std::int64_t funds = g->Funds.asInt();
    // The ceremony's title and heading are expected to carry the next round, round + 1.
    const long long round = g->AwardRound.asInt();
    bool ceremonySeen = false;
    WithWindow<AwardNoticeDialog>(Window::AwardNotice, *g, [&](AwardNoticeDialog* notice) {
        EXPECT_EQ(notice->windowTitle(), "通知");
        EXPECT_EQ(notice->Label1->text(), "全日本书店评选的时间到了。");
        EXPECT_EQ(notice->Command1->text(), "继续 >>");
        // Both a close request and Escape are tried; the notice stays up and the clock stays off.
        notice->close();
        QTest::keyClick(notice, Qt::Key_Escape);
        EXPECT_TRUE(notice->isVisible()) << "the close box is refused";
        EXPECT_FALSE(probe.Clock().enabled());

        // Pressing 继续 runs the ceremony modally and does not return until it closes, so this
        // handler has to be queued before that click.
        WhenModal([&](QWidget* w) {
            auto* f = qobject_cast<AwardCeremonyDialog*>(w);
            ASSERT_NE(f, nullptr);
            ceremonySeen = true;
            f->Timer1.stop();  // the test is the clock
            EXPECT_FALSE(notice->isVisible()) << "the notice went before the ceremony came";
            EXPECT_EQ(f->windowTitle(), QStringLiteral("第%1回 全日本 书店评选").arg(round + 1));
            EXPECT_EQ(f->Label3->text(), QStringLiteral("== 第%1回评选 ==").arg(round + 1));
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(f->Shape1[k]->palette().color(QPalette::Window), QColor(0, 128, 255)) << k;
            EXPECT_EQ(f->Label2[5]->text(), "设备奖");
            EXPECT_EQ(f->Label2[4]->text(), "粗恶奖");

            int input = 0;
            // The loop ends once CeremonyLock reads 1; the cap of 5000 ticks stops a script that
            // never gets there from hanging the test.
            for (int t = 0; t < 5000 && g->CeremonyLock.asInt() != 1; ++t) {
                PlayStep(f, input);
                // Every pass spent at step 10 retries the close, and each must be refused with 结束
                // still disabled.
                if (g->CeremonyStep.asInt() == 10 && f->isVisible()) {
                    f->close();
                    EXPECT_TRUE(f->isVisible()) << "closing is refused before the last step";
                    EXPECT_FALSE(f->Command1->isEnabled());
                }
            }
            // ASSERT rather than EXPECT, so the end checks do not run on a ceremony that stalled
            // earlier.
            ASSERT_EQ(g->CeremonyStep, Value(kCeremonyLastStep));
            // Forty more ticks with input let the closing line finish and show that the step does
            // not move past kCeremonyLastStep.
            for (int t = 0; t < 40; ++t) PlayStep(f, input);
            EXPECT_EQ(ShownText(f->Label1), "那么，3个月后再会。");
            EXPECT_EQ(f->Label4->text(), "");
            EXPECT_EQ(f->Label[2]->text(), "测试书店");
            EXPECT_EQ(f->Label[2]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            EXPECT_EQ(f->Label[0]->text(), "测试书店");
            EXPECT_EQ(f->Label[4]->text(), "无");
            QTest::keyClick(f, Qt::Key_Return);
            QTest::keyClick(f, Qt::Key_Escape);
            f->close();
            EXPECT_TRUE(f->isVisible()) << "only 结束 closes the ceremony";
            EXPECT_EQ(g->CeremonyStep, Value(kCeremonyLastStep));
            ASSERT_TRUE(f->Command1->isEnabled());
            EXPECT_FALSE(probe.Clock().enabled());
            // Set before the click because closing is where the clock comes back on, and the hook
            // must not count that.
            ceremonyClosed = true;
            f->Command1->click();
        });
        notice->Command1->click();
    });
    // Without this, the expectations inside the handlers would be skipped silently if the ceremony
    // never appeared.
    EXPECT_TRUE(ceremonySeen);
    EXPECT_FALSE(clockRanDuringTheCeremony) << "the clock never ran between the notice and the ceremony";
    EXPECT_TRUE(probe.Clock().enabled());
    EXPECT_FALSE(IsFormOpen(Window::AwardCeremony));
    // Two sums are paid as the ceremony closes, 11,800,000 in all.
    EXPECT_EQ(g->Funds.asInt() - funds, 1800000 + 10000000);
    EXPECT_EQ(g->NewsEventCode, Value(5));
    EXPECT_EQ(g->GrandPrizePending, Value(5));
    EXPECT_EQ(g->Bookshop.SalesPoints[0], Value(0));
    EXPECT_EQ(g->CeremonyLock, Value(0));
}

}  // namespace
