// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The gallery as a screen reader sees it: the best players as a table of 15
// ranks by 5 headed columns, the new entry's row selected, the name box named
// for what it asks.
#pragma once

class TGallery;

// Call once the gallery's controls exist.
void DescribeGalleryForAccessibility(TGallery& gallery);
