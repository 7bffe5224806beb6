/*
 * Lets the player choose a loan amount with two hold-down arrows, showing funds, limit, amount,
 * repayment at 20% interest and the due date. Form_Load tells the game the dialog opened, fills
 * the labels and disables "借贷". A press on an arrow only records a direction through
 * PressBorrowArrow and a release clears it; a 100 ms timer calls BorrowSpinTick and then
 * ShowAmount. ShowAmount refreshes the amount and the repayment and enables "借贷" only while the
 * amount is non-zero. "借贷" stops the timer, books the loan through BorrowCommand and closes both
 * this dialog and the bank; "取消" just rejects.
 */
#include "ui/business/BorrowDialog.h"

#include <QFrame>
#include <QPushButton>

#include "business/Bank.h"
#include "ui/platform/WindowRegistry.h"
#include "state/FormatMoney.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HoldArrow.h"
#include "ui/kit/NoticeWindow.h"

namespace {

constexpr int kWidth = 340;
constexpr int kHeight = 236;
constexpr int kTimerMs = 100;
// A value's box holds the widest funds, "-100兆0000亿0000万0000円" (money is
// held within 100兆 either way), with its frame and indent.
constexpr int kCaptionX = 16, kValueX = 150, kValueWidth = 160, kRowTop = 40, kRowHeight = 26;

QLabel* MakeCaption(QWidget* parent, int row, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label1_%1").arg(row));
    l->setGeometry(kCaptionX, kRowTop + row * kRowHeight, kValueX - kCaptionX - 4, 20);
    return l;
}

QLabel* MakeValue(QWidget* parent, const char* name, int row) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(kValueX, kRowTop + row * kRowHeight, kValueWidth, 20);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Formats an amount and appends the yen sign.
QString Yen(std::int64_t amount) { return QText(FormatMoney(amount) + "円"); }

}  // namespace

BorrowDialog::BorrowDialog(GameState& g) : ModalDialog(g) {
    setObjectName("Form25");
    setWindowTitle(QStringLiteral("借贷"));
    setFixedSize(kWidth, kHeight);

    Shape1[0] = notice_window::MakeHeadingBand(this, QRect(8, 8, kWidth - 16, 21));
    Label3 = notice_window::MakeHeadingText(this, Shape1[0], "Label3", QStringLiteral("== 要借多少钱 =="));

    const QString captions[] = {QStringLiteral("资金"), QStringLiteral("允许借贷金额"), QStringLiteral("借贷金额"),
                                QStringLiteral("还贷金额(利息20%)"), QStringLiteral("还贷日")};
    // The five captions line up with the value rows 0–4 made below, in the same order.
    for (int row = 0; row < 5; ++row) MakeCaption(this, row, captions[row]);
    FundsLabel = MakeValue(this, "FundsLabel", 0);
    LimitLabel = MakeValue(this, "LimitLabel", 1);
    AmountLabel = MakeValue(this, "AmountLabel", 2);
    RepaymentLabel = MakeValue(this, "RepaymentLabel", 3);
    DueLabel = MakeValue(this, "DueLabel", 4);

    // The arrows stand right of the amount row: x = 150 + 160 + 4 = 314, y = 40 + 52 + 1 = 93,
    // with the down arrow one arrow height below.
    const int arrowX = kValueX + kValueWidth + 4, arrowY = kRowTop + 2 * kRowHeight + 1;
    ButtonU = HoldArrow::Make(this, Window::Borrow, "ButtonU", QPoint(arrowX, arrowY));
    ButtonD = HoldArrow::Make(this, Window::Borrow, "ButtonD", QPoint(arrowX, arrowY + HoldArrow::kHeight));
    // The kShown element is the live widget that receives the mouse; kPressed and kRest hold the
    // images swapped into it.
    auto* up = static_cast<HoldArrow*>(ButtonU[HoldArrow::kShown]);
    auto* down = static_cast<HoldArrow*>(ButtonD[HoldArrow::kShown]);
    connect(up, &HoldArrow::mouseDown, this, &BorrowDialog::ButtonU_MouseDown);
    connect(down, &HoldArrow::mouseDown, this, &BorrowDialog::ButtonD_MouseDown);
    connect(up, &HoldArrow::mouseUp, this, &BorrowDialog::ButtonU_MouseUp);
    connect(down, &HoldArrow::mouseUp, this, &BorrowDialog::ButtonD_MouseUp);

    Command2 = NamedButton(this, "Command2", QStringLiteral("借贷"), QRect(kWidth - 176, 198, 80, 26));
    Command1 = NamedButton(this, "Command1", QStringLiteral("取消"), QRect(kWidth - 88, 198, 80, 26));
    connect(Command1, &QPushButton::clicked, this, &BorrowDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &BorrowDialog::Command2_Click);

    Form_Load();
    Timer1.setInterval(kTimerMs);
    connect(&Timer1, &QTimer::timeout, this, &BorrowDialog::Timer1_Timer);
    Timer1.start();
}

void BorrowDialog::Form_Load() {
    // Centring happens as the dialog shows; the bank window underneath
    // already holds the clock.
    notice_window::PaintHeadingBand(Shape1[0]);
    GameState& g = game();
    // Called before any label is filled, so the labels show the state as it leaves it.
    BorrowDialogOpened(g);
    FundsLabel->setText(Yen(g.Funds.asInt()));
    LimitLabel->setText(Yen(g.BorrowLimit.asInt()));
    AmountLabel->setText(Yen(g.BorrowAmount.asInt()));
    // The repayment shows from the first tick of the timer on.
    DueLabel->setText(QText(BorrowDueDateText(g)));
    // Disabled until a timer tick finds a non-zero amount.
    Command2->setEnabled(false);
}

void BorrowDialog::ShowAmount() {
    const GameState& g = game();
    AmountLabel->setText(Yen(g.BorrowAmount.asInt()));
    RepaymentLabel->setText(QText(BorrowRepaymentText(g)));
    // A zero amount leaves "借贷" disabled, so no empty loan can be asked for.
    Command2->setEnabled(g.BorrowAmount.asInt() != 0);
}

void BorrowDialog::ButtonU_MouseDown(Qt::MouseButton button) {
    // Only the left button presses the arrow; other buttons leave the image and the spin state as
    // they are.
    if (button != Qt::LeftButton) return;
    ButtonU[HoldArrow::kShown]->setPixmap(ButtonU[HoldArrow::kPressed]->pixmap());
    PressBorrowArrow(game(), SpinUp);
}

void BorrowDialog::ButtonD_MouseDown(Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    ButtonD[HoldArrow::kShown]->setPixmap(ButtonD[HoldArrow::kPressed]->pixmap());
    PressBorrowArrow(game(), SpinDown);
}

// A release restores the resting image and stops the spin whichever button it comes from.
void BorrowDialog::ButtonU_MouseUp() {
    ButtonU[HoldArrow::kShown]->setPixmap(ButtonU[HoldArrow::kRest]->pixmap());
    ReleaseBorrowArrow(game());
}

void BorrowDialog::ButtonD_MouseUp() {
    ButtonD[HoldArrow::kShown]->setPixmap(ButtonD[HoldArrow::kRest]->pixmap());
    ReleaseBorrowArrow(game());
}

void BorrowDialog::Timer1_Timer() {
    // The arrows act only here: a press released before the next tick
    // moves nothing.
    BorrowSpinTick(game());
    ShowAmount();
}

void BorrowDialog::Command1_Click() { reject(); }

void BorrowDialog::Command2_Click() {
    // Whatever the answer, this dialog closes and the bank window with it.
    Timer1.stop();
    BorrowCommand(game());
    accept();
    // The bank window is closed after this dialog has been accepted.
    CloseForm(Window::Bank);
}
