#include "platform/Events.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "platform/HandlerGuard.h"

void YieldToEvents() {
  QCoreApplication::processEvents();
  RethrowHandlerError();
}

void WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  RethrowHandlerError();
}
