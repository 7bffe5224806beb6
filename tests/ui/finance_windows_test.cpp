// The bank's windows and the insurance dialogs, reached from the menu as a
// player reaches them: the bank with its loans, the borrowing dialog's held
// arrows and question, the repayment notice, the insurance choices and the
// payout window.
#include <gtest/gtest.h>

#include "tests/ui/ModalDriver.h"
#include "tests/ui/RunningGame.h"
#include "tests/ui/WrappedText.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <vector>

#include "business/Bank.h"
#include "business/Insurance.h"
#include "platform/Platform.h"
#include "ui/platform/WindowRegistry.h"
#include "state/NewGame.h"
#include "ui/business/BankDialog.h"
#include "ui/business/BorrowDialog.h"
#include "ui/business/InsuranceDialog.h"
#include "ui/business/InsurancePayoutDialog.h"
#include "ui/business/LoanRepaymentDialog.h"
#include "ui/main/MainWindow.h"

namespace {

// Finance tests run on a started game set to 15 April 2026 with 4,000,000 in funds.
class FinanceWindows : public RunningGameTest {
protected:
    void SetUp() override {
        RunningGameTest::SetUp();
        // A Wednesday at eleven: the bank is open.
        game().Weekday = 3;
        game().Hour = 11;
        game().Year = 2026;
        game().Month = 4;
        game().Day = 15;
        game().Funds = 4'000'000;
    }
};

}  // namespace

TEST_F(FinanceWindows, BankListsTheLoansAndTheFunds) {
    GameState& g = game();
    // Only loan slot 1 is filled; slot 0 stays empty, and its row must show no amount and hide its
    // date.
    g.Loan.Amount[1] = 250'000;
    g.Loan.DueYear[1] = 2027;
    g.Loan.DueMonth[1] = 2;
    g.Loan.DueDay[1] = 3;
    bool seen = false;
    WhenModal([&](QWidget* w) {
        auto* f = qobject_cast<BankDialog*>(w);
        ASSERT_NE(f, nullptr);
        seen = true;
        EXPECT_EQ(f->objectName(), "Form24");
        EXPECT_EQ(f->windowTitle(), "银行");
        EXPECT_EQ(f->Label3->text(), "== 银行 ==");
        EXPECT_EQ(f->Frame1->title(), "借款");
        EXPECT_FALSE(Ui().Clock().enabled());
        EXPECT_EQ(f->AmountLabel[0]->text(), "");
        EXPECT_FALSE(f->YearLabel[0]->isVisible());
        // Amounts are written in 万 units: 250,000 is 25万0000円, and 4,000,000 below is 400万0000円.
        EXPECT_EQ(f->AmountLabel[1]->text(), "25万0000円");
        EXPECT_EQ(f->YearLabel[1]->text(), "2027");
        EXPECT_EQ(f->MonthLabel[1]->text(), "2");
        EXPECT_EQ(f->DayLabel[1]->text(), "3");
        EXPECT_TRUE(f->YearUnit[1]->isVisible());
        EXPECT_EQ(f->FundsLabel->text(), "400万0000円");
        f->Command1->click();  // "返回"
    });
    // The menu item opens the bank modally, so the handler above is queued first.
    main->menuItem("MGinkou")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Ui().Clock().enabled());
}

TEST_F(FinanceWindows, BankRefusesOnTheWeekend) {
    // Weekday 0 is refused with a message box, and the bank never opens.
    game().Weekday = 0;
    std::vector<BoxSeen> seen;
    AnswerBoxes({QMessageBox::Ok}, &seen);
    main->menuItem("MGinkou")->trigger();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "今天是休息日。");
    EXPECT_FALSE(IsFormOpen(Window::Bank));
}

TEST_F(FinanceWindows, BorrowingWithTheHeldArrowsAndTheQuestion) {
    GameState& g = game();
    g.FacilitySlot.Kind[1] = 1;  // one occupied spot: a limit of 150,000
    // Run twice, declining and then accepting, with the funds captured afresh on each pass so the
    // second pass compares against the first's result.
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        const auto funds = g.Funds.asInt();
        std::vector<BoxSeen> boxes;
        bool borrowSeen = false;
        WhenModal([&](QWidget* w) {
            auto* bank = qobject_cast<BankDialog*>(w);
            ASSERT_NE(bank, nullptr);
            // The borrow dialog opens from inside the bank's 借款 click, so its handler is queued
            // within the bank handler before that click.
            WhenModal([&](QWidget* w2) {
                auto* f = qobject_cast<BorrowDialog*>(w2);
                ASSERT_NE(f, nullptr);
                borrowSeen = true;
                EXPECT_EQ(f->objectName(), "Form25");
                EXPECT_EQ(f->windowTitle(), "借贷");
                EXPECT_EQ(f->Label3->text(), "== 要借多少钱 ==");
                EXPECT_EQ(f->Timer1.interval(), 100);
                EXPECT_EQ(f->LimitLabel->text(), "15万0000円");
                EXPECT_EQ(f->AmountLabel->text(), "0円");
                // The due date is one year from the fixture's date of 15 April 2026.
                EXPECT_EQ(f->DueLabel->text(), "2027年4月15日");
                // Command2 stays disabled while the amount is 0.
                EXPECT_FALSE(f->Command2->isEnabled());

                // Held for 25 ticks: 10 x 1,000, 10 x 5,000 and 5 x 10,000.
                QTest::mousePress(f->ButtonU[0], Qt::LeftButton);
                // While held, the arrow shows the picture of ButtonU[2]; after release it goes
                // back to that of ButtonU[1].
                EXPECT_EQ(f->ButtonU[0]->pixmap().cacheKey(), f->ButtonU[2]->pixmap().cacheKey());
                // The 25 ticks add 10,000 + 50,000 + 50,000 = 110,000, within the 150,000 limit.
                for (int t = 0; t < 25; ++t) f->Timer1_Timer();
                QTest::mouseRelease(f->ButtonU[0], Qt::LeftButton);
                EXPECT_EQ(f->ButtonU[0]->pixmap().cacheKey(), f->ButtonU[1]->pixmap().cacheKey());
                EXPECT_EQ(f->AmountLabel->text(), "11万0000円");
                // The repayment is the amount plus a fifth: 110,000 × 1.2 = 132,000.
                EXPECT_EQ(f->RepaymentLabel->text(), "13万2000円");
                EXPECT_TRUE(f->Command2->isEnabled());
                // A press with the right button holds nothing.
                QTest::mousePress(f->ButtonD[0], Qt::RightButton);
                // A tick after a right-button press leaves the amount at 110,000.
                f->Timer1_Timer();
                EXPECT_EQ(f->AmountLabel->text(), "11万0000円");
                QTest::mouseRelease(f->ButtonD[0], Qt::RightButton);

                // Set just before the click, so the question raised by Command2 gets this pass's
                // answer.
                AnswerBoxes({answer}, &boxes);
                f->Command2->click();
            });
            bank->Command2->click();  // "借款"
        });
        main->menuItem("MGinkou")->trigger();

        EXPECT_TRUE(borrowSeen);
        ASSERT_EQ(boxes.size(), 1u);
        // The question names the amount either way; only the answer decides whether the loan is
        // taken.
        EXPECT_EQ(boxes[0].text, "从银行11万0000円借了");
        // Whatever the answer, the bank window closed with the dialog.
        EXPECT_FALSE(IsFormOpen(Window::Bank));
        EXPECT_FALSE(IsFormOpen(Window::Borrow));
        EXPECT_TRUE(Ui().Clock().enabled());
        const bool yes = answer == QMessageBox::Yes;
        // Accepting puts the loan into slot 0 and raises the funds by 110,000; declining leaves
        // both unchanged.
        EXPECT_EQ(g.Loan.Amount[0].asInt(), yes ? 110'000 : 0);
        EXPECT_EQ(g.Funds.asInt(), funds + (yes ? 110'000 : 0));
    }
}

TEST_F(FinanceWindows, CancellingTheBorrowingLeavesTheBankOpen) {
    bool cancelled = false, bankStillOpen = false;
    WhenModal([&](QWidget* w) {
        auto* bank = qobject_cast<BankDialog*>(w);
        ASSERT_NE(bank, nullptr);
        WhenModal([&](QWidget* w2) {
            auto* f = qobject_cast<BorrowDialog*>(w2);
            ASSERT_NE(f, nullptr);
            cancelled = true;
            f->Command1->click();  // "取消"
        });
        bank->Command2->click();
        // Sampled after the borrow dialog has closed but before the bank's own 返回 is pressed.
        bankStillOpen = IsFormOpen(Window::Bank);
        bank->Command1->click();
    });
    main->menuItem("MGinkou")->trigger();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(bankStillOpen);
    EXPECT_EQ(LoansInUse(game()), 0);
}

TEST_F(FinanceWindows, RepaymentNoticeRefusesItsCloseBoxAndRepays) {
    GameState& g = game();
    // A loan of 500,000 in slot 1 falls due on the fixture's date, and DueLoanSlot names that slot
    // for the notice.
    g.Loan.Amount[1] = 500'000;
    g.Loan.DueYear[1] = 2026;
    g.Loan.DueMonth[1] = 4;
    g.Loan.DueDay[1] = 15;
    g.DueLoanSlot = 1;
    const auto funds = g.Funds.asInt();
    WithWindow<LoanRepaymentDialog>(Window::LoanRepayment, g, [&](LoanRepaymentDialog* f) {
        EXPECT_EQ(f->windowTitle(), "偿还贷款");
        EXPECT_EQ(f->Label3->text(), "== 偿还贷款 ==");
        // The date shown is one year before the due date.
        EXPECT_EQ(f->DateLabel->text(), "2025年4月15日 贷款");
        EXPECT_EQ(f->Label1->text(), "贷款的还贷期限将至。");
        // The sum due is 500,000 × 1.2 = 600,000, the same fifth added as in borrowing.
        EXPECT_EQ(f->AmountLabel->text(), "60万0000円");
        f->close();
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible()) << "the title bar is no way out";
        // Refusing the close leaves the loan unpaid; Command1 then repays it.
        EXPECT_EQ(g.Loan.Amount[1].asInt(), 500'000);
        f->Command1->click();
    });
    EXPECT_EQ(g.Loan.Amount[1].asInt(), 0);
    EXPECT_EQ(g.Funds.asInt(), funds - 600'000);
}

TEST_F(FinanceWindows, InsuranceChoicesTotalAndConfirm) {
    GameState& g = game();
    // Slot 1 alone is joined; the option checks below show it as the earthquake insurance.
    g.InsuranceJoined[1] = 1;
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "确定" : "取消");
        // Queued anew on each pass, since each menu trigger opens a fresh dialog.
        WhenModal([&](QWidget* w) {
            auto* f = qobject_cast<InsuranceDialog*>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->objectName(), "Form18");
            EXPECT_EQ(f->windowTitle(), "参加保险");
            EXPECT_EQ(f->Label3->text(), "== 参加哪项保险 ==");
            EXPECT_EQ(f->Frame1[0]->title(), "火灾保险");
            EXPECT_EQ(f->Frame1[2]->title(), "受害保险");
            EXPECT_EQ(f->PriceLabel[2]->text(), "费用 每月5万円");
            // As joined: only the earthquake insurance.
            EXPECT_TRUE(f->Option[2]->isChecked());
            EXPECT_TRUE(f->Option[3]->isChecked());
            EXPECT_TRUE(f->Option[6]->isChecked());
            // Only the earthquake insurance counts at first: 30,000 a month.
            EXPECT_EQ(f->TotalLabel->text(), "  合计保险费用每月3万0000円。");
            // Joining fire and damage gives 30,000 + 30,000 + 50,000 = 110,000, the damage price
            // being the 5万 shown above; leaving earthquake then takes 30,000 off, giving 80,000.
            f->Option[1]->click();
            f->Option[5]->click();
            EXPECT_EQ(f->TotalLabel->text(), "  合计保险费用每月11万0000円。");
            f->Option[4]->click();
            EXPECT_EQ(f->TotalLabel->text(), "  合计保险费用每月8万0000円。");
            // The expected results fit the options pairing off by frame, 1 and 2, 3 and 4, 5 and
            // 6, each pair a join and a decline.
            EXPECT_TRUE(f->Option[1]->isChecked()) << "each frame's pair on its own";
            (confirm ? f->Command2 : f->Command1)->click();
        });
        main->menuItem("MHoken")->trigger();
        // 取消 leaves the joined insurance as it was; 确定 stores fire and damage and drops
        // earthquake.
        EXPECT_EQ(CurrentInsuranceChoices(g), confirm ? (InsuranceChoices{true, false, true})
                                                      : (InsuranceChoices{false, true, false}));
    }
}

TEST_F(FinanceWindows, PayoutWindowBooksAsItOpens) {
    GameState& g = game();
    // Three broken facilities at 250,000 each give the 750,000 paid.
    g.QuakeBrokenCount = 3;
    g.PayoutKind = static_cast<int>(PayoutCause::Earthquake);
    const auto funds = g.Funds.asInt();
    WithWindow<InsurancePayoutDialog>(Window::InsurancePayout, g, [&](InsurancePayoutDialog* f) {
        EXPECT_EQ(f->windowTitle(), "购买了保险");
        EXPECT_EQ(f->Label3->text(), "== 购买保险金 ==");
        EXPECT_EQ(ShownText(f->Label1), "因为参加了地震保险，获得保险金75万0000円。");
        EXPECT_EQ(g.Funds.asInt(), funds + 750'000) << "booked as it opens";
        // Closing by the close box books nothing more.
        f->close();
    });
    EXPECT_EQ(g.Funds.asInt(), funds + 750'000);
    // The payout leaves news event code 8.
    EXPECT_EQ(g.NewsEventCode.asInt(), 8);
}
