// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "working_folder.h"

#include "data_location.h"
#include "path_bytes.h"

#include <unistd.h>

void MakeDataFolderCurrent() {
    // By its bytes: Qt would look for a folder named in another encoding
    // under a look-alike UTF-8 name.
    // When it fails, the pictures are not found, and that is said.
    [[maybe_unused]] const int changed =
        ::chdir(drupo::PathBytes(drupo::ProgramDataLocation().dataFolder).constData());
}
