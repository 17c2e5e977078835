#pragma once

#include <QFile>
#include <QImage>
#include <QTimer>
#include <vector>

#include "PlayerFixture.h"
#include "player/engine/Interpreter.h"

// The main window at the start of play, with the picture fixtures in its novel folder.
class PresentationTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    const QDir pictures(QStringLiteral(ZUNTA_TEST_DATA "/pictures"));
    for (const QString& name : pictures.entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::copy(pictures.filePath(name), NovelPath() + u'/' + name));
    }
  }

  static void Run(const QString& line) { InterpretLine(line); }

  // Runs a line that may wait for input. Each time it lets the window handle events, Fore is
  // recorded and a key is pressed; the records are returned, one per yield.
  std::vector<QImage> RunAnswering(const QString& line) {
    std::vector<QImage> shots;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      shots.push_back(Surfaces().Fore.Image().copy());
      QTest::keyClick(Window(), Qt::Key_Space);
    });
    answer.start();
    InterpretLine(line);
    return shots;
  }

  // White text on a black page, so that glyphs show up against it.
  static void UseWhiteText() { Run(QStringLiteral("<SetFontColor:255:255:255:>")); }

  // The smallest rectangle within area holding every pixel that is not black.
  static QRect Ink(const QImage& image, const QRect& area) {
    QRect box;
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
      for (int x = within.left(); x <= within.right(); ++x) {
        if ((image.pixel(x, y) & 0xffffff) != 0) {
          box |= QRect(x, y, 1, 1);
        }
      }
    }
    return box;
  }
  static QRect Ink(const QImage& image) { return Ink(image, image.rect()); }

  static int LineHeight() { return Surfaces().TextBuffer.LineHeight(); }
};
