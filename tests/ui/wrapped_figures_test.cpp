// The figures of the wrapped window texts (an amount or a count with its
// sign and unit) stay whole in every window that wraps its text: the
// clerk's note, the robbery's demand, the insurance payout, the news
// article, the award ceremony's speech and an applicant's introduction.
// Each row shows its window with texts of which some would have a line end
// inside their figure if the label wrapped them plainly; the window's own
// lines must keep that figure on one line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <functional>
#include <string>

#include "business/CeremonyScript.h"
#include "business/Insurance.h"
#include "business/WeeklyNews.h"
#include "shop/ClerkPopup.h"
#include "sim/ClerkMessages.h"
#include "state/NewGame.h"
#include "tests/ui/ModalDriver.h"
#include "tests/ui/RunningGame.h"
#include "tests/ui/WrappedText.h"
#include "ui/business/AwardCeremonyDialog.h"
#include "ui/business/HeadlineNewsDialog.h"
#include "ui/business/InsurancePayoutDialog.h"
#include "ui/business/RobberyDialog.h"
#include "ui/kit/ClickLabel.h"
#include "ui/shop/ClerkPopupWindow.h"
#include "ui/shop/HireClerkDialog.h"

namespace {

// Hands the check a window's wrapped label and a figure its text holds.
using Look = std::function<void(const QLabel* label, const QString& figure)>;

// Where a window's texts end short of its lines' end in the game's type, a
// larger type runs them into it; a figure stays whole in any type. Points.
constexpr int kLargerTypes[] = {12, 15, 18, 21};

// Shows a row's texts in the game's own type, then in each larger one; the
// game's type comes back afterwards.
void InTheGameTypeAndLarger(const std::function<void()>& show) {
    const QFont game = QApplication::font();
    show();
    for (int points : kLargerTypes) {
        QFont larger = game;
        larger.setPointSize(points);
        QApplication::setFont(larger);
        show();
    }
    QApplication::setFont(game);
}

testing::Message InType() { return testing::Message() << " in " << QApplication::font().pointSize() << " pt"; }

// A shop's name as long as the player may give it, and its shorter ends,
// each a name a player could give too.
const QString kLongestShopName = QStringLiteral("东京都新宿区青山路口二号街角书店");
static_assert(kShopNameMaxChars == 16, "the longest name above is as long as a name may be");

void NameTheShop(GameState& g, int chars) {
    g.ShopName = kLongestShopName.right(chars).toStdString();
    g.Bookshop.Name[0] = g.ShopName;
}

// ---- the rows ----

// The day's profit as a clerk tells it, in the game's type: the balloon is
// narrow enough for its figures to meet a line's end. The third figure is
// wider than the balloon.
void ClerkNote(GameState& g, const Look& look) {
    const struct {
        const char* sentence;
        const char* figure;
    } notes[] = {
        {"今日的利润为1万4770円，是黑字。", "1万4770円"},
        {"今日的利润为-1万4770円，是赤字。", "-1万4770円"},
        {"今日的利润为1兆2345亿6789万0000円，是黑字。", "1兆2345亿6789万0000円"},
        {"今日的利润为-500円，是赤字。", "-500円"},
    };
    g.ClerkCount = 1;
    g.ShowClerkMessages = 1;
    for (const auto& n : notes) {
        SCOPED_TRACE(n.sentence);
        g.ClerkMessageCount = 0;
        QueueClerkMessage(g, n.sentence);
        ShowQueuedClerkMessages(g);
        auto* f = qobject_cast<ClerkPopupWindow*>(OpenForm(Window::ClerkPopup));
        ASSERT_NE(f, nullptr);
        f->Timer1.stop();  // the test fires its ticks
        EXPECT_EQ(ShownText(f->Label1), QString::fromUtf8(n.sentence));
        EXPECT_GT(ShownLines(f->Label1).size(), 1) << "the note wraps";
        look(f->Label1, QString::fromUtf8(n.figure));
        // The ticks it has left close it, so the next note opens it afresh.
        for (int t = g.ClerkPopupTicks.i(); t < kClerkPopupLifeTicks; ++t) f->Timer1_Timer();
        ASSERT_FALSE(IsFormOpen(Window::ClerkPopup));
    }
}

// Every demand the robber makes (it follows the funds). In the game's type
// each fits the first line whole.
void RobberyDemand(GameState& g, const Look& look) {
    const struct {
        std::int64_t funds;
        const char* figure;
    } demands[] = {
        {2'000'000, "200万0000円"}, {4'000'000, "300万0000円"},   {6'000'000, "500万0000円"},
        {9'000'000, "800万0000円"}, {13'000'000, "1000万0000円"}, {20'000'000, "1500万0000円"},
    };
    InTheGameTypeAndLarger([&] {
        for (const auto& d : demands) {
            SCOPED_TRACE(InType() << " " << d.figure);
            g.Funds = d.funds;
            WithWindow<RobberyDialog>(Window::Robbery, g, [&](RobberyDialog* f) {
                look(f->Label1, QString::fromUtf8(d.figure));
                f->Command1->click();
            });
        }
    });
}

// Each insurance's payout, in the game's type.
void InsurancePayout(GameState& g, const Look& look) {
    const struct {
        PayoutCause cause;
        std::int64_t demand, broken, burnt;  // what each cause pays on
        const char* figure;
    } payouts[] = {
        {PayoutCause::Robbery, 2'000'000, 0, 0, "240万0000円"},
        {PayoutCause::Robbery, 10'000'000, 0, 0, "1200万0000円"},
        {PayoutCause::Earthquake, 0, 3, 0, "75万0000円"},
        {PayoutCause::Earthquake, 0, 12, 0, "300万0000円"},
        {PayoutCause::Fire, 0, 0, 5, "100万0000円"},
        {PayoutCause::Fire, 0, 0, 18, "360万0000円"},
    };
    for (const auto& p : payouts) {
        SCOPED_TRACE(p.figure);
        g.PayoutKind = static_cast<int>(p.cause);
        g.RobberyDemand = p.demand;
        g.QuakeBrokenCount = p.broken;
        g.FireFacilityCount = p.burnt;
        WithWindow<InsurancePayoutDialog>(Window::InsurancePayout, g, [&](InsurancePayoutDialog* f) {
            look(f->Label1, QString::fromUtf8(p.figure));
            f->Command1->click();
        });
    }
}

// The weekly issue's headline on the player's shop, an award's prize or the
// robbery's loss, for shop names of several lengths. In the game's type even
// the longest name leaves the figure short of its line's end.
void NewsArticle(GameState& g, const Look& look) {
    const struct {
        int event;
        const char* figure;
    } articles[] = {
        {1, "150万円"},
        {7, "800万0000円"},
    };
    g.RobberyDemand = 8'000'000;
    InTheGameTypeAndLarger([&] {
        for (int chars = 4; chars <= kShopNameMaxChars; chars += 4) {
            NameTheShop(g, chars);
            for (const auto& a : articles) {
                SCOPED_TRACE(InType() << " " << g.ShopName.asText() << " " << a.figure);
                g.NewsEventCode = a.event;
                WriteWeeklyNews(g);
                WithWindow<HeadlineNewsDialog>(Window::HeadlineNews, g, [&](HeadlineNewsDialog* f) {
                    look(f->Label1, QString::fromUtf8(a.figure));
                    f->close();
                });
            }
        }
    });
}

// The ceremony played through, with the player's shop, named at several
// lengths, winning the sales award and the grand prize: each line that
// names a prize is looked at once it is typed out. In the game's type even
// the longest name leaves the prizes short of their line's end.
void CeremonySpeech(GameState& g, const Look& look) {
    const char* const prizes[] = {"150万円", "180万円", "200万円", "1000万円"};
    InTheGameTypeAndLarger([&] {
        for (int chars = 4; chars <= kShopNameMaxChars; chars += 2) {
            NameTheShop(g, chars);
            SCOPED_TRACE(InType() << " " << g.ShopName.asText());
            g.Bookshop.SalesPoints[0] = 100000;
            g.Bookshop.EffortPoints[0] = -100;
            g.Bookshop.DirtPoints[0] = 300;
            WithWindow<AwardCeremonyDialog>(Window::AwardCeremony, g, [&](AwardCeremonyDialog* f) {
                f->Timer1.stop();  // the test is the clock
                // Thirty lines take a few thousand ticks; the bound only
                // stops a script that never ends.
                for (int t = 0; t < 20000 && !f->Command1->isEnabled(); ++t) {
                    f->Timer1_Timer();
                    if (!CeremonyWaitsForClick(g)) continue;
                    for (const char* prize : prizes)
                        if (ShownText(f->Label1).contains(QString::fromUtf8(prize)))
                            look(f->Label1, QString::fromUtf8(prize));
                    QTest::keyClick(f, Qt::Key_Space);
                }
                ASSERT_TRUE(f->Command1->isEnabled()) << "the ceremony came to its end";
                f->Command1->click();
            });
        }
    });
}

// An introduction given to every applicant, so the first on the list shows
// it: one of the applicants' own with a count, and one with a salary. In the
// game's type both fit the first line.
void ApplicantIntroduction(GameState& g, const Look& look) {
    const struct {
        const char* intro;
        const char* figure;
    } intros[] = {
        {"1秒内能连续按键16次。", "16次"},
        {"以前的月薪是24万0000円。", "24万0000円"},
    };
    InTheGameTypeAndLarger([&] {
        for (const auto& i : intros) {
            SCOPED_TRACE(InType() << " " << i.intro);
            for (Value& intro : g.Applicant.Intro) intro = i.intro;
            WithWindow<HireClerkDialog>(Window::HireClerk, g, [&](HireClerkDialog* f) {
                EXPECT_EQ(ShownText(f->Label[2]), QString::fromUtf8(i.intro));
                look(f->Label[2], QString::fromUtf8(i.figure));
                f->Command1->click();
            });
        }
    });
}

struct Row {
    const char* name;
    void (*show)(GameState&, const Look&);
};

const Row kRows[] = {
    {"ClerkNote", ClerkNote},
    {"RobberyDemand", RobberyDemand},
    {"InsurancePayout", InsurancePayout},
    {"NewsArticle", NewsArticle},
    {"CeremonySpeech", CeremonySpeech},
    {"ApplicantIntroduction", ApplicantIntroduction},
};

// True when one of `lines` ends inside [start, end) of the text they make up.
bool EndsInside(const QStringList& lines, qsizetype start, qsizetype end) {
    qsizetype lineEnd = 0;
    for (const QString& line : lines) {
        lineEnd += line.size();
        if (start < lineEnd && lineEnd < end) return true;
    }
    return false;
}

class WrappedFigures : public RunningGameTest, public testing::WithParamInterface<Row> {};

TEST_P(WrappedFigures, EachFigureStaysOnOneLine) {
    int cut = 0;  // the texts whose figure plain wrapping would cut
    const Look look = [&cut](const QLabel* label, const QString& figure) {
        const QString text = ShownText(label);
        const qsizetype start = text.indexOf(figure);
        ASSERT_GE(start, 0) << text.toStdString() << " holds no " << figure.toStdString();
        const qsizetype end = start + figure.size();
        const int width = LabelLineWidth(label);
        const QFontMetrics metrics = label->fontMetrics();
        const bool fitsALine = metrics.horizontalAdvance(figure) <= width;
        // A line ends before the figure or after it; inside one wider than a
        // whole line only right after one of its groups. No line runs past
        // the label's edge.
        qsizetype lineEnd = 0;
        for (const QString& line : ShownLines(label)) {
            QString drawn = line;
            while (!drawn.isEmpty() && drawn.back().isSpace()) drawn.chop(1);
            EXPECT_LE(metrics.horizontalAdvance(drawn), width) << line.toStdString();
            lineEnd += line.size();
            if (start < lineEnd && lineEnd < end) {
                EXPECT_FALSE(fitsALine) << figure.toStdString() << " broken after " << line.toStdString();
                EXPECT_TRUE(QStringView(u"万亿兆").contains(text[lineEnd - 1]))
                    << figure.toStdString() << " broken after " << line.toStdString();
            }
        }
        if (EndsInside(PlainLines(label), start, end)) ++cut;
    };
    GetParam().show(game(), look);
    // A row whose texts all wrap clear of their figures would pass whatever
    // the window did.
    EXPECT_GT(cut, 0) << "no text of the row has a figure that plain wrapping cuts";
}

// A framed label with a margin, as an applicant's introduction has, lays its
// lines out wider than its inside less both margins and a whole indent: a
// figure as wide as the line it really has goes on that line whole, not
// broken after one of its groups as one wider than a line would be.
TEST(WrappedFigure, AsWideAsTheLabelsLineStaysWhole) {
    QLabel label;
    label.setFrameShape(QFrame::Panel);
    label.setFrameShadow(QFrame::Sunken);
    label.setMargin(4);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString figure = QStringLiteral("1兆2345亿6789万0000円");
    label.resize(200, 80);
    label.resize(label.width() + label.fontMetrics().horizontalAdvance(figure) - LabelLineWidth(&label), 80);
    ASSERT_EQ(LabelLineWidth(&label), label.fontMetrics().horizontalAdvance(figure));
    SetWrappedText(&label, QStringLiteral("利润") + figure);
    EXPECT_EQ(ShownLines(&label).join(u'|').toStdString(), (QStringLiteral("利润|") + figure).toStdString());
}

// The lines a label paints: the runs of pixel rows inside its frame that
// hold ink, black on white.
int PaintedLines(QLabel& label) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image);
    const QRect inside = label.contentsRect();
    int lines = 0;
    bool inLine = false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        bool ink = false;
        for (int x = inside.left(); x <= inside.right() && !ink; ++x) ink = image.pixel(x, y) != qRgb(255, 255, 255);
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    return lines;
}

// The line width the wrapped texts are laid out at, and their tests lay
// them out at, is the one the label paints its lines in: at the narrowest
// width of the label that paints a text on one line, the text fits that
// line width, and a pixel narrower it does not. Framed labels with margins,
// an indent of their own, and centred and right-aligned ones.
TEST(WrappedFigure, TheLineWidthIsTheOneTheLabelPaintsIn) {
    struct Setup {
        const char* what;
        bool framed;
        int margin, indent;
        Qt::Alignment align;
    };
    const Setup setups[] = {
        {"plain", false, 0, -1, Qt::AlignLeft},
        {"framed", true, 0, -1, Qt::AlignLeft},
        {"framed, margin 2", true, 2, -1, Qt::AlignLeft},
        {"framed, margin 5", true, 5, -1, Qt::AlignLeft},
        {"framed, margin 8", true, 8, -1, Qt::AlignLeft},
        {"framed, an indent of 6", true, 0, 6, Qt::AlignLeft},
        {"framed, margin 4, centred", true, 4, -1, Qt::AlignHCenter},
        {"framed, margin 4, right-aligned", true, 4, -1, Qt::AlignRight},
        {"an indent of 5, right-aligned", false, 0, 5, Qt::AlignRight},
    };
    const QString text = QStringLiteral("xxxxxxxxxx xxxxxxxxxx");
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.what);
        QLabel label;
        QPalette ink = label.palette();
        ink.setColor(QPalette::Window, Qt::white);
        ink.setColor(QPalette::WindowText, Qt::black);
        label.setPalette(ink);
        if (s.framed) label.setFrameShape(QFrame::Box);
        label.setMargin(s.margin);
        label.setIndent(s.indent);
        label.setAlignment(s.align | Qt::AlignTop);
        label.setWordWrap(true);
        label.setText(text);
        const int advance = label.fontMetrics().horizontalAdvance(text);
        const auto paintedAt = [&label](int width) {
            label.resize(width, 120);
            return PaintedLines(label);
        };
        // One line at `fits`, more at `narrower`: close in on the edge.
        int narrower = advance - 1, fits = advance + 80;
        ASSERT_GE(paintedAt(narrower), 2);
        ASSERT_EQ(paintedAt(fits), 1);
        while (fits - narrower > 1) {
            const int mid = (fits + narrower) / 2;
            (paintedAt(mid) == 1 ? fits : narrower) = mid;
        }
        label.resize(fits, 120);
        EXPECT_EQ(LaidOutLines(&label, text).size(), 1) << "a line of " << LabelLineWidth(&label) << " at " << fits;
        label.resize(narrower, 120);
        EXPECT_EQ(LaidOutLines(&label, text).size(), 2) << "a line of " << LabelLineWidth(&label) << " at " << narrower;
    }
}

INSTANTIATE_TEST_SUITE_P(SixWindows, WrappedFigures, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
