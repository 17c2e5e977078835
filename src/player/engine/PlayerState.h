#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "common/ScriptRules.h"

// A display-mode record: the settings that full-screen mode switches between.
struct DisplayMode {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
  int32_t frequency = 0;
};

// Everything the player remembers beyond a single command. Booleans are 16-bit integers holding
// -1 for true and 0 for false; fields used as flags with the value 1 say so.
struct PlayerState {
  static constexpr int kScriptCells = 5003;          // ScriptLines 0..5002
  static constexpr int kLastLine = kLastScriptLine;  // the main loop runs indices 0..5000
  static constexpr int kVariables = kVariableCount;

  int16_t InputArrived = 0;  // 1: a click or key reached the script
  std::array<QString, kScriptCells> ScriptLines;
  int16_t CurrentLine = 0;  // index of the line most recently completed
  std::array<double, kVariables> Flags{};
  std::array<QString, kVariables> StrFlags;
  double SelectResult = 0;
  std::array<double, 4> LastSpriteDraw{};  // x, y, width, height
  std::array<double, 6> LastImageDraw{};   // source left, top, right, bottom, dest x, y
  uint32_t ShadowColor = 0;                // 0x00BBGGRR
  double ShadowOffsetX = 0;
  double ShadowOffsetY = 0;
  double KeyBuffer = 0;
  double MouseBuffer = 0;
  double MouseX = 0;
  double MouseY = 0;
  QString InputCaption;
  QString InputMessage;
  QString InputText;
  double TextAreaTop = 0;
  double TextAreaLeft = 0;
  double TextAreaBottom = 0;
  double TextAreaRight = 0;
  QString FileIndexText;
  double DataStart = 0;
  double PrevPageShown = 0;  // 1 while the previous page is shown
  double EffectBusy = 0;     // 1 while a timed effect runs
  double CursorX = 0;
  double CursorY = 0;
  double TextHidden = 0;  // 1 while the text is hidden
  double ScreenWidth = 0;
  double ScreenHeight = 0;
  int16_t LineClosed = 0;
  int16_t StepTextPacing = 0;
  int16_t StepTextActive = 0;
  double StepTextMode = 0;
  int16_t PrintingText = 0;
  int16_t CharSpaceX = 0;
  int16_t CharSpaceY = 0;
  int16_t SkipKeyHeld = 0;
  int16_t MessageSkipEnabled = 0;
  int16_t AutoPTO = 0;
  int16_t ChoiceOpen = 0;
  int16_t JumpAtCloseLine = 0;
  int16_t ChoiceCloseTarget = 0;
  int16_t RightClickDisabled = 0;
  int16_t BoundMode = 0;
  double ExtractLength = 0;
  std::array<QString, 6> ChoiceItems;
  int16_t ChoiceIndex = 0;
  uint8_t ChoiceCount = 0;
  int32_t ChoiceSavedX = 0;
  int32_t ChoiceSavedY = 0;
  double SelectPosX = 0;
  double SelectPosY = 0;
  double SelectRowGap = 0;
  DisplayMode FullScreenMode;
  DisplayMode DesktopMode;
  int16_t FullScreen = 0;
  int32_t SavedClientHeight = 0;
  int32_t SavedClientWidth = 0;
  int32_t SavedWindowTop = 0;
  int32_t SavedWindowLeft = 0;

  // The name of the script file in ScriptLines, as the script named it; error messages cite it.
  QString ScriptName;
};

// The one player state of the process.
PlayerState& State();

// A boolean field's true value.
constexpr int16_t kTrue = -1;
