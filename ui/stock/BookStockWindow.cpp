/*
 * Lists each book title's name, profit, stock, sold count and next planned delivery on the shared
 * StockWindow sheet. BookStockSetup gives the headings, the rule positions and the first four cell
 * columns. This class adds the delivery column cell for each row and writes it alongside the
 * shared texts on each refill.
 */
#include "ui/stock/BookStockWindow.h"

#include "state/TableRows.h"
#include "stock/StockReport.h"
#include "ui/kit/Controls.h"

namespace rs = report_sheet;

namespace {

StockWindow::Setup BookStockSetup() {
    const auto right = Qt::AlignRight;
    return {.window = Window::BookStock,
            .dirty = &GameState::BookStockDirty,
            .refill = &GameState::BookStockRefill,
            .sheetLeft = 10,
            .separatorX = {120, 160, 200, 240},
            .fitExtraTwips = kBookFitExtra,
            .headings = {{{8, 8, 111, 17}, "书籍名", 8, 113},
                         {{120, 8, 40, 17}, "收支", 120, 41},
                         {{161, 8, 40, 17}, "库存", 160, 41},
                         {{202, 8, 38, 17}, "售出", 200, 41},
                         {{241, 8, 80, 17}, "下次预定进货", 240, 81}},
            .cells = {{{8, 115, Qt::AlignHCenter}, {120, 39, right}, {168, 30, right}, {204, 35, right}}}};
}

constexpr int kCellHeight = 12;

}  // namespace

BookStockWindow::BookStockWindow(GameState& g) : StockWindow(BookStockSetup(), g) {
    setObjectName("Form23");
    setWindowTitle(QStringLiteral("书籍的库存"));
    // One slot for every title and one more.
    PrepareSheet(RowsInUse(g.BookCount, g.Book.Title) + 1);
}

void BookStockWindow::MakeOwnCells(int, int top) {
    // The delivery cell at x 248 sits inside the last heading, which runs from x 240 to 321. The
    // cell is pushed at index r, so ZaLabel stays aligned with the sheet's rows.
    ZaLabel.push_back(rs::Cell(List.sheet, QRect(248, top, 67, kCellHeight), Qt::AlignHCenter));
    ZaLabel.back()->show();
}

void BookStockWindow::BlankOwnCells(int r) { ZaLabel[r]->clear(); }

int BookStockWindow::Rebuild(GameState& g) { return RebuildBookStock(g); }

int BookStockWindow::Refill(GameState& g) {
    const std::vector<BookStockRow> rows = RefillBookStock(g);
    // Rows are made before writing, so every ZaLabel[r] used below exists.
    MakeRows(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const BookStockRow& row = rows[r];
        ShowTexts(static_cast<int>(r), row.name, row.profit, row.stock, row.sold);
        SetFittingText(ZaLabel[r], QText(row.delivery));
    }
    // The number of rows filled is returned to the caller.
    return static_cast<int>(rows.size());
}
