#include "Platform/TDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

TDialogs::TAnswer TQtDialogs::Confirm(QWidget* owner, const QString& title, const QString& text) {
    const auto button = QMessageBox::question(
        owner, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes);
    switch (button) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    default:
        return TAnswer::Cancel;
    }
}

void TQtDialogs::ShowMessage(QWidget* owner, const QString& text) {
    QMessageBox::information(owner, QApplication::applicationDisplayName(), text);
}

void TQtDialogs::ShowError(QWidget* owner, const QString& text) {
    QMessageBox::critical(owner, QApplication::applicationDisplayName(), text);
}

QString TQtDialogs::InputBox(QWidget* owner, const QString& caption, const QString& prompt,
                             const QString& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : defaultText;
}

namespace {

std::optional<QString> RunFileDialog(QWidget* owner, const QString& folder,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner, QString(), folder, TQtDialogs::GraphFileFilter);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(TQtDialogs::GraphFileSuffix);
    // The open dialog takes a typed name of a file that does not exist; the
    // save dialog replaces an existing file without asking.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> TQtDialogs::OpenGraphFile(QWidget* owner, const QString& folder) {
    return RunFileDialog(owner, folder, QFileDialog::AcceptOpen);
}

std::optional<QString> TQtDialogs::SaveGraphFile(QWidget* owner, const QString& folder) {
    return RunFileDialog(owner, folder, QFileDialog::AcceptSave);
}

void TQtDialogs::OpenUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

std::unique_ptr<TStepTimer> TQtDialogs::CreateStepTimer() {
    return std::make_unique<TQtStepTimer>();
}
