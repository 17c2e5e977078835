/*
 * Keeps the music looping: a 500 ms timer owned by the application object asks the media device
 * for ID1's mode and, unless it reports playing, stops the piece, seeks it to 0 and plays it
 * again.
 */
#include "player/sound/MusicTimer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "player/sound/MediaControl.h"

namespace {

void Timer1Tick() {
  const MediaReply mode = Media().Send(QStringLiteral("status ID1 mode"));
  // A failed status query counts as stopped, so it also leads to a restart.
  if (mode.ok && mode.text == QLatin1String("playing")) {
    return;
  }
  Timer1().stop();
  Media().Send(QStringLiteral("stop ID1 "));
  Media().Send(QStringLiteral("seek ID1 to 0"));
  Media().Send(QStringLiteral("play ID1 "));
  Timer1().start();
}

}  // namespace

QTimer& Timer1() {
  static QPointer<QTimer> timer;
  if (timer.isNull()) {
    timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(500);
    QObject::connect(timer, &QTimer::timeout, Timer1Tick);
    timer->start();
  }
  return *timer;
}
