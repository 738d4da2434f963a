#include "Platform/TMemo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The margins around the formatting rectangle lie outside the viewport;
    // they take the text background too, so the panel reads as one surface.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

namespace {

// The document's text, one block per line joined with LF, as toPlainText
// gives it but with its no-break spaces kept: a blank there would let a
// reflow or the wrap break a French line after "«".
QString PlainText(const QTextDocument& document) {
    QString text = document.toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) ||
            c == QChar(0xFDD1))
            c = QLatin1Char('\n');
    return text;
}

} // namespace

QString TMemo::Text() const {
    QString text = PlainText(*document());
    text.replace(QLatin1Char('\n'), LineBreak);
    return text;
}

void TMemo::SetText(const QString& text) {
    QString plain = text;
    plain.replace(LineBreak, QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
}

void TMemo::Clear() {
    clear();
}

void TMemo::AppendLine(const QString& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    cursor.insertBlock();
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TMemo::SetLines(const QStringList& lines) {
    setPlainText(lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    ensureCursorVisible();
}

QStringList TMemo::Lines() const {
    QStringList lines = PlainText(*document()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool TMemo::WordWrap() const {
    return lineWrapMode() != QPlainTextEdit::NoWrap;
}

void TMemo::SetWordWrap(bool on) {
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

QRect TMemo::ClientRect() const {
    return QRect(QPoint(0, 0), contentsRect().size());
}

QRect TMemo::FormattingRect() const {
    return ClientRect().marginsRemoved(formattingMargins_);
}

void TMemo::SetFormattingRect(const QRect& rect) {
    // The rectangle becomes margins of the viewport: the scroll area then
    // lays out the text, the caret and the scroll bars inside it by itself.
    const QRect client = ClientRect();
    const auto margin = [](int distance) { return std::max(distance, 0); };
    formattingMargins_ = QMargins(margin(rect.x()), margin(rect.y()),
                                  margin(client.width() - (rect.x() + rect.width())),
                                  margin(client.height() - (rect.y() + rect.height())));
    setViewportMargins(formattingMargins_);
}
