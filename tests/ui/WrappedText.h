#pragma once
// A label that wraps its lines as the player reads it: its text without the
// word joiners that keep its figures whole (SetWrappedText), and the lines
// Qt lays it out in at the label's width and type.
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>

#include "ui/kit/Controls.h"

inline QString ShownText(const QLabel* label) { return label->text().remove(QChar(kWordJoiner)); }

inline QStringList ShownLines(const QLabel* label) {
    QTextLayout layout(label->text(), label->font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << label->text().mid(line.textStart(), line.textLength()).remove(QChar(kWordJoiner));
    }
    layout.endLayout();
    return lines;
}
