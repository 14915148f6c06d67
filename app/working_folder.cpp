// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "working_folder.h"

#include "data_location.h"

#include <QDir>

void MakeDataFolderCurrent() {
    QDir::setCurrent(drupo::ProgramDataLocation().dataFolder);
}
