#pragma once

#include <QUrl>

#include <optional>

namespace ladovir {

// The help page as a file:// address: the one installed with the program, beside it in the
// package's documentation folder, or, run from the build tree, the one the build made; nothing
// where neither is there.
std::optional<QUrl> HelpPageAddress();

} // namespace ladovir
