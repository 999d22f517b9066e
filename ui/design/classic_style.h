// The style the windows are drawn in on a desktop whose own style would not keep their design.
#pragma once

class QStyle;

namespace zvenar::ui {

// Qt's Windows style (classic desktop metrics, a group's caption on its frame line, as designed),
// whose menu bar arrow for items that do not fit is read from its picture only when first drawn.
// Qt's menu bar asks for that icon when it is made, and reading a picture makes Qt load and ask
// every image plug-in installed, the costliest single step before the main window can show; the
// arrow is seen only when the menu bar is narrower than its menus.
QStyle* makeClassicStyle();

}  // namespace zvenar::ui
