#pragma once

namespace zvenar::ui {

// Makes the pictures carried inside the program (":/icon/...", ":/schematics/...") readable.
// Safe to call more than once.
void registerEmbeddedResources();

}  // namespace zvenar::ui
