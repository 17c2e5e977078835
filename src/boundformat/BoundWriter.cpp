#include "boundformat/BoundWriter.h"

#include "boundformat/BoundIndex.h"
#include "boundformat/BoundLayout.h"
#include "boundformat/Scramble.h"
#include "common/Cp932.h"

namespace {

// Why a name cannot stand in the index; empty when it can.
QString NameProblem(const QString& name) {
  if (name.isEmpty()) {
    return QStringLiteral("名前の空のファイルは結合できません。");
  }
  if (name.contains(u'!') || name.contains(u'\\') || name.contains(u'/')) {
    return QStringLiteral("ファイル名「%1」は「!」「\\」「/」を含むため結合できません。").arg(name);
  }
  if (DecodeCp932(EncodeCp932(name)) != name) {
    return QStringLiteral("ファイル名「%1」には Shift-JIS で書けない文字があります。").arg(name);
  }
  return QString();
}

BoundBuild Refused(const QString& problem) {
  BoundBuild build;
  build.problem = problem;
  return build;
}

}  // namespace

BoundBuild BuildBoundExecutable(const std::string& kernel, const std::vector<BoundFile>& files) {
  std::vector<IndexEntry> entries;
  entries.reserve(files.size());
  uint64_t dataLength = 0;
  for (const BoundFile& file : files) {
    const QString problem = NameProblem(file.name);
    if (!problem.isEmpty()) {
      return Refused(problem);
    }
    entries.push_back({EncodeCp932(file.name), file.contents.size(), dataLength});
    dataLength += file.contents.size();
  }
  const std::string index = IndexText(entries);
  if (index.size() > kMaxIndexTextLength) {
    return Refused(QStringLiteral("ファイル索引が %1 バイトになり、上限の %2 "
                                  "バイトを超えます。ファイルの数を減らしてください。")
                       .arg(index.size())
                       .arg(kMaxIndexTextLength));
  }
  if (dataLength <= kDataAreaMustExceed) {
    return Refused(
        QStringLiteral(
            "結合するファイルの合計が %1 バイトです。%2 バイトより多くなければなりません。")
            .arg(dataLength)
            .arg(kDataAreaMustExceed));
  }
  BoundBuild build;
  build.executable.reserve(kernel.size() + index.size() + dataLength);
  build.executable += kernel;
  build.executable += index;
  for (const BoundFile& file : files) {
    const size_t start = build.executable.size();
    build.executable += file.contents;
    ScrambleEntry(std::span<char>(build.executable).subspan(start));
  }
  return build;
}
