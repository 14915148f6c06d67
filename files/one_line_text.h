// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Text that stays on its one line, in a file's line or a window's label.
#pragma once

#include <QString>

namespace drupo {

// `text` with each character that could break or reorder a line of text
// turned into a blank: control characters (C0, DEL and the C1 range), line
// and paragraph separators, and the bidirectional embedding, override and
// isolate controls. The one rule for a name entering the game or its file.
QString WithoutControlCharacters(QString text);

} // namespace drupo
