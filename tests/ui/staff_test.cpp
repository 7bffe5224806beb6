// The staff windows (hire, dismissal, clerk settings, salaries), opened
// offscreen and driven through their controls.
#include <gtest/gtest.h>

#include "tests/TestShop.h"
#include "tests/ui/ModalDriver.h"
#include "tests/ui/WrappedText.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "platform/headless/HeadlessPlatform.h"
#include "ui/kit/Controls.h"
#include "ui/shop/FireClerkDialog.h"
#include "ui/shop/ClerkSettingsDialog.h"
#include "ui/shop/SalaryDialog.h"
#include "ui/shop/HireClerkDialog.h"
#include "savegame/LoadSave.h"
#include "savegame/SaveGame.h"
#include "shop/Staff.h"
#include "state/NewGame.h"
#include "commands/GameSpeed.h"

namespace {


// SetUp starts the clock unpaused, so tests can see a dialog hold it and see it ticking again once
// every dialog has closed.
class StaffWindowTest : public ::testing::Test {
protected:
    void SetUp() override { StartClockUnpaused(game()); }
    GameState& game() { return *game_; }

    // Makes the given applicant row the only one offered today and hires offer slot 0, so each
    // call hires exactly that row. A failed ASSERT here returns from this helper only, not from
    // the test.
    void Hire(int row) {
        game().TodayApplicants[0] = row;
        game().ApplicantTally = 1;
        ASSERT_TRUE(HireApplicant(game(), 0));
    }

    // Declared before scoped, so it is built first and outlives it; tests read its shown messages
    // and set its answers.
    HeadlessPlatform ui;
    ScopedPlatform scoped{ui};
    std::unique_ptr<GameState> game_ = NewTestShop();
};

}  // namespace

TEST_F(StaffWindowTest, HireClerkPagesTheListAndPreviewsLooksWhileDragging) {
    GameState& g = game();
    HireClerkDialog f(game());
    f.show();
    const int n = g.ApplicantTally.i();
    ASSERT_GE(n, 6);
    ASSERT_LE(n, 11);
    EXPECT_EQ(f.HScroll1->minimum(), 0);
    // There is one scroll position per applicant: position v shows offer v.
    EXPECT_EQ(f.HScroll1->maximum(), n - 1);

    // First, last, then second, so each step changes the value and refreshes the labels.
    for (int v : {0, n - 1, 1}) {
        f.HScroll1->setValue(v);
        const StaffCard c = ApplicantCard(g, g.TodayApplicants[v].i());
        EXPECT_EQ(f.Label[0]->text(), QText(c.name));
        EXPECT_EQ(f.Label[1]->text(), QText(c.age));
        // The intro is read with ShownText because it wraps over lines.
        EXPECT_EQ(ShownText(f.Label[2]), QText(c.intro));
        EXPECT_EQ(f.Label[3]->text(), QText(c.ability));
        EXPECT_EQ(f.Label[4]->text(), QText(c.salary));
        // The ability bar is as many pixels wide as the ability value.
        EXPECT_EQ(f.Shape[0]->width(), c.abilityValue.i());
    }

    // Every look an applicant can have has its drag picture.
    for (int look = 0; look <= 7; ++look) {
        // Image1[0] is the box that shows the applicant, and Image1[look + 1] holds the drag
        // picture for each look.
        g.Applicant.Look[g.TodayApplicants[2].i()] = look;
        f.HScroll1->setSliderDown(true);
        f.HScroll1->setValue(2);
        EXPECT_EQ(f.Image1[0]->pixmap().cacheKey(), f.Image1[look + 1]->pixmap().cacheKey()) << "look " << look;
        f.HScroll1->setSliderDown(false);  // the thumb dropped: the face again
        EXPECT_NE(f.Image1[0]->pixmap().cacheKey(), f.Image1[look + 1]->pixmap().cacheKey());
        // Moved off 2 so that the next setValue(2) is a real change and redraws the picture.
        f.HScroll1->setValue(1);
    }
    // Command1 closes the dialog without hiring, so ClerkCount stays 0.
    f.Command1->click();
    EXPECT_EQ(g.ClerkCount.asInt(), 0);
}

TEST_F(StaffWindowTest, HireClerkHiresThenGoesOnToTheSettingsWithTheClockHeld) {
    GameState& g = game();
    const auto funds = g.Funds.asInt();
    int hired = -1;
    bool settingsSeen = false;
    // WhenModal runs its callback once the next modal dialog is up, from inside that dialog's
    // exec.
    WhenModal([&](QWidget* w) {
        auto* f = qobject_cast<HireClerkDialog*>(w);
        ASSERT_NE(f, nullptr);
        f->HScroll1->setValue(1);
        hired = g.TodayApplicants[1].i();
        // Registered before the hire click, because the settings dialog opens modally from that
        // click.
        WhenModal([&](QWidget* next) {
            auto* s = qobject_cast<ClerkSettingsDialog*>(next);
            ASSERT_NE(s, nullptr) << "the settings follow a hire";
            // While the settings are up, the hire dialog is hidden and the clock is held.
            EXPECT_FALSE(f->isVisible());
            EXPECT_FALSE(Ui().Clock().enabled());
            EXPECT_EQ(s->NLabel[0]->text(), QText(g.Applicant.Name[hired].asText()));
            settingsSeen = true;
            // Command2 cancels the settings, which leaves the hire in place.
            s->Command2->click();
        });
        f->Command2->click();
    });
    {
        HireClerkDialog dlg(game());
        dlg.exec();
    }

    ASSERT_TRUE(settingsSeen);
    EXPECT_EQ(g.Applicant.Employed[hired].asInt(), 1);
    // The hire costs the applicant's salary once, so funds drop by exactly that amount.
    EXPECT_EQ(g.Funds.asInt(), funds - g.Applicant.Salary[hired].asInt());
    EXPECT_EQ(g.ClerkRowCount.asInt(), 1);
    // With both dialogs gone, the clock runs again.
    EXPECT_TRUE(Ui().Clock().ticking());
}

TEST_F(StaffWindowTest, HireClerkStillOffersAListAfterSixOpeningsWithoutAHire) {
    GameState& g = game();
    std::set<int> seen;
    bool offeredAgain = false;
    int hired = -1;
    // Six openings are cancelled and the seventh hires; by then the test expects the pool to have
    // been offered again.
    for (int opening = 1; opening <= 7; ++opening) {
        SCOPED_TRACE(opening);
        WhenModal([&](QWidget* w) {
            auto* f = qobject_cast<HireClerkDialog*>(w);
            ASSERT_NE(f, nullptr);
            const int n = g.ApplicantTally.asInt();
            // An empty offer leaves nothing to index, so the dialog is closed and the opening is
            // counted as failed.
            if (n < 1) {
                ADD_FAILURE() << "an empty list";
                f->Command1->click();
                return;
            }
            EXPECT_EQ(f->HScroll1->maximum(), n - 1);
            EXPECT_TRUE(f->Command2->isEnabled());
            // The applicant shown, and no words of the dialog's own.
            const StaffCard c = ApplicantCard(g, g.TodayApplicants[0].i());
            EXPECT_EQ(f->Label[0]->text(), QText(c.name));
            EXPECT_EQ(f->Label[2]->text(), QText(c.intro));
            // insert's second value is false for an applicant seen in an earlier opening, which
            // marks a repeat offer.
            for (int k = 0; k < n; ++k) offeredAgain |= !seen.insert(g.TodayApplicants[k].i()).second;
            if (opening < 7) {
                f->Command1->click();
                return;
            }
            hired = g.TodayApplicants[0].i();
            // Registered before the hire click, so the settings dialog that the hire opens is
            // cancelled at once.
            WhenModal([](QWidget* next) {
                auto* s = qobject_cast<ClerkSettingsDialog*>(next);
                ASSERT_NE(s, nullptr) << "the settings follow a hire";
                s->Command2->click();
            });
            f->Command2->click();
        });
        HireClerkDialog dlg(game());
        dlg.exec();
    }
    // On the way the pool ran dry and its applicants were offered again.
    EXPECT_TRUE(offeredAgain);
    ASSERT_GE(hired, 0);
    EXPECT_EQ(g.Applicant.Employed[hired].asInt(), 1);
    EXPECT_EQ(g.ClerkCount.asInt(), 1);

    // Saving and loading again shows that the employed flag set by the hire is written to the game
    // file.
    const std::string path = ::testing::TempDir() + "qm_hired.qmt";
    std::string why;
    ASSERT_TRUE(WriteGameFile(g, path, &why)) << why;
    auto loaded = std::make_unique<GameState>();
    // The fresh state is initialised before the file is loaded into it.
    InitProgramState(*loaded);
    ASSERT_TRUE(LoadGameFile(*loaded, path, &why)) << why;
    // The temporary file is removed before the last check, which does not return early on failure.
    std::remove(path.c_str());
    EXPECT_EQ(loaded->Applicant.Employed[hired].asInt(), 1);
}

TEST_F(StaffWindowTest, FireClerkDismissesOnlyAfterClosingAndYes) {
    GameState& g = game();
    Hire(4);
    Hire(9);
    // Popularity is set so the cost of a dismissal can be read off: 60 before, 55 after.
    g.Popularity = 60;
    g.Applicant.Look[9] = 98;  // no such face: the box stays blank

    FireClerkDialog f(game());
    f.show();
    ASSERT_EQ(f.List1->count(), 2);
    EXPECT_EQ(f.List1->item(0)->text(), QText(g.Applicant.Name[4].asText()));
    // List order follows hiring order: row 0 is the clerk from row 4, and row 1 is the clerk from
    // row 9.
    f.List1->setCurrentRow(1);
    EXPECT_EQ(f.Label[0]->text(), QText(g.Applicant.Name[9].asText()));
    EXPECT_EQ(f.Label[2]->text(), QStringLiteral("50/100"));
    EXPECT_EQ(f.Label[4]->text(), QStringLiteral("10万0000円"));
    const QImage face = f.Image1[0]->pixmap().toImage();
    ASSERT_FALSE(face.isNull());
    // A look with no face gives a white image rather than a null pixmap.
    EXPECT_EQ(face.pixelColor(32, 32), QColor(Qt::white));

    // With the shop open, the button only shows kDismissWhileOpenText; nobody is asked or
    // dismissed.
    g.ShopOpen = 1;
    f.Command2->click();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kDismissWhileOpenText);
    g.ShopOpen = 0;
    // Answering No to the confirmation keeps the dialog open and leaves the clerks and popularity
    // unchanged.
    ui.answers = {MsgAnswer::No};
    f.Command2->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(g.ClerkCount.asInt(), 2);
    EXPECT_EQ(g.Popularity.asInt(), 60);

    f.Command2->click();  // Yes
    // The dialog closes as accepted, the clerk leaves, and popularity drops by 5.
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(g.Applicant.Employed[9].asInt(), 0);
    EXPECT_EQ(g.Popularity.asInt(), 55);
    EXPECT_EQ(g.ClerkCount.asInt(), 1);
}

TEST_F(StaffWindowTest, ClerkSettingsShowsStoresAndCancelsTheOrders) {
    GameState& g = game();
    Hire(12);
    {
        // A new game: no cleaning ordered, "一般" shown but greyed.
        ClerkSettingsDialog f(game());
        f.show();
        // In a new game Option[1], the no-cleaning choice, is checked, along with Option[7] among
        // the greyed methods.
        EXPECT_TRUE(f.Option[1]->isChecked());
        EXPECT_TRUE(f.Option[7]->isChecked());
        EXPECT_FALSE(f.Frame2->isEnabled());
        EXPECT_FALSE(f.Option[7]->isEnabled());
        EXPECT_EQ(f.NLabel[0]->text(), QText(g.Applicant.Name[12].asText()));
        EXPECT_EQ(f.KLabel[0]->text(), QStringLiteral("50/100"));
        EXPECT_EQ(f.TLabel[0]->text(), QStringLiteral("92/100"));
        EXPECT_EQ(f.MLabel[0]->text(), QStringLiteral("30万0000円"));
        EXPECT_EQ(f.Shape[0]->width(), 92);
        // With one clerk the second row is blank and its bars hidden.
        EXPECT_TRUE(f.NLabel[1]->text().isEmpty());
        EXPECT_TRUE(f.MLabel[1]->text().isEmpty());
        for (int s : {1, 6}) {
            EXPECT_FALSE(f.Shape[s]->isVisibleTo(&f));
            EXPECT_FALSE(f.Shape10[s]->isVisibleTo(&f));
        }
        f.Command1->click();
    }
    // Confirming the defaults stores level 0 with method 2 and raises ClerkInfoDirty.
    EXPECT_EQ(g.AutoCleanLevel.asInt(), 0);
    EXPECT_EQ(g.CleaningMethod.asInt(), 2);
    EXPECT_EQ(g.ClerkInfoDirty.asInt(), 1);

    {
        ClerkSettingsDialog f(game());
        f.show();
        f.Option[4]->click();  // "脏乱度在40以上时进行清扫"
        // Choosing a cleaning level enables the method frame again.
        EXPECT_TRUE(f.Frame2->isEnabled());
        f.Option[8]->click();  // "仔细"
        f.Command1->click();
    }
    // Option[4] is stored as level 3 and Option[8] as method 3.
    EXPECT_EQ(g.AutoCleanLevel.asInt(), 3);
    EXPECT_EQ(g.CleaningMethod.asInt(), 3);

    {
        ClerkSettingsDialog f(game());
        f.show();
        EXPECT_TRUE(f.Option[4]->isChecked());
        EXPECT_TRUE(f.Option[8]->isChecked());
        EXPECT_TRUE(f.Frame2->isEnabled());
        f.Option[2]->click();
        f.Option[6]->click();
        f.Command2->click();  // "取消"
    }
    // Cancelling stores nothing: the values from the previous confirm stay.
    EXPECT_EQ(g.AutoCleanLevel.asInt(), 3);
    EXPECT_EQ(g.CleaningMethod.asInt(), 3);

    {
        // "不清扫" greys the methods, but the method shown is still stored.
        ClerkSettingsDialog f(game());
        f.show();
        f.Option[1]->click();
        EXPECT_FALSE(f.Option[8]->isEnabled());
        // The method is disabled but still checked, so confirming stores method 3 alongside level
        // 0.
        EXPECT_TRUE(f.Option[8]->isChecked());
        f.Command1->click();
    }
    EXPECT_EQ(g.AutoCleanLevel.asInt(), 0);
    EXPECT_EQ(g.CleaningMethod.asInt(), 3);
}

TEST_F(StaffWindowTest, SalaryHeldArrowsAndTheSettingsRowAfterConfirming) {
    GameState& g = game();
    Hire(3);
    Hire(8);  // 赤座 稔明, 210,000 円: list position 1
    // Set to a round figure so the raise made by the held arrow can be read off exactly.
    g.Applicant.Salary[8] = 200'000;

    ClerkSettingsDialog settings(game());
    settings.show();
    bool seen = false;
    WhenModal([&](QWidget* w) {
        auto* f = qobject_cast<SalaryDialog*>(w);
        ASSERT_NE(f, nullptr);
        // The dialog's own 75 ms timer drives held arrows; the test calls Timer1_Timer directly
        // instead of waiting for it.
        EXPECT_TRUE(f->Timer1.isActive());
        EXPECT_EQ(f->Timer1.interval(), 75);
        ASSERT_EQ(f->List1->count(), 2);
        f->List1->setCurrentRow(1);
        EXPECT_EQ(f->Label[4]->text(), QStringLiteral("20万0000円"));

        // The right button does not press an arrow.
        QTest::mousePress(f->ButtonU[0], Qt::RightButton);
        // A right-button press is ignored, so a tick afterwards changes nothing.
        f->Timer1_Timer();
        EXPECT_EQ(f->Label[4]->text(), QStringLiteral("20万0000円"));
        QTest::mouseRelease(f->ButtonU[0], Qt::RightButton);

        QTest::mousePress(f->ButtonU[0], Qt::LeftButton);
        // Pressing swaps the arrow to its pressed picture, ButtonU[2]; releasing brings back
        // ButtonU[1].
        EXPECT_EQ(f->ButtonU[0]->pixmap().cacheKey(), f->ButtonU[2]->pixmap().cacheKey());
        // Ten ticks while held raise 200000 to 210000.
        for (int t = 0; t < 10; ++t) f->Timer1_Timer();
        EXPECT_EQ(f->Label[4]->text(), QStringLiteral("21万0000円"));
        QTest::mouseRelease(f->ButtonU[0], Qt::LeftButton);
        EXPECT_EQ(f->ButtonU[0]->pixmap().cacheKey(), f->ButtonU[1]->pixmap().cacheKey());
        // Once the button is released, ticks no longer change the figure.
        f->Timer1_Timer();
        EXPECT_EQ(f->Label[4]->text(), QStringLiteral("21万0000円"));

        // The other clerk, down by one small step.
        f->List1->setCurrentRow(0);
        // One tick held on the down arrow lowers the first clerk's salary to 399000.
        QTest::mousePress(f->ButtonD[0], Qt::LeftButton);
        f->Timer1_Timer();
        QTest::mouseRelease(f->ButtonD[0], Qt::LeftButton);
        EXPECT_EQ(f->Label[4]->text(), QStringLiteral("39万9000円"));
        EXPECT_EQ(g.Applicant.Salary[8].asInt(), 200'000) << "pending until confirmed";
        seen = true;
        // Command1 confirms, writing the pending salaries of both clerks.
        f->Command1->click();
    });
    // Command3 on the settings dialog opens the salary dialog modally.
    settings.Command3->click();

    ASSERT_TRUE(seen);
    EXPECT_EQ(g.Applicant.Salary[8].asInt(), 210'000);
    EXPECT_EQ(g.Applicant.Salary[3].asInt(), 399'000);
    // The settings rows are redrawn with the confirmed salaries while the settings dialog stays
    // open.
    EXPECT_EQ(settings.MLabel[0]->text(), QStringLiteral("39万9000円"));
    EXPECT_EQ(settings.MLabel[1]->text(), QStringLiteral("21万0000円"));
    EXPECT_TRUE(settings.isVisible());

    // "取消" drops whatever was pending.
    WhenModal([&](QWidget* w) {
        auto* f = qobject_cast<SalaryDialog*>(w);
        ASSERT_NE(f, nullptr);
        QTest::mousePress(f->ButtonU[0], Qt::LeftButton);
        for (int t = 0; t < 5; ++t) f->Timer1_Timer();
        QTest::mouseRelease(f->ButtonU[0], Qt::LeftButton);
        // Command2 cancels, so the raise from five held ticks is dropped.
        f->Command2->click();
    });
    settings.Command3->click();
    EXPECT_EQ(g.Applicant.Salary[3].asInt(), 399'000);
    EXPECT_EQ(settings.MLabel[0]->text(), QStringLiteral("39万9000円"));
}
