/*
 * Checks one script line. CheckLine runs a LineCheck, whose Run picks the check from the line's
 * class. A command gets checks of the text around it and of its arguments; an include on a
 * passed-over line has its file checked; any other non-empty passed-over line is told why it is no
 * command. Arguments are walked alongside the command's string of argument kinds, where a choice
 * count sets how many arguments are needed, and a script argument becomes the target of a later
 * start line.
 */
#include "editor/check/LineChecks.h"

#include <algorithm>

#include "common/Fields.h"
#include "common/Paths.h"
#include "common/ScriptNumber.h"
#include "common/ScriptRules.h"

namespace {

// The number of arguments a line needs when it depends on a choice count that is not known.
constexpr int kUnknown = -1;

bool IsNumberKind(ArgKind kind) {
  switch (kind) {
    case ArgKind::Number:
    case ArgKind::Integer:
    case ArgKind::Variable:
    case ArgKind::Jump:
    case ArgKind::StartLine:
    case ArgKind::ChoiceCount:
    case ArgKind::LoopHead:
    case ArgKind::LoopEnd:
      return true;
    default:
      return false;
  }
}

bool IsFileKind(ArgKind kind) {
  return kind == ArgKind::Script || kind == ArgKind::Picture || kind == ArgKind::Music ||
         kind == ArgKind::Sound;
}

// Pads to two digits with zeros, so 3 gives "03". 123 stays "123".
QString LoopNumberText(int m) {
  return QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
}

// The checks of one line, with the line and where its findings go.
class LineCheck {
 public:
  LineCheck(CheckedNovel& novel, const CheckedScript& script, int index,
            std::vector<Finding>& findings)
      : novel_(novel),
        script_(script),
        line_(script.lines[index]),
        number_(index + 1),
        findings_(findings) {}

  void Run() {
    // number_ counts from 1, so the class index is one less.
    const LineClass lineClass = script_.classes[number_ - 1];
    if (lineClass.kind == LineKind::Command) {
      CheckCommand(lineClass);
    } else if (const std::optional<QStringView> included = IncludedScript(script_, number_ - 1)) {
      CheckIncluded(*included);
    } else if (lineClass.kind == LineKind::Ignored && !line_.isEmpty()) {
      CheckIgnored();
    }
  }

 private:
  void Report(FindingKind kind, const QString& message) {
    findings_.push_back({script_.name, number_, kind, message});
  }

  // A script that the built program is to carry: it must be one that can be packed.
  void CheckIncluded(QStringView name) {
    // A name holding the placeholder prefix is filled in only at play time, so it cannot be looked
    // up.
    if (!HoldsPlaceholderPrefix(name)) {
      CheckFile(ArgKind::Script, name);
    }
  }

  // A line with "<" that names no command: the player passes over it.
  void CheckIgnored() {
    // When the trimmed line does not start with "<", it is a text line, as in "a<b".
    if (!line_.trimmed().startsWith(u'<')) {
      Report(FindingKind::TextWithAngle,
             QStringLiteral("「<」を含む行は文として表示されません。文の中では全角の「＜」を使っ"
                            "てください。"));
      return;
    }
    // Commands are tried in table order, not by position in the line. The first literal found
    // ignoring case is reported and the other checks are skipped.
    for (int k = 0; k < CommandCount(); ++k) {
      const QLatin1StringView literal = CommandLiteral(k);
      const qsizetype at = line_.indexOf(literal, 0, Qt::CaseInsensitive);
      if (at >= 0) {
        Report(FindingKind::WrongCase,
               QStringLiteral("「%1」は大文字と小文字が違うため命令になりません。「%2」と書いてく"
                              "ださい。")
                   .arg(line_.mid(at, literal.size()), literal));
        return;
      }
    }
    for (int k = 0; k < CommandCount(); ++k) {
      const QLatin1StringView literal = CommandLiteral(k);
      // A literal ending in ">" takes no arguments. Finding it without its ">" means the name was
      // written but not closed.
      if (literal.endsWith(u'>') && line_.contains(literal.chopped(1), Qt::CaseInsensitive)) {
        Report(FindingKind::ArgumentlessNotClosed,
               QStringLiteral("「%1」は引数をとらない命令です。名前の直後を「>」で閉じて「%1」と"
                              "書いてください。")
                   .arg(literal));
        return;
      }
    }
    // Falls back to naming what follows the first "<", up to a ":" or ">" or the line's end, so
    // "<Foo:1:" gives "<Foo".
    const qsizetype start = line_.indexOf(u'<');
    qsizetype end = start + 1;
    while (end < line_.size() && line_[end] != u':' && line_[end] != u'>') {
      ++end;
    }
    Report(FindingKind::UnknownCommand,
           QStringLiteral("「%1」という命令はありません。").arg(line_.mid(start, end - start)));
  }

  void CheckCommand(const LineClass& lineClass) {
    CheckOtherText(lineClass.at, CommandLiteral(lineClass.command).size());
    const QLatin1StringView kinds = CommandArguments(lineClass.command);
    if (kinds.isEmpty()) {
      return;
    }
    // A missing argument reads as the last one given.
    const Fields fields = CommandFields(line_);
    const int given = static_cast<int>(fields.size());
    int needed = static_cast<int>(kinds.size());
    const CheckedScript* changeTarget = nullptr;
    // The bound is recomputed on every pass. A choice count met early sets how many later fields
    // are checked, and kUnknown (-1) ends the loop.
    for (int a = 0; a < std::min<int>(needed, given); ++a) {
      const ArgKind kind = ArgKind(kinds[a].toLatin1());
      const QStringView field = fields[a];
      // A placeholder field is not checked. A placeholder choice count makes the needed count
      // unknown.
      if (HoldsPlaceholderPrefix(field)) {
        if (kind == ArgKind::ChoiceCount) {
          needed = kUnknown;  // how many choices is known only while the novel plays
        }
        continue;
      }
      if (IsNumberKind(kind)) {
        CheckNumber(kind, a, field, changeTarget, &needed);
      } else if (IsFileKind(kind)) {
        // Each file argument replaces changeTarget. Only a readable script gives a non-null
        // target, which a later start line is then measured against.
        changeTarget = CheckFile(kind, field);
      } else if (kind == ArgKind::SaveName && !field.isEmpty() &&
                 !IsPlainFileName(field.toString())) {
        // The player saves under an empty name too, but never under a name with a folder.
        Report(FindingKind::BadSaveName,
               QStringLiteral("セーブ名「%1」はファイル名として使えません。").arg(field));
      }
    }
    CheckArgumentCount(kinds, given, needed);
  }

  // Words before the command, and further commands behind it, which the player passes over.
  void CheckOtherText(qsizetype at, qsizetype length) {
    // Each "<" outside the command's own literal is tested for an exact command literal. The first
    // one found is reported, and the return also skips the check of text before the command.
    for (qsizetype p = line_.indexOf(u'<'); p >= 0; p = line_.indexOf(u'<', p + 1)) {
      if (p >= at && p < at + length) {
        continue;
      }
      for (int k = 0; k < CommandCount(); ++k) {
        if (QStringView(line_).mid(p).startsWith(CommandLiteral(k))) {
          Report(FindingKind::SecondCommand,
                 QStringLiteral("この行の「%1」は実行されません。命令は 1 行に 1 つです。")
                     .arg(CommandLiteral(k)));
          return;
        }
      }
    }
    const QStringView before = line_.left(at).trimmed();
    if (!before.isEmpty()) {
      Report(FindingKind::TextBeforeCommand,
             QStringLiteral("命令の前の「%1」は表示されません。").arg(before));
    }
  }

  void CheckArgumentCount(QLatin1StringView kinds, int given, int needed) {
    if (needed == kUnknown) {
      return;
    }
    // A choice command needs 1 + 2 × count fields. A count of 3 needs 7, so 4 given fields are
    // reported as 1 choice of 3.
    const bool choices = ArgKind(kinds[0].toLatin1()) == ArgKind::ChoiceCount;
    if (given < needed && choices) {
      Report(FindingKind::TooFewChoices,
             QStringLiteral("選択肢の数は %1 ですが、書かれている選択肢は %2 個です。")
                 .arg((needed - 1) / 2)
                 .arg(std::max(0, (given - 1) / 2)));
    } else if (given < needed) {
      Report(FindingKind::MissingArgument,
             QStringLiteral("引数が %1 個足りません。この命令は %2 個の引数を読み、足りない引数"
                            "は最後の引数と同じ値になります。引数はそれぞれ「:」で閉じます。")
                 .arg(needed - given)
                 .arg(needed));
    } else if (given > needed) {
      Report(FindingKind::ExtraArgument,
             QStringLiteral("引数が %1 個多く、余分な引数は読まれません。引数の中の「:」は「^」"
                            "と書きます。")
                 .arg(given - needed));
    }
  }

  void CheckNumber(ArgKind kind, int a, QStringView field, const CheckedScript* changeTarget,
                   int* needed) {
    // A field that is not a whole number is reported with the value the player reads from it, and
    // an empty field says 0. A choice count read this way makes the needed count unknown.
    if (!IsWholeNumber(field)) {
      Report(FindingKind::NotANumber,
             field.trimmed().isEmpty()
                 ? QStringLiteral("%1 番目の引数に数値がありません（0 と読まれます）。").arg(a + 1)
                 : QStringLiteral("%1 番目の引数「%2」は数値ではありません（%3 と読まれます）。")
                       .arg(a + 1)
                       .arg(field, FormatNumber(ReadNumber(field))));
      if (kind == ArgKind::ChoiceCount) {
        *needed = kUnknown;
      }
      return;
    }
    const double value = ReadNumber(field);
    switch (kind) {
      case ArgKind::Integer:
      case ArgKind::LoopHead:
      case ArgKind::LoopEnd: {
        // An empty result means the value lies outside the 16-bit range named in the message.
        const auto m = RoundToInteger(value);
        if (!m) {
          Report(FindingKind::IntegerOutOfRange,
                 QStringLiteral("%1 番目の引数 %2 は整数の範囲 (-32768〜32767) の外です。")
                     .arg(a + 1)
                     .arg(FormatNumber(value)));
        } else if (kind == ArgKind::LoopHead) {
          CheckLoopHead(*m);
        } else if (kind == ArgKind::LoopEnd) {
          CheckLoopEnd(*m);
        }
        return;
      }
      case ArgKind::Variable:
        if (!RoundToRange(value, 0, kVariableCount - 1)) {
          Report(FindingKind::VariableOutOfRange, QStringLiteral("変数番号 %1 は 0〜%2 の外です。")
                                                      .arg(FormatNumber(value))
                                                      .arg(kVariableCount - 1));
        }
        return;
      case ArgKind::ChoiceCount: {
        // A count that is out of range leaves the needed count unknown, so no argument-count
        // finding follows.
        const auto count = RoundToRange(value, 1, kMostChoices);
        if (!count) {
          Report(FindingKind::ChoiceCountOutOfRange,
                 QStringLiteral("選択肢の数 %1 は 1〜%2 の外です。")
                     .arg(FormatNumber(value))
                     .arg(kMostChoices));
          *needed = kUnknown;
        } else {
          *needed = 1 + 2 * static_cast<int>(*count);
        }
        return;
      }
      case ArgKind::Jump:
        // A jump goes within this script. A start line goes into the script just changed to, which
        // may be unknown.
        CheckTarget(value, &script_, false);
        return;
      case ArgKind::StartLine:
        CheckTarget(value, changeTarget, true);
        return;
      default:
        return;
    }
  }

  // A jump to value in target (the script the jump goes to; nothing when it is not known).
  void CheckTarget(double value, const CheckedScript* target, bool start) {
    // Values up to kLastScriptLine are line numbers, and -2 is out of range. With a 10-line
    // target, a start line of 10 is past the end, because lines count from 0. Larger values are
    // label numbers, found by their ending.
    if (value <= kLastScriptLine) {
      const auto line = RoundToRange(value, -1, kLastScriptLine);
      if (!line) {
        Report(FindingKind::JumpOutOfRange, QStringLiteral("飛び先の行 %1 は -1〜%2 の外です。")
                                                .arg(FormatNumber(value))
                                                .arg(kLastScriptLine));
      } else if (start && target != nullptr && *line >= target->lines.size()) {
        Report(FindingKind::StartPastEnd,
               QStringLiteral("開始行 %1 は「%2」の終わりより後です（このファイルは %3 行で、行"
                              "は 0 から数えます）。")
                   .arg(FormatNumber(value), target->name)
                   .arg(target->lines.size()));
      }
      return;
    }
    // A label in an unknown target cannot be checked and passes.
    if (target == nullptr || target->labelEndings.contains(LabelEnding(value))) {
      return;
    }
    const QString where = target == &script_ ? QStringLiteral("このファイル")
                                             : QStringLiteral("「%1」").arg(target->name);
    Report(FindingKind::MissingLabel,
           QStringLiteral("飛び先の見出し「//%1」が%2にありません（見出しは「//」を含み、末尾の"
                          " 4 文字が「%3」の行です）。")
               .arg(FormatNumber(value), where, LabelEnding(value)));
  }

  void CheckLoopHead(int m) {
    // loopEnds holds only this script's <EndLoop> lines, so a loop must close in the same file.
    if (!script_.loopEnds.contains(m)) {
      Report(FindingKind::LoopWithoutEnd,
             QStringLiteral("ループ %1 を閉じる「<EndLoop:%1:>」がこのファイルにありません。")
                 .arg(LoopNumberText(m)));
    }
  }

  void CheckLoopEnd(int m) {
    if (!script_.loopHeadEndings.contains(LoopHeadEnding(m))) {
      Report(FindingKind::EndWithoutLoop,
             QStringLiteral("ループ %1 の「<BeginLoop」の行が見つかりません（その行の末尾はルー"
                            "プ番号を 2 桁で書いて「%2」とします）。")
                 .arg(LoopNumberText(m), LoopHeadEnding(m)));
    }
  }

  // A file name; for a script, returns the script when it can be read.
  const CheckedScript* CheckFile(ArgKind kind, QStringView name) {
    // STOP stops the music and names no file.
    if (kind == ArgKind::Music && name == QLatin1String("STOP")) {
      return nullptr;
    }
    if (name.isEmpty()) {
      Report(FindingKind::MissingFile, QStringLiteral("ファイル名がありません。"));
      return nullptr;
    }
    const NameLookup& lookup = novel_.Look(name.toString());
    switch (lookup.outcome) {
      case NameLookup::Refused:
        Report(FindingKind::FileOutsideFolder,
               lookup.problem + QStringLiteral("プロジェクトのフォルダの中のファイルを指定してく"
                                               "ださい。"));
        return nullptr;
      case NameLookup::Missing:
        Report(FindingKind::MissingFile,
               QStringLiteral("ファイル「%1」がプロジェクトのフォルダにありません。").arg(name));
        return nullptr;
      case NameLookup::OtherCase:
        Report(FindingKind::FileNameCase,
               QStringLiteral("ファイル「%1」は大文字と小文字の違う「%2」しかありません。")
                   .arg(name, novel_.NameOf(lookup.path)));
        // A name differing only in letter case is a warning, and the script is still checked as
        // found.
        break;
      case NameLookup::Found:
        break;
    }
    if (kind != ArgKind::Script) {
      return nullptr;
    }
    // Script returns only scripts already loaded. Any script not loaded before this line is
    // checked is reported as unreadable.
    const CheckedScript* script = novel_.Script(lookup.path);
    if (script == nullptr) {
      Report(FindingKind::UnreadableScript,
             QStringLiteral("スクリプト「%1」を読めません。").arg(name));
    }
    return script;
  }

  CheckedNovel& novel_;
  const CheckedScript& script_;
  // line_ is a view into the script's text, and the fields refer to the caller's objects. A
  // LineCheck must not outlive novel, script or findings.
  QStringView line_;
  int number_;
  std::vector<Finding>& findings_;
};

}  // namespace

void CheckLine(CheckedNovel& novel, const CheckedScript& script, int index,
               std::vector<Finding>& findings) {
  // The LineCheck lives only for this call, which keeps its references within their owners'
  // lifetimes.
  LineCheck(novel, script, index, findings).Run();
}
