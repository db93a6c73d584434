#pragma once

namespace hl {

// Makes the dialog views, their parts and the advertisement overlay known to the
// scene loader, so panel files can name them; safe to call more than once.
void RegisterDialogViewTypes();

}  // namespace hl
