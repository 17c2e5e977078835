/*
 * Starts play partway into a script with MainLoop(start) and checks the window caption once play
 * reaches the final <Jump to:5000:>. Loading alone sets kFirstCaption. Starting below caption
 * lines applies the last one above without running the other lines above. Each case is named by
 * its name field through the name generator.
 */
#include "EngineFixture.h"

namespace {

using StartInsideCaptionTest = EngineTest;

// The caption a freshly loaded script shows before play.
const QString kFirstCaption = QStringLiteral("ただいまヘッダ解析中です。少々お待ちください。");

struct CaptionCase {
  const char* name;
  QStringList lines;  // the script; play starts at the line "//start"
  QString caption;    // the window's caption once play has ended
};

class StartInsideCaptionCases : public StartInsideCaptionTest,
                                public testing::WithParamInterface<CaptionCase> {};

TEST_P(StartInsideCaptionCases, TheWindowTakesTheCaptionTheLinesAboveWouldHaveSet) {
  const CaptionCase& c = GetParam();
  QStringList lines = c.lines;
  lines.append(QStringLiteral("<Jump to:5000:>"));
  WriteScript(QStringLiteral("b.txt"), lines);
  LoadScriptFile(QStringLiteral("b.txt"), 1);
  ASSERT_EQ(Window()->windowTitle(), kFirstCaption);
  MainLoop(static_cast<int>(lines.indexOf(QStringLiteral("//start"))));
  EXPECT_EQ(Window()->windowTitle(), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, StartInsideCaptionCases,
    testing::Values(CaptionCase{"LastCaptionAbove",
                                {"<SetCaption:一:>", "<SetCaption :二:>", "本文", "//start",
                                 "<SetFlag:1:1:>"},
                                QStringLiteral("二")},
                    CaptionCase{"OnlyTheCaptionLineRuns",
                                {"<AutoSetStr:2:夜:>", "<SetCaption:%StrFlag02%の町:>", "//start"},
                                QStringLiteral("の町")},
                    CaptionCase{"NoCaptionAbove",
                                {"//a", "本文", "//start"},
                                QStringLiteral("b.txt の 3 行目から再生中")},
                    CaptionCase{"FromTheTop", {"//start", "<SetFlag:1:1:>"}, kFirstCaption},
                    CaptionCase{"CaptionBelowRunsInItsTurn",
                                {"//a", "//start", "<SetCaption:後:>"},
                                QStringLiteral("後")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
