/*
 * Builds the widgets the report windows share. The report_sheet helpers make the blue header
 * boxes, heading cells and row cells, and convert a window's outer size to and from twips. The
 * outer size is measured on FrameOf(window), so it includes the title bar and borders. RuledSheet
 * paints column and row rules, and StockGaugeBox draws a clamped fill over its background.
 * MakeSheetViewport nests a sheet in a client widget inside a sunken frame, so the sheet is
 * clipped to the frame's inside and scrolls by moving.
 */
#include "ui/stock/ReportSheet.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "stock/StockReport.h"
#include "ui/platform/WindowRegistry.h"

namespace {
const QColor kHeadingBlue(0, 128, 255);
const QColor kGaugeBack(0, 0, 192);
const QColor kGaugeFill(0, 255, 0);
constexpr int kGaugeHeight = 9;
}  // namespace

namespace report_sheet {

void SmallFont(QWidget* w) {
    QFont f = w->font();
    f.setPixelSize(11);
    w->setFont(f);
}

QLabel* HeaderBox(QWidget* parent, QRect box, const QString& caption, QRect captionRect) {
    auto* shape = new QFrame(parent);
    shape->setGeometry(box);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    shape->setAutoFillBackground(true);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, kHeadingBlue);
    p.setColor(QPalette::WindowText, Qt::black);
    shape->setPalette(p);

    auto* label = new QLabel(caption, parent);
    label->setGeometry(captionRect);
    label->setAlignment(Qt::AlignCenter);
    SmallFont(label);
    QPalette lp = label->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(lp);
    // The caption is a sibling of the box, not its child, so raising it keeps it above the filled
    // box.
    label->raise();
    return label;
}

QLabel* HeadingCell(QWidget* parent, const QString& text, QRect cell) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(cell);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    SmallFont(l);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kHeadingBlue);
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

QLabel* Cell(QWidget* parent, QRect r, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    // Vertical centring is always added to the horizontal alignment the caller passes.
    l->setAlignment(align | Qt::AlignVCenter);
    QPalette p = l->palette();
    // The text takes the palette's button-text colour, so the cell follows the platform's colours.
    p.setColor(QPalette::WindowText, p.color(QPalette::ButtonText));
    l->setPalette(p);
    return l;
}

OuterSize OuterTwips(QWidget* window) {
    const QSize s = FrameOf(window)->size();
    // Pixel size of the whole frame times kTwipsPerPixel.
    return {s.width() * kTwipsPerPixel, s.height() * kTwipsPerPixel};
}

void SetOuterTwips(QWidget* window, OuterSize size) {
    // Resizes the frame, not the inner widget, so the inside shrinks by the title bar and borders.
    FrameOf(window)->resize(OuterWidthPixels(size.width), OuterHeightPixels(size.height));
}

// Frame height minus inside height: the pixels taken by the title bar and borders.
int FrameHeight(QWidget* window) { return FrameOf(window)->height() - window->height(); }

bool IsMinimised(QWidget* window) { return FrameOf(window)->isMinimized(); }

void CloseWindow(QWidget* window) { FrameOf(window)->close(); }

}  // namespace report_sheet

// ---- the sheet ----

RuledSheet::RuledSheet(QWidget* parent, std::vector<int> columnX, int columnTop, int columnBottom)
    : QWidget(parent), columnX_(std::move(columnX)), columnTop_(columnTop), columnBottom_(columnBottom) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    report_sheet::SmallFont(this);
}

void RuledSheet::setColumnBottom(int y) {
    // An unchanged bottom causes no repaint.
    if (y == columnBottom_) return;
    columnBottom_ = y;
    update();
}

void RuledSheet::setRowRules(std::vector<int> y) {
    rowRules_ = std::move(y);
    update();
}

void RuledSheet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    for (int x : columnX_) p.drawLine(x, columnTop_, x, columnBottom_);
    for (int y : rowRules_) p.drawLine(0, y, width(), y);
}

// ---- the gauge ----

StockGaugeBox::StockGaugeBox(QWidget* parent) : QWidget(parent) { resize(kStockGaugeWidth, kGaugeHeight); }

void StockGaugeBox::setFill(double width) {
    // Stored clamped to 0..kStockGaugeWidth: setFill(-3) keeps 0, and a width past the gauge keeps
    // the full width. fill() returns the clamped value.
    fill_ = std::clamp(width, 0.0, static_cast<double>(kStockGaugeWidth));
    update();
}

// Rounds half away from zero: 2.5 gives 3 pixels, 2.4 gives 2.
int StockGaugeBox::fillPixels() const { return static_cast<int>(std::lround(fill_)); }

void StockGaugeBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kGaugeBack);
    // A fill below half a pixel, such as 0.4, rounds to 0 and leaves only the background.
    if (fillPixels() > 0) p.fillRect(0, 0, fillPixels(), height(), kGaugeFill);
}

// ---- the viewport ----

SheetViewport MakeSheetViewport(QWidget* parent, QRect frame, std::vector<int> columnX, int columnTop,
                                int columnBottom) {
    SheetViewport v;
    v.frame = new QFrame(parent);
    v.frame->setObjectName("Picture2");
    v.frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    v.frame->setLineWidth(2);
    v.frame->setGeometry(frame);
    v.client = new QWidget(v.frame);
    // The client covers only the frame's contents rect, inside the 2-px sunken border, so the
    // sheet is clipped there.
    v.client->setGeometry(v.frame->contentsRect());
    v.sheet = new RuledSheet(v.client, std::move(columnX), columnTop, columnBottom);
    v.sheet->setObjectName("Picture1");
    return v;
}

void SetViewportHeight(SheetViewport& v, int height) {
    // A negative height is clamped to 0.
    v.frame->resize(v.frame->width(), std::max(0, height));
    // The contents rect changes with the frame, so the client is fitted again.
    v.client->setGeometry(v.frame->contentsRect());
}
