#pragma once

#include <QFrame>

#include "platform/Surface.h"

// The preview of the font settings dialog: a sunken picture box whose page is drawn as the
// player draws its pages, at the device's resolution on a high-density screen. A picture file
// dropped on it becomes the page's background; a file that is no picture leaves the background as
// it was.
class FontPreview : public QFrame {
  Q_OBJECT

 public:
  explicit FontPreview(QWidget* parent = nullptr);

  // The page to draw on; update() shows what was drawn.
  Surface& Page() { return page_; }

  // Makes the picture at path the background. Returns false, changing nothing, when the file
  // cannot be read as a picture.
  bool LoadBackground(const QString& path);

 signals:
  // A file was dropped on the preview, whether or not it became the background.
  void Dropped();
  // The window moved to a screen of another pixel ratio: the page must be drawn again to be sharp.
  void PixelRatioChanged();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  Surface page_;

  // Takes the pixel ratio of the screen the preview is on; true when it changed.
  bool FollowScreenRatio();
};
