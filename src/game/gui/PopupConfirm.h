#pragma once
// The modal yes/no popup (BasicPopup): a panel with two typed lines and the yes and no
// buttons. Yes sends eventYes and closes; no only closes. It runs no show or hide callback:
// owners learn the answer from eventYes only.
#include "game/gui/BasicPopup.h"
#include "vorrel/utils/VorEvent.h"

#include <string>

class PopupConfirm : public BasicPopup {
public:
    PopupConfirm();
    ~PopupConfirm() override;

    VorEvent eventYes;
    std::string line1, line2; // text ids (a text that is no id is shown as it is)

    void show(Callback callback = nullptr) override;
    void free() override;
};
