// The canvas's text on a picture in memory, drawn from glyphs it keeps per
// text, gives the very pixels of Qt's drawText at the top of its box: at
// every pixel ratio the window meets, for weights, names and long labels,
// the same text drawn again and after other texts and lines. And the lines
// that a text is broken into to fit a width on the canvas.

#include "Platform/TCanvas.h"

#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct Placed {
    int x;
    int y;
    QString text;
};

std::vector<Placed> Texts() {
    std::vector<Placed> texts;
    const QString samples[] = {QStringLiteral("5"),           QStringLiteral("-12"),
                               QStringLiteral("2147483647"),  QStringLiteral("A"),
                               QString(QChar(0xC9)),          QStringLiteral("Birchwood"),
                               QStringLiteral("-2147483648"), QStringLiteral("%d")};
    int k = 0;
    for (int y = -5; y < 390; y += 17)
        for (int x = -20; x < 390; x += 41)
            texts.push_back({x, y, samples[k++ % std::size(samples)]});
    return texts;
}

// The texts as TextOut draws them, with a line between them so that the
// canvas's pen goes back and forth.
QImage ByCanvas(qreal ratio, const QFont& font) {
    QImage picture(QSize(385, 385) * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    TCanvas canvas(picture);
    canvas.Font = font;
    const TCanvas::Session session(canvas);
    for (const Placed& t : Texts()) {
        canvas.Pen.Width = t.x % 2 ? 3 : 1;
        canvas.MoveTo(t.x, t.y);
        canvas.LineTo(t.x + 30, t.y + 9);
        canvas.TextOut(t.x, t.y, t.text);
    }
    return picture;
}

// The same with plain QPainter calls: the box filled, then drawText in it.
QImage ByPainter(qreal ratio, const QFont& font) {
    QImage picture(QSize(385, 385) * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFontMetrics metrics(font, &picture);
    for (const Placed& t : Texts()) {
        QPen pen(Qt::black);
        pen.setWidth(t.x % 2 ? 3 : 1);
        if (ratio != 1.0) {
            pen.setCosmetic(true);
            pen.setWidthF(std::max<qreal>(1, std::round((t.x % 2 ? 3 : 1) * ratio)));
        }
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        const QPointF offset = ratio == 1.0 ? QPointF() : QPointF(0.5, 0.5);
        if (offset.isNull())
            painter.drawLine(QPoint(t.x, t.y), QPoint(t.x + 30, t.y + 9));
        else
            painter.drawLine(QPointF(t.x, t.y) + offset, QPointF(t.x + 30, t.y + 9) + offset);
        const QRect box(t.x, t.y, metrics.horizontalAdvance(t.text), metrics.height());
        if (box.right() < 0 || box.bottom() < 0 || box.left() >= 385 || box.top() >= 385)
            continue;
        painter.fillRect(box, Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t.text);
    }
    return picture;
}

TEST(CanvasText, GlyphsKeptPerTextDrawWhatDrawTextDraws) {
    QFont large;
    large.setPointSize(14);
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const QFont& font : {QFont(), large}) {
            SCOPED_TRACE("ratio " + std::to_string(ratio) + ", " +
                         std::to_string(font.pointSize()) + " pt");
            const QImage ours = ByCanvas(ratio, font);
            const QImage plain = ByPainter(ratio, font);
            ASSERT_EQ(ours.size(), plain.size());
            int differing = 0;
            for (int y = 0; y < ours.height(); ++y)
                for (int x = 0; x < ours.width(); ++x)
                    differing += ours.pixel(x, y) != plain.pixel(x, y);
            EXPECT_EQ(differing, 0);
            // Not a blank picture that would match anything.
            EXPECT_NE(plain, QImage(plain.size(), plain.format()));
        }
}

// A text whose glyphs reach past its box, as a vertex name's do: drawText
// clips them to the box, and so must the canvas.
TEST(CanvasText, GlyphsPastTheBoxAreClippedAsDrawTextClipsThem) {
    const QString texts[] = {QStringLiteral("A"), QStringLiteral("W"), QStringLiteral("V"),
                             QStringLiteral("7"), QStringLiteral("Y"), QStringLiteral("f")};
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const QString& text : texts) {
            SCOPED_TRACE("ratio " + std::to_string(ratio) + ", " + text.toStdString());
            QImage ours(QSize(40, 40) * ratio, QImage::Format_RGB32);
            ours.setDevicePixelRatio(ratio);
            ours.fill(Qt::white);
            QImage plain = ours;
            int width = 0;
            int height = 0;
            {
                TCanvas canvas(ours);
                const TCanvas::Session session(canvas);
                canvas.TextOut(10, 10, text);
                const QFontMetrics metrics(canvas.Font, &ours);
                width = metrics.horizontalAdvance(text);
                height = metrics.height();
            }
            {
                QPainter painter(&plain);
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                const QRect box(10, 10, width, height);
                painter.fillRect(box, Qt::white);
                painter.setPen(Qt::black);
                painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
            }
            EXPECT_EQ(ours, plain);
            QImage blank(plain.size(), plain.format());
            blank.fill(Qt::white);
            EXPECT_NE(plain, blank) << "the text drew nothing";
        }
}

// The lines a text is broken into for a width: each fits (a single
// character wider than the width stands alone), they hold the text's words
// in order with single blanks, and no character is cut in two.
TEST(CanvasText, WrappedLinesFitTheWidthAndKeepEveryCharacterWhole) {
    QImage picture(1, 1, QImage::Format_RGB32);
    const TCanvas canvas(picture);
    auto wide = [&](const QString& text) { return canvas.TextRect(0, 0, text).width(); };
    const QString doubleStruck = QString::fromUcs4(U"\U0001D538\U0001D539\U0001D53B\U0001D53C");
    struct TCase {
        QString text;
        int width;
        QStringList lines; // empty: only the rules below are checked
    };
    const TCase cases[] = {
        {QStringLiteral("the quick brown fox"),
         std::max(wide(QStringLiteral("the quick")), wide(QStringLiteral("brown fox"))),
         {QStringLiteral("the quick"), QStringLiteral("brown fox")}},
        {QStringLiteral("  a   b  "), wide(QStringLiteral("a b")), {QStringLiteral("a b")}},
        {QStringLiteral("aaaaaaaaaa"),
         wide(QStringLiteral("aaaa")),
         {QStringLiteral("aaaa"), QStringLiteral("aaaa"), QStringLiteral("aa")}},
        {QStringLiteral("x aaaaaaaa y"),
         wide(QStringLiteral("aaaa")),
         {QStringLiteral("x"), QStringLiteral("aaaa"), QStringLiteral("aaaa"),
          QStringLiteral("y")}},
        {QString(), 50, {}},
        {QStringLiteral("every word fits"), 1, {}},
        {doubleStruck + QStringLiteral(" ") + doubleStruck, wide(doubleStruck.left(4)) + 1, {}},
        {doubleStruck, wide(doubleStruck.left(2)) + wide(doubleStruck.left(2)) / 2, {}},
        {doubleStruck, 1, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.width));
        const QStringList lines = WrappedLines(canvas, c.text, c.width);
        if (!c.lines.isEmpty() || c.text.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
        }
        for (const QString& line : lines) {
            SCOPED_TRACE(line.toStdString());
            EXPECT_FALSE(line.isEmpty());
            EXPECT_TRUE(wide(line) <= c.width || line.toUcs4().size() == 1);
            EXPECT_FALSE(line.front().isLowSurrogate());
            EXPECT_FALSE(line.back().isHighSurrogate());
        }
        EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')),
                  QString(c.text).remove(QLatin1Char(' ')));
    }
}

} // namespace
