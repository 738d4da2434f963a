/*
 * Turns drag and drop events on a watched object into a Dropped signal for one local file. Each
 * drag step and the drop itself repeat the same tests, DroppedFile and CanOpen, because the answer
 * to CanOpen may change during the drag. Those events are consumed here, while others go on to
 * QObject.
 */
#include "Editor/FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

QString TFileDrop::DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QFileInfo file(urls.front().toLocalFile());
    // A folder also arrives as a local file URL, so it is turned down here.
    return file.isDir() ? QString() : file.absoluteFilePath();
}

bool TFileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!DroppedFile(drag->mimeData()).isEmpty() && (!CanOpen || CanOpen()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = DroppedFile(drop->mimeData());
        if (file.isEmpty() || (CanOpen && !CanOpen())) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Opened once the drop is over: the save prompt is modal, and the
        // program that the file came from waits until the drop has ended.
        QMetaObject::invokeMethod(
            this, [this, file] { emit Dropped(file); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
