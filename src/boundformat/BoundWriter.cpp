/*
 * Plans and writes a bound executable: the program file, then the index text, then every file's
 * contents in the order given. PlanBoundIndex checks each name and gives each entry an offset
 * equal to the running total of the lengths before it. It then refuses the set when the data area
 * is too small or the index text too long. BuildBoundExecutable takes the lengths from the
 * contents, runs the plan, and on success appends the pieces, scrambling each file's bytes in
 * place right after they are appended.
 */
#include "boundformat/BoundWriter.h"

#include "boundformat/BoundIndex.h"
#include "boundformat/BoundLayout.h"
#include "core/bound/Scramble.h"
#include "common/Cp932.h"

namespace {

// Why a name cannot stand in the index; empty when it can.
QString NameProblem(const QString& name) {
  // Checked in this order, so a name with several faults is refused with only the first: empty,
  // then a character the index cannot hold, then one outside CP932.
  if (name.isEmpty()) {
    return QStringLiteral("名前の空のファイルは結合できません。");
  }
  // The "!" would end the index field early, and a slash or backslash would make the name carry a
  // folder.
  if (name.contains(u'!') || name.contains(u'\\') || name.contains(u'/')) {
    return QStringLiteral("ファイル名「%1」は「!」「\\」「/」を含むため結合できません。").arg(name);
  }
  // The name is stored in the index as its CP932 bytes, so each character must have a CP932 form.
  if (!Cp932CanHold(name)) {
    return QStringLiteral("ファイル名「%1」には Shift-JIS で書けない文字があります。").arg(name);
  }
  return QString();
}

BoundIndexPlan Refused(BoundRefusal refusal, const QString& problem) {
  BoundIndexPlan plan;
  plan.refusal = refusal;
  plan.problem = problem;
  return plan;
}

}  // namespace

BoundIndexPlan PlanBoundIndex(const std::vector<BoundFileSize>& files) {
  std::vector<IndexEntry> entries;
  entries.reserve(files.size());
  uint64_t dataLength = 0;
  for (const BoundFileSize& file : files) {
    const QString problem = NameProblem(file.name);
    if (!problem.isEmpty()) {
      return Refused(BoundRefusal::BadName, problem);
    }
    // Offsets are the running total, e.g. lengths 6000 and 5000 get offsets 0 and 6000 and a total
    // of 11000.
    entries.push_back({EncodeCp932(file.name), file.length, dataLength});
    dataLength += file.length;
  }
  // The total must be strictly larger: 10240 bytes is refused, 10241 passes; the refusal also
  // carries the total.
  if (dataLength <= kDataAreaMustExceed) {
    BoundIndexPlan refused =
        Refused(BoundRefusal::TooLittleData,
                QStringLiteral(
                    "結合するファイルの合計が %1 バイトです。%2 バイトより多くなければなりません。")
                    .arg(dataLength)
                    .arg(kDataAreaMustExceed));
    refused.dataLength = dataLength;
    return refused;
  }
  BoundIndexPlan plan;
  plan.indexText = IndexText(entries);
  // Measured on the finished text, since its length depends on every name and on the digits of
  // each number.
  if (plan.indexText.size() > kMaxIndexTextLength) {
    return Refused(BoundRefusal::IndexTooLong,
                   QStringLiteral("ファイル索引が %1 バイトになり、上限の %2 "
                                  "バイトを超えます。ファイルの数を減らしてください。")
                       .arg(plan.indexText.size())
                       .arg(kMaxIndexTextLength));
  }
  plan.dataLength = dataLength;
  return plan;
}

BoundBuild BuildBoundExecutable(const std::string& kernel, const std::vector<BoundFile>& files) {
  std::vector<BoundFileSize> sizes;
  sizes.reserve(files.size());
  for (const BoundFile& file : files) {
    sizes.push_back({file.name, file.contents.size()});
  }
  const BoundIndexPlan plan = PlanBoundIndex(sizes);
  BoundBuild build;
  // A refused plan leaves the executable empty, with only the problem set.
  if (plan.refusal != BoundRefusal::None) {
    build.problem = plan.problem;
    return build;
  }
  build.executable.reserve(kernel.size() + plan.indexText.size() + plan.dataLength);
  build.executable += kernel;
  build.executable += plan.indexText;
  for (const BoundFile& file : files) {
    const size_t start = build.executable.size();
    build.executable += file.contents;
    // The span covers only the file just appended, so the program file and index stay as written;
    // a span cannot change the size, so the planned offsets still hold.
    ScrambleEntry(std::span<char>(build.executable).subspan(start));
  }
  return build;
}
