#include "ui/kit/Controls.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <algorithm>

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

}  // namespace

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
