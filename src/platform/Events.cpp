#include "platform/Events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "platform/Clock.h"
#include "platform/HandlerGuard.h"

void UseQtEventLoop() {
  qputenv("QT_NO_GLIB", "1");
}

void YieldToEvents() {
  QCoreApplication::processEvents();
  RethrowHandlerError();
}

void WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  RethrowHandlerError();
}

bool AwaitWindowSystem(const std::function<bool()>& holds, int timeoutMs) {
  QElapsedTimer waited;
  waited.start();
  while (!holds() && !waited.hasExpired(timeoutMs)) {
    YieldToEvents();
    SleepMilliseconds(5);
  }
  return holds();
}
