/*
 * Answers each toolkit request with a Qt dialog built on the stack, run until it closes and
 * translated back into the toolkit's own result types.
 */
#include "qtview/qt_dialogs.h"

#include "qtview/file_filter.h"

#include <QFileDialog>
#include <QMessageBox>

namespace qtview {

tk::MsgAnswer QtDialogs::message(const std::string& title, const std::string& text, tk::MsgButtons buttons)
{
    const bool yesNo = buttons == tk::MsgButtons::YesNo;
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), qtLines(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    const int answer = box.exec();
    // A box with just an OK button answers Ok however it was closed. In a yes/no box, anything
    // other than Yes counts as No, including a rejection when the program ends.
    if (!yesNo) return tk::MsgAnswer::Ok;
    return answer == QMessageBox::Yes ? tk::MsgAnswer::Yes : tk::MsgAnswer::No;
}

std::optional<std::filesystem::path> QtDialogs::chooseFile(const tk::FileRequest& request)
{
    QFileDialog dialog(nullptr, QString::fromStdString(request.title), QString::fromStdString(request.folder.string()),
                       qtNameFilters(request.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet, while opening takes one existing file.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    // A cancelled dialog gives no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
}

}  // namespace qtview
