#pragma once

namespace zvenar::ui {

// Makes the circuit pictures carried inside the program (":/schematics/...") readable.
// Safe to call more than once.
void registerEmbeddedResources();

}  // namespace zvenar::ui
