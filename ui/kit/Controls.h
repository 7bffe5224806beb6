#pragma once
// Small helpers every window uses: a push button and a label with the
// control name the window's code and tests use, and the game's texts as Qt
// strings.
#include <QString>
#include <string>

class QLabel;
class QPushButton;
class QRadioButton;
class QRect;
class QWidget;

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text, const QRect& at);
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& at,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Shows `text` in a label, or as the caption of an option, of fixed width,
// in a smaller type when it would not fit (a sum of several 亿 in a column
// made for ten thousands, a long title in a list), so the text is never
// cut. The box's own type comes back for a text that fits it. A type set in
// pixels shrinks a pixel at a time, one set in points half a point, neither
// below what is still read (6 pt, 8 px).
void SetFittingText(QLabel* label, const QString& text);
void SetFittingText(QRadioButton* option, const QString& text);

// Shows `text` in a label that wraps its lines, keeping every figure in it
// (an amount or a count with its sign and unit: "1万4770円", "-500円",
// "1,000人", "16次") on one line: a line that has no room for a figure
// breaks before it, not inside it. A figure wider than a whole line breaks
// only after one of its groups ("1兆2345亿" / "6789万0000円"). The label
// holds the text with word joiners (U+2060, drawn as nothing) inside its
// figures.
void SetWrappedText(QLabel* label, const QString& text);
inline constexpr char16_t kWordJoiner = 0x2060;
// The width a label that wraps its text lays each line out in, and so the
// width a figure must fit to stay on one line.
int LabelLineWidth(const QLabel* label);

// A game text (UTF-8) as a Qt string.
inline QString QText(const std::string& s) { return QString::fromStdString(s); }
// A game text whose lines end in CR LF, as a box shows plain lines.
inline QString QLines(const std::string& crlf) {
    QString s = QText(crlf);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}
