#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The front of a built program, before the bound index and data: the player itself, or the
// launcher with the payloads it unpacks (the run-time, the SoundFont) added as sections of its
// own, so that the program image ends behind them.
struct Kernel {
  // The player's program file, taken as it is.
  Kernel(const QString& player) : program(player) {}
  // The launcher's program file and the payload files it is to carry.
  Kernel(const QString& launcher, const QStringList& payloadFiles)
      : program(launcher), payloads(payloadFiles) {}

  QString program;
  QStringList payloads;
};

// The kernel's bytes. Empty on success; else why, with file set to the file it concerns.
QString ReadKernel(const Kernel& kernel, QByteArray& bytes, QString& file);
