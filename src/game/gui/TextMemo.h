#pragma once
// A block of typed lines: the text is wrapped on blanks into at most `lines` lines of
// `lineLength` characters; each line is a size-8 TextLabel typed in one after the other,
// 0.1 second apart. Lines keep their trailing blank, a word longer than a line is not cut,
// and what does not fit into the lines is dropped.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TextLabel;
class VorTaskManager;

class TextMemo : public BasicElement {
public:
    explicit TextMemo(int lines = 3, int lineLength = 16, uint32_t colour = 0x82E2A5, int spacing = 2);
    ~TextMemo() override;

    const std::string& value() const { return _value; }
    // Wraps the text into the lines; every line label is emptied at once and the new lines
    // appear at the next show.
    void setValue(const std::string& text);
    // The lines that hold text.
    int numLines() const { return _curLine; }
    const std::vector<std::string>& lines() const { return _lines; }

    // Queues, line by line, the typing of each line and a pause of 0.1 s; the callback runs
    // after the last pause (when the last line has started typing, not when it ends).
    void show(Callback callback = nullptr) override;
    // Queues each line's hide, one line a frame; runs no callback.
    void hide(Callback callback = nullptr) override;

    bool ghost() const { return _ghost; }
    void setGhost(bool v);
    bool disable() const { return _disable; }
    void setDisable(bool v);

    TextLabel* label(size_t i) const { return i < _labels.size() ? _labels[i].get() : nullptr; }

    // The wrap on its own: the lines for a text (at most maxLines of them).
    static std::vector<std::string> wrap(const std::string& text, int lineLength, int maxLines, int& used);

private:
    std::vector<std::unique_ptr<TextLabel>> _labels;
    std::vector<std::string> _lines;
    int _lineLength;
    int _lineInterval;
    std::string _value;
    int _curLine = 0;
    bool _disable = false, _ghost = false;
    std::unique_ptr<VorTaskManager> _tm;
};
