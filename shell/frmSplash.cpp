// The splash picture is painted here rather than shipped, so it always matches the program's name.
#include "shell/frmSplash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 270;
} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Quillo CV - Resume"));
    setAccessibleName(QStringLiteral("Quillo CV - Resume"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::Form_KeyPress(int) {
    close();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    Form_KeyPress(event->key());
    event->accept();
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Background: a deep blue band fading to a lighter one, with a thin frame.
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(0x1f, 0x4e, 0x86));
    sky.setColorAt(1.0, QColor(0x3f, 0x78, 0xb5));
    p.fillRect(rect(), sky);
    p.setPen(QPen(QColor(0x14, 0x33, 0x58), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));

    // A sheet of paper with a header and text lines, tilted a little.
    p.save();
    p.translate(330, 40);
    p.rotate(6);
    p.setPen(QPen(QColor(0x3d, 0x4b, 0x5c), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(0, 0, 110, 150);
    p.fillRect(QRectF(1, 1, 109, 26), QColor(0x2f, 0x6f, 0xb0));
    p.setPen(QPen(QColor(0xa9, 0xb7, 0xc6), 4, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(14, 46 + i * 17), QPointF(i % 3 == 2 ? 64 : 96, 46 + i * 17));
    p.restore();

    // A quill across the sheet.
    QPainterPath feather;
    feather.moveTo(455, 28);
    feather.cubicTo(405, 40, 365, 95, 350, 175);
    feather.lineTo(342, 205);
    feather.lineTo(360, 178);
    feather.cubicTo(420, 150, 450, 90, 455, 28);
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x12), 1.5));
    p.setBrush(QColor(0xf2, 0xb2, 0x33));
    p.drawPath(feather);
    p.drawLine(QPointF(455, 28), QPointF(346, 195));

    // The program's name.
    QFont title = font();
    title.setPixelSize(44);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(28, 60, 300, 56), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quillo CV"));
    QFont sub = font();
    sub.setPixelSize(26);
    p.setFont(sub);
    p.setPen(QColor(0xf2, 0xc4, 0x5a));
    p.drawText(QRect(30, 116, 300, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Resume"));
    QFont small = font();
    small.setPixelSize(13);
    p.setFont(small);
    p.setPen(QColor(0xdf, 0xe6, 0xee));
    p.drawText(QRect(30, 220, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
               frmSplash::tr("Loading..."));
}
