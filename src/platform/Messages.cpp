#include "platform/Messages.h"

#include <QWidget>
#include <QWindow>
#include <iostream>

#include "platform/Events.h"
#include "platform/Process.h"

namespace {

// How long a new window may take to appear on the screen.
constexpr int kPlacingWaitMs = 500;

}  // namespace

void AwaitPlaced(const QWidget* window) {
  if (window == nullptr || !window->isVisible()) {
    return;
  }
  const QWindow* handle = window->window()->windowHandle();
  if (handle != nullptr) {
    AwaitWindowSystem([handle] { return handle->isExposed(); }, kPlacingWaitMs);
  }
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                 const QString& text) {
  std::cerr << caption.toStdString() << ": " << text.toStdString() << std::endl;
  if (RunsWithoutDisplay()) {
    return;
  }
  AwaitPlaced(parent);
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}
