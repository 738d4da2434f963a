#include "Platform/TPathLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

TPathLabel::TPathLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

QString TPathLabel::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

bool TPathLabel::event(QEvent* event) {
    // Decided when asked, as the text and the width are then: only an elided
    // text needs its tooltip; a whole one would repeat it.
    if (event->type() == QEvent::ToolTip)
        setToolTip(IsElided() ? text() : QString());
    return QLabel::event(event);
}

void TPathLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}
