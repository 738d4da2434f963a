#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;

// Lets a widget take one local file dropped on it: a drag that carries
// exactly one local file is accepted while CanOpen() allows it, anything
// else is refused, and a drop emits Dropped with the file's full path once
// the drop event has returned.
// Install it as an event filter on a widget that accepts drops.
class TFileDrop : public QObject {
    Q_OBJECT
public:
    explicit TFileDrop(QObject* parent = nullptr) : QObject(parent) {}

    // Whether a file may be opened now; always when unset.
    std::function<bool()> CanOpen;

    // The one local file that the data carries, or empty.
    static QString DroppedFile(const QMimeData* data);

signals:
    void Dropped(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
