// The face the windows are designed with, or a stand-in where the system's copy cannot show them.
#pragma once

class QWidget;

namespace zvenar::ui {

// Keeps the window's designed face ("MS Sans Serif") where the system has it with Cyrillic letters.
// Where it has a copy without them, gives the window the first installed stand-in that has them:
// "Microsoft Sans Serif" (its TrueType successor), "Tahoma" (the dialog face of Windows and wine),
// then the stand-ins of installFontSubstitutes(). The copies of "MS Sans Serif" on English Windows
// and in wine are Latin only, and Qt would draw every Cyrillic letter from some other face of
// another height. Where the face is not installed at all (Linux), the first installed stand-in of
// installFontSubstitutes() with Cyrillic letters, the face Qt's substitution would look for.
// Part of applyDesign (window_design.h).
void useDesignedFont(QWidget* window);

// For a window whose controls all take its own font: gives it the stand-in as soon as its design
// sets the designed face, before its controls are made, so that none of them ever looks up the
// missing face (each face looked up costs the font database a font engine of its own).
void useDesignedFontFromTheStart(QWidget* window);

}  // namespace zvenar::ui
