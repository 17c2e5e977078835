#include "platform/Events.h"

#include <QCoreApplication>
#include <QEventLoop>

void YieldToEvents() {
  QCoreApplication::processEvents();
}

void WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
