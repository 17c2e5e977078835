#include "platform/Events.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "platform/Clock.h"
#include "platform/HandlerGuard.h"

void UseQtEventLoop() {
  qputenv("QT_NO_GLIB", "1");
}

namespace {

class QtEventWait : public EventWait {
 public:
  void WaitForEvents(double deadlineMs, Delivery delivery) override {
    if (delivery == Delivery::Held) {
      Hold(deadlineMs);
    } else {
      Handle(deadlineMs);
    }
  }

  void Wake() override {
    {
      std::lock_guard lock(mutex_);
      woken_ = true;
    }
    wokenChanged_.notify_all();
    // A handled wait blocks in the event loop: an empty call queued to the application wakes it.
    if (QCoreApplication* application = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(
          application, [] {}, Qt::QueuedConnection);
    }
  }

 private:
  void Handle(double deadlineMs) {
    const double remaining = deadlineMs - DesktopClock().NowMs();
    if (remaining <= 0) {
      QCoreApplication::processEvents();
    } else {
      if (std::isfinite(remaining)) {
        // Qt's timers count whole milliseconds: rounding up never wakes before the deadline.
        Timer().start(static_cast<int>(std::min(std::ceil(remaining), double{INT_MAX})));
      }
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if (deadlineTimer_) {
        deadlineTimer_->stop();
      }
    }
    ConsumeWake();
    RethrowHandlerError();
  }

  void Hold(double deadlineMs) {
    std::unique_lock lock(mutex_);
    const double remaining = deadlineMs - DesktopClock().NowMs();
    // Beyond a hundred years a deadline is as good as none, and its time point would overflow.
    constexpr double kFarMs = 100.0 * 365 * 24 * 60 * 60 * 1000;
    if (remaining >= kFarMs) {
      wokenChanged_.wait(lock, [this] { return woken_; });
    } else if (remaining > 0) {
      const auto until = std::chrono::steady_clock::now() +
                         std::chrono::ceil<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double, std::milli>(remaining));
      wokenChanged_.wait_until(lock, until, [this] { return woken_; });
    }
    woken_ = false;
  }

  void ConsumeWake() {
    std::lock_guard lock(mutex_);
    woken_ = false;
  }

  // The single-shot timer that ends a handled wait at its deadline; the application owns it.
  QTimer& Timer() {
    if (!deadlineTimer_) {
      deadlineTimer_ = new QTimer(QCoreApplication::instance());
      deadlineTimer_->setSingleShot(true);
      deadlineTimer_->setTimerType(Qt::PreciseTimer);
    }
    return *deadlineTimer_;
  }

  QPointer<QTimer> deadlineTimer_;
  std::mutex mutex_;
  std::condition_variable wokenChanged_;
  bool woken_ = false;
};

}  // namespace

EventWait& DesktopEvents() {
  static QtEventWait events;
  return events;
}

bool AwaitWindowSystem(const std::function<bool()>& holds, int timeoutMs) {
  constexpr double kRetestMs = 5;
  const Clock& clock = DesktopClock();
  const double end = clock.NowMs() + timeoutMs;
  // Every event waiting is handled, then the window system is given a few milliseconds of its
  // own: returning to the loop at once would ask again before it carried the request out.
  while (!holds() && clock.NowMs() < end) {
    DesktopEvents().WaitForEvents(clock.NowMs(), Delivery::Handled);
    DesktopEvents().WaitForEvents(std::min(end, clock.NowMs() + kRetestMs), Delivery::Held);
  }
  return holds();
}
