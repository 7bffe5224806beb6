#pragma once
// A label that wraps its lines as the player reads it: its text without the
// word joiners that keep its figures whole (SetWrappedText), the lines Qt
// lays it out in at the label's width and type, and the lines the same text
// would take if the label showed it plainly, without the joiners.
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>

#include "ui/kit/Controls.h"

inline QString ShownText(const QLabel* label) { return label->text().remove(QChar(kWordJoiner)); }

// The width a label lays its text out in, as QLabel takes it: inside its
// frame and margins, less the indent that a framed label without one of its
// own takes on the side it is aligned to.
inline int LaidOutWidth(const QLabel* label) {
    int width = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight))) width -= indent;
    return width;
}

// The lines `text` takes in the label's type at the label's width. A line
// break of the text ends a line, as the label shows it; the lines put
// together give the text back.
inline QStringList LaidOutLines(const QLabel* label, const QString& text) {
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, label->font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(LaidOutWidth(label));
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// The label's lines as the player sees them, without the joiners.
inline QStringList ShownLines(const QLabel* label) {
    QStringList lines = LaidOutLines(label, label->text());
    for (QString& line : lines) line.remove(QChar(kWordJoiner));
    return lines;
}

// The lines the label's text would take plainly wrapped: its text without
// the joiners, laid out where the label lays it out.
inline QStringList PlainLines(const QLabel* label) { return LaidOutLines(label, ShownText(label)); }
