#include "platform/Messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <iostream>

#include "platform/Process.h"

namespace {

// How long a message waits at most for its window to be shown.
constexpr int kPlacementWaitMs = 500;

}  // namespace

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                 const QString& text) {
  std::cerr << caption.toStdString() << ": " << text.toStdString() << std::endl;
  if (RunsWithoutDisplay()) {
    return;
  }
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  // Centred over the window it belongs to. A window shown only a moment ago may not know yet
  // where the window manager put it: it is given a moment to be shown first.
  if (parent != nullptr) {
    const QWindow* window = parent->window()->windowHandle();
    QElapsedTimer waited;
    waited.start();
    while (window != nullptr && !window->isExposed() && !waited.hasExpired(kPlacementWaitMs)) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, kPlacementWaitMs);
    }
    box.adjustSize();
    box.move(parent->window()->frameGeometry().center() - box.rect().center());
  }
  box.exec();
}
