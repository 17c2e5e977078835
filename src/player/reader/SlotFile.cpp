#include "player/reader/SlotFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <cstring>

#include "common/CommandTable.h"
#include "common/ScriptRules.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/WindowGeometry.h"

namespace {

constexpr char kMark[] = "ZUNTA-SLOT\n";
// Version 1 lacks the place of a page-full wait (waitAt), which that version never saved at; this
// player reads both and writes 2. The novel's name closes the summary: the slots of earlier
// players have none, and they read the summary without it.
constexpr quint32 kVersion = 2;
constexpr auto kStreamVersion = QDataStream::Qt_6_4;
// No picture's side is longer than this (a decoded picture stays within the decoder's memory
// limit long before).
constexpr int kLargestSide = 32768;
// The largest window the player makes (<ChangeWindowSize> takes up to this each way).
constexpr int kLargestClient = 4096;
// How many characters the variables put into one text at most; a page-full wait's place lies
// no further behind its line's own characters.
constexpr qsizetype kMostSubstitutedCharacters = 64 * 1024;
// How many characters of the page the slot page shows.
constexpr int kSummaryWords = 40;

// The bytes of a picture of the size and format, or -1 for a format the player has none of.
qint64 PictureBytes(qint32 width, qint32 height, qint32 format) {
  if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats) {
    return -1;
  }
  const qint64 depth = QImage::toPixelFormat(static_cast<QImage::Format>(format)).bitsPerPixel();
  const qint64 bytesPerLine = ((width * depth + 31) >> 5) << 2;
  return bytesPerLine * height;
}

// The most bytes a picture of the player takes: no larger one is ever decoded from a file, and
// the window's surfaces stay far below it.
qint64 LargestPictureBytes() {
  const qint64 limit = QImageReader::allocationLimit();
  return (limit > 0 ? limit : 256) * 1024 * 1024;
}

void WriteImage(QDataStream& out, const QImage& image) {
  out << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
      << image.colorTable();
  if (!image.isNull()) {
    out.writeRawData(reinterpret_cast<const char*>(image.constBits()),
                     static_cast<int>(image.sizeInBytes()));
  }
}

bool ReadImage(QDataStream& in, QImage& image) {
  qint32 width = 0;
  qint32 height = 0;
  qint32 format = 0;
  quint32 colorCount = 0;
  in >> width >> height >> format >> colorCount;
  // A palette has at most 256 colours; the count is checked before the table is made.
  if (colorCount > 256) {
    return false;
  }
  QList<QRgb> colors(colorCount);
  for (QRgb& color : colors) {
    in >> color;
  }
  if (in.status() != QDataStream::Ok || width < 0 || height < 0 || width > kLargestSide ||
      height > kLargestSide) {
    return false;
  }
  // A null picture: no surface has a base picture until one is loaded.
  if (width == 0 || height == 0) {
    image = QImage();
    return true;
  }
  // Checked before the picture is made: a size no picture of the player has, or more bytes than
  // the file still holds, is damage rather than a reason to take the memory.
  const qint64 bytes = PictureBytes(width, height, format);
  if (bytes < 0 || bytes > LargestPictureBytes() || bytes > in.device()->bytesAvailable()) {
    return false;
  }
  image = QImage(width, height, static_cast<QImage::Format>(format));
  if (image.isNull()) {
    return false;
  }
  image.setColorTable(colors);
  const auto size = static_cast<int>(image.sizeInBytes());
  return in.readRawData(reinterpret_cast<char*>(image.bits()), size) == size;
}

// Every field of the player state that belongs to play, in the record's order.
template <typename State, typename Visit>
void VisitPlayFields(State& s, Visit&& v) {
  v(s.InputArrived);
  for (auto& line : s.ScriptLines) {
    v(line);
  }
  v(s.CurrentLine);
  for (auto& flag : s.Flags) {
    v(flag);
  }
  for (auto& flag : s.StrFlags) {
    v(flag);
  }
  v(s.SelectResult);
  for (auto& n : s.LastSpriteDraw) {
    v(n);
  }
  for (auto& n : s.LastImageDraw) {
    v(n);
  }
  v(s.ShadowColor);
  v(s.ShadowOffsetX);
  v(s.ShadowOffsetY);
  v(s.KeyBuffer);
  v(s.MouseBuffer);
  v(s.MouseX);
  v(s.MouseY);
  v(s.InputCaption);
  v(s.InputMessage);
  v(s.InputText);
  v(s.TextAreaTop);
  v(s.TextAreaLeft);
  v(s.TextAreaBottom);
  v(s.TextAreaRight);
  v(s.PrevPageShown);
  v(s.EffectBusy);
  v(s.CursorX);
  v(s.CursorY);
  v(s.TextHidden);
  v(s.ScreenWidth);
  v(s.ScreenHeight);
  v(s.LineClosed);
  v(s.StepTextPacing);
  v(s.StepTextActive);
  v(s.StepTextMode);
  v(s.PrintingText);
  v(s.CharSpaceX);
  v(s.CharSpaceY);
  v(s.SkipKeyHeld);
  v(s.MessageSkipEnabled);
  v(s.AutoPTO);
  v(s.ChoiceOpen);
  v(s.JumpAtCloseLine);
  v(s.ChoiceCloseTarget);
  v(s.RightClickDisabled);
  for (auto& item : s.ChoiceItems) {
    v(item);
  }
  v(s.ChoiceIndex);
  v(s.ChoiceCount);
  v(s.ChoiceSavedX);
  v(s.ChoiceSavedY);
  v(s.SelectPosX);
  v(s.SelectPosY);
  v(s.SelectRowGap);
  v(s.FullScreen);
  v(s.SavedClientHeight);
  v(s.SavedClientWidth);
  v(s.ScriptName);
}

template <typename Snapshot, typename Visit>
void VisitSnapshot(Snapshot& snapshot, Visit&& v) {
  VisitPlayFields(snapshot.state, v);
  for (auto& surface : snapshot.surfaces) {
    v(surface.bitmap);
    v(surface.base);
    v(surface.x);
    v(surface.y);
    v(surface.textColor);
    v(surface.font.face);
    v(surface.font.points);
    v(surface.font.bold);
    v(surface.font.italic);
  }
  v(snapshot.caption);
  v(snapshot.clientWidth);
  v(snapshot.clientHeight);
  v(snapshot.fullScreen);
  v(snapshot.music);
  v(snapshot.wait);
  v(snapshot.backlogPages);
  v(snapshot.pageText);
}

struct Writer {
  QDataStream& out;
  void operator()(const QImage& image) { WriteImage(out, image); }
  void operator()(WaitKind wait) { out << qint32(wait); }
  void operator()(int value) { out << qint32(value); }
  template <typename T>
  void operator()(const T& value) {
    out << value;
  }
};

struct Reader {
  QDataStream& in;
  bool ok = true;
  void operator()(QImage& image) { ok = ReadImage(in, image) && ok; }
  void operator()(WaitKind& wait) {
    qint32 value = 0;
    in >> value;
    ok = ok && value >= qint32(WaitKind::None) && value <= qint32(WaitKind::Dialog);
    wait = static_cast<WaitKind>(value);
  }
  void operator()(int& value) {
    qint32 read = 0;
    in >> read;
    value = read;
  }
  // A list read as it is counted, so that a count larger than the file makes no list of it.
  void operator()(QStringList& list) {
    quint32 count = 0;
    in >> count;
    if (static_cast<qint64>(count) > in.device()->bytesAvailable() / 4) {
      ok = false;
      return;
    }
    list.resize(count);
    for (QString& text : list) {
      in >> text;
    }
  }
  template <typename T>
  void operator()(T& value) {
    in >> value;
  }
};

QByteArray EncodeSummary(const SlotSummary& summary) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  summary.thumbnail.save(&buffer, "PNG");
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(kStreamVersion);
  out << summary.saved << summary.words << png << summary.novel;
  return bytes;
}

// Opens a slot file's stream behind its mark and version; the version, or 0 with *fault set when
// the file is not ours or of a version this player does not read.
quint32 OpenSlot(QDataStream& in, SlotFault* fault) {
  char mark[sizeof kMark - 1];
  quint32 version = 0;
  if (in.readRawData(mark, sizeof mark) == sizeof mark &&
      std::memcmp(mark, kMark, sizeof mark) == 0) {
    in >> version;
  }
  if (in.status() == QDataStream::Ok && version >= 1 && version <= kVersion) {
    return version;
  }
  if (fault != nullptr) {
    *fault = in.status() == QDataStream::Ok && version > kVersion ? SlotFault::Newer
                                                                  : SlotFault::Damaged;
  }
  return 0;
}

// Whether a snapshot read from a file is one the player can have taken: every number that
// indexes a table or sizes the window lies in its range, every surface has its bitmap, and the
// visible picture and the drawing size fit the window.
bool Plausible(const PlaySnapshot& snapshot) {
  const PlayerState& s = snapshot.state;
  if (s.CurrentLine < -1 || s.CurrentLine >= PlayerState::kLastLine ||
      s.ChoiceCount > s.ChoiceItems.size() || s.ChoiceIndex < -1 ||
      s.ChoiceIndex >= static_cast<int>(s.ChoiceItems.size()) || snapshot.clientWidth < 1 ||
      snapshot.clientHeight < 1 || snapshot.clientWidth > kLargestClient ||
      snapshot.clientHeight > kLargestClient || snapshot.waitAt < 0) {
    return false;
  }
  for (const SurfaceSnapshot& surface : snapshot.surfaces) {
    if (surface.bitmap.isNull()) {
      return false;
    }
  }
  // The visible picture covers the window (in full screen, the full-screen picture), and the
  // drawing size is the one that picture gives.
  const QSize fore = snapshot.surfaces[0].bitmap.size();
  return (snapshot.fullScreen || fore == QSize(snapshot.clientWidth, snapshot.clientHeight)) &&
         s.ScreenWidth == DrawingSize(fore.width()) && s.ScreenHeight == DrawingSize(fore.height());
}

std::optional<SlotSummary> ReadSummary(QDataStream& in) {
  QByteArray bytes;
  in >> bytes;
  QDataStream part(bytes);
  part.setVersion(kStreamVersion);
  SlotSummary summary;
  QByteArray png;
  part >> summary.saved >> summary.words >> png;
  if (!part.atEnd()) {
    part >> summary.novel;
  }
  if (in.status() != QDataStream::Ok || part.status() != QDataStream::Ok ||
      !summary.thumbnail.loadFromData(png, "PNG")) {
    return std::nullopt;
  }
  return summary;
}

// Marks the slot as damaged when *fault is given.
template <typename T>
std::optional<T> Damaged(SlotFault* fault) {
  if (fault != nullptr) {
    *fault = SlotFault::Damaged;
  }
  return std::nullopt;
}

}  // namespace

SlotSummary SummaryOf(const PlaySnapshot& snapshot) {
  SlotSummary summary;
  summary.saved = QDateTime::currentDateTime();
  // At a full page inside a line the line's words went to the backlog as the page filled.
  const QString& words = snapshot.pageText.isEmpty() && !snapshot.backlogPages.isEmpty()
                             ? snapshot.backlogPages.last()
                             : snapshot.pageText;
  summary.words = words.simplified().left(kSummaryWords);
  summary.thumbnail = snapshot.surfaces[0].bitmap.scaled(
      kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  summary.novel = snapshot.novel;
  return summary;
}

QByteArray EncodeSlot(const SlotSummary& summary, const PlaySnapshot& snapshot) {
  QByteArray body;
  {
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    VisitSnapshot(snapshot, Writer{out});
    out << qint32(snapshot.waitAt);
  }
  QByteArray bytes(kMark, sizeof kMark - 1);
  QDataStream out(&bytes, QIODevice::Append);
  out.setVersion(kStreamVersion);
  out << kVersion << EncodeSummary(summary) << qCompress(body, 1);
  return bytes;
}

std::optional<SlotSummary> DecodeSlotSummary(QIODevice& file, SlotFault* fault) {
  QDataStream in(&file);
  in.setVersion(kStreamVersion);
  const quint32 version = OpenSlot(in, fault);
  if (version == 0) {
    return std::nullopt;
  }
  std::optional<SlotSummary> summary = ReadSummary(in);
  // The saved point follows as one block of the length its size field gives: a file cut short
  // shows as damaged without reading the block itself.
  quint32 length = 0;
  in >> length;
  if (!summary || in.status() != QDataStream::Ok || in.device()->bytesAvailable() != length) {
    return Damaged<SlotSummary>(fault);
  }
  return summary;
}

std::optional<PlaySnapshot> DecodeSlot(const QByteArray& bytes, SlotFault* fault) {
  QDataStream in(bytes);
  in.setVersion(kStreamVersion);
  const quint32 version = OpenSlot(in, fault);
  if (version == 0) {
    return std::nullopt;
  }
  const std::optional<SlotSummary> summary = ReadSummary(in);
  QByteArray compressed;
  in >> compressed;
  const QByteArray body = qUncompress(compressed);
  if (!summary || in.status() != QDataStream::Ok || !in.atEnd() || body.isEmpty()) {
    return Damaged<PlaySnapshot>(fault);
  }
  QDataStream fields(body);
  fields.setVersion(kStreamVersion);
  PlaySnapshot snapshot;
  Reader reader{fields};
  VisitSnapshot(snapshot, reader);
  if (version >= 2) {
    reader(snapshot.waitAt);
  }
  snapshot.novel = summary->novel;
  if (!reader.ok || fields.status() != QDataStream::Ok || !fields.atEnd() || !Plausible(snapshot)) {
    return Damaged<PlaySnapshot>(fault);
  }
  return snapshot;
}

bool WaitFitsItsLine(const PlaySnapshot& snapshot) {
  const PlayerState& s = snapshot.state;
  // Every save point is a wait for the reader with no effect running and no view of an earlier
  // screen open; only at an in-window choice does one stay open.
  if (s.CurrentLine < -1 || s.CurrentLine >= PlayerState::kLastLine || s.EffectBusy == 1 ||
      s.TextHidden == 1 || s.PrevPageShown == 1 ||
      (s.ChoiceOpen != 0) != (snapshot.wait == WaitKind::Choice)) {
    return false;
  }
  const QString& line = s.ScriptLines[s.CurrentLine + 1];
  const LineClass kind = ClassifyLine(line);
  const auto is = [&kind](const char* literal) {
    return kind.kind == LineKind::Command &&
           CommandLiteral(kind.command) == QLatin1StringView(literal);
  };
  switch (snapshot.wait) {
    case WaitKind::Text:
      return kind.kind == LineKind::Text;
    case WaitKind::PageFull:
      return (kind.kind == LineKind::Text || is("<PutText")) &&
             snapshot.waitAt <= line.size() + kMostSubstitutedCharacters;
    case WaitKind::Keys:
      return is("<Wait Keys>");
    case WaitKind::Mouse:
      return is("<Wait Mouse>");
    case WaitKind::KeyIn:
      return is("<Wait KeyIn>");
    case WaitKind::Choice:
      return is("<SelectEX") && s.ChoiceCount >= 1 && s.ChoiceCount <= kMostChoices &&
             s.ChoiceIndex < s.ChoiceCount;
    case WaitKind::Dialog:
      return is("<Select") || is("<SetStrings") || is("<SetStringsWithDefault");
    case WaitKind::None:
      return false;
  }
  return false;
}
