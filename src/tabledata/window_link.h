// The tie between a data source and a window that shows it.
#pragma once

#include "platform/window.h"
#include "tabledata/model/data_link.h"

namespace corl {

// Hands each notice to a member of the window, and keeps the window's object alive meanwhile, since program code may
// run.
template <class Owner, void (Owner::*OnNotice)(const Notice&)>
class WindowLink : public CDataLink {
public:
    explicit WindowLink(Owner& owner) : owner_(owner) {}

    void OnNotify(const Notice& notice) override {
        const Window::Hold hold(owner_);
        (owner_.*OnNotice)(notice);
    }

private:
    Owner& owner_;
};

}  // namespace corl
