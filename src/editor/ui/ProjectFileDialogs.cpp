/*
 * Both project file dialogs share one helper that builds a QFileDialog for saving or for opening,
 * filtered to ".QRX" files and started in the given folder. Cancelling, or confirming with nothing
 * selected, yields kCancelMarker; a confirmed path passes through WithProjectExtension.
 */
#include "editor/ui/ProjectFileDialogs.h"

#include <QFileDialog>

namespace {

QString AskProjectFile(QWidget* parent, const QString& startFolder, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  // Saving accepts a name that does not exist yet, while opening takes only an existing file.
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  dialog.setNameFilter(QStringLiteral("ZUNTAノベルプロジェクト (*.QRX)"));
  dialog.setDirectory(startFolder);
  dialog.selectFile(QStringLiteral("*.QRX"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return kCancelMarker;
  }
  return WithProjectExtension(dialog.selectedFiles().constFirst());
}

}  // namespace

QString WithProjectExtension(const QString& name) {
  return name.endsWith(QLatin1String(".QRX"), Qt::CaseSensitive) ? name
                                                                 : name + QStringLiteral(".QRX");
}

QString AskProjectFileToSave(QWidget* parent, const QString& startFolder) {
  return AskProjectFile(parent, startFolder, QFileDialog::AcceptSave);
}

QString AskProjectFileToOpen(QWidget* parent, const QString& startFolder) {
  return AskProjectFile(parent, startFolder, QFileDialog::AcceptOpen);
}
