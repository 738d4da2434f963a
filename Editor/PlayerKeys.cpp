#include "Editor/PlayerKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

TPlayerKeys::TPlayerKeys(QWidget& window, std::function<bool()> active,
                         std::function<void(TRunCommand)> command)
    : window_(window), active_(std::move(active)), command_(std::move(command)) {
    QCoreApplication::instance()->installEventFilter(this);
}

TPlayerKeys::~TPlayerKeys() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

std::optional<TRunCommand> TPlayerKeys::CommandOf(const QKeyEvent& key) {
    // Arrows, Home and End of the number pad carry the keypad modifier.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_K:
    case Qt::Key_MediaTogglePlayPause:
        return TRunCommand::PlayPause;
    case Qt::Key_Right:
        return TRunCommand::StepForward;
    case Qt::Key_Left:
        return TRunCommand::StepBack;
    case Qt::Key_Home:
        return TRunCommand::ToStart;
    case Qt::Key_End:
        return TRunCommand::ToEnd;
    case Qt::Key_Escape:
        return TRunCommand::Stop;
    default:
        return std::nullopt;
    }
}

bool TPlayerKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<TRunCommand> command = CommandOf(*key);
    if (!command || !active_())
        return false;
    // A focused button or check box takes Space as in every window; K pauses
    // there too.
    if (key->key() == Qt::Key_Space && qobject_cast<QAbstractButton*>(widget) != nullptr &&
        widget->hasFocus())
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claimed, so that no shortcut takes it and the press comes here.
        event->accept();
        return true;
    }
    // Held down, Space and Escape would flicker between playing and pausing,
    // or stop again; the moves repeat as keys do.
    const bool toggles = *command == TRunCommand::PlayPause || *command == TRunCommand::Stop;
    if (!(toggles && key->isAutoRepeat()))
        command_(*command);
    return true;
}
