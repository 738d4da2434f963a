#pragma once

#include <QMargins>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QStringList>

// A multi-line text panel. Its text is a sequence of lines separated by CR LF,
// as the program's text helpers expect. Rectangles are in client coordinates:
// the origin is the top-left corner inside the frame, and a rectangle's far
// edges are x() + width() and y() + height().
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    // The whole text, lines separated by CR LF.
    QString Text() const;
    // Replaces the whole text. CR LF separates lines; a lone LF or CR is taken
    // as a line break too, so Text() gives every break back as CR LF.
    void SetText(const QString& text);
    void Clear();

    // Adds the line and a break at the end, first ending the last line with a
    // break if it has none, so that Lines() ends with it. The caret moves to
    // the end and the view scrolls to show it.
    void AppendLine(const QString& line);

    // Replaces the text by the lines, as Clear and then AppendLine of each
    // would, in one edit: for long reports built again at once.
    void SetLines(const QStringList& lines);

    // The lines of the text. An empty last line is not counted, so an empty
    // memo has no lines and "a" CR LF has one.
    QStringList Lines() const;

    // Whether long lines wrap at the width of the formatting rectangle; on by
    // default.
    bool WordWrap() const;
    void SetWordWrap(bool on);

    // The area inside the frame, scroll bars included, from (0, 0).
    QRect ClientRect() const;

    // The rectangle of the client area in which the text is laid out; the whole
    // client area until it is set. It keeps its distances from the client
    // edges when the memo is resized. Parts outside the client area are
    // clipped. The vertical scroll bar, when shown, sits at the right edge of
    // the client area and the text keeps the right margin from it.
    QRect FormattingRect() const;
    void SetFormattingRect(const QRect& rect);

private:
    QMargins formattingMargins_;
};
