#include "ui/shop/TalkingWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

#include "ui/platform/Pictures.h"

namespace talking_window {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kFaceSize = 65;  // 975 twips

QPixmap DrawBalloon() {
    QPixmap pm(kBalloonWidth, kBalloonHeight);
    pm.fill(QPalette().color(QPalette::Window));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 1.5, kBalloonWidth - 14, kBalloonHeight - 3), 10, 10);
    QPainterPath tail;
    const double right = kBalloonWidth - 12.5;
    tail.moveTo(right - 2, 24);
    tail.lineTo(kBalloonWidth - 1.5, 30);
    tail.lineTo(right - 2, 36);
    tail.closeSubpath();
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawPath(body.united(tail));
    return pm;
}

// The pictures of the talking windows: the clerk's note comes and goes
// every few game hours at the top speed, so each is read once (beside the
// picture loader, under its full path) and a balloon drawn for want of its
// picture is drawn once for each background colour.
QPixmap SpeechBalloon(Window window) {
    const QImage read = KeptPicture(QString::fromStdString("Graphic/Forms/" + WindowObjectName(window) + "_Picture1.png"));
    if (!read.isNull()) return QPixmap::fromImage(read);
    // Kept as images, which may outlive the application object.
    static std::map<QRgb, QImage> drawn;
    const QRgb background = QPalette().color(QPalette::Window).rgb();
    auto it = drawn.find(background);
    if (it == drawn.end()) it = drawn.emplace(background, DrawBalloon().toImage()).first;
    return QPixmap::fromImage(it->second);
}

}  // namespace

int Pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

QLabel* MakeBalloon(QWidget* parent, Window window, QPoint at) {
    auto* balloon = new QLabel(parent);
    balloon->setObjectName("Picture1");
    balloon->setGeometry(at.x(), at.y(), kBalloonWidth, kBalloonHeight);
    balloon->setPixmap(SpeechBalloon(window));
    return balloon;
}

QLabel* MakeBalloonText(QLabel* balloon, const QString& text) {
    auto* label = new QLabel(text, balloon);
    label->setObjectName("Label1");
    label->setGeometry(Pixels(120), Pixels(120), Pixels(1455), Pixels(855));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* MakeFace(QWidget* parent, QPoint at) {
    auto* face = new QLabel(parent);
    face->setObjectName("Image1_0");
    face->setGeometry(at.x(), at.y(), kFaceSize, kFaceSize);
    face->setScaledContents(true);
    return face;
}

void ShowFace(QLabel* box, const std::string& picture) {
    if (const QImage face = KeptPicture(QString::fromStdString(picture)); !face.isNull())
        box->setPixmap(QPixmap::fromImage(face));
}

}  // namespace talking_window
