#pragma once

#include <QString>

#include "player/engine/CommandSyntax.h"

// The presentation's commands, one plain function each, called with the command line's arguments.

// Pictures and sprites.
// <Image Load:name:>
void ImageLoad(const Args& a);
// <Image Draw:left:top:right:bottom:x:y:>
void ImageDraw(const Args& a);
// <Splite Load:name:>
void SpliteLoad(const Args& a);
// <Splite Draw:x:y:width:height:>
void SpliteDraw(const Args& a);
// <ClearBuffer>
void ClearBuffer(const Args& a);
// <ClearSpliteBuffer>
void ClearSpliteBuffer(const Args& a);

// Showing the page with a transition, shaking it and darkening pictures.
// <Image Update:n:>
void ImageUpdateCommand(const Args& a);
// <Image Show:name:n:> keeps the page as the previous page, loads the picture, draws it over the
// page from the top-left corner and shows the page with transition n.
void ImageShow(const Args& a);
// <DownToneD:red:green:blue:n:> keeps the page as the previous page, darkens the background
// picture, draws it over the page from the top-left corner and shows the page with transition n.
void DownToneD(const Args& a);
// <DispEffect:a:b:> shakes the screen when a is 0: sideways when b is 0, else up and down. The
// picture jumps alternately one way and back by n pixels while n shrinks from 25 to 0 and ends
// exactly as it was. Fore is kept in LastDispImage(0) first, also when a is not 0.
void DispEffect(const Args& a);
// <DownTone:red:green:blue:> darkens ImageBuffer over the drawing size.
void DownTone(const Args& a);
// <SpliteDownTone:red:green:blue:> darkens the whole sprite sheet, picture and mask alike.
void SpliteDownTone(const Args& a);

// Text, the text area, pages and the window.
// <PutText:text:>: the text printed without step mode and without a wait.
void PutTextCommand(const Args& a);
// The line ";": an empty text, that is a line break.
void BlankLine(const Args& a);
// <SetFontSize:points:>
void SetFontSize(const Args& a);
// <SetFontColor:red:green:blue:>
void SetFontColor(const Args& a);
// <FontChange:face:>
void FontChange(const Args& a);
// <SetFontShadowColor:red:green:blue:>
void SetFontShadowColor(const Args& a);
// <SetShadowOffset:dx:dy:>
void SetShadowOffset(const Args& a);
// <SetFontBold:n:>: bold only for 1.
void SetFontBold(const Args& a);
// <SetFontItalic:n:>: italic only for 1.
void SetFontItalic(const Args& a);
// <SetCharSpace:x:y:>
void SetCharSpace(const Args& a);
// <StepText:n:>: character by character only for 1.
void StepText(const Args& a);
// A plain text line: printed (character by character in step-text mode), shown, then LineWait.
void PlainTextLine(const QString& text);

// <SetTextArea:top:left:bottom:right:>
void SetTextAreaCommand(const Args& a);
// <PosInit>
void PosInitCommand(const Args& a);
// <Locate:x:y:>
void Locate(const Args& a);
// <PTO>
void PTOCommand(const Args& a);
// <AutoPTO:n:>
void AutoPTOCommand(const Args& a);
// <ChangeWindowSize:width:height:>: each size from 1 to 4096, else a script error.
void ChangeWindowSizeCommand(const Args& a);
// <SetCaption:text:>
void SetCaption(const Args& a);
