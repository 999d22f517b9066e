#pragma once

namespace zvenar::ui {

// Tells assistive technology what the program's own controls are: a ClickableLabel is a link that
// can be pressed, a SchematicPicture is a picture (its name and description come from the window
// design). Safe to call more than once.
void installAccessibleInterfaces();

}  // namespace zvenar::ui
