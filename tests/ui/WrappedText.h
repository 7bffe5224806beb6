#pragma once
// A label that wraps its lines as the player reads it: its text without the
// word joiners that keep its figures whole (SetWrappedText), the lines Qt
// lays it out in at the label's width and type, and the lines the same text
// would take if the label showed it plainly, without the joiners. The lines
// are laid out at the game's own line width (LabelLineWidth), which a test
// holds to the lines a label paints.
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>

#include "ui/kit/Controls.h"

inline QString ShownText(const QLabel* label) { return label->text().remove(QChar(kWordJoiner)); }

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
        line.setLineWidth(LabelLineWidth(label));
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
