#include "platform/Messages.h"

#include <iostream>

#include "platform/Process.h"

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                 const QString& text) {
  std::cerr << caption.toStdString() << ": " << text.toStdString() << std::endl;
  if (RunsWithoutDisplay()) {
    return;
  }
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}
