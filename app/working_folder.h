// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Pictures and sounds are opened by bare name, so they are found in the data
// folder: beside the program in a portable copy, in the installation's data
// folder otherwise.
#pragma once

void MakeDataFolderCurrent();
