/*
 * Adjusts text widgets through Qt. One function insets a memo's formatting rectangle; the other
 * passes a control's text through ReflowText, using the memo's own interface when the cast
 * succeeds and the generic "text" property otherwise.
 */
#include "Utility/UTextPanel.h"

#include "Platform/TMemo.h"
#include "Utility/TextReflow.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace {

// CR and LF never occur inside a UTF-8 multi-byte sequence, so the reflow can
// work on the bytes.
QString Reflowed(const QString& text) {
    return QString::fromStdString(ReflowText(text.toStdString()));
}

} // namespace

void SetMemoMargins(TMemo* memo, int left, int top, int right, int bottom) {
    const QRect client = memo->ClientRect();
    int l = client.x();
    int t = client.y();
    int r = client.x() + client.width();
    int b = client.y() + client.height();
    // With a 200 by 100 client area at the origin, margins 5, -1, 10, -1 give x 5, y 0, width 185
    // and height 100.
    if (left >= 0)
        l = left;
    if (top >= 0)
        t = top;
    if (right >= 0)
        r -= right;
    if (bottom >= 0)
        b -= bottom;
    memo->SetFormattingRect(QRect(l, t, r - l, b - t));
}

void ReflowParagraphs(QWidget* control) {
    if (auto* memo = qobject_cast<TMemo*>(control)) {
        memo->SetText(Reflowed(memo->Text()));
        memo->SetWordWrap(true);
        return;
    }
    // A missing property comes back as an invalid QVariant, which fails the type test below.
    const QVariant text = control->property("text");
    if (text.typeId() == QMetaType::QString)
        control->setProperty("text", Reflowed(text.toString()));
}
