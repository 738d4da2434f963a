#pragma once

#include <QLabel>

// A one-line label for text that ends in a path. text() keeps the whole
// text; when it is wider than the label, the label shows it elided in the
// middle, so that the start and the file's name stay in view, and its tooltip
// shows it whole.
class TPathLabel : public QLabel {
    Q_OBJECT
public:
    explicit TPathLabel(const QString& text, QWidget* parent = nullptr);

    // What the label shows: text(), or text() elided in the middle.
    QString ShownText() const;
    bool IsElided() const { return ShownText() != text(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
