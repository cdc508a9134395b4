/*
 * Wraps a text into a fixed set of line labels and types them in through a task queue. setValue
 * computes the lines and empties the labels but displays nothing; show then queues one task per
 * label that copies its line in and starts its typing. The labels and _lines have the same length,
 * which lets those tasks use one index for both.
 */
#include "game/gui/TextMemo.h"

#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextLabel.h"
#include "runtime/TextField.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

namespace {
// Characters, not bytes: Russian lines wrap at the same count as English ones.
int chars(const std::string& s) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are skipped, so
    // "Меню" with its 8 bytes counts as 4.
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

TextMemo::TextMemo(int lines, int lineLength, uint32_t colour, int spacing)
    : _lineLength(lineLength), _lineInterval(5 + spacing), _tm(std::make_unique<VorTaskManager>()) {
    mouseEnabled = false;
    mouseChildren = false;
    for (int i = 0; i < lines; ++i) {
        auto l = std::make_unique<TextLabel>(8, colour);
        // Bound before the first show, which would otherwise give the label a fade.
        l->setAnimation(std::make_unique<PrintTextAnimation>());
        l->textField->boxWidth = 6.0 * lineLength;
        l->y = double(i) * _lineInterval;
        addChild(l.get());
        _labels.push_back(std::move(l));
    }
    _lines.assign(size_t(std::max(0, lines)), "");
}

TextMemo::~TextMemo() {
    _tm->clear();
}

std::vector<std::string> TextMemo::wrap(const std::string& text, int lineLength, int maxLines, int& used) {
    std::vector<std::string> out(size_t(std::max(0, maxLines)));
    used = 0;
    auto emit = [&](const std::string& line) {
        if (used < maxLines) out[size_t(used++)] = line;
    };
    // Split on single blanks: two blanks in a row give an empty word.
    std::vector<std::string> words(1);
    // The list starts with one empty word, so an empty text still gives a line holding a single
    // blank when lineLength is at least 1.
    for (char c : text) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    std::string line;
    for (const auto& w : words) {
        // The 1 is the trailing blank. With lineLength 8, "one two three" fills "one two " to
        // exactly 8 and emits it, then leaves "three " for the final emit, so used ends at 2.
        if (chars(line) + chars(w) + 1 <= lineLength) {
            line += w + " ";
            if (chars(line) == lineLength) {
                emit(line);
                line.clear();
            }
        } else {
            emit(line);
            line = w + " ";
        }
    }
    if (!line.empty()) emit(line);
    return out;
}

void TextMemo::setValue(const std::string& text) {
    _value = text;
    // Resetting also clears each label's shown flag; without that, the label would ignore the next
    // show and its line would not be typed.
    for (auto& l : _labels)
        l->reset();
    // Writes the number of lines used into _curLine. Entries past it stay empty strings, so show
    // puts an empty text into the spare labels.
    _lines = wrap(text, _lineLength, int(_labels.size()), _curLine);
}

void TextMemo::show(Callback callback) {
    if (_visible) return;
    _callback = std::move(callback);
    _visible = true;
    for (size_t i = 0; i < _labels.size(); ++i) {
        // The line is read when the task runs, not when it is queued, so a setValue made in
        // between changes what is typed.
        _tm->addInstantTask([this, i] {
            TextLabel* l = _labels[i].get();
            l->alpha = _ghost ? 0.5 : 1;
            l->visible = false;
            l->textField->setText(_lines[i]);
            l->show();
        });
        _tm->addPause(0.1);
    }
    _tm->addInstantTask([this] { doCallback(); });
}

void TextMemo::hide(Callback) {
    if (!_visible) return;
    // Cleared at once although the hides are only queued, so a show called right after is accepted
    // and its tasks join the same queue.
    _visible = false;
    for (size_t i = 0; i < _labels.size(); ++i)
        _tm->addInstantTask([this, i] { _labels[i]->hide(); });
}

void TextMemo::setGhost(bool v) {
    _ghost = v;
    for (auto& l : _labels)
        l->setGhost(v);
}

void TextMemo::setDisable(bool v) {
    _disable = v;
    for (auto& l : _labels)
        l->setDisable(v);
}
