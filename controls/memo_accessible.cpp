// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// A memo read by sentences: an accessible text over the memo's document.
#include "memo_accessible.h"

#include "accessible_tree.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>

namespace {

// Gives a plain text box that carries this property an accessible text whose sentences run on
// across line breaks. ReadBySentences sets the property and installs Describe, which builds a
// MemoAccessible for a marked box. That object keeps no text of its own: it reads through Text()
// and acts through cursors on the memo's document. RunOnText swaps line breaks for blanks one for
// one, so sentence offsets found in its result also fit the memo's text. SpokenText builds on it
// too, but returns a flat string whose offsets no longer match.
constexpr char kBySentences[] = "drupoReadBySentences";

// A colon, a semicolon or an ellipsis also counts as an end, so SpokenText adds no full stop after
// them. Empty text ends nothing.
bool EndsSentence(const QString& text) {
    static const QString stops = QStringLiteral(".!?:;\u2026");
    return !text.isEmpty() && stops.contains(text.back());
}

class MemoAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(QPlainTextEdit* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText) {}

    // The casts matter: each base class lies at its own address inside the object, and a void
    // pointer cannot be adjusted later. The editable interface is withheld while the memo is
    // read-only, which is looked up at each request.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !memo()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.selectableText = true;
        s.readOnly = memo()->isReadOnly();
        s.editable = !memo()->isReadOnly();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Text();
        return QAccessibleWidget::text(t);
    }

    // The scroll bars are the memo's only parts.
    int childCount() const override { return int(Bars().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> bars = Bars();
        return index >= 0 && index < bars.size()
                   ? QAccessible::queryAccessibleInterface(bars[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(Bars().indexOf(child->object())) : -1;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = memo()->textCursor();
        *start = *end = 0;
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    // The memo has a single selection, so adding one replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index != 0)
            return;
        QTextCursor c = memo()->textCursor();
        c.clearSelection();
        memo()->setTextCursor(c);
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0)
            return;
        QTextCursor c = memo()->textCursor();
        // The anchor goes to start and the cursor to end, so a start greater than end selects
        // backwards.
        c.setPosition(Clamped(start));
        c.setPosition(Clamped(end), QTextCursor::KeepAnchor);
        memo()->setTextCursor(c);
    }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c = memo()->textCursor();
        c.setPosition(Clamped(position));
        memo()->setTextCursor(c);
    }
    QString text(int start, int end) const override { return Text().mid(start, end - start); }
    int characterCount() const override { return int(Text().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor c(memo()->document());
        c.setPosition(Clamped(offset));
        // cursorRect gives the caret's place in the viewport; its width is replaced by the
        // character's advance. A line break or the end of the text has no glyph and gets 1 pixel.
        QRect r = memo()->cursorRect(c);
        const QString ch = text(offset, offset + 1);
        r.setWidth(ch.isEmpty() || ch == QLatin1String("\n")
                       ? 1
                       : memo()->fontMetrics().horizontalAdvance(ch));
        return QRect(memo()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = memo()->viewport()->mapFromGlobal(point);
        if (!memo()->viewport()->rect().contains(at))
            return -1;
        return memo()->cursorForPosition(at).position();
    }
    void scrollToSubstring(int start, int) override {
        QTextCursor c = memo()->textCursor();
        c.setPosition(Clamped(start));
        memo()->setTextCursor(c);
        memo()->ensureCursorVisible();
    }
    // The whole text is reported as one run without attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Lines are the lines shown; sentences run on across them.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        *start = *end = -1;
        if (type == QAccessible::LineBoundary)
            return Line(offset, start, end);
        if (type == QAccessible::SentenceBoundary)
            return Sentence(offset, start, end);
        return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        *start = *end = -1;
        if (type == QAccessible::LineBoundary || type == QAccessible::SentenceBoundary) {
            int s = 0, e = 0;
            textAtOffset(offset, type, &s, &e);
            // The unit before is the one that holds the character just before this unit's start.
            // In "One. Two." offset 6 lies in the sentence from 5 to 9, so offset 4 is looked up
            // and gives 0 to 5. A start of 0 or less means there is nothing before.
            if (s <= 0)
                return {};
            return textAtOffset(s - 1, type, start, end);
        }
        return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        *start = *end = -1;
        if (type == QAccessible::LineBoundary || type == QAccessible::SentenceBoundary) {
            int s = 0, e = 0;
            textAtOffset(offset, type, &s, &e);
            // Blank lines between paragraphs are passed over: no sentence is empty.
            for (int from = e == s ? e + 1 : e; from >= 0 && from < characterCount();) {
                const QString next = textAtOffset(from, type, start, end);
                // A unit that ends no further than from is returned as it is, since the search
                // could not advance and would never finish.
                if (type == QAccessible::LineBoundary || !next.trimmed().isEmpty() || *end <= from)
                    return next;
                from = *end;
            }
            *start = *end = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Works through a cursor of its own instead of setting the memo's selection. Deleting is a
    // replacement by empty text, and inserting is one over an empty range.
    void replaceText(int start, int end, const QString& text) override {
        QTextCursor c(memo()->document());
        c.setPosition(Clamped(start));
        c.setPosition(Clamped(end), QTextCursor::KeepAnchor);
        c.insertText(text);
    }

private:
    QPlainTextEdit* memo() const { return static_cast<QPlainTextEdit*>(widget()); }
    // A memo put away (a page not shown) has nothing to read: a screen
    // reader's say-all, going on from the page shown to the next object,
    // would read it and leave its place there.
    QString Text() const { return memo()->isHidden() ? QString() : memo()->toPlainText(); }
    // Keeps positions inside the document, as setPosition does not accept others. While the memo
    // is hidden its text counts as empty, so every offset becomes 0.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // Only visible bars are listed, so an index is not tied to one bar: the horizontal bar is 1
    // beside a vertical one and 0 alone.
    QList<QWidget*> Bars() const {
        QList<QWidget*> bars;
        for (QWidget* bar : {static_cast<QWidget*>(memo()->verticalScrollBar()),
                             static_cast<QWidget*>(memo()->horizontalScrollBar())})
            if (bar->isVisible())
                bars << bar;
        return bars;
    }

    // The line shown that holds offset, with the line break that ends it.
    QString Line(int offset, int* start, int* end) const {
        const int count = characterCount();
        if (offset < 0 || offset > count || count == 0)
            return {};
        // The cursor moves by lines as laid out, so a wrapped paragraph gives several lines.
        QTextCursor c(memo()->document());
        c.setPosition(offset);
        c.movePosition(QTextCursor::StartOfLine);
        *start = c.position();
        c.movePosition(QTextCursor::EndOfLine);
        *end = c.position();
        // The document stores a paragraph separator where the plain text has a line feed, each one
        // character long, so offsets agree. In "ab\ncd" offset 1 gives 0 to 3, break included.
        if (*end < count && memo()->document()->characterAt(*end) == QChar::ParagraphSeparator)
            ++*end;
        return text(*start, *end);
    }

    QString Sentence(int offset, int* start, int* end) const {
        const QString runOn = RunOnText(Text());
        if (offset < 0 || offset > runOn.size() || runOn.isEmpty())
            return {};
        // The offset just past the last character is valid for a caret and is taken as part of the
        // last sentence.
        const int at = std::min(offset, int(runOn.size()) - 1);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, runOn);
        // Searching back from one further on makes a sentence's first character belong to it. In
        // "One. Two." offset 5 searches back from 6 and finds 5; from 5 itself it would find 0.
        finder.setPosition(at + 1);
        *start = int(finder.toPreviousBoundary());
        finder.setPosition(at);
        *end = int(finder.toNextBoundary());
        if (*start < 0)
            *start = 0;
        if (*end < 0)
            *end = int(runOn.size());
        // Blank lines are no words; the offsets stay those of the text.
        return runOn.mid(*start, *end - *start).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
    // Null for unmarked objects leaves them to the other accessible factories.
    if (!object->property(kBySentences).toBool())
        return nullptr;
    auto* memo = qobject_cast<QPlainTextEdit*>(object);
    return memo ? new MemoAccessible(memo) : nullptr;
}

} // namespace

QString RunOnText(const QString& memoText) {
    QString text = memoText;
    // "A\nb\n\nC" becomes "A b\n\nC": a break is replaced only when neither neighbour is a break.
    // The first and last characters lack a neighbour and stay as they are.
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('\n') && text[i - 1] != QLatin1Char('\n') &&
            text[i + 1] != QLatin1Char('\n'))
            text[i] = QLatin1Char(' ');
    return text;
}

QString SpokenText(const QString& memoText) {
    QStringList sentences;
    const QStringList paragraphs = RunOnText(memoText).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& paragraph : paragraphs) {
        QString words = paragraph.simplified();
        // A paragraph of blanks alone is dropped here; otherwise it would be spoken as a lone full
        // stop.
        if (words.isEmpty())
            continue;
        // "Rules\n\nMatch two\ntiles." becomes "Rules. Match two tiles.": the heading gets its
        // stop, and the second paragraph already has one.
        if (!EndsSentence(words))
            words += QLatin1Char('.');
        sentences << words;
    }
    return sentences.join(QLatin1Char(' '));
}

void ReadBySentences(QPlainTextEdit* memo) {
    InstallAccessibleTree();
    InstallAccessibleFactory(Describe);
    memo->setProperty(kBySentences, true);
    // This comes last: an interface made before the property was set would be of the ordinary
    // kind, and Qt keeps an object's interface once it is made.
    ForgetAccessibleInterface(memo);
}
