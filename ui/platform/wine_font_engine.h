// Under wine, Qt's default GDI font engine leaves the capital Latin "I" blank in the window font's
// fallback face and draws message boxes in a serif face; its FreeType engine draws them right there.
#pragma once

namespace zvenar::ui {

// Under wine, asks for Qt's FreeType font engine (QT_QPA_PLATFORM=windows:fontengine=freetype).
// Wine is known by the function only its ntdll exports. Real Windows keeps the default, and a
// platform given by the user (-platform, QT_QPA_PLATFORM) is left alone. Call it before the
// application object exists. Windows only.
void chooseFontEngineUnderWine(int argc, char** argv);

}  // namespace zvenar::ui
