// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// A memo as a screen reader reads it: the memo's lines end where the box is
// full, but its sentences run on across them.
#pragma once

#include <QString>

class QPlainTextEdit;

// The memo's text with a line break inside a paragraph read as a blank, of the
// same length, so that offsets keep their places; an empty line still ends a
// paragraph.
QString RunOnText(const QString& memoText);
// The memo's text as one run of sentences: each paragraph's lines joined, a
// heading given its full stop.
QString SpokenText(const QString& memoText);
// Makes memo read to a screen reader by sentences (say-all) while its lines
// stay the lines shown.
void ReadBySentences(QPlainTextEdit* memo);
