#include "ui/kit/Controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <algorithm>
#include <vector>

namespace {

constexpr double kSmallestPoints = 6;
constexpr int kSmallestPixels = 8;  // 6 pt on a screen of 96 dots an inch

// One step smaller, or false at the smallest type.
bool Smaller(QFont& f) {
    if (f.pixelSize() > 0) {
        if (f.pixelSize() <= kSmallestPixels) return false;
        f.setPixelSize(f.pixelSize() - 1);
        return true;
    }
    if (f.pointSizeF() <= kSmallestPoints) return false;
    f.setPointSizeF(std::max(kSmallestPoints, f.pointSizeF() - 0.5));
    return true;
}

// The box's size hint is Qt's own measure of the text with the frame, the
// margins, the indent or the option's mark around it: the text shows whole
// when the hint is no wider than the box.
template <typename Box>
void FitText(Box* box, const QString& text) {
    // The box's own type is kept in a property the first time, so a
    // narrower text later gets it back.
    QVariant base = box->property("qmBaseFont");
    if (!base.isValid()) {
        base = box->font();
        box->setProperty("qmBaseFont", base);
    } else if (box->text() == text) {
        return;  // fitted when it was set
    }
    box->setText(text);
    QFont f = base.value<QFont>();
    if (box->font() != f) box->setFont(f);
    while (box->sizeHint().width() > box->width() && Smaller(f)) box->setFont(f);
}

// ---- figures in a wrapped text ----

bool IsDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'\uFF10' && c <= u'\uFF19');  // full-width too
}
// The units that group the digits of an amount: FormatMoney's, and 億.
bool IsGroupUnit(QChar c) { return QStringView(u"万亿億兆京").contains(c); }
// Between two digits: thousands, a fraction, a time, a share ("12/20").
bool IsSeparator(QChar c) { return QStringView(u",./:").contains(c); }
bool IsSign(QChar c) { return QStringView(u"-+\u2212").contains(c); }
// What a figure counts or costs, right after its digits.
bool IsUnit(QChar c) {
    return QStringView(u"円元册冊巻卷人个回次日天月年号位名点倍秒分件台张本部家页%％").contains(c);
}

struct Figure {
    qsizetype start, end;  // [start, end)
};

// Every figure of `text`: digits with their groups and separators, a sign
// right before them and a unit right after them.
std::vector<Figure> FiguresIn(const QString& text) {
    std::vector<Figure> out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const bool withSign = IsSign(text[i]) && i + 1 < n && IsDigit(text[i + 1]);
        if (!withSign && !IsDigit(text[i])) {
            ++i;
            continue;
        }
        qsizetype j = withSign ? i + 2 : i + 1;
        while (j < n) {
            if (IsDigit(text[j]) || (IsGroupUnit(text[j]) && IsDigit(text[j - 1])) ||
                (IsSeparator(text[j]) && j + 1 < n && IsDigit(text[j + 1])))
                ++j;
            else
                break;
        }
        if (j < n && IsUnit(text[j])) ++j;
        out.push_back({i, j});
        i = j;
    }
    return out;
}

// The text with a word joiner between the characters of each figure; in a
// figure wider than `lineWidth` only within each of its groups.
QString JoinFigures(const QString& text, const QFontMetrics& metrics, int lineWidth) {
    const std::vector<Figure> figures = FiguresIn(text);
    QString out;
    out.reserve(text.size() + 16);
    qsizetype done = 0;
    for (const Figure& f : figures) {
        out += QStringView(text).mid(done, f.start - done);
        const QStringView figure = QStringView(text).mid(f.start, f.end - f.start);
        const bool fits = metrics.horizontalAdvance(figure.toString()) <= lineWidth;
        for (qsizetype k = 0; k < figure.size(); ++k) {
            out += figure[k];
            const bool last = k + 1 == figure.size();
            if (!last && (fits || !IsGroupUnit(figure[k]))) out += QChar(kWordJoiner);
        }
        done = f.end;
    }
    out += QStringView(text).mid(done);
    return out;
}

}  // namespace

// Inside the frame and both margins, less the indent on the side the label
// is aligned to; a framed label without an indent of its own takes half an
// x less its margin.
int LabelLineWidth(const QLabel* label) {
    int width = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight))) width -= indent;
    return width;
}

void SetWrappedText(QLabel* label, const QString& text) {
    label->setText(JoinFigures(text, label->fontMetrics(), LabelLineWidth(label)));
}

void SetFittingText(QLabel* label, const QString& text) { FitText(label, text); }

void SetFittingText(QRadioButton* option, const QString& text) { FitText(option, text); }

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text, const QRect& at) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    return b;
}

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& at, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    l->setAlignment(align);
    return l;
}
