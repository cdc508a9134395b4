#pragma once
// The overlay's window "Monitor": named values that code reports every frame, in
// the order of their first report. Reporting to a hidden monitor only stores.
#include "vorrel/debug/VorDebugWindow.h"
#include "vorrel/utils/VorValue.h"

#include <string>
#include <vector>

class VorMonitor : public VorDebugWindow {
public:
    explicit VorMonitor(VorDebugger* parentWindow = nullptr);

    std::vector<std::string> _keys;
    std::vector<VorValue> _values;
    bool _updating = false;
    double _height = 24;
    int32_t _oldHeight = -1;
    // Redraws so far (a redraw lays the two columns out again).
    int32_t redraws = 0;

    void add(const std::string& name, const VorValue& value);
    void remove(const std::string& name);
    void beginUpdate() { _updating = true; }
    void endUpdate();
    void update();
    void show() override;

    // The two columns as shown: names and values, one line each ("-" when empty).
    std::vector<std::string> nameColumn() const;
    std::vector<std::string> valueColumn() const;
    // A value's text form ("null" for none).
    static std::string textOf(const VorValue& value);

protected:
    void drawContent(rt::Bitmap& target) override;

private:
    void redraw();
};
